// The application password's stored form: made and checked here, cross-checked with Python's
// hashlib (OpenSSL) as an independent PBKDF2, round-tripped through a real database file, and
// tampered values refused.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "core/database/ZQ_DBManager.h"
#include "core/utils/ZQ_PasswordHash.h"
#include "tests/core_db/DbTestUtil.h"

namespace {

namespace PH = ZQ_PasswordHash;
// Lowest count that makeWithSalt is expected to take. It has to differ from 2000, since a later
// case swaps 2000 in as a count that no longer fits the hash.
constexpr int kFast = PH::kMinIterations;  // the tests' own values need no real work factor

// Both inputs travel as hex, so quotes, dollar signs or non-ASCII bytes in a password can't upset
// the shell or Python quoting. On failure the returned text can't equal a base64 hash, so a
// machine without python3 fails the comparison instead of passing it.
std::string pythonPbkdf2(const std::string& passwordHex, const std::string& saltHex, int iterations)
{
    const std::string cmd = "python3 -c \"import hashlib,base64;print(base64.b64encode(hashlib.pbkdf2_hmac("
                            "'sha256',bytes.fromhex('" + passwordHex + "'),bytes.fromhex('" + saltHex + "'),"
                            + std::to_string(iterations) + ")).decode())\"";
    // The deleter runs pclose on every return path, and is not called when popen gave null.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    char buf[256] = {0};
    // A 32-byte digest prints as 44 base64 characters plus a newline, so one read of this buffer
    // holds it all. No output at all makes fgets return null.
    if (!pipe || fgets(buf, sizeof buf, pipe.get()) == nullptr)
        return "(python3 failed)";
    std::string out(buf);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

TEST(PasswordHash, FormAndIndependentDerivation)
{
    const QByteArray salt = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    struct Case { const char* password; };
    // The second literal is split after \x9f because the following 'e' would otherwise be read as
    // another hex digit. "a$b$c" holds the field separator, which must not add fields to the
    // stored form.
    const Case cases[] = {{"secret"}, {"Gr\xc3\xbc\xc3\x9f" "e 1"}, {"a$b$c"}, {" "}};
    for (const auto& c : cases) {
        const QString password = QString::fromUtf8(c.password);
        const QString stored = PH::makeWithSalt(password, salt, kFast);
        const QStringList parts = stored.split('$');
        // Must stop the test here, because the lines below index all four parts.
        ASSERT_EQ(parts.size(), 4) << c.password;
        EXPECT_EQ(parts[0], "pbkdf2-sha256");
        EXPECT_EQ(parts[1], QString::number(kFast));
        EXPECT_EQ(parts[2], QString::fromLatin1(salt.toBase64()));
        // Hashing the UTF-8 bytes on the Python side pins the encoding as well: any other one
        // would give a different hash for the non-ASCII case.
        EXPECT_EQ(parts[3].toStdString(),
                  pythonPbkdf2(password.toUtf8().toHex().toStdString(), salt.toHex().toStdString(), kFast))
            << c.password;
        EXPECT_TRUE(PH::matches(password, stored)) << c.password;
        EXPECT_TRUE(PH::isWellFormed(stored));
    }
}

TEST(PasswordHash, ComparisonIsExact)
{
    const QString stored = PH::make("Secret1", kFast);
    ASSERT_FALSE(stored.isEmpty());
    struct Case { const char* typed; bool ok; };
    const Case cases[] = {
        {"Secret1", true}, {"secret1", false}, {"SECRET1", false}, {"Secret1 ", false},
        {" Secret1", false}, {"Secret", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PH::matches(QString::fromUtf8(c.typed), stored), c.ok) << c.typed;
}

TEST(PasswordHash, FreshSaltEachTimeAndDefaultWorkFactor)
{
    std::set<QString> seen;
    // value(2) yields an empty string when the field is missing, so failed calls would collapse
    // into one set entry and miss the count of four.
    for (int i = 0; i < 4; ++i)
        seen.insert(PH::make("same", kFast).split('$').value(2));
    EXPECT_EQ(seen.size(), 4u);
    const QString stored = PH::make("same");
    EXPECT_EQ(stored.split('$').value(1), QString::number(PH::kDefaultIterations));
    EXPECT_EQ(QByteArray::fromBase64(stored.split('$').value(2).toLatin1()).size(), PH::kSaltBytes);
    EXPECT_TRUE(PH::matches("same", stored));
}

TEST(PasswordHash, EmptyValueIsTheEmptyPassword)
{
    // QString() compares equal to any empty string, null or not.
    EXPECT_EQ(PH::make(""), QString());
    EXPECT_TRUE(PH::matches("", ""));
    EXPECT_FALSE(PH::matches("x", ""));
    EXPECT_FALSE(PH::matches(" ", ""));
    // the hash of a non-empty password never lets the empty one in
    EXPECT_FALSE(PH::matches("", PH::make("x", kFast)));
}

TEST(PasswordHash, ValuesThatDoNotParseAcceptNothing)
{
    const QByteArray salt = QByteArray::fromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f");
    const QString good = PH::makeWithSalt("pw", salt, kFast);
    // Proves the untouched value works, so each refusal below comes from the one alteration made
    // to it.
    ASSERT_TRUE(PH::matches("pw", good));
    const QStringList p = good.split('$');
    QString flippedHash = p[3];
    // Choosing between 'A' and 'B' guarantees a real change while length and alphabet stay valid.
    flippedHash[0] = flippedHash[0] == 'A' ? 'B' : 'A';
    QString flippedSalt = p[2];
    // The salt starts f0 e1, so its base64 starts "8O"; the 'O' becomes 'A', which changes decoded
    // bits and not just padding.
    flippedSalt[1] = flippedSalt[1] == 'A' ? 'B' : 'A';
    // well formed, but not made from "pw"
    const QString changed[] = {
        p[0] + "$" + p[1] + "$" + p[2] + "$" + flippedHash,
        p[0] + "$" + p[1] + "$" + flippedSalt + "$" + p[3],
        p[0] + "$2000$" + p[2] + "$" + p[3],
    };
    for (const QString& c : changed) {
        EXPECT_TRUE(PH::isWellFormed(c)) << c.toStdString();
        EXPECT_FALSE(PH::matches("pw", c)) << c.toStdString();
    }
    // Each entry breaks one rule of the form. For example, 20 salt characters decode to 15 bytes,
    // one short of 16, and 43 hash characters drop the closing '='.
    const QString cases[] = {
        "pw",                                                   // the password in clear
        "pbkdf2-sha1$" + p[1] + "$" + p[2] + "$" + p[3],        // other scheme
        p[0] + "$" + p[1] + "$" + p[2],                         // field missing
        good + "$",                                             // field too many
        p[0] + "$0$" + p[2] + "$" + p[3],                       // no work
        p[0] + "$999$" + p[2] + "$" + p[3],                     // below the floor
        p[0] + "$2147483647$" + p[2] + "$" + p[3],              // would hang the dialog
        p[0] + "$0" + p[1] + "$" + p[2] + "$" + p[3],           // leading zero
        p[0] + "$+" + p[1] + "$" + p[2] + "$" + p[3],           // sign
        p[0] + "$" + p[1] + "$" + p[2].left(20) + "$" + p[3],   // short salt
        p[0] + "$" + p[1] + "$" + p[2] + "$" + p[3] + "AAAA",   // long hash
        p[0] + "$" + p[1] + "$" + p[2] + "$" + p[3].left(43),   // padding missing
        p[0] + "$" + p[1] + "$" + p[2] + "$*" + p[3].mid(1),    // not base64
        " " + good,                                             // stray blank
        "$$$",
    };
    for (const QString& c : cases) {
        EXPECT_FALSE(PH::matches("pw", c)) << c.toStdString();
        // The empty password is tried too, because a value that fails to parse must not be treated
        // like an empty stored value, which does accept it.
        EXPECT_FALSE(PH::matches("", c)) << c.toStdString();
        EXPECT_FALSE(PH::isWellFormed(c)) << c.toStdString();
    }
    // Refusal comes back as an empty string, the same value make gives for the empty password, so
    // callers have to check for it before storing.
    EXPECT_EQ(PH::makeWithSalt("pw", salt.left(8), kFast), QString());
    EXPECT_EQ(PH::makeWithSalt("pw", salt, 1), QString());
}

class PasswordInDatabase : public dbtest::TempAppDir {};

// Qt takes a plain function pointer as handler, which can't carry state, so the text lives in a
// function-local static.
std::string& capturedLog()
{
    static std::string text;
    return text;
}

void captureAll(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    capturedLog() += msg.toStdString() + "\n";
}

TEST_F(PasswordInDatabase, StoredValueRoundTripsThroughTheSettingsTable)
{
    installSeededDb();
    capturedLog().clear();
    // Installed before the hash is made, so messages from hashing, saving and loading are all
    // captured.
    const QtMessageHandler previous = qInstallMessageHandler(captureAll);
    const QString stored = PH::make("Open Sesame", kFast);
    // With a 16-byte salt and a four-digit count the length is 13 + 4 + 24 + 44 plus three
    // separators, 88 characters.
    ASSERT_GT(stored.size(), 64);  // longer than the column's declared width: SQLite keeps it whole
    {
        // The inner scope destroys this manager before the next one opens the file, so the value
        // read back can't come from its memory.
        ZQ_DBManager db(appDir());
        db.GetAllSettingValues();
        ASSERT_TRUE(db.UpdateSysSettingValue("sLoginPassword", stored));
    }
    ZQ_DBManager again(appDir());
    again.GetAllSettingValues();
    const QString read = again.GetSettingVaule("sLoginPassword");
    EXPECT_EQ(read, stored);
    EXPECT_TRUE(PH::matches("Open Sesame", read));
    EXPECT_FALSE(PH::matches("open sesame", read));
    // Reads the column without the manager, so a matching error in its write and read paths would
    // still show.
    EXPECT_EQ(cli("select set_value from tab_sys_setting where set_key='sLoginPassword';"),
              stored.toStdString() + "\n");
    // a value edited in the file from outside opens nothing
    cli("update tab_sys_setting set set_value='pbkdf2-sha256$1000$AAAA$AAAA' where set_key='sLoginPassword';");
    // A new manager has to load the edited row. "AAAA" decodes to three bytes, too short for a
    // salt or a hash, so the value doesn't parse.
    ZQ_DBManager third(appDir());
    third.GetAllSettingValues();
    EXPECT_FALSE(PH::matches("Open Sesame", third.GetSettingVaule("sLoginPassword")));
    EXPECT_FALSE(PH::matches("", third.GetSettingVaule("sLoginPassword")));
    qInstallMessageHandler(previous);
    // neither the password nor its stored form reached the program's log
    EXPECT_NE(capturedLog().find("sLoginPassword"), std::string::npos);  // the capture worked
    EXPECT_EQ(capturedLog().find("Open Sesame"), std::string::npos);
    // Searching for the hash field alone also catches a log line that holds only part of the
    // stored value.
    EXPECT_EQ(capturedLog().find(stored.split('$').value(3).toStdString()), std::string::npos);
}

}  // namespace
