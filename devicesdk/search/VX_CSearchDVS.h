#pragma once
// The P2P device library's own LAN search: broadcasts the DH search request to the ports 8600, 8601
// and 8602 for about two seconds and hands every device-information answer (DH or YH layout,
// without its 4-byte head) to the caller's callback, as it comes: a device that answers every
// burst is reported every time.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

#include "base/SdkPrefixes.h"
#include "devicesdk/records/SchRecords.h"

typedef void (*VXP2P_SearchCallback)(tag_stSearchResp* resp, unsigned long size, void* user);

class VX_CSearchDVS {
public:
    VX_CSearchDVS(VXP2P_SearchCallback callback, void* user);
    ~VX_CSearchDVS();
    VX_CSearchDVS(const VX_CSearchDVS&) = delete;
    VX_CSearchDVS& operator=(const VX_CSearchDVS&) = delete;

    // Binds the first free port of 6801..6810 and starts the receive and send threads. 1, or 0
    // when no socket or no port is available (nothing is started then).
    int Open();
    // Stops both threads (within one receive wait) and closes the socket; no callback runs after it
    // returns. Must not be called from inside the callback.
    void Close();
    // One burst: the DH search request to 255.255.255.255 port 8600, 8601 and 8602, 20 ms apart. 1.
    int SearchDVS();
    // Tests an answer body (without its head) and passes it on; no caller in the library.
    void ProcMessage(uint16_t command, int length, const uint8_t* body);
    // The bound local port, 0 when closed.
    int LocalPort() const { return m_port; }

    // Tests a whole datagram (head and body) and passes its body on.
    void OnMessageProc(const uint8_t* data, int length);

private:
    void SendProcess();
    void ReceiveProcess();
    void GetNetParam(const uint8_t* answer);
    bool pause(int ms);

    static VX_Mutex m_lockLANSearch;  // held while any search's callback runs

    const VXP2P_SearchCallback m_callback;
    void* const m_user;
    int m_socket = -1;  // opened by Open, closed by Close after both threads are joined
    int m_port = 0;
    std::atomic<bool> m_running{false};
    std::thread m_sendThread, m_recvThread;
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseCv;
};
