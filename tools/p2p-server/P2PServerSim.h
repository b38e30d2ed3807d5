#pragma once
// A stand-in for the P2P service's servers and relays, written from what the client and the device
// expect of them: greetings (MSG_HELLO_ACK with the public address seen), device logins (plain and
// scrambled), P2P requests with their result codes and punch orders, relay lists, relay greetings
// and ports, relay requests with relay orders, and the relay's meeting and forwarding.
//
// One thread polls every socket. Switches force an answer (offline, invalid ID, invalid prefix),
// withhold the punch order so that only the relay path remains, or make everything silent.
#include <netinet/in.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct P2PServerOptions {
    enum class Answer { Normal, Offline, InvalidId, InvalidPrefix };

    std::vector<sockaddr_in> servers;  // each bound as given (the protocol's servers use port 32100)
    std::vector<sockaddr_in> relays;   // listed in every relay list, in this order
    Answer answer = Answer::Normal;
    std::vector<Answer> answerPerServer;  // when given, server k answers with entry k instead
    bool noPunch = false;   // accept P2P requests but send no punch order: only the relay path is left
    bool silent = false;    // receive everything, answer nothing
    // NAT behaviour as the greetings show it: server k reports the public port plus k (a NAT that
    // gives each destination its own port), or every server also answers from port 32101 first
    // (a NAT that lets answers from another port through).
    bool natPortPerServer = false;
    bool natAnswerFromOtherPort = false;
    std::string loginKey;   // the key of scrambled device logins
    int8_t loginAnswer = 0; // the result of every device login: 0 accepted, -1, -2, -3 refused
    // Ask every device that logs in to run its super device; super devices that log in are listed
    // first in every relay list.
    bool runSuperDevice = false;
};

// One device login as the servers received it.
struct P2PDeviceLogin {
    std::vector<uint8_t> payload;  // as it came (scrambled for MSG_DEV_LGN_CRC)
    bool scrambled = false;
    int plainLength = -1;          // what unscrambling gave, -1 when it did not verify
    char prefix[8] = {};
    uint32_t serial = 0;
    char check[8] = {};
    uint8_t natType = 0;
    uint8_t version[3] = {};
    sockaddr_in lanAddr{};
    sockaddr_in from{};
};

class P2PServerSim {
public:
    explicit P2PServerSim(P2PServerOptions options);
    ~P2PServerSim();
    P2PServerSim(const P2PServerSim&) = delete;
    P2PServerSim& operator=(const P2PServerSim&) = delete;

    // Binds every socket and starts the thread. 0, or -1 with nothing left running.
    int start();
    void stop();

    // What came in, for tests and for the tool's summary.
    int devicesLoggedIn() const;
    int count(uint8_t type) const;  // datagrams of that message type received (any socket)
    int forwarded() const { return m_forwarded.load(); }
    std::vector<P2PDeviceLogin> logins() const;    // every device login, in order of arrival
    std::vector<sockaddr_in> superDevices() const; // the super devices logged in, latest first

private:
    struct Device {
        sockaddr_in publicAddr{};
        sockaddr_in lanAddr{};
        int socket = -1;  // the server socket the device logged in through
    };
    struct RelaySession {
        sockaddr_in client{};
        sockaddr_in device{};
        bool haveClient = false;
        bool haveDevice = false;
        bool ready = false;
        char prefix[8] = {};
        char check[8] = {};
        uint32_t serial = 0;
    };

    void run();
    void onServer(int skt, const sockaddr_in& from, uint8_t type, const uint8_t* p, uint16_t size);
    void onRelay(int skt, const sockaddr_in& from, const uint8_t* datagram, size_t len, uint8_t type,
        const uint8_t* p, uint16_t size);
    int8_t answerFor(int skt, const std::string& did, const Device** device);
    std::vector<sockaddr_in> relayList() const;

    const P2PServerOptions m_opt;
    std::vector<int> m_serverSockets;
    std::vector<int> m_relaySockets;
    std::vector<int> m_otherPortSockets;  // one per server, port 32101, when answering from another port
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    // --- Guarded by m_mutex (the thread writes, tests read).
    mutable std::mutex m_mutex;
    std::map<std::string, Device> m_devices;  // by DID text
    std::map<uint8_t, int> m_counts;
    std::vector<P2PDeviceLogin> m_logins;
    std::map<std::string, sockaddr_in> m_superDevices;  // by the DID of their device
    std::vector<std::string> m_superOrder;              // DIDs, latest login last
    // --- The thread only.
    std::map<uint32_t, RelaySession> m_relaySessions;  // by magic word

    std::atomic<int> m_forwarded{0};
};

// Parses "a.b.c.d" or "a.b.c.d:port" (defaultPort when none is given). False when malformed.
bool parseEndpoint(const std::string& text, uint16_t defaultPort, sockaddr_in* out);
