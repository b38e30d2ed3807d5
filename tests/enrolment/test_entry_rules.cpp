// What the add-device dialog takes as a device's key, from tables: device IDs in the P2P
// library's form and its check, host names, ports.
#include <gtest/gtest.h>

#include <QString>

#include "enrolment/ZQ_DeviceEntryRules.h"

namespace {

// The two functions are checked as a chain: isValidDid gets the output of normaliseDid, not the
// typed text. So "abcd735efgh" passes, because it has become "ABCD-735-EFGH" by then.
TEST(DeviceEntryRules, DeviceIdsInTheLibrarysForm)
{
    struct Case {
        const char* typed;
        // Expected even for refused rows, since normaliseDid does not reject: "ABCDE123456" still
        // gains its dash and only then fails the check.
        const char* normal;
        bool valid;
    };
    const Case cases[] = {
        {"ABCD-735-EFGH", "ABCD-735-EFGH", true},
        {"abcd-735-efgh", "ABCD-735-EFGH", true},
        {"  abcd735efgh\t", "ABCD-735-EFGH", true},  // blanks around dropped, dashes rebuilt
        {"AB-12345-CD", "AB-12345-CD", true},
        {"ABCDE123456", "ABCDE-123456", false},      // no check part
        {"ABCDE12345", "ABCDE-12345", false},
        {"123-ABC-456", "-123-ABC-456", false},      // starts with digits
        {"AB-1-CD-2", "AB-1-CD-2", false},           // three dashes
        {"", "", false},
        {"   ", "", false},
        {"AB-12 345-CD", "AB-12", false},            // the scan stops at the blank
        {"ab-12345-cd/x", "AB-12345-CD", true},      // ... and at the slash
        {"\xc3\xa4" "B-12345-CD", "", false},        // non-ASCII first
    };
    for (const Case& c : cases) {
        // Decoding as UTF-8 makes the bytes c3 a4 one non-ASCII letter; the expected texts are
        // plain ASCII, so Latin-1 is enough for them.
        const QString n = ZQ_DeviceEntryRules::normaliseDid(QString::fromUtf8(c.typed));
        EXPECT_EQ(n, QString::fromLatin1(c.normal)) << c.typed;
        EXPECT_EQ(ZQ_DeviceEntryRules::isValidDid(n), c.valid) << c.typed;
    }
    EXPECT_TRUE(ZQ_DeviceEntryRules::sameDid("abcd-735-efgh", "ABCD-735-EFGH"));
    // Differs in case, dashes and outer blanks at once, so a plain text comparison would fail
    // here.
    EXPECT_TRUE(ZQ_DeviceEntryRules::sameDid("abcd735efgh", " ABCD-735-EFGH "));
    EXPECT_FALSE(ZQ_DeviceEntryRules::sameDid("ABCD-735-EFGH", "ABCD-736-EFGH"));
    // Addresses of other devices are no device IDs: they compare as typed.
    EXPECT_FALSE(ZQ_DeviceEntryRules::sameDid("1.2.3.4", "1.9.9.9"));
    EXPECT_TRUE(ZQ_DeviceEntryRules::sameDid("1.2.3.4", "1.2.3.4"));
}

TEST(DeviceEntryRules, HostNames)
{
    const QString label63(63, 'a'), label64(64, 'a');
    // Three labels of 63, three dots and 61 more make 253. Appending "c" gives 254 while the last
    // label is only 62 long, so that row can fail on total length alone; label64 + ".net" is short
    // and fails on its label.
    const QString long253 = label63 + "." + label63 + "." + label63 + "." + QString(61, 'b');  // 253
    struct Case {
        QString text;
        bool ok;
    };
    // Blanks are refused here, not trimmed as they are for device IDs.
    const Case cases[] = {
        {"cam.example.net", true},
        {"cam-01.example", true},
        {"192.168.1.10", true},
        {"1.2.3", true},
        {"localhost", true},
        {label63 + ".net", true},
        {long253, true},
        {long253 + "c", false},
        {label64 + ".net", false},
        {"", false},
        {"a..b", false},
        {".cam", false},
        {"cam.", false},
        {"cam example", false},
        {" cam.example", false},
        {"cam/x", false},
        {"user@cam", false},
        {"cam:80", false},
        {"cam?x", false},
        {"cam#x", false},
        {"cam%20x", false},
        {"cam\tx", false},
        {QString("cam") + QChar(0x7f), false},
        {"cam_x", false},
        {QString::fromUtf8("kamera.\xc3\xbc" "ber"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQ_DeviceEntryRules::isHostName(c.text), c.ok) << c.text.toStdString();
}

TEST(DeviceEntryRules, Ports)
{
    struct Case {
        const char* text;
        // 0 means refused, so a typed "0" and unreadable text give the same result.
        int port;
    };
    // 4294967377 is 2^32 + 81: a parser that wrapped at 32 bits would return port 81. "00080" is
    // read as decimal, not octal.
    const Case cases[] = {
        {"1", 1}, {"80", 80}, {"65535", 65535}, {"00080", 80},
        {"0", 0}, {"65536", 0}, {"99999", 0}, {"", 0}, {"8o", 0}, {"-80", 0},
        {"+80", 0}, {" 80", 0}, {"80 ", 0}, {"080000", 0}, {"4294967377", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQ_DeviceEntryRules::portOf(c.text), c.port) << c.text;
}

}  // namespace
