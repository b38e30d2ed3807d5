/*
 * Each searcher builds its protocol's request once, broadcasts it, and hands the same bytes to
 * sweeps after pause has returned true; a false pause ends the rounds early. Two of the searchers
 * also send to a multicast group and open a second socket. MSearch builds its settings changes
 * here too, and sends them through sendChange under the control mutex.
 */
#include "devicesdk/search/SchSearchers.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/SdkPrefixes.h"

using namespace schproto;

void LSearch::sendRounds()
{
    const auto req = DhSearchRequest();
    sendTo(req.data(), req.size(), htonl(INADDR_BROADCAST), kPortDh);
    if (pause(10))
        sweeps(req.data(), req.size(), {kPortDh});
}

void XSearch::sendRounds()
{
    const auto req = YhSearchRequest();
    sendTo(req.data(), req.size(), htonl(INADDR_BROADCAST), kPortYh);
    if (pause(10))
        sweeps(req.data(), req.size(), {kPortYh});
}

void BSearch::sendRounds()
{
    const auto req = MoiSearchRequest();
    sendTo(req.data(), req.size(), htonl(INADDR_BROADCAST), kPortMoi);
    if (pause(10))
        sweeps(req.data(), req.size(), {kPortMoi});
}

int P2PSearch::openExtraSocket()
{
    // Left unbound: the system gives it a port at its first send, and the multicast group's
    // members answer there.
    const int s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s < 0)
        return -1;
    const int on = 1;
    setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    return s;
}

void P2PSearch::sendRounds()
{
    // One request serves the group, both broadcast ports and the sweeps; a false pause leaves out
    // whatever has not been sent yet.
    const auto req = DhSearchRequest();
    sendTo(req.data(), req.size(), kGroupP2p, kPortP2pMulticast, true);
    sendTo(req.data(), req.size(), htonl(INADDR_BROADCAST), kPortDh);
    if (!pause(10))
        return;
    sendTo(req.data(), req.size(), htonl(INADDR_BROADCAST), kPortDhAlt);
    if (pause(10))
        sweeps(req.data(), req.size(), {kPortDh, kPortDhAlt});
}

int MSearch::openExtraSocket()
{
    int s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s < 0)
        return -1;
    int rcv = 0;
    socklen_t optLen = sizeof rcv;
    const int on = 1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(kPortHdsMulticast);
    ip_mreq mreq{};
    mreq.imr_interface.s_addr = htonl(INADDR_ANY);
    bool ok = getsockopt(s, SOL_SOCKET, SO_RCVBUF, &rcv, &optLen) == 0;
    if (ok) {
        // Asks for four times the current buffer, so 200000 becomes 800000. Above 2^28 the value
        // is set to 2^30 outright, because from 2^29 on the product no longer fits an int.
        rcv = rcv > (1 << 28) ? (1 << 30) : rcv * 4;
        ok = setsockopt(s, SOL_SOCKET, SO_RCVBUF, &rcv, sizeof rcv) == 0;
    }
    ok = ok && inet_pton(AF_INET, kGroupHds, &mreq.imr_multiaddr) == 1;
    // Address reuse has to be set before bind; without it, bind fails while another socket holds
    // the port.
    ok = ok && setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0;
    ok = ok && bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    ok = ok && setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &mreq, sizeof mreq) == 0;
    // A failed step skips the later ones through ok, so this one place closes the socket.
    if (!ok) {
        // Broadcast answers still arrive on the search socket.
        close(s);
        return -1;
    }
    return s;
}

void MSearch::sendRounds()
{
    const std::string req = HdsSearchRequest();
    sendTo(req.data(), req.size(), htonl(INADDR_BROADCAST), kPortHds);
    if (!pause(10))
        return;
    for (int i = 0; i < 2; ++i) {
        sendTo(req.data(), req.size(), kGroupHds, kPortHdsMulticast);
        if (!pause(10))
            return;
    }
    sweeps(req.data(), req.size(), {kPortHds});
}

// Builds and checks first and sends afterwards, so a rejected record sends nothing. Bit 0 of
// nChangeMask selects the NetConf command and bit 1 the HttpPort command; a mask of 3 sends both,
// NetConf first. The result is -1006 without a running search.
int MSearch::SCH_Update(const tag_stSCHSearchResp& record)
{
    std::lock_guard<std::mutex> ctl(m_ctlMutex);
    if (m_sock < 0 || !m_running)
        return -1006;
    std::string netconf, httpport;
    if ((record.nChangeMask & 1) && !BuildHdsChange(record, HdsBody::NetConf, &netconf))
        return -1001;
    if ((record.nChangeMask & 2) && !BuildHdsChange(record, HdsBody::HttpPort, &httpport))
        return -1001;
    Target target;
    // With neither bit set, as in a mask of 4, both commands stay empty and the call fails.
    if ((netconf.empty() && httpport.empty()) || !resolveTarget(record, &target))
        return -1001;
    armPending(record, target);
    int rc = 0;
    if (!netconf.empty())
        rc = sendChange(netconf.data(), netconf.size(), kPortHds, target, kGroupHds, false);
    if (!httpport.empty()) {
        // The device applies one command at a time.
        if (!netconf.empty())
            pubSCH_Sleep(400);
        rc = sendChange(httpport.data(), httpport.size(), kPortHds, target, kGroupHds, false);
    }
    return rc;
}
