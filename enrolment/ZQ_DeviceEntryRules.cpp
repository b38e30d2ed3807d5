#include "enrolment/ZQ_DeviceEntryRules.h"

#include <QStringList>

#include "p2p/ViruApi.h"

namespace ZQ_DeviceEntryRules {

namespace {
// The P2P library writes at most 63 characters and no terminator into a zeroed buffer of 64.
constexpr int kDidBuffer = 64;
constexpr int kLongestHostName = 253;
constexpr int kLongestLabel = 63;
constexpr int kLongestPortText = 5;
constexpr int kHighestPort = 65535;

bool isLabelCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
}
}  // namespace

QString normaliseDid(const QString& typed)
{
    const QByteArray src = typed.trimmed().toUtf8();
    char dst[kDidBuffer + 1] = {};
    VIRU__DIDFormat(src.constData(), dst);
    return QString::fromLatin1(dst);
}

bool isValidDid(const QString& normalised)
{
    const QByteArray did = normalised.toLatin1();
    return !normalised.isEmpty() && did.size() < kDidBuffer && VIRU__CheckValidDID(did.constData()) == 0;
}

bool sameDid(const QString& a, const QString& b)
{
    // Texts that are no device ID (the addresses of other devices) can share a cut-off normal
    // form ("1.2.3.4" and "1.9.9.9" both stop after the first digit): those compare as typed.
    const QString na = normaliseDid(a);
    const QString nb = normaliseDid(b);
    if (isValidDid(na) && isValidDid(nb))
        return na == nb;
    return a == b;
}

bool isHostName(const QString& text)
{
    if (text.isEmpty() || text.size() > kLongestHostName)
        return false;
    const QStringList labels = text.split(QLatin1Char('.'));
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > kLongestLabel)
            return false;
        for (const QChar c : label)
            if (!isLabelCharacter(c))
                return false;
    }
    return true;
}

int portOf(const QString& text)
{
    if (text.isEmpty() || text.size() > kLongestPortText)
        return 0;
    for (const QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9')
            return 0;
    const int port = text.toInt();
    return port >= 1 && port <= kHighestPort ? port : 0;
}

}  // namespace ZQ_DeviceEntryRules
