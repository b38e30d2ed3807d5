// Replies of the Wi-Fi, Wi-Fi scan, user, time, FTP and mail kinds, and the bytes they produce.
#include <gtest/gtest.h>

#include <string>

#include "RecordImage.h"
#include "devicesdk/records/VX_CCgiPacket.h"

namespace {

using P = VX_CCgiPacket;

// The tests cut this text at wifi_mode, wifi_encrypt and wifi_wpa_psk, so those keys must keep
// their order, and the pass phrase must stay last. wifi_key2 is empty but still has to be present.
std::string wifiReply()
{
    return "wifi_enable=1;wifi_ssid=\"home net\";wifi_mode=0;wifi_encrypt=2;wifi_authtype=4;wifi_defkey=1;"
           "wifi_keyformat=3;wifi_key1=\"k1\";wifi_key2=\"\";wifi_key3=\"k3\";wifi_key4=\"k4\";wifi_key1_bits=64;"
           "wifi_key2_bits=128;wifi_key3_bits=0;wifi_key4_bits=-1;wifi_wpa_psk=\"secret phrase\";";
}

// Leaves out the pass phrase at 684, so the same image serves the replies with and without it.
void wifiImageWithoutPsk(RecordImage& r)
{
    // The authentication type at 140 stands before the encryption at 144, and the key format
    // before the default key, unlike in the reply. Bytes 132 and 133 belong to no key of the
    // reply.
    r.i32(0, 1).str(4, "home net").i32(136, 0).i32(140, 4).i32(144, 2).i32(148, 3).i32(152, 1);
    // The four keys are 128 bytes apart. The second one, at 284, is empty and so not set here.
    r.str(156, "k1").str(412, "k3").str(540, "k4").i32(668, 64).i32(672, 128).i32(676, 0).i32(680, -1);
}

TEST(CgiReplies, WifiParams)
{
    const std::string full = wifiReply();
    const std::string noPsk = full.substr(0, full.find("wifi_wpa_psk"));
    // The SSID field holds 128 bytes, from 4 to 131, so 127 characters fit with the NUL. One more
    // makes the key count as missing, and just wifi_enable, read before it, is stored. In the case
    // with a key inside the SSID, the mode comes from the pair after the closing quote, so it is 0
    // and not 7.
    RunReplyCases(&P::UnpacketWifiParams, {
        {"all keys", full, 1, [](RecordImage& r) { wifiImageWithoutPsk(r); r.str(684, "secret phrase"); }},
        {"pass phrase missing: 0 after the other fields", noPsk, 0, wifiImageWithoutPsk},
        {"SSID of 127 characters fits", "wifi_enable=1;wifi_ssid=\"" + std::string(127, 's') + "\";" +
             full.substr(full.find("wifi_mode")), 1,
         [](RecordImage& r) { wifiImageWithoutPsk(r); r.str(4, std::string(127, 's')).str(684, "secret phrase"); }},
        {"SSID of 128 characters does not fit: missing", "wifi_enable=1;wifi_ssid=\"" + std::string(128, 's') + "\";" +
             full.substr(full.find("wifi_mode")), 0, [](RecordImage& r) { r.i32(0, 1); }},
        {"a key inside the SSID's value is not a key",
         "wifi_enable=1;wifi_ssid=\"x;wifi_mode=7;\";wifi_mode=0;" + full.substr(full.find("wifi_encrypt")), 1,
         [](RecordImage& r) { wifiImageWithoutPsk(r); r.str(4, "x;wifi_mode=7;").str(684, "secret phrase"); }},
        {"the set-only bytes are left as they were", full, 1,
         [](RecordImage& r) { wifiImageWithoutPsk(r); r.str(684, "secret phrase"); },
         [](RecordImage& r) { r.u8(132, 6).u8(133, 1); }},
    });
}

// The entries are optional and the count is not: a missing key inside an entry leaves its field at
// zero with result 1, while a reply without ap_number gives 0.
TEST(CgiReplies, WifiSearchList)
{
    // The space before the equals sign belongs to the SSID key and to no other key here. For i of
    // 10 and more the last part of the MAC has three digits, which does no harm because the
    // address is stored as text.
    auto entry = [](int i, const std::string& ssid) {
        const std::string n = std::to_string(i);
        return "ap_ssid[" + n + "] =\"" + ssid + "\";ap_mac[" + n + "]=\"00:00:00:00:00:0" + n + "\";ap_security[" + n +
               "]=4;ap_dbm0[" + n + "]=\"-40\";ap_dbm1[" + n + "]=\"80\";ap_mode[" + n + "]=0;ap_channel[" + n + "]=" +
               std::to_string(i + 1) + ";";
    };
    auto entryImage = [](RecordImage& r, int i, const std::string& ssid) {
        // Entries of 204 bytes follow the 4-byte count, so entry 2 starts at 4 + 2 * 204 = 412.
        const size_t b = 4 + 204 * size_t(i);
        // The two dbm values are stored as texts of 32 bytes, while security, mode and channel are
        // 4-byte numbers. The channel is i + 1, so an entry stored in the wrong place would show.
        r.str(b, ssid).str(b + 64, "00:00:00:00:00:0" + std::to_string(i)).i32(b + 128, 4).str(b + 132, "-40")
            .str(b + 164, "80").i32(b + 196, 0).i32(b + 200, i + 1);
    };
    // The text really contains all 60 networks, so the parser has data to write past the fiftieth
    // entry if the count is not held.
    std::string sixty = "ap_number=60;";
    for (int i = 0; i < 60; ++i)
        sixty += entry(i, "net" + std::to_string(i));
    // Zero and negative counts are told apart by the result alone: 0 returns 0 and -5 returns 1,
    // and both leave a record of zeros. The index is matched together with its closing bracket, so
    // entry 1 is not filled from ap_security[11]=.
    RunReplyCases(&P::UnpacketWifiSearchResult, {
        {"two networks", "ap_number=2;" + entry(0, "a") + entry(1, "b"), 1,
         [&](RecordImage& r) { r.i32(0, 2); entryImage(r, 0, "a"); entryImage(r, 1, "b"); }},
        {"count 3 with entries 0 and 2: entry 1 stays zero", "ap_number=3;" + entry(0, "a") + entry(2, "c"), 1,
         [&](RecordImage& r) { r.i32(0, 3); entryImage(r, 0, "a"); entryImage(r, 2, "c"); }},
        {"entries beyond the count are not read", "ap_number=1;" + entry(0, "a") + entry(1, "b"), 1,
         [&](RecordImage& r) { r.i32(0, 1); entryImage(r, 0, "a"); }},
        {"count 0", "ap_number=0;" + entry(0, "a"), 0, nullptr},
        {"count missing", entry(0, "a"), 0, nullptr},
        {"count 60 is held to 50", sixty, 1,
         [&](RecordImage& r) { r.i32(0, 50); for (int i = 0; i < 50; ++i) entryImage(r, i, "net" + std::to_string(i)); }},
        {"a negative count stores 0", "ap_number=-5;" + entry(0, "a"), 1, nullptr},
        {"the SSID key has its space before the equals sign",
         "ap_number=1;ap_ssid[0]=\"nospace\";ap_security[0]=2;", 1, [](RecordImage& r) { r.i32(0, 1).i32(4 + 128, 2); }},
        {"keys inside an SSID do not make entries",
         "ap_number=2;ap_ssid[0] =\"x;ap_security[1]=5;ap_channel[1]=6\";", 1,
         [](RecordImage& r) { r.i32(0, 2).str(4, "x;ap_security[1]=5;ap_channel[1]=6"); }},
        {"ap_security[1]= is not matched inside ap_security[11]=",
         "ap_number=2;ap_security[11]=9;", 1, [](RecordImage& r) { r.i32(0, 2); }},
    });
}

TEST(CgiReplies, UserInfo)
{
    // The semicolon in "pa;ss" lies inside quotes and belongs to the password. The role must stay
    // last, because the cases cut the text at its name.
    const std::string full = "user1_name=\"guest\";user1_pwd=\"g\";user2_name=\"\";user2_pwd=\"\";user3_name=\"admin\";"
                             "user3_pwd=\"pa;ss\";cur_uroleid=1;";
    // Names and passwords alternate in fields of 64 bytes. The second user, at 128 and 192, is
    // empty and stays at zero.
    auto image = [](RecordImage& r) { r.str(0, "guest").str(64, "g").str(256, "admin").str(320, "pa;ss"); };
    // The role is a single byte, so 258 is stored as 258 - 256 = 2. A name or password that is
    // missing or too long still ends the read with 0, and a bad first name leaves the whole record
    // unfilled.
    RunReplyCases(&P::UnpacketUserinfo, {
        {"all keys", full, 1, [&](RecordImage& r) { image(r); r.u8(384, 1); }},
        {"role is optional", full.substr(0, full.find("cur_uroleid")), 1, image},
        {"role keeps its low byte", full.substr(0, full.find("cur_uroleid")) + "cur_uroleid=258;", 1,
         [&](RecordImage& r) { image(r); r.u8(384, 2); }},
        {"user3_pwd missing", full.substr(0, full.find("user3_pwd")), 0,
         [](RecordImage& r) { r.str(0, "guest").str(64, "g").str(256, "admin"); }},
        {"a name of 64 characters does not fit", "user1_name=\"" + std::string(64, 'n') + "\";" + full.substr(full.find("user1_pwd")),
         0, nullptr},
        {"a name of 63 characters fits", "user1_name=\"" + std::string(63, 'n') + "\";" + full.substr(full.find("user1_pwd")),
         1, [&](RecordImage& r) { image(r); r.str(0, std::string(63, 'n')).u8(384, 1); }},
    });
}

// No key is required here, so the result is 1 throughout. An absent index is stored as -1, which
// keeps it apart from a real index of 0.
TEST(CgiReplies, Datetime)
{
    // The NTP server has 64 bytes from offset 12, so 64 characters do not fit; the field stays
    // empty, but unlike in the FTP and mail replies this does not end the read. In the last case
    // the record starts with index 12 and must end with -1, so a reused record does not carry an
    // old index over.
    RunReplyCases(&P::UnpacketDatetimeParam, {
        {"every key", "now=1700000000;tz=-28800;tz_index=31;ntp_enable=1;ntp_svr=\"pool.ntp.org\";", 1,
         [](RecordImage& r) { r.i32(0, 1700000000).i32(4, -28800).i32(8, 1).str(12, "pool.ntp.org").i32(76, 31); }},
        {"no keys: zeros and index -1", "", 1, [](RecordImage& r) { r.i32(76, -1); }},
        {"empty NTP server", "ntp_svr=\"\";", 1, [](RecordImage& r) { r.i32(76, -1); }},
        {"tz= is not read from tz_index=", "tz_index=5;", 1, [](RecordImage& r) { r.i32(76, 5); }},
        {"an NTP server that does not fit is left out", "ntp_svr=\"" + std::string(64, 'n') + "\";now=5;", 1,
         [](RecordImage& r) { r.i32(0, 5).i32(76, -1); }},
        {"index is reset before the read", "now=1;", 1, [](RecordImage& r) { r.i32(0, 1).i32(76, -1); },
         [](RecordImage& r) { r.i32(76, 12); }},
    });
}

// All seven keys are required, but a text may be empty.
TEST(CgiReplies, FtpParams)
{
    const std::string full = "ftp_svr=\"ftp.example\";ftp_user=\"cam\";ftp_pwd=\"p w\";ftp_dir=\"/up\";ftp_port=2121;"
                             "ftp_mode=1;ftp_upload_interval=30;";
    // The directory is 128 bytes wide, twice the other texts, so 127 characters fit between 192
    // and the port at 320. The port is stored without a range check, as the -1 in the last case
    // shows.
    RunReplyCases(&P::UnpacketFtpParam, {
        {"all keys", full, 1,
         [](RecordImage& r) { r.str(0, "ftp.example").str(64, "cam").str(128, "p w").str(192, "/up").i32(320, 2121).i32(324, 1).i32(328, 30); }},
        {"directory of 127 characters fits",
         "ftp_svr=\"s\";ftp_user=\"u\";ftp_pwd=\"p\";ftp_dir=\"" + std::string(127, 'd') + "\";ftp_port=0;ftp_mode=0;ftp_upload_interval=0;",
         1, [](RecordImage& r) { r.str(0, "s").str(64, "u").str(128, "p").str(192, std::string(127, 'd')); }},
        {"upload interval missing", full.substr(0, full.find("ftp_upload_interval")), 0,
         [](RecordImage& r) { r.str(0, "ftp.example").str(64, "cam").str(128, "p w").str(192, "/up").i32(320, 2121).i32(324, 1); }},
        {"empty texts", "ftp_svr=\"\";ftp_user=\"\";ftp_pwd=\"\";ftp_dir=\"\";ftp_port=-1;ftp_mode=0;ftp_upload_interval=0;", 1,
         [](RecordImage& r) { r.i32(320, -1); }},
    });
}

TEST(CgiReplies, MailParams)
{
    // The ten keys that must be present, even where the value is empty, as for the second and
    // third receiver. mailssl stays last so that a case can cut it off.
    const std::string req = "mail_sender=\"cam@example\";mail_receiver1=\"a@example\";mail_receiver2=\"\";mail_receiver3=\"\";"
                            "mail_receiver4=\"d@example\";mail_svr=\"smtp.example\";mail_user=\"cam\";mail_pwd=\"pw\";"
                            "mail_port=465;mailssl=1;";
    // The empty receivers at 320 and 384 are not set. The subject at 512 lies before the two
    // numbers and the text at 584 after them.
    auto image = [](RecordImage& r) {
        r.str(0, "smtp.example").str(64, "cam").str(128, "pw").str(192, "cam@example").str(256, "a@example")
            .str(448, "d@example").i32(576, 465).i32(580, 1);
    };
    // Subject and text are optional and leave their fields at zero when absent. Since "text=" is
    // such a plain key, two cases check that it is found neither at the end of "mailtext=" nor
    // inside the quoted subject.
    RunReplyCases(&P::UnpacketMailParam, {
        {"required keys", req, 1, image},
        {"with subject and text", req + "subject=\"Alarm\";text=\"motion seen\";", 1,
         [&](RecordImage& r) { image(r); r.str(512, "Alarm").str(584, "motion seen"); }},
        {"text= is not the tail of another key", req + "mailtext=\"x\";", 1, image},
        {"text= inside the subject's value is not a key", req + "subject=\"a;text=b\";", 1,
         [&](RecordImage& r) { image(r); r.str(512, "a;text=b"); }},
        {"mailssl missing", req.substr(0, req.find("mailssl")), 0,
         [](RecordImage& r) {
             // Equal to the image above except for the flag at 580; the port at 576 is read before
             // it and stays.
             r.str(0, "smtp.example").str(64, "cam").str(128, "pw").str(192, "cam@example").str(256, "a@example")
                 .str(448, "d@example").i32(576, 465);
         }},
    });
}

}  // namespace
