/*
 * Runs a LAN search on one UDP socket with two threads: one broadcasts the request in bursts, the
 * other receives answers, tests them and passes a cleaned copy of the body to the callback. Both
 * loops test m_running, which Close or a failed receive clears. Open must have bound the socket
 * before the threads start, and Close joins them before it closes the descriptor.
 */
#include "devicesdk/search/VX_CSearchDVS.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

constexpr int kFirstPort = 6801;
constexpr int kLastPort = 6810;
constexpr int kMaxDatagram = 1400;
constexpr int kHeadSize = 4;
constexpr int kAnswerSize = static_cast<int>(sizeof(tag_stSearchResp));
// The receive waits this long at most before it looks at the running flag again.
constexpr int kReceiveWaitMs = 500;

// Text fields of the answer body: offset and width. Each is handed over terminated inside itself.
struct TextField {
    size_t at, width;
};
// Bytes 80 to 87 and 184 to 199 belong to no text field and are passed on unchanged. The last
// field ends at 264 + 8 = 272, the size of the body.
constexpr TextField kTexts[] = {{0, 16}, {16, 16}, {32, 16}, {48, 16}, {64, 16}, {88, 32},
                                {120, 64}, {200, 16}, {216, 16}, {232, 32}, {264, 8}};

}  // namespace

VX_Mutex VX_CSearchDVS::m_lockLANSearch;

VX_CSearchDVS::VX_CSearchDVS(VXP2P_SearchCallback callback, void* user) : m_callback(callback), m_user(user) {}

VX_CSearchDVS::~VX_CSearchDVS() { Close(); }

// Returns 1 and changes nothing when the socket is already open. The threads start last, since
// both loops would end at once if m_running were still false.
int VX_CSearchDVS::Open()
{
    if (m_socket >= 0)
        return 1;
    m_socket = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (m_socket < 0)
        return 0;
    const int on = 1;
    if (setsockopt(m_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        pub_CloseSocket(&m_socket);
        return 0;
    }
    int port = kFirstPort;
    for (; port <= kLastPort; ++port) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        local.sin_port = htons(static_cast<uint16_t>(port));
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0)
            break;
    }
    // The loop leaves port at 6811 only when none of the ten binds succeeded.
    if (port > kLastPort) {
        pub_CloseSocket(&m_socket);
        return 0;
    }
    m_port = port;
    m_running = true;
    m_recvThread = std::thread([this] { ReceiveProcess(); });
    m_sendThread = std::thread([this] { SendProcess(); });
    return 1;
}

void VX_CSearchDVS::Close()
{
    {
        // The flag changes under the mutex so that pause cannot test it, miss the notify and sleep
        // its full time.
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_running = false;
    }
    m_pauseCv.notify_all();
    if (m_socket >= 0)
        shutdown(m_socket, SHUT_RDWR);  // wakes the receive; the descriptor stays ours until the join
    if (m_sendThread.joinable())
        m_sendThread.join();
    if (m_recvThread.joinable())
        m_recvThread.join();
    pub_CloseSocket(&m_socket);
    m_port = 0;
}

// Returns true after the full wait and false as soon as the search is stopped, also when the stop
// came before the call.
bool VX_CSearchDVS::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    m_pauseCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_running; });
    return m_running;
}

int VX_CSearchDVS::SearchDVS()
{
    static const uint8_t request[] = {0x44, 0x48, 0x01, 0x01};
    const uint16_t ports[] = {8600, 8601, 8602};
    for (size_t i = 0; i < 3; ++i) {
        // No pause precedes the first port, so the sends fall at about 0, 20 and 40 ms.
        if (i > 0 && !pause(20))
            break;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
        to.sin_port = htons(ports[i]);
        sendto(m_socket, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    return 1;
}

// A burst takes about 40 ms and the pause after it 200 ms, so ten bursts last roughly 2.4 seconds.
// Receiving goes on afterwards until m_running is cleared.
void VX_CSearchDVS::SendProcess()
{
    for (int burst = 0; burst < 10 && m_running; ++burst) {
        SearchDVS();
        if (!pause(200))
            break;
    }
}

void VX_CSearchDVS::ReceiveProcess()
{
    uint8_t buf[kMaxDatagram];
    while (m_running) {
        pollfd p{m_socket, POLLIN, 0};
        const int ready = poll(&p, 1, kReceiveWaitMs);
        if (ready == 0)
            continue;
        if (ready < 0) {
            m_running = false;
            break;
        }
        const ssize_t n = recv(m_socket, buf, sizeof buf, 0);
        if (n <= 0 || !m_running) {
            m_running = false;
            break;
        }
        OnMessageProc(buf, static_cast<int>(n));
    }
}

void VX_CSearchDVS::OnMessageProc(const uint8_t* data, int length)
{
    // The body must hold the whole answer; the length is compared as it stands, so a datagram
    // shorter than the head cannot wrap into a large body.
    if (!data || length < kHeadSize + kAnswerSize)
        return;
    const bool dh = data[0] == 'D' && data[1] == 'H';
    const bool yh = data[0] == 'Y' && data[1] == 'H';
    // The command is little-endian: the bytes 01 08 give 0x01 | 0x08 << 8 = 0x0801.
    const uint16_t command = static_cast<uint16_t>(data[2] | (data[3] << 8));
    if ((!dh && !yh) || command != 0x0801 || data[kHeadSize + 88] == 0)
        return;
    GetNetParam(data + kHeadSize);
}

// Here length counts the body alone, so 272 is enough, while OnMessageProc needs 276 with the
// head.
void VX_CSearchDVS::ProcMessage(uint16_t command, int length, const uint8_t* body)
{
    if (!body || command != 0x0801 || length < kAnswerSize || body[88] == 0)
        return;
    GetNetParam(body);
}

void VX_CSearchDVS::GetNetParam(const uint8_t* answer)
{
    if (!m_callback)
        return;
    // Works on a copy because the answer is const. The copy lives on this stack, so the callback's
    // pointer is valid only during the call.
    tag_stSearchResp resp;
    memcpy(&resp, answer, sizeof resp);
    uint8_t* raw = reinterpret_cast<uint8_t*>(&resp);
    for (const TextField& f : kTexts) {
        // Only a field without a zero byte loses its last character: for the field at 88 with
        // width 32 that is byte 119.
        if (!memchr(raw + f.at, 0, f.width))
            raw[f.at + f.width - 1] = 0;
    }
    SdkMutexLocker lock(m_lockLANSearch);
    m_callback(&resp, static_cast<unsigned long>(kAnswerSize), m_user);
}
