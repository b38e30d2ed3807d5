/*
 * Wraps the IPv4 UDP socket calls: creating and binding sockets, one timed receive, one send,
 * broadcasting on the local networks, name lookup and conversion between IPv4 and IPv6 addresses.
 * BroadcastMessage ties several of them together: GetIP fills the process-wide interface tables,
 * the broadcast targets are computed from them, FreeIP empties them, and SendMessage_Broadcast
 * sends to each target. Addresses and ports stay in network byte order inside the socket
 * structures and the tables, while port arguments are in host order.
 */
#include "p2p/wire/ViruSocket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <mutex>

// Parallel tables: the same slot in all five describes one interface. The two name tables own heap
// strings, which FreeIP releases.
char* gMYIfNames[VIRU_MAX_LOCAL_ADDRS];
char* gMYIPNames[VIRU_MAX_LOCAL_ADDRS];
uint32_t gMYIPAddrs[VIRU_MAX_LOCAL_ADDRS];
uint32_t gMYIPMasks[VIRU_MAX_LOCAL_ADDRS];
uint32_t gMYIfFlags[VIRU_MAX_LOCAL_ADDRS];

// The socket is not bound; the system gives it a port at its first send unless socket_bind has set
// one.
int socket_setup(void)
{
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    return s < 0 ? -1 : s;
}

int socket_bind(int skt, uint16_t port, struct sockaddr_in* address)
{
    // Port 0 would let the system choose a port, but the return value is the requested port, so it
    // could not report the choice.
    if (port == 0)
        return -1;
    struct sockaddr_in a;
    memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    // Filled before bind is tried, so the caller gets the address even when binding fails.
    if (address)
        *address = a;
    if (bind(skt, reinterpret_cast<struct sockaddr*>(&a), sizeof(a)) < 0)
        return -1;
    return port;
}

// Each failing step has its own result: -1 for creating the socket, -2 for an option, -3 for the
// bind. After the last two the socket is closed, so no descriptor is left to the caller.
int setup_listen_port(uint16_t port)
{
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return -1;
    int on = 1;
    // SO_REUSEADDR has to be set before bind to have an effect on it; SO_BROADCAST permits sending
    // to broadcast addresses.
    if (setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) < 0
        || setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) < 0) {
        close(s);
        return -2;
    }
    struct sockaddr_in a;
    memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(s, reinterpret_cast<struct sockaddr*>(&a), sizeof(a)) < 0) {
        close(s);
        return -3;
    }
    return s;
}

// Returns the bytes read, 0 when the time runs out and a negative value on failure. An empty
// datagram also gives 0. On a timeout buffer and from are left untouched; a datagram longer than
// capacity is cut to it.
int over_time_receive(int skt, uint8_t* buffer, size_t capacity, struct sockaddr_in* from, uint32_t waitMs)
{
    // poll() rather than select(): a process with many descriptors may hand us one above
    // FD_SETSIZE, which a select() set cannot hold.
    if (skt < 0)
        return -1;
    struct pollfd pfd;
    pfd.fd = skt;
    pfd.events = POLLIN;
    pfd.revents = 0;
    // The wait is capped because a larger value would turn negative as an int, and poll takes a
    // negative timeout as waiting forever.
    int r = poll(&pfd, 1, waitMs > uint32_t(INT_MAX) ? INT_MAX : int(waitMs));
    if (r < 0)
        return -1;
    if (r == 0)
        return 0;
    memset(buffer, 0, capacity);
    struct sockaddr_in sender;
    memset(&sender, 0, sizeof(sender));
    socklen_t senderLen = sizeof(sender);
    ssize_t n = recvfrom(skt, buffer, capacity, 0, reinterpret_cast<struct sockaddr*>(&sender), &senderLen);
    if (from)
        *from = sender;
    return int(n);
}

// Writes the family into the caller's address, so to must be writable and not shared with a thread
// reading it.
int SendMessage(const uint8_t* data, size_t length, int skt, struct sockaddr_in* to)
{
    if (!to)
        return -1;
    to->sin_family = AF_INET;
    return int(sendto(skt, data, length, 0, reinterpret_cast<const struct sockaddr*>(to), sizeof(*to)));
}

// The send itself is the ordinary one; the socket must already have SO_BROADCAST, as
// setup_listen_port sets it.
int SendMessage_Broadcast(const uint8_t* data, size_t length, int skt, struct sockaddr_in* to)
{
    return SendMessage(data, length, skt, to);
}

// Only overwrites the slots. Called on filled tables it would lose the name strings, so FreeIP is
// the way to empty them.
void InitAddresses(void)
{
    for (int i = 0; i < VIRU_MAX_LOCAL_ADDRS; ++i) {
        gMYIfNames[i] = nullptr;
        gMYIPNames[i] = nullptr;
        gMYIPAddrs[i] = 0;
        gMYIPMasks[i] = 0;
        gMYIfFlags[i] = 0;
    }
}

void FreeIP(void)
{
    for (int i = 0; i < VIRU_MAX_LOCAL_ADDRS; ++i) {
        free(gMYIfNames[i]);
        free(gMYIPNames[i]);
    }
    InitAddresses();
}

int GetIP(void)
{
    // Releases the strings of an earlier call before the slots are reused; on untouched tables it
    // frees only null pointers.
    FreeIP();
    struct ifaddrs* all = nullptr;
    if (getifaddrs(&all) < 0) {
        fprintf(stderr, "ioctl error: %s\n", strerror(errno));
        return 0;
    }
    // The enumeration lists every IPv4 address of an interface; keep the first of each interface
    // (aliases such as "eth0:1" count as their interface) and only interfaces that are up.
    char seen[VIRU_MAX_LOCAL_ADDRS * 4][IFNAMSIZ];
    int seenCount = 0;
    int count = 0;
    for (struct ifaddrs* it = all; it && count < VIRU_MAX_LOCAL_ADDRS; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET || !it->ifa_name)
            continue;
        char name[IFNAMSIZ];
        memset(name, 0, sizeof(name));
        strncpy(name, it->ifa_name, IFNAMSIZ - 1);
        if (char* colon = strchr(name, ':'))
            *colon = '\0';
        bool already = false;
        for (int i = 0; i < seenCount && !already; ++i)
            already = strncmp(seen[i], name, IFNAMSIZ) == 0;
        if (already)
            continue;
        if (seenCount < int(sizeof(seen) / sizeof(seen[0])))
            memcpy(seen[seenCount++], name, IFNAMSIZ);
        if (!(it->ifa_flags & IFF_UP))
            continue;
        const struct sockaddr_in* a = reinterpret_cast<const struct sockaddr_in*>(it->ifa_addr);
        char dotted[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, &a->sin_addr, dotted, sizeof(dotted));
        gMYIfNames[count] = strdup(name);
        gMYIPNames[count] = strdup(dotted);
        // The entries made so far, including a half-filled one, stay in the tables until the next
        // FreeIP.
        if (!gMYIfNames[count] || !gMYIPNames[count]) {
            freeifaddrs(all);
            return 0;
        }
        gMYIPAddrs[count] = a->sin_addr.s_addr;
        // Without an IPv4 netmask the network is taken to be a /24.
        gMYIPMasks[count] = it->ifa_netmask && it->ifa_netmask->sa_family == AF_INET
            ? reinterpret_cast<const struct sockaddr_in*>(it->ifa_netmask)->sin_addr.s_addr
            : htonl(0xFFFFFF00u);
        gMYIfFlags[count] = it->ifa_flags;
        ++count;
    }
    freeifaddrs(all);
    return count;
}

void BroadcastMessage(const uint8_t* data, size_t length, int skt, uint16_t port)
{
    // The address table is process-wide: it is read under its own lock into a list of broadcast
    // addresses, and the sends go out after the lock is released, so that concurrent searches
    // neither mix their tables nor wait for one another's sends.
    static std::mutex tableLock;
    struct sockaddr_in targets[VIRU_MAX_LOCAL_ADDRS];
    int count = 0;
    {
        std::lock_guard<std::mutex> lk(tableLock);
        int n = GetIP();
        for (int i = 0; i < n && count < VIRU_MAX_LOCAL_ADDRS; ++i) {
            // The loopback address reaches no other host, so it gets no broadcast.
            if (gMYIPAddrs[i] == htonl(INADDR_LOOPBACK))
                continue;
            // Every host bit of the network set: a /24 rule would miss the other networks.
            struct sockaddr_in& to = targets[count++];
            memset(&to, 0, sizeof(to));
            to.sin_family = AF_INET;
            to.sin_port = htons(port);
            // Both values are in network order, so the bits combine without conversion. An address
            // octet of 5 under a mask octet of 252 gives 5 | 3 = 7, and under a mask octet of 0
            // gives 255.
            to.sin_addr.s_addr = gMYIPAddrs[i] | ~gMYIPMasks[i];
        }
        FreeIP();
    }
    // Results are ignored, so a network that refuses the send does not keep the others from
    // getting theirs.
    for (int i = 0; i < count; ++i)
        SendMessage_Broadcast(data, length, skt, &targets[i]);
}

// Takes the first IPv4 address the resolver returns and may block while it looks the name up.
// *address is written only on success.
int get_ipv4addr_byname(const char* name, struct in_addr* address)
{
    if (!name || !address)
        return -1;
    struct addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    struct addrinfo* res = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &res) != 0 || !res)
        return -1;
    *address = reinterpret_cast<const struct sockaddr_in*>(res->ai_addr)->sin_addr;
    freeaddrinfo(res);
    return 0;
}

// Brings name to dotted IPv4 text first, by lookup if needed, then parses that text into the
// wanted family. Any family other than AF_INET6 is handled as IPv4. The resulting port is 0, so
// the caller sets it afterwards. *addressLength holds the room at address on entry and the size
// written on success.
int get_sockaddr_byname(int family, const char* name, struct sockaddr* address, socklen_t* addressLength)
{
    if (!name || !address || !addressLength)
        return -1;
    char dotted[INET_ADDRSTRLEN] = {0};
    struct in_addr parsed;
    if (strcmp(name, "255.255.255.255") == 0 || inet_pton(AF_INET, name, &parsed) == 1) {
        if (strlen(name) >= sizeof(dotted))
            return -1;
        strcpy(dotted, name);
    } else {
        struct in_addr a;
        if (get_ipv4addr_byname(name, &a) != 0)
            return -1;
        inet_ntop(AF_INET, &a, dotted, sizeof(dotted));
    }
    char text[64];
    // For IPv6 the IPv4 address is embedded behind the NAT64 prefix, which lets an IPv6-only
    // network with a translator reach it.
    snprintf(text, sizeof(text), family == AF_INET6 ? "64:ff9b::%s" : "%s", dotted);
    struct addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = family == AF_INET6 ? AF_INET6 : AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    // The text is already numeric, so this parse must not start another name lookup.
    hints.ai_flags = AI_NUMERICHOST;
    struct addrinfo* res = nullptr;
    if (getaddrinfo(text, "0", &hints, &res) != 0)
        return -1;
    if (!res)
        return -2;
    if (res->ai_addrlen > *addressLength) {
        freeaddrinfo(res);
        return -1;
    }
    memcpy(address, res->ai_addr, res->ai_addrlen);
    *addressLength = res->ai_addrlen;
    freeaddrinfo(res);
    return 0;
}

// Builds the same NAT64 form as get_sockaddr_byname, but from a binary address. Bytes 4 to 11 stay
// zero from the memset, and the IPv4 address fills the last four.
void sockaddr_ip4to6(const struct sockaddr_in* ipv4, struct sockaddr_in6* ipv6)
{
    memset(ipv6, 0, sizeof(*ipv6));
    ipv6->sin6_family = AF_INET6;
    ipv6->sin6_port = ipv4->sin_port;
    static const uint8_t nat64[4] = {0x00, 0x64, 0xFF, 0x9B};
    memcpy(ipv6->sin6_addr.s6_addr, nat64, 4);
    memcpy(ipv6->sin6_addr.s6_addr + 12, &ipv4->sin_addr.s_addr, 4);
}

void sockaddr_ip4to6_broadcast(const struct sockaddr_in* ipv4, struct sockaddr_in6* ipv6)
{
    memset(ipv6, 0, sizeof(*ipv6));
    ipv6->sin6_family = AF_INET6;
    ipv6->sin6_port = ipv4->sin_port;
    // Two 0xFF bytes after ten zero bytes make an IPv4-mapped address instead of a NAT64 one.
    ipv6->sin6_addr.s6_addr[10] = 0xFF;
    ipv6->sin6_addr.s6_addr[11] = 0xFF;
    memcpy(ipv6->sin6_addr.s6_addr + 12, &ipv4->sin_addr.s_addr, 4);
}

// Reads only the last four address bytes and does not check the prefix, so it undoes both
// conversions above; for any other IPv6 address the result has no IPv4 meaning.
void sockaddr_ip6to4(const struct sockaddr_in6* ipv6, struct sockaddr_in* ipv4)
{
    memset(ipv4, 0, sizeof(*ipv4));
    ipv4->sin_family = AF_INET;
    ipv4->sin_port = ipv6->sin6_port;
    memcpy(&ipv4->sin_addr.s_addr, ipv6->sin6_addr.s6_addr + 12, 4);
}
