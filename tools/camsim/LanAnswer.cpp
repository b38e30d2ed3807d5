/*
 * Waits on a UDP socket for the four-byte search message and sends each searcher the camera's
 * address, DID, name and HTTP port. start() fills the members before it creates the thread, so
 * run() reads them without a lock. stop() has to come between two starts, because assigning to a
 * std::thread that is still joinable ends the process.
 */
#include "LanAnswer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "tools/discosim/DiscoDevice.h"

namespace {

// The first IPv4 address of an interface that is up and not the loopback: what the answer tells
// the searcher about where the camera is.
std::string ownAddress()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return "0.0.0.0";
    // Stays as it is when no interface qualifies, so a search is still answered.
    std::string ip = "0.0.0.0";
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text);
        ip = text;
        break;
    }
    freeifaddrs(list);
    return ip;
}

}  // namespace

bool LanAnswer::start(const std::string& did, const std::string& name, uint16_t httpPort)
{
    m_did = did;
    m_name = name;
    m_httpPort = httpPort;
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    const int on = 1;
    // Has to be set before bind, where it takes effect.
    setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(8600);
    at.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        close(m_fd);
        m_fd = -1;
        return false;
    }
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void LanAnswer::stop()
{
    // The thread is joined before the socket is closed; otherwise it could poll a descriptor that
    // is closed or already reused.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

void LanAnswer::run()
{
    static const uint8_t kSearch[4] = {'D', 'H', 0x01, 0x01};
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        // The timeout lets the loop look at m_stop even when no search arrives.
        if (poll(&p, 1, 100) <= 0)
            continue;
        uint8_t buf[1500];
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t n = recvfrom(m_fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        // Also drops a failed receive, where n is -1.
        if (n < 4 || memcmp(buf, kSearch, 4) != 0)
            continue;
        disco::Settings s;
        // Looked up for each search, so an address that changes while camsim runs is followed.
        s.ip = ownAddress();
        s.id = m_did;
        s.name = m_name;
        s.httpPort = m_httpPort;
        s.user.clear();
        s.password.clear();
        const std::vector<uint8_t> answer = disco::FixedAnswer(s, disco::Layout::Dh);
        // Answered where the search came from, as the DH devices do.
        sendto(m_fd, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), sizeof from);
    }
}
