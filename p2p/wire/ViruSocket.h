#pragma once
// Socket and address helpers of the P2P library: thin wrappers over BSD sockets for the session's
// UDP socket, the LAN-search socket, waiting for a datagram, sending, broadcasting to every local
// IPv4 network, name resolution and IPv4/IPv6 socket-address conversions. All of them work on IPv4
// UDP sockets. The only state is the local address list below.
#include <netinet/in.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/socket.h>

#include "base/SdkExport.h"

enum { VIRU_MAX_LOCAL_ADDRS = 16 };

LV_EXTERN_C_BEGIN

// The local address list, filled by GetIP and emptied by FreeIP. Entry i holds the interface name
// and dotted address (heap copies owned by the list), the address, its net mask and the interface
// flags (IFF_*); addresses and masks in network byte order. Process-wide and unguarded: its one user,
// BroadcastMessage, runs with the library's session mutex held.
LV_API extern char* gMYIfNames[VIRU_MAX_LOCAL_ADDRS];
LV_API extern char* gMYIPNames[VIRU_MAX_LOCAL_ADDRS];
LV_API extern uint32_t gMYIPAddrs[VIRU_MAX_LOCAL_ADDRS];
LV_API extern uint32_t gMYIPMasks[VIRU_MAX_LOCAL_ADDRS];
LV_API extern uint32_t gMYIfFlags[VIRU_MAX_LOCAL_ADDRS];

// Creates an IPv4 UDP socket. Returns its descriptor, or -1.
LV_API int socket_setup(void);

// Binds skt to the wildcard address at port. Port 0 returns -1 at once and leaves *address untouched.
// Otherwise *address receives the address tried (IPv4, wildcard, port) and the result is the port, or
// -1 when the bind failed.
LV_API int socket_bind(int skt, uint16_t port, struct sockaddr_in* address);

// Creates an IPv4 UDP socket with address reuse and broadcast enabled, bound to the wildcard address
// at port. Returns the socket, or -1 no socket, -2 an option was refused, -3 the bind failed (the
// socket is closed on -2 and -3).
LV_API int setup_listen_port(uint16_t port);

// Waits up to waitMs for skt to become readable, then receives one datagram of at most capacity
// bytes into buffer (zeroed first) and its sender into *from. Returns the byte count (or the
// receive's negative result), 0 when nothing arrived in time, -1 when the wait itself failed.
// An empty datagram also answers 0.
LV_API int over_time_receive(int skt, uint8_t* buffer, size_t capacity, struct sockaddr_in* from, uint32_t waitMs);

// Sends length bytes to *to (its family is set to IPv4 first). Returns the bytes sent or a negative
// value. The broadcast form is the same call; broadcast permission belongs to the socket.
LV_API int SendMessage(const uint8_t* data, size_t length, int skt, struct sockaddr_in* to);
LV_API int SendMessage_Broadcast(const uint8_t* data, size_t length, int skt, struct sockaddr_in* to);

// Clears the list without releasing anything.
LV_API void InitAddresses(void);
// Refills the list with the first IPv4 address of every interface that is up (loopback included, at
// most 16). Returns the number of entries, 0 on failure.
LV_API int GetIP(void);
// Releases the list's copies and clears it.
LV_API void FreeIP(void);

// Sends the datagram to UDP port on the broadcast address of every local IPv4 network (the address
// with every host bit of its net mask set), skipping 127.0.0.1. A failed send does not stop the others.
LV_API void BroadcastMessage(const uint8_t* data, size_t length, int skt, uint16_t port);

// Looks name up and copies its first IPv4 address into *address. 0, or -1.
LV_API int get_ipv4addr_byname(const char* name, struct in_addr* address);

// A UDP destination address of name in family (AF_INET6: inside the NAT64 prefix 64:ff9b::/96; else
// IPv4) into *address (capacity *addressLength on entry, the length used on return). 0; -1 the name
// cannot be resolved or the lookup failed (or the address does not fit); -2 the lookup gave nothing.
LV_API int get_sockaddr_byname(int family, const char* name, struct sockaddr* address, socklen_t* addressLength);

// IPv4 -> 64:ff9b::a.b.c.d (port copied; flow information and scope 0).
LV_API void sockaddr_ip4to6(const struct sockaddr_in* ipv4, struct sockaddr_in6* ipv6);
// IPv4 -> ::ffff:a.b.c.d (port copied).
LV_API void sockaddr_ip4to6_broadcast(const struct sockaddr_in* ipv4, struct sockaddr_in6* ipv6);
// The port and the last four address bytes of ipv6 as an IPv4 socket address.
LV_API void sockaddr_ip6to4(const struct sockaddr_in6* ipv6, struct sockaddr_in* ipv4);

LV_EXTERN_C_END
