#include "enrolment/ZQ_DiscoveryRules.h"

#include <QRegExp>
#include <QStringList>

#include <cstring>

#include "core/utils/ZQ_Utils.h"
#include "enrolment/ZQ_DeviceEntryRules.h"

namespace ZQ_DiscoveryRules {

namespace {
// One letter per searcher kind 1 to 5: the product lines are configuration, not device names.
constexpr const char* kSeriesLetters[] = {"A", "B", "C", "D", "E"};
constexpr int kP2PKind = 9;
constexpr int kNarrowestColumn = 160;
// Texts of a request keep room for their terminating zero.
constexpr int kLongestText = kTextField - 1;
constexpr int kKeepsPortKind = 4;   // a searcher kind whose devices restart only for a new port
constexpr int kAnswersAtOnceKind = 5;
constexpr uint8_t kChangeNetwork = 1;
constexpr uint8_t kChangeNetworkAndPort = 3;

void putText(char* field, const QString& text)
{
    const QByteArray bytes = cutUtf8(text, kLongestText);
    memset(field, 0, kTextField);
    memcpy(field, bytes.constData(), size_t(bytes.size()));
}
}  // namespace

QString fieldText(const char* field, int width)
{
    if (field == nullptr || width <= 0)
        return QString();
    const void* zero = memchr(field, 0, size_t(width));
    const int n = zero ? int(static_cast<const char*>(zero) - field) : width;
    return QString::fromUtf8(field, n);
}

QString seriesText(int kind)
{
    if (kind >= 1 && kind <= 5)
        return QString::fromLatin1(kSeriesLetters[kind - 1]);
    if (kind == kP2PKind)
        return QStringLiteral("P2P");
    return QString();
}

QVector<int> columnWidths(int tableWidth)
{
    const int a = qMax(tableWidth / 5, kNarrowestColumn);
    return {a, a - 30, a / 2 + 15, a, a / 2 - 30};
}

QString cameraNameFromDid(const QString& did, const QString& current)
{
    const QStringList parts = did.split(QLatin1Char('-'));
    if (parts.size() > 2)
        return QStringLiteral("Camera_") + parts.at(1).trimmed();
    return current;
}

bool matchesAddressPattern(const QString& text)
{
    static const QRegExp pattern(QStringLiteral(
        "((1{0,1}[0-9]{0,2}|2[0-4]{1,1}[0-9]{1,1}|25[0-5]{1,1})\\.){3,3}"
        "(1{0,1}[0-9]{0,2}|2[0-4]{1,1}[0-9]{1,1}|25[0-5]{1,1})"));
    return text.size() >= 2 && pattern.exactMatch(text);
}

bool isSubnetMask(const QString& text)
{
    if (!ZQ_Utils::IsIP(text))
        return false;
    uint32_t bits = 0;
    for (const QString& octet : text.split(QLatin1Char('.')))
        bits = (bits << 8) | uint32_t(octet.toUInt());
    // Ones from the top, then zeros: the inverse plus one is a power of two. No ones at all names
    // no network.
    const uint32_t hostPart = ~bits;
    return bits != 0 && (hostPart & (hostPart + 1)) == 0;
}

NetCheckResult checkNetFields(const NetFields& f)
{
    NetCheckResult r;
    if (!ZQ_Utils::IsIP(f.ip)) {
        r.refusal = NetBadIp;
        return r;
    }
    if (!isSubnetMask(f.mask)) {
        r.refusal = NetBadMask;
        return r;
    }
    r.port = ZQ_DeviceEntryRules::portOf(f.port);
    if (r.port == 0) {
        r.refusal = NetBadPort;
        return r;
    }
    // The library sends a change only with a dotted gateway address: anything else is refused
    // here, with its reason, instead of by the library without one.
    if (!ZQ_Utils::IsIP(f.gateway)) {
        r.refusal = NetBadGateway;
        return r;
    }
    r.dnsWarning = !matchesAddressPattern(f.dns1) && !matchesAddressPattern(f.dns2);
    return r;
}

QByteArray cutUtf8(const QString& text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int end = qMax(maxBytes, 0);
    // Step back over continuation bytes (10xxxxxx) to the start of the character that does not fit.
    while (end > 0 && (uint8_t(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

tag_stSCHSearchResp buildChangeRequest(const tag_stSCHSearchResp& result, const NetFields& f, int port)
{
    tag_stSCHSearchResp req = result;
    req.nKind = SCH_KIND_CHANGE_REQUEST;
    putText(req.szUser, f.user);
    putText(req.szPassword, f.password);
    req.nHttpPort = uint16_t(port);
    req.bDhcp = f.autoIp ? 1 : 0;
    if (!f.autoIp) {
        putText(req.szIP, f.ip);
        putText(req.szMask, f.mask);
        putText(req.szGateway, f.gateway);
        putText(req.szDns1, f.dns1);
        putText(req.szDns2, f.dns2);
    }
    const bool portChanged = port != result.nHttpPort;
    req.nChangeMask = result.nSearchKind == kKeepsPortKind && !portChanged ? kChangeNetwork : kChangeNetworkAndPort;
    return req;
}

bool changeRestartsDevice(const tag_stSCHSearchResp& result, bool portChanged)
{
    if (result.nSearchKind == kAnswersAtOnceKind)
        return false;
    return !(result.nSearchKind == kKeepsPortKind && !portChanged);
}

QUrl deviceWebPage(const QString& ip, int port)
{
    if (!ZQ_Utils::IsIP(ip) || port < 1 || port > 65535)
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(ip);
    url.setPort(port);
    return url;
}

}  // namespace ZQ_DiscoveryRules
