#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVector>

#include "devicesdk/records/SchRecords.h"

// What the LAN search part of the add-device dialog decides, as plain functions over records and
// typed texts: no windows, no sockets. A found device's record comes from the network, so every
// text in it is read bounded by its field, and everything sent back is checked before it leaves.
namespace ZQ_DiscoveryRules {

// Width of every text field of a search record.
constexpr int kTextField = 64;

// A text field of a record: up to its first zero byte and never past its width, as UTF-8.
QString fieldText(const char* field, int width = kTextField);

// The series column of a result: kinds 1 to 5 one letter each, 9 "P2P", others empty.
QString seriesText(int kind);

// Column widths of a result table of this width: a fifth of it, at least 160, shared out.
QVector<int> columnWidths(int tableWidth);

// The camera name a DID suggests: "Camera_" and the DID's second dash-separated part (blanks
// trimmed) when the DID has more than two parts; otherwise `current` unchanged.
QString cameraNameFromDid(const QString& did, const QString& current);

// The typing pattern of the address fields: it accepts what can still grow into an address, so
// every octet may be empty. A text passes with at least 2 characters that match it whole.
bool matchesAddressPattern(const QString& text);
// A subnet mask: a dotted quad whose bits are ones followed by zeros only.
bool isSubnetMask(const QString& text);

// Typed network settings of a found device.
struct NetFields {
    QString ip, mask, gateway, dns1, dns2, port, user, password;
    bool autoIp = false;
};
// The checks before a change is sent, in their order.
enum NetCheck {
    NetOk = 0,
    NetBadIp = -2,
    NetBadMask = -3,
    NetBadPort = -4,
    NetBadGateway = -5,  // not a dotted address: the library cannot send the change
};
struct NetCheckResult {
    NetCheck refusal = NetOk;      // not NetOk: nothing may be sent
    bool dnsWarning = false;       // sent anyway (only when both DNS fields are invalid)
    int port = 0;                  // 1..65535 when accepted
};
NetCheckResult checkNetFields(const NetFields& f);

// At most maxBytes of UTF-8, cut before a character that would not fit whole.
QByteArray cutUtf8(const QString& text, int maxBytes);

// The change request for a found device: its record with the request kind, the typed texts (the
// addresses only without autoIp), DHCP byte, port and change mask. The result's own login password
// field never goes out: the typed one replaces it whole. `port` must have passed checkNetFields.
tag_stSCHSearchResp buildChangeRequest(const tag_stSCHSearchResp& result, const NetFields& f, int port);
// Whether a change of that result to that port makes the device restart.
bool changeRestartsDevice(const tag_stSCHSearchResp& result, bool portChanged);

// The device's own web page: "http://<ip>:<port>" for a dotted IPv4 address and a port of 1 to
// 65535; an empty (invalid) URL for anything else.
QUrl deviceWebPage(const QString& ip, int port);

}  // namespace ZQ_DiscoveryRules
