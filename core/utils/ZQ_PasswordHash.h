#pragma once

#include <QByteArray>
#include <QString>

// The application password as the setting "sLoginPassword" keeps it: a salted one-way hash that
// carries its own salt and work factor,
//
//     pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>
//
// PBKDF2-HMAC-SHA256 over the UTF-8 text, a 16-byte salt from the kernel's random source and a
// 32-byte hash. The empty value stands for the empty password (the installed database ships it
// that way). A value that does not parse accepts no password at all, so a damaged or tampered
// setting locks rather than opens. Neither the typed text nor the stored value is ever logged.
//
// The unlock dialog checks with matches(); the local settings page writes with make().
namespace ZQ_PasswordHash {

inline constexpr const char* kScheme = "pbkdf2-sha256";
inline constexpr int kSaltBytes = 16;
inline constexpr int kHashBytes = 32;
// About a tenth of a second on a desktop: slow for guessing, unnoticed at the unlock dialog.
inline constexpr int kDefaultIterations = 100000;
// A stored count outside this range is refused: a tampered value must not make the dialog hang.
inline constexpr int kMinIterations = 1000;
inline constexpr int kMaxIterations = 5000000;

// The stored form of `password`; the empty password gives the empty value. An empty result for a
// non-empty password means the random source failed (nothing is stored then).
QString make(const QString& password, int iterations = kDefaultIterations);

// The same with a given salt (tests and known vectors); empty when the salt is not kSaltBytes
// long or the count is out of range.
QString makeWithSalt(const QString& password, const QByteArray& salt, int iterations);

// Whether `password` is the one `stored` was made from. Compared in constant time.
bool matches(const QString& password, const QString& stored);

// Whether `stored` is a value that some password can match (the empty value or a well-formed hash).
bool isWellFormed(const QString& stored);

}  // namespace ZQ_PasswordHash
