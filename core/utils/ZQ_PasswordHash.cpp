/*
 * Builds and checks the stored password text. Making draws a salt, derives the hash and joins the
 * fields with '$'; checking parses that text, derives again with the salt and count found in it
 * and compares the two hashes. Both directions apply the same lengths and iteration limits, so a
 * non-empty result of makeWithSalt() can be parsed again by matches().
 */
#include "core/utils/ZQ_PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

#include <sys/random.h>

#include <cerrno>

namespace ZQ_PasswordHash {
namespace {

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool randomBytes(char* out, int len)
{
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // moves past what arrived and asks for the rest.
    while (len > 0) {
        const ssize_t n = getrandom(out, size_t(len), 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out += n;
        len -= int(n);
    }
    return true;
}

bool decodeBase64(const QString& text, int expectLen, QByteArray* out)
{
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.size() != expectLen)
        return false;
    // Only the canonical spelling: two texts must not stand for one value.
    if (QString::fromLatin1(result.decoded.toBase64()) != text)
        return false;
    *out = result.decoded;
    return true;
}

bool parse(const QString& stored, Parsed* out)
{
    // The base64 alphabet has no '$', so a well-formed value splits into exactly four parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(kScheme))
        return false;
    const QString& count = parts[1];
    // At most nine digits keep toInt() from overflowing, since 999999999 fits in 32 bits; refusing
    // a leading zero leaves one spelling per count.
    if (count.isEmpty() || count.size() > 9 || count.startsWith(QLatin1Char('0')))
        return false;
    for (QChar c : count)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    out->iterations = count.toInt();
    if (out->iterations < kMinIterations || out->iterations > kMaxIterations)
        return false;
    return decodeBase64(parts[2], kSaltBytes, &out->salt) && decodeBase64(parts[3], kHashBytes, &out->hash);
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}

// Every byte is looked at whatever differs, so the time says nothing about where.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

QString makeWithSalt(const QString& password, const QByteArray& salt, int iterations)
{
    if (salt.size() != kSaltBytes || iterations < kMinIterations || iterations > kMaxIterations)
        return QString();
    const QByteArray hash = derive(password, salt, iterations);
    // A failed derivation does not give 32 bytes and must not end up in a stored value.
    if (hash.size() != kHashBytes)
        return QString();
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

QString make(const QString& password, int iterations)
{
    if (password.isEmpty())
        return QString();
    QByteArray salt(kSaltBytes, '\0');
    if (!randomBytes(salt.data(), salt.size()))
        return QString();
    return makeWithSalt(password, salt, iterations);
}

bool matches(const QString& password, const QString& stored)
{
    // Handled before parse(), which would refuse the empty value for lack of four parts.
    if (stored.isEmpty())
        return password.isEmpty();
    Parsed p;
    if (!parse(stored, &p))
        return false;
    // parse() has ensured a 32-byte hash, so an empty derivation result fails on its size instead
    // of matching.
    return sameBytes(derive(password, p.salt, p.iterations), p.hash);
}

bool isWellFormed(const QString& stored)
{
    Parsed p;
    return stored.isEmpty() || parse(stored, &p);
}

}  // namespace ZQ_PasswordHash
