// The address-device vocabulary from tables: request paths, capability and record filling, talk
// heads; and camsim's side of it: the Digest judge with its clock and the CGI answers.
#include "devicesdk/np/NP_Requests.h"

#include <gtest/gtest.h>

#include <cstring>

#include "AddressCgi.h"
#include "AddressDigest.h"
#include "TestSupport.h"
#include "base/WireBytes.h"
#include "devicesdk/np/HttpDigest.h"

using namespace np;

// The codes come out in reverse order of the camera's list, so index 0 belongs to the last part
// that was kept. In "1920*1080:640*360" the last part, 640*360, gives 2 and comes first, and
// 1920*1080 gives 6 and comes second. Code that turns an index back into a list position has to
// undo this.
TEST(NpRequests, ResolutionCodesOfVideoMode)
{
    struct Case {
        const char* text;
        std::vector<int> codes;
    };
    // The row with nine parts shows that the limit is applied before the order is reversed: the
    // first seven parts are kept, all 1920*1080, and the 640*360 at the end is lost. Were the list
    // read from its end, the row would start with 2. In the last row the cut removes the "640" at
    // the end of the part, so nothing is left to match.
    const Case cases[] = {
        {"'1920*1080:640*360'", {2, 6}},
        {"1920*1080:640*360", {2, 6}},
        {"2304*1296:1280*960:1280*720:320*180:160*90", {0, 1, 4, 5, 7}},
        {"'1920*1080'junk:640*360", {6}},         // a quote ends the value
        {"800*600:640*480", {2}},                 // a part that maps to nothing gives no code
        {"", {}},
        // A camera that lists a hundred streams still yields at most seven codes.
        {"1920*1080:1920*1080:1920*1080:1920*1080:1920*1080:1920*1080:1920*1080:1920*1080:640*360",
         {6, 6, 6, 6, 6, 6, 6}},
        // An over-long part is cut to 31 characters before it is looked at.
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx640", {}},
    };
    for (const Case& c : cases) {
        uint8_t codes[kMaxStreams];
        // 0xEE is not an expected code in the table, so a slot that is counted but not written
        // fails the comparison below.
        memset(codes, 0xEE, sizeof codes);
        const int n = np_pri_getIndexVideoParameter(c.text, codes);
        // This has to be an ASSERT, because the loop below uses n to index c.codes and a larger n
        // would read past the end of that vector.
        ASSERT_EQ(n, int(c.codes.size())) << c.text;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(codes[i], c.codes[size_t(i)]) << c.text << " #" << i;
    }
    uint8_t codes[kMaxStreams];
    EXPECT_EQ(np_pri_getIndexVideoParameter(nullptr, codes), 0);
}

// Both answers are applied to one record that starts out empty, first the audio and video answer,
// then the device answer. An unknown "aeformat" such as pcm ends with the same codec and format as
// a missing one, 259 and 14. With aac and no device answer, the sample rate makes the difference:
// 8000 gives 258 and 2, 16000 gives 259 and 14.
TEST(NpRequests, CapabilityFromAnswers)
{
    struct Case {
        CgiValues av;
        bool deviceAnswered;
        CgiValues dev;
        uint32_t codec;
        uint8_t format;
        int streams;
    };
    const Case cases[] = {
        {{{"aeformat", "aac"}, {"samplerate", "16000"}, {"videomode", "1920*1080:640*360"}}, true,
         {{"softVersion", "2.1.5.12"}}, 259, 14, 2},
        {{{"aeformat", "g711a"}, {"samplerate", "8000"}}, true, {}, 258, 2, 0},
        {{{"aeformat", "g726"}, {"samplerate", "11025"}}, true, {}, 257, 2, 0},
        {{{"aeformat", "pcm"}}, true, {}, 259, 14, 0},
        {{{"aeformat", "aac"}, {"samplerate", "48000"}}, true, {{"softVersion", "'1.30.2.4'"}}, 258, 34, 0},
        {{{"aeformat", "aac"}, {"samplerate", "8000"}}, false, {}, 258, 2, 0},
        {{{"aeformat", "aac"}, {"samplerate", "16000"}}, false, {}, 259, 14, 0},
        {{{"samplerate", ""}}, true, {}, 259, 14, 0},
    };
    for (const Case& c : cases) {
        AvCapability cap = EmptyCapability();
        ApplyAvAnswer(c.av, &cap);
        ApplyDeviceInfoAnswer(c.deviceAnswered, c.dev, &cap);
        EXPECT_EQ(cap.av.video_kind, 2u);
        EXPECT_EQ(cap.av.audio_codec, c.codec);
        EXPECT_EQ(cap.av.audio_format, c.format);
        EXPECT_EQ(cap.streamCount, c.streams);
        EXPECT_EQ(cap.av.dev_type, 0);
        EXPECT_EQ(cap.av.chn_num, 1);
        // Slots past the stream count must hold 0xFF and not 0, since 0 is itself a valid
        // resolution code (160*90 gives it).
        for (int i = c.streams; i < kMaxStreams; ++i)
            EXPECT_EQ(cap.av.reso[i], 0xFF);
    }
}

TEST(NpRequests, StreamChoice)
{
    AvCapability cap = EmptyCapability();
    ApplyAvAnswer({{"videomode", "1920*1080:640*360"}}, &cap);  // codes 2, 6
    // With no resolution asked for, the third argument plays no part, and the two-stream list
    // starts at index 1. That is code 6, the part the camera named first.
    EXPECT_EQ(StartVideoIndex(cap, false, 0), 1);
    EXPECT_EQ(StartVideoIndex(cap, true, 6), 1);
    EXPECT_EQ(StartVideoIndex(cap, true, 2), 0);
    // A resolution that was asked for but is not in the list gives -1. It does not fall back to
    // the default index, so a caller must check before indexing with the result.
    EXPECT_EQ(StartVideoIndex(cap, true, 4), -1);
    // The target is the stream count minus 1 minus the index of the code, which undoes the
    // reversed order of the code list. Code 6 sits at index 1 and gives 0; code 2 sits at index 0
    // and gives 2 - 1 - 0 = 1.
    EXPECT_EQ(ResolutionStepTarget(cap, 6), 0);  // 2 - 1 - 1
    EXPECT_EQ(ResolutionStepTarget(cap, 2), 1);
    EXPECT_EQ(ResolutionStepTarget(cap, 5), -1);
    AvCapability one = EmptyCapability();
    ApplyAvAnswer({{"videomode", "640*360"}}, &one);
    EXPECT_EQ(StartVideoIndex(one, false, 0), 0);
}

TEST(NpRequests, PtzPaths)
{
    struct Case {
        uint8_t cmd, param;
        const char* path;
    };
    // Presets are numbered from 1 in the request and from 0 in the parameter, so 4 becomes 5. The
    // row with 255 expects 256, so the sum must be made in a type wider than the parameter's
    // uint8_t, where it would wrap to 0. The move commands ignore the parameter, and an unknown
    // command gives an empty path.
    const Case cases[] = {
        {0, 0, "/zq-cgi/ptz.cgi?cmd=ptzctrl&act=stop"},
        {1, 1, "/zq-cgi/ptz.cgi?cmd=ptzctrl&act=up"},
        {2, 9, "/zq-cgi/ptz.cgi?cmd=ptzctrl&act=down"},
        {3, 0, "/zq-cgi/ptz.cgi?cmd=mobileptzctrl&act=left"},
        {4, 0, "/zq-cgi/ptz.cgi?cmd=mobileptzctrl&act=right"},
        {48, 0, "/zq-cgi/ptz.cgi?cmd=ptzctrl&act=hscan"},
        {49, 0, "/zq-cgi/ptz.cgi?cmd=ptzctrl&act=vscan"},
        {64, 4, "/zq-cgi/ptz.cgi?cmd=preset&act=set&status=1&number=5"},
        {65, 255, "/zq-cgi/ptz.cgi?cmd=preset&act=goto&number=256"},
        {5, 0, ""},
        {66, 0, ""},
    };
    // The command is cast to int for the failure message because a uint8_t would be printed as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(PtzPath(c.cmd, c.param), c.path) << int(c.cmd);
}

TEST(NpRequests, CameraSettingsPaths)
{
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    memset(&rec, 0, sizeof rec);
    rec.vbright = 60;
    rec.vcontrast = 40;
    rec.vsaturation = 70;
    // Bit 0 of this field stands for flip and bit 1 for mirror, so 2 is sent as flip=off and
    // mirror=on, and 3 further down as both on.
    rec.flip = 2;
    rec.mode = 1;
    rec.irled = 3;
    rec.kbps = 1024;
    rec.fps = 20;
    // The two flags are single bytes inside osd_flags, the first for region 0 and the second for
    // region 1. Writing them through a byte pointer puts them in the same place on any byte order.
    // 0x80 is -128 when read as a signed byte, which is why region 1 expects show=0.
    reinterpret_cast<uint8_t*>(&rec.osd_flags)[0] = 1;
    reinterpret_cast<uint8_t*>(&rec.osd_flags)[1] = 0x80;  // a negative byte counts as off
    strcpy(rec.osdname, "Hall & Door=1 #2");
    rec.set_mask = 0x3FF;
    const std::vector<std::string> want = {
        "/zq-cgi/av.cgi?cmd=setimageattr&brightness=60&contrast=40&saturation=70&flip=off&mirror=on",
        // The name is percent-encoded: its "&", "=" and "#" cannot add or cut a parameter.
        "/zq-cgi/av.cgi?cmd=setosdattr&region=0&show=1&cmd=setosdattr&region=1&show=0&name=Hall%20%26%20Door%3D1%20%232",
        "/zq-cgi/av.cgi?cmd=setvideoattr&vinorm=N",
        "/zq-cgi/irctrl.cgi?cmd=setinfrared&infraredstatus=timing",
        "/zq-cgi/av.cgi?cmd=setvencattr&chn=1&bps=1024&fps=20",
    };
    // The vectors are compared element by element, so the order of the requests is checked as well
    // as their text. The last two arguments are the current stream and the stream count; the
    // current stream becomes chn.
    EXPECT_EQ(CameraSettingsPaths(rec, 1, 2), want);
    // The encoder step needs a current stream within the list.
    EXPECT_EQ(CameraSettingsPaths(rec, 2, 2).size(), want.size() - 1);
    // Flip and infrared only (mask 0x180): two requests.
    rec.set_mask = 0x180;
    rec.flip = 3;
    rec.irled = 0;
    // Only the parts named in the mask go into the image request: brightness, contrast and
    // saturation are still set in the record but must not be sent.
    EXPECT_EQ(CameraSettingsPaths(rec, 0, 2),
              (std::vector<std::string>{"/zq-cgi/av.cgi?cmd=setimageattr&flip=on&mirror=on",
                                        "/zq-cgi/irctrl.cgi?cmd=setinfrared&infraredstatus=close"}));
    // A flip value outside 0..3 adds nothing, so no image request at all.
    rec.set_mask = 0x80;
    rec.flip = 7;
    EXPECT_TRUE(CameraSettingsPaths(rec, 0, 2).empty());
}

// Mains frequency, one rule both ways: "N..." reads as 1 and "P..." as 0 (anything else leaves the
// field as it was); 0 goes out as P, every other value as N, so the request always names one.
TEST(NpRequests, MainsFrequencyOneMapping)
{
    AvCapability cap = EmptyCapability();
    ApplyAvAnswer({{"videomode", "1920*1080:640*360"}}, &cap);
    const struct {
        const char* vinorm;  // null: the key is missing
        int32_t read;
        const char* sent;
    } reads[] = {
        {"N", 1, "&vinorm=N"}, {"NTSC", 1, "&vinorm=N"}, {"P", 0, "&vinorm=P"},
        {"PAL", 0, "&vinorm=P"}, {"", 0, "&vinorm=P"},   {"x", 0, "&vinorm=P"}, {nullptr, 0, "&vinorm=P"},
    };
    for (const auto& r : reads) {
        CgiValues image;
        // A null text means the key is left out of the map. It must not be assigned, since
        // building a std::string from a null pointer is undefined.
        if (r.vinorm != nullptr)
            image["vinorm"] = r.vinorm;
        // The record is not cleared here on purpose of the check: rows with an empty, unknown or
        // missing value expect 0, so FillCameraParam itself has to clear the field first.
        tag_MSG_GET_CAMERA_PARAM_RESP rec;
        FillCameraParam(cap, 0, &image, nullptr, &rec);
        EXPECT_EQ(rec.mode, r.read) << (r.vinorm ? r.vinorm : "(none)");
        // The mask is set after the fill and selects the mains frequency alone, so exactly one
        // request is expected.
        rec.set_mask = 0x40;
        EXPECT_EQ(CameraSettingsPaths(rec, 0, 2),
                  std::vector<std::string>{std::string("/zq-cgi/av.cgi?cmd=setvideoattr") + r.sent})
            << (r.vinorm ? r.vinorm : "(none)");
    }
    const struct {
        int32_t mode;
        const char* sent;
    } writes[] = {{0, "&vinorm=P"}, {1, "&vinorm=N"}, {2, "&vinorm=N"}, {5, "&vinorm=N"},
                  {60, "&vinorm=N"}, {-1, "&vinorm=N"}, {INT32_MIN, "&vinorm=N"}};
    for (const auto& w : writes) {
        tag_MSG_GET_CAMERA_PARAM_RESP rec;
        memset(&rec, 0, sizeof rec);
        rec.mode = w.mode;
        rec.set_mask = 0x40;
        EXPECT_EQ(CameraSettingsPaths(rec, 0, 2),
                  std::vector<std::string>{std::string("/zq-cgi/av.cgi?cmd=setvideoattr") + w.sent})
            << w.mode;
    }
}

// Letters, digits and "-._~" pass unchanged, and every other byte tested becomes "%" with two
// upper-case hex digits. The "%" itself is encoded too, so that decoding gives back the same text.
// 0xFF must be handled as an unsigned byte, because a plain char may be negative.
TEST(NpRequests, PercentEncoding)
{
    EXPECT_EQ(PercentEncoded("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(PercentEncoded("a b&c=d#e?f%g"), "a%20b%26c%3Dd%23e%3Ff%25g");
    EXPECT_EQ(PercentEncoded(std::string("\r\n\xFF", 3)), "%0D%0A%FF");
}

TEST(NpRequests, CameraParamRecord)
{
    AvCapability cap = EmptyCapability();
    ApplyAvAnswer({{"videomode", "1920*1080:640*360"}}, &cap);
    // Both bps_0 and bps_1 are present so that a mix-up of streams shows: the record is filled for
    // stream 1 and must take 512, not 9.
    const CgiValues image = {{"brightness", "51"}, {"contrast", "46"}, {"saturation", "56"}, {"show_0", "1"},
                             {"show_1", "0"}, {"name_1", std::string(200, 'N')}, {"vinorm", "NTSC"},
                             {"flip", "on"}, {"mirror", "off"}, {"bps_1", "512"}, {"fps_1", "15"},
                             {"bps_0", "9"}};
    const CgiValues ir = {{"infraredstatus", "auto"}};
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    FillCameraParam(cap, 1, &image, &ir, &rec);
    EXPECT_EQ(rec.resolution, 6);
    EXPECT_EQ(rec.vbright, 51);
    EXPECT_EQ(rec.vcontrast, 46);
    EXPECT_EQ(rec.vsaturation, 56);
    // Region 0 is on and region 1 off, so the first byte is 1 and the others are 0. Reading that
    // as the integer 1 holds on a little-endian machine.
    EXPECT_EQ(rec.osd_flags, 1);
    EXPECT_EQ(rec.mode, 1);
    EXPECT_EQ(rec.flip, 1);
    EXPECT_EQ(rec.kbps, 512);
    EXPECT_EQ(rec.fps, 15);
    EXPECT_EQ(rec.irled, 2);
    EXPECT_EQ(strlen(rec.osdname), 59u);  // an over-long name is cut inside its field
    // Failed queries leave their fields 0; huge numbers are clamped, not wrapped.
    FillCameraParam(cap, 0, nullptr, nullptr, &rec);
    // The resolution comes from the capability and not from an answer, so it is filled even when
    // both queries failed. The record still holds the values of the call before, so the zeros
    // below also prove that old content is cleared.
    EXPECT_EQ(rec.resolution, 2);
    EXPECT_EQ(rec.vbright, 0);
    EXPECT_EQ(rec.irled, 0);
    const CgiValues huge = {{"brightness", "9999999999999999999999999"}, {"contrast", "-99999999999999"}};
    FillCameraParam(cap, 0, &huge, nullptr, &rec);
    EXPECT_EQ(rec.vbright, INT32_MAX);
    EXPECT_EQ(rec.vcontrast, INT32_MIN);
}

TEST(NpRequests, DeviceVersionRecord)
{
    tag_MSG_GET_DEVICE_VERSION_RESP rec;
    // The three maps are the device, network and MAC answers, in that order. The quotes around the
    // address have to be removed before it is parsed, and the MAC may mix upper and lower case.
    FillDeviceVersion({{"softVersion", "2.1.5.12"}}, {{"ipaddr", "'192.168.1.20'"}, {"httpport", "8080"}},
                      {{"MAC", "00:11:22:aa:BB:cc"}}, &rec);
    EXPECT_STREQ(rec.fwddns_app_ver, "2.1.5.12");
    EXPECT_EQ(rec.product_line, kAddressDeviceModelLetter);
    EXPECT_EQ(rec.lanip4[0], 192);
    EXPECT_EQ(rec.lanip4[3], 20);
    EXPECT_EQ(rec.lantcp_port, 8080);
    const uint8_t mac[6] = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    EXPECT_EQ(memcmp(rec.mac, mac, 6), 0);
    // Values that do not parse leave their bytes 0; over-long texts stay inside their fields.
    FillDeviceVersion({{"softVersion", std::string(600, 'V')}}, {{"ipaddr", "300.1.1.1"}},
                      {{"MAC", "00:11:22:AA:BB:1CC"}}, &rec);
    EXPECT_EQ(strlen(rec.fwddns_app_ver), 31u);
    // 300 does not fit in a byte, so the address is refused and its first byte is 0, not 300 - 256
    // = 44. The last MAC group, "1CC", has three digits and is refused as well. The earlier call
    // left 192 and 0xCC in these bytes, so they must be cleared.
    EXPECT_EQ(rec.lanip4[0], 0);
    EXPECT_EQ(rec.mac[5], 0);
}

// The length at offset 4 counts 16 bytes more than the payload: 300 gives 316 and 320 gives 336.
// The numbers are stored little-endian. Codec 0 is packed with the same value at offset 8 as 259,
// and 258 switches that value to 5 and the rate to 8000.
TEST(NpRequests, TalkHeads)
{
    uint8_t h[kTalkHeadSize];
    PackTalkHead(259, 300, h);
    EXPECT_EQ(memcmp(h, "ZQAU", 4), 0);
    EXPECT_EQ(lv::readLE32(h + 4), 316u);
    EXPECT_EQ(lv::readLE32(h + 8), 1u);
    EXPECT_EQ(lv::readLE32(h + 12), 16000u);
    EXPECT_EQ(lv::readLE32(h + 16), 16u);
    EXPECT_EQ(lv::readLE32(h + 20), 1u);
    PackTalkHead(0, 0, h);
    EXPECT_EQ(lv::readLE32(h + 8), 1u);
    PackTalkHead(258, 320, h);
    EXPECT_EQ(lv::readLE32(h + 4), 336u);
    EXPECT_EQ(lv::readLE32(h + 8), 5u);
    EXPECT_EQ(lv::readLE32(h + 12), 8000u);
    // The buffer still holds the head for codec 258, so closing has to overwrite its old values.
    // What remains is a length of 16, for an empty payload, with zeros from offset 8 on.
    PackTalkClose(h);
    EXPECT_EQ(lv::readLE32(h + 4), 16u);
    for (size_t i = 8; i < kTalkHeadSize; ++i)
        EXPECT_EQ(h[i], 0);
}

// --- camsim's side --------------------------------------------------------------------------

namespace {

// Plays the client: it wraps the challenge in a minimal 401 answer, parses it with the SDK's own
// parser, builds the header and cuts off its name, since the judge takes the value alone. The
// check inside is an EXPECT because ASSERT needs a function that returns void.
std::string authFor(const std::string& challengeValue, const std::string& user, const std::string& pwd,
                    const std::string& uri, uint32_t nc)
{
    DigestChallenge c;
    EXPECT_EQ(ParseDigestChallenge("HTTP/1.1 401 x\r\nWWW-Authenticate: " + challengeValue + "\r\n\r\n", &c),
              DigestChallengeResult::Ok);
    const std::string line = BuildDigestAuthorization(c, user, pwd, "GET", uri, nc, MakeDigestCnonce());
    return line.substr(strlen("Authorization: "));
}

}  // namespace

TEST(CamsimDigest, VerdictsWithTheirClock)
{
    // The nonce life is 1000, in the same unit as the times passed to challenge and check. The
    // lookup returns false for an unknown user and otherwise hands back the password.
    AddressDigest d("camsim", 1000, [](const std::string& u, std::string* p) {
        if (u != "admin")
            return false;
        *p = "pw 1";
        return true;
    });
    const std::string uri = "/zq-cgi/device.cgi?cmd=getdeviceinfo";
    const std::string ch = d.challenge(false, 0);
    EXPECT_EQ(d.check("", "GET", uri, 0), AddressDigest::Verdict::Missing);
    EXPECT_EQ(d.check(authFor(ch, "admin", "pw 1", uri, 1), "GET", uri, 10), AddressDigest::Verdict::Ok);
    // The same count again is a replay; a higher one passes.
    EXPECT_EQ(d.check(authFor(ch, "admin", "pw 1", uri, 1), "GET", uri, 20), AddressDigest::Verdict::Refused);
    EXPECT_EQ(d.check(authFor(ch, "admin", "pw 1", uri, 2), "GET", uri, 30), AddressDigest::Verdict::Ok);
    // Count 3 is above the last accepted count, 2, so each of these three calls differs from a
    // passing one in a single thing: the password, the user, or the path, which is not the one
    // that was signed.
    EXPECT_EQ(d.check(authFor(ch, "admin", "wrong", uri, 3), "GET", uri, 40), AddressDigest::Verdict::Refused);
    EXPECT_EQ(d.check(authFor(ch, "nobody", "pw 1", uri, 3), "GET", uri, 40), AddressDigest::Verdict::Refused);
    EXPECT_EQ(d.check(authFor(ch, "admin", "pw 1", uri, 3), "GET", "/other", 40), AddressDigest::Verdict::Refused);
    // After its life the nonce is stale, and the new challenge says so.
    EXPECT_EQ(d.check(authFor(ch, "admin", "pw 1", uri, 4), "GET", uri, 1500), AddressDigest::Verdict::Stale);
    const std::string fresh = d.challenge(true, 1500);
    EXPECT_NE(fresh.find("stale=true"), std::string::npos);
    DigestChallenge parsed;
    ParseDigestChallenge("HTTP/1.1 401 x\r\nWWW-Authenticate: " + fresh + "\r\n\r\n", &parsed);
    EXPECT_TRUE(parsed.stale);
    // Counts belong to a nonce, so the new one starts again at 1 although the old one had reached
    // 2. Its age is 1600 - 1500 = 100, well within its life.
    EXPECT_EQ(d.check(authFor(fresh, "admin", "pw 1", uri, 1), "GET", uri, 1600), AddressDigest::Verdict::Ok);
}

TEST(CamsimCgi, AnswersAndSetsFromTheStore)
{
    lvtest::TempDir dir("np-cgi");
    CamSettings s(dir.file("cam.conf"));
    ASSERT_TRUE(s.load("pw"));
    AddressCgi cgi(s, "10.1.2.3", 8080);
    // One request may carry several cmd parameters, and their answers are joined in the order
    // asked, the port before the network values.
    EXPECT_EQ(cgi.answer("/zq-cgi/net.cgi?cmd=gethttpport&cmd=getnetattr").body,
              "var httpport=8080;\r\nvar ipaddr='10.1.2.3';\r\nvar netmask='255.255.255.0';\r\n"
              "var gateway='0.0.0.0';\r\nvar dhcp='off';\r\n");
    EXPECT_EQ(cgi.answer("/zq-cgi/av.cgi?cmd=setvencattr&chn=1&bps=700&fps=12").body, "var result=0;\r\n");
    EXPECT_EQ(cgi.answer("/zq-cgi/av.cgi?cmd=getvencattr&chn=1").body, "var bps_1=700;\r\nvar fps_1=12;\r\n");
    // A decoded value with "&" and "=" is one value, not two parameters.
    cgi.answer("/zq-cgi/av.cgi?cmd=setosdattr&region=1&show=1&name=a%26b%3Dc");
    // This holds only if the query is split at "&" and "=" before the values are decoded. Decoding
    // first would cut the name to "a" and create a parameter b, which the next check looks for.
    EXPECT_EQ(s.get("name_1"), "a&b=c");
    EXPECT_FALSE(s.get("b").size());
    // A value the answer format cannot carry is refused, and nothing changes.
    EXPECT_EQ(cgi.answer("/zq-cgi/av.cgi?cmd=setosdattr&region=1&name=x%3By").body, "var Error=-2;\r\n");
    EXPECT_EQ(s.get("name_1"), "a&b=c");
    EXPECT_EQ(cgi.answer("/zq-cgi/av.cgi?cmd=nosuch").body, "var Error=-1;\r\n");
    // An unknown path is answered with a 404 status, while an unknown cmd on a known path gets an
    // error number in the body.
    EXPECT_EQ(cgi.answer("/other.cgi?cmd=getvideoattr").status, 404);
}

TEST(NpMetadata, EventBitsOfTexts)
{
    struct Case {
        const char* text;
        // The bits of the words are combined with OR, not added: "audioin" alone gives 3, and "MB
        // audioin alarmin" is 1 | 3 | 2, which is still 3.
        uint32_t bits;
    } cases[] = {
        {"MB", 1}, {"alarmin", 2}, {"MB alarmin", 3}, {"audioin", 3}, {"MB audioin alarmin", 3},
        {"MB ManualAlarm", 5}, {"tempalarm humalarm", 48}, {"nothing here", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(np::MetadataEventBits(c.text, strlen(c.text)), c.bits) << c.text;
    // The text ends at its length or at a NUL, whichever comes first.
    EXPECT_EQ(np::MetadataEventBits("MB\0alarmin", 10), 1u);
    // With a length of 3 only "ala" may be read, so a word cut short by the length does not count.
    // The text need not end in a NUL.
    EXPECT_EQ(np::MetadataEventBits("alarmin", 3), 0u);
    EXPECT_EQ(np::MetadataEventBits(nullptr, 5), 0u);
    EXPECT_TRUE(np::IsMetadataKeepAlive("keepalive", 9));
    EXPECT_FALSE(np::IsMetadataKeepAlive("ke", 2));
    EXPECT_FALSE(np::IsMetadataKeepAlive("MB", 2));
}
