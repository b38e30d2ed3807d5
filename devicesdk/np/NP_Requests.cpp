/*
 * Builds the CGI request paths for camera messages and turns the name and value pairs of the
 * answers into fixed-layout records. ApplyAvAnswer fills an AvCapability first and
 * ApplyDeviceInfoAnswer may then correct its codec; the stream lookups and FillCameraParam read
 * the result. CameraSettingsPaths and FillCameraParam use the same number codes in opposite
 * directions, so a code changed in one has to change in the other. No function keeps state between
 * calls. The last functions pack the heads of talk packets and find alarm words in metadata text.
 */
#include "devicesdk/np/NP_Requests.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/WireBytes.h"

namespace np {

// Two cmd parameters share one request, so a single answer carries both the video mode and the
// audio encoder values that ApplyAvAnswer reads.
const char kPathAvQuery[] = "/zq-cgi/av.cgi?cmd=getvideoattr&cmd=getaencattr";
const char kPathDeviceInfo[] = "/zq-cgi/device.cgi?cmd=getdeviceinfo";
const char kPathIrQuery[] = "/zq-cgi/irctrl.cgi?cmd=getinfrared";
const char kPathNetQuery[] = "/zq-cgi/net.cgi?cmd=gethttpport&cmd=getnetattr";
const char kPathStatusQuery[] = "/zq-cgi/status.cgi?cmd=getdevstatus";
const char kPathFormatSd[] = "/zq-cgi/device.cgi?cmd=sdfrmt";
const char kPathReboot[] = "/zq-cgi/device.cgi?cmd=sysreboot";
const char kPathFactoryReset[] = "/zq-cgi/device.cgi?cmd=sysreset";
const char kPathConnectTest[] = "/mjpeg/snap.cgi?chn=1";

// The pointer aims into the map itself, so it is valid only while v lives and the entry stays in
// it.
const std::string* FindValue(const CgiValues& v, const std::string& key)
{
    const auto it = v.find(key);
    return it == v.end() ? nullptr : &it->second;
}

int32_t ToInt32(const std::string& s)
{
    // strtoll stops at the first character that does not belong to the number and gives 0 when
    // there is no number at all. Text beyond the long long range is already pinned to its limits,
    // so the two tests below see a usable value: "3000000000" becomes 2147483647.
    const long long v = strtoll(s.c_str(), nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

void CopyText(char* dst, size_t size, const std::string& src)
{
    // With size 0 there is no room even for the terminator, and size - 1 below would wrap to a
    // huge count.
    if (size == 0)
        return;
    const size_t n = src.size() < size - 1 ? src.size() : size - 1;
    memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

namespace {

// Trims quotes and blanks in any mix from both ends and keeps those inside. A text made of nothing
// else gives an empty string, because b stops at e.
std::string stripQuotes(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == '\'' || s[b] == ' '))
        ++b;
    while (e > b && (s[e - 1] == '\'' || s[e - 1] == ' '))
        --e;
    return s.substr(b, e - b);
}

}  // namespace

std::string PercentEncoded(const std::string& value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    // The byte must be unsigned: a negative char shifted right by 4 would index before the start
    // of hex. A space, 0x20, gives "%20", and a byte 0xC3 gives "%C3".
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

int np_pri_getIndexVideoParameter(const char* text, uint8_t codes[kMaxStreams])
{
    if (!text)
        return 0;
    const char* p = text;
    // The opening quote is skipped here because the loop below takes any quote as the end of the
    // value.
    if (*p == '\'')
        ++p;
    // The parts, each cut to 31 characters; a quote or the end ends the value, and parts beyond
    // the seventh are not read at all.
    std::vector<std::string> parts;
    std::string cur;
    bool ended = false;
    while (!ended) {
        const char c = *p;
        if (c == '\0' || c == '\'' || c == ':') {
            parts.push_back(cur);
            cur.clear();
            // The seventh part ends the scan even at a colon, which keeps parts within
            // kMaxStreams.
            if (c != ':' || parts.size() == kMaxStreams)
                ended = true;
            else
                ++p;
            continue;
        }
        // Characters past the 31st are dropped, but p still moves on, so the next colon is found
        // as usual.
        if (cur.size() < 31)
            cur.push_back(c);
        ++p;
    }
    int n = 0;
    // Walks the parts backwards: '1920*1080:640*360' gives codes {2, 6}. A part without a code
    // takes no place, so codes has no gaps, and the places from n on are left as the caller set
    // them.
    for (size_t k = parts.size(); k-- > 0;) {
        const std::string& s = parts[k];
        int code = -1;
        if (s == "2304*1296")
            code = 7;
        else if (s == "1920*1080")
            code = 6;
        else if (s == "1280*960")
            code = 5;
        else if (s == "1280*720")
            code = 4;
        else if (s.find("640") != std::string::npos)
            code = 2;
        else if (s.find("320") != std::string::npos)
            code = 1;
        else if (s.find("160") != std::string::npos)
            code = 0;
        if (code >= 0 && n < kMaxStreams)
            codes[n++] = static_cast<uint8_t>(code);
    }
    return n;
}

void np_pri_getIndexAudioParameter(int sampleRate, int* index)
{
    // The position in this table is the index that goes into the audio format code. The match is
    // exact, so 44100 is not taken for 44000.
    static const int rates[] = {8000, 11000, 12000, 16000, 22000, 24000, 32000, 44000, 48000};
    if (!index)
        return;
    for (int i = 0; i < 9; ++i)
        if (rates[i] == sampleRate) {
            *index = i;
            return;
        }
}

// video_kind stays 0, so filled() is false until ApplyAvAnswer has run.
AvCapability EmptyCapability()
{
    AvCapability c;
    memset(c.av.reso, 0xFF, sizeof c.av.reso);
    return c;
}

void ApplyAvAnswer(const CgiValues& v, AvCapability* cap)
{
    // Set whatever the answer holds, so filled() turns true even when all keys are missing and the
    // defaults below apply.
    cap->av.video_kind = 2;
    const std::string* fmt = FindValue(v, "aeformat");
    // 259 is the code for "aac" and also the one used when the key is missing or names no known
    // format.
    uint32_t codec = 259;
    if (fmt) {
        if (fmt->find("aac") != std::string::npos)
            codec = 259;
        else if (fmt->find("g711a") != std::string::npos)
            codec = 258;
        else if (fmt->find("g726") != std::string::npos)
            codec = 257;
    }
    cap->av.audio_codec = codec;

    // Clears codes of an earlier answer; the parser writes just the places it fills.
    memset(cap->av.reso, 0xFF, sizeof cap->av.reso);
    const std::string* mode = FindValue(v, "videomode");
    cap->streamCount = mode ? np_pri_getIndexVideoParameter(mode->c_str(), cap->av.reso) : 0;

    const std::string* rate = FindValue(v, "samplerate");
    // 14 is what the formula below gives for 16000: index 3, 4 * 3 + 2. It stands when the camera
    // names no rate.
    uint8_t format = 14;
    if (rate && !rate->empty()) {
        int index = -1;
        np_pri_getIndexAudioParameter(ToInt32(*rate), &index);
        // A rate outside the table gives 2, the same code as 8000 with index 0.
        format = static_cast<uint8_t>(index < 0 ? 2 : 4 * index + 2);
    }
    cap->av.audio_format = format;
    cap->av.dev_type = 0;
    cap->av.chn_num = 1;
    memset(cap->av.reserved, 0, sizeof cap->av.reserved);
}

// Has to run after ApplyAvAnswer, which sets the audio_format tested here and would overwrite the
// codec chosen here.
void ApplyDeviceInfoAnswer(bool answered, const CgiValues& v, AvCapability* cap)
{
    if (!answered) {
        // Without a version the format code decides: 2, meaning 8000 or a rate outside the table,
        // switches the codec to 258, the code of "g711a".
        if (cap->av.audio_format == 2)
            cap->av.audio_codec = 258;
        return;
    }
    const std::string* ver = FindValue(v, "softVersion");
    int nums[4];
    // Parsed into a local array, so a text without four numbers leaves the stored softVersion as
    // it was.
    if (ver && ParseVersion(*ver, nums)) {
        memcpy(cap->softVersion, nums, sizeof nums);
        // A second version number of 30 overrides the codec that the encoder answer gave.
        if (nums[1] == 30)
            cap->av.audio_codec = 258;
    }
}

// The answer carries bit and frame rates under keys ending in a stream number; FillCameraParam
// picks bps_ and fps_ with its own streamIndex, so both calls need the same index.
std::string ImageQueryPath(int streamIndex)
{
    return "/zq-cgi/av.cgi?cmd=getimageattr&cmd=getosdattr&cmd=getvideoattr&cmd=getvencattr&chn=" +
           std::to_string(streamIndex);
}

std::string SnapshotPath(int resolutionCode) { return "/mjpeg/snap.cgi?chn=" + std::to_string(resolutionCode); }

std::vector<std::string> CameraSettingsPaths(const tag_MSG_GET_CAMERA_PARAM_RESP& rec, int currentStream,
                                             int streamCount)
{
    std::vector<std::string> out;
    const int32_t mask = rec.set_mask;
    // Brightness, contrast, saturation and flip are gathered into one request, so up to four mask
    // bits yield one path.
    std::string image;
    if (mask & CAMERA_SET_BRIGHTNESS)
        image += "&brightness=" + std::to_string(rec.vbright);
    if (mask & CAMERA_SET_CONTRAST)
        image += "&contrast=" + std::to_string(rec.vcontrast);
    if (mask & CAMERA_SET_SATURATION)
        image += "&saturation=" + std::to_string(rec.vsaturation);
    if (mask & CAMERA_SET_FLIP) {
        // Bit 0 of the index is flip and bit 1 is mirror, the same coding FillCameraParam
        // produces. A value outside 0..3 adds nothing, and no image request is made if nothing
        // else was gathered.
        static const char* const flips[] = {"&flip=off&mirror=off", "&flip=on&mirror=off", "&flip=off&mirror=on",
                                            "&flip=on&mirror=on"};
        if (rec.flip >= 0 && rec.flip <= 3)
            image += flips[rec.flip];
    }
    if (!image.empty())
        out.push_back("/zq-cgi/av.cgi?cmd=setimageattr" + image);
    if (mask & CAMERA_SET_OSD) {
        const uint8_t* flags = reinterpret_cast<const uint8_t*>(&rec.osd_flags);
        // The first byte of osd_flags belongs to region 0 and the second to region 1. They are
        // read as signed, so 0x80 and above count as hidden.
        const int show0 = static_cast<int8_t>(flags[0]) > 0 ? 1 : 0;
        const int show1 = static_cast<int8_t>(flags[1]) > 0 ? 1 : 0;
        // strnlen bounds the read in case the name fills its field without a terminator.
        const std::string name(rec.osdname, strnlen(rec.osdname, sizeof rec.osdname));
        out.push_back("/zq-cgi/av.cgi?cmd=setosdattr&region=0&show=" + std::to_string(show0) +
                      "&cmd=setosdattr&region=1&show=" + std::to_string(show1) + "&name=" + PercentEncoded(name));
    }
    if (mask & CAMERA_SET_MAINS_FREQUENCY) {
        // 0 is 50 Hz (PAL), any other value 60 Hz (NTSC): the rule the settings page shows them by.
        out.push_back(std::string("/zq-cgi/av.cgi?cmd=setvideoattr") + (rec.mode != 0 ? "&vinorm=N" : "&vinorm=P"));
    }
    if (mask & CAMERA_SET_IRLED) {
        // The order must match the names list in FillCameraParam, which turns the same words back
        // into 0..3.
        static const char* const ir[] = {"&infraredstatus=close", "&infraredstatus=open", "&infraredstatus=auto",
                                         "&infraredstatus=timing"};
        out.push_back(std::string("/zq-cgi/irctrl.cgi?cmd=setinfrared") + (rec.irled <= 3 ? ir[rec.irled] : ""));
    }
    // A stream index outside the reported streams sends no encoder request, as chn would name a
    // stream the device did not report.
    if ((mask & CAMERA_SET_BITRATE_FRAMERATE) && currentStream >= 0 && currentStream < streamCount)
        out.push_back("/zq-cgi/av.cgi?cmd=setvencattr&chn=" + std::to_string(currentStream) +
                      "&bps=" + std::to_string(rec.kbps) + "&fps=" + std::to_string(static_cast<int8_t>(rec.fps)));
    return out;
}

std::string PtzPath(uint8_t command, uint8_t param)
{
    static const char* const dirs[] = {"up", "down", "left", "right"};
    switch (command) {
    case PTZ_CMD_STOP: return "/zq-cgi/ptz.cgi?cmd=ptzctrl&act=stop";
    case PTZ_CMD_UP:
    case PTZ_CMD_DOWN:
    case PTZ_CMD_LEFT:
    case PTZ_CMD_RIGHT:
        // The lookup needs the four direction commands to be 1 to 4 in the order of dirs. A param
        // of 0 selects the mobileptzctrl form, any other value ptzctrl.
        return std::string("/zq-cgi/ptz.cgi?cmd=") + (param != 0 ? "ptzctrl" : "mobileptzctrl") + "&act=" +
               dirs[command - 1];
    case PTZ_CMD_SCAN_HORIZONTAL: return "/zq-cgi/ptz.cgi?cmd=ptzctrl&act=hscan";
    case PTZ_CMD_SCAN_VERTICAL: return "/zq-cgi/ptz.cgi?cmd=ptzctrl&act=vscan";
    case PTZ_CMD_PRESET_STORE:
        // Presets count from 0 in the message and from 1 in the request: param 0 gives number=1
        // and 255 gives number=256.
        return "/zq-cgi/ptz.cgi?cmd=preset&act=set&status=1&number=" + std::to_string(int(param) + 1);
    case PTZ_CMD_PRESET_GOTO: return "/zq-cgi/ptz.cgi?cmd=preset&act=goto&number=" + std::to_string(int(param) + 1);
    default: return std::string();
    }
}

int ResolutionStepTarget(const AvCapability& cap, int32_t resolution)
{
    // The codes lie in reverse order of the camera's text, and the result turns that back. With
    // {2, 6} from '1920*1080:640*360', code 6 is found at i = 1 and gives 2 - 1 - 1 = 0.
    for (int i = 0; i < cap.streamCount && i < kMaxStreams; ++i)
        if (cap.av.reso[i] == resolution)
            return cap.streamCount - 1 - i;
    return -1;
}

int StartVideoIndex(const AvCapability& cap, bool hasRequest, uint32_t resolution)
{
    if (!hasRequest)
        return cap.streamCount > 1 ? 1 : 0;
    // Here the place in reso is returned as it is, unlike in ResolutionStepTarget: code 6 in {2,
    // 6} gives 1.
    for (int i = 0; i < cap.streamCount && i < kMaxStreams; ++i)
        if (cap.av.reso[i] == resolution)
            return i;
    return -1;
}

void FillCameraParam(const AvCapability& cap, int streamIndex, const CgiValues* image, const CgiValues* ir,
                     tag_MSG_GET_CAMERA_PARAM_RESP* rec)
{
    // Clearing first makes 0 the value of each field whose key or whole answer is missing.
    memset(rec, 0, sizeof *rec);
    if (streamIndex >= 0 && streamIndex < kMaxStreams)
        rec->resolution = cap.av.reso[streamIndex];
    if (image) {
        const CgiValues& v = *image;
        if (const std::string* s = FindValue(v, "brightness"))
            rec->vbright = ToInt32(*s);
        if (const std::string* s = FindValue(v, "contrast"))
            rec->vcontrast = ToInt32(*s);
        if (const std::string* s = FindValue(v, "saturation"))
            rec->vsaturation = ToInt32(*s);
        uint8_t* flags = reinterpret_cast<uint8_t*>(&rec->osd_flags);
        if (const std::string* s = FindValue(v, "show_0"))
            flags[0] = static_cast<uint8_t>(ToInt32(*s));
        if (const std::string* s = FindValue(v, "show_1"))
            flags[1] = static_cast<uint8_t>(ToInt32(*s));
        if (const std::string* s = FindValue(v, "name_1"))
            CopyText(rec->osdname, sizeof rec->osdname, *s);
        if (const std::string* s = FindValue(v, "vinorm")) {
            // Just the first letter counts. N gives 1 and P gives 0, the reverse of the choice in
            // CameraSettingsPaths.
            if (!s->empty() && (*s)[0] == 'N')
                rec->mode = 1;
            else if (!s->empty() && (*s)[0] == 'P')
                rec->mode = 0;
        }
        const std::string* flip = FindValue(v, "flip");
        const std::string* mirror = FindValue(v, "mirror");
        const bool f = flip && flip->find("on") != std::string::npos;
        const bool m = mirror && mirror->find("on") != std::string::npos;
        // Both give 3, flip alone 1, mirror alone 2, matching the flips table of the sending side.
        rec->flip = f && m ? 3 : f ? 1 : m ? 2 : 0;
        const std::string idx = std::to_string(streamIndex);
        if (const std::string* s = FindValue(v, ("bps_" + idx).c_str()))
            rec->kbps = ToInt32(*s);
        if (const std::string* s = FindValue(v, ("fps_" + idx).c_str()))
            rec->fps = static_cast<uint8_t>(ToInt32(*s));
    }
    if (ir) {
        if (const std::string* s = FindValue(*ir, "infraredstatus")) {
            static const char* const names[] = {"close", "open", "auto", "timing"};
            // When no name matches, irled keeps the 0 from the memset, which is also the code of
            // "close".
            for (int i = 0; i < 4; ++i)
                if (s->find(names[i]) != std::string::npos)
                    rec->irled = static_cast<uint8_t>(i);
        }
    }
}

bool ParseIpv4(const std::string& text, uint8_t out[4])
{
    const std::string s = stripQuotes(text);
    int a[4];
    char tail = 0;
    if (sscanf(s.c_str(), "%d.%d.%d.%d%c", &a[0], &a[1], &a[2], &a[3], &tail) != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (a[i] < 0 || a[i] > 255)
            return false;
        out[i] = static_cast<uint8_t>(a[i]);
    }
    return true;
}

bool ParseMac(const std::string& text, uint8_t out[6])
{
    const std::string s = stripQuotes(text);
    unsigned m[6];
    char tail = 0;
    // %X accepts more than two digits, hence the range test below; a tail after the sixth number
    // is refused as in ParseIpv4.
    if (sscanf(s.c_str(), "%X:%X:%X:%X:%X:%X%c", &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &tail) != 6)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (m[i] > 0xFF)
            return false;
        out[i] = static_cast<uint8_t>(m[i]);
    }
    return true;
}

bool ParseVersion(const std::string& text, int out[4])
{
    const std::string s = stripQuotes(text);
    // Text after the fourth number is accepted here. On failure out may hold the numbers read so
    // far.
    return sscanf(s.c_str(), "%d.%d.%d.%d", &out[0], &out[1], &out[2], &out[3]) == 4;
}

void FillDeviceVersion(const CgiValues& device, const CgiValues& net, const CgiValues& status,
                       tag_MSG_GET_DEVICE_VERSION_RESP* rec)
{
    memset(rec, 0, sizeof *rec);
    if (const std::string* s = FindValue(device, "softVersion"))
        CopyText(rec->fwddns_app_ver, sizeof rec->fwddns_app_ver, *s);
    rec->product_line = kAddressDeviceModelLetter;
    if (const std::string* s = FindValue(net, "ipaddr"))
        ParseIpv4(*s, rec->lanip4);
    if (const std::string* s = FindValue(net, "httpport"))
        rec->lantcp_port = static_cast<uint16_t>(ToInt32(*s));
    if (const std::string* s = FindValue(status, "MAC"))
        ParseMac(*s, rec->mac);
}

void PackTalkHead(uint32_t audioCodec, size_t payloadLength, uint8_t head[kTalkHeadSize])
{
    // Codec 0 is what an AvCapability holds before it is filled, and it is treated as AAC.
    const bool aac = audioCodec == 259 || audioCodec == 0;
    memcpy(head, "ZQAU", 4);
    // The length counts what follows the first 8 bytes: 16 more bytes of head plus the payload. A
    // 160-byte block gives 176.
    lv::writeLE32(head + 4, static_cast<uint32_t>(16 + payloadLength));
    lv::writeLE32(head + 8, aac ? 1 : 5);
    lv::writeLE32(head + 12, aac ? 16000 : 8000);
    lv::writeLE32(head + 16, 16);
    lv::writeLE32(head + 20, 1);
}

void PackTalkClose(uint8_t out[kTalkHeadSize])
{
    memset(out, 0, kTalkHeadSize);
    memcpy(out, "ZQAU", 4);
    // 16 is the length PackTalkHead writes for an empty payload; the codec words stay 0.
    lv::writeLE32(out + 4, 16);
}

uint32_t MetadataEventBits(const char* text, size_t len)
{
    if (!text)
        return 0;
    const std::string t(text, strnlen(text, len));
    const auto has = [&t](const char* word) { return t.find(word) != std::string::npos; };
    uint32_t bits = 0;
    if (has("MB"))
        bits += 1;
    if (has("alarmin"))
        bits += 2;
    // This assigns instead of adding, so it has to come after the two sums and before the ORs
    // below, whose bits it would wipe. "MB" together with "alarmin" also gives 3.
    if (has("audioin"))
        bits = 3;
    if (has("ManualAlarm"))
        bits |= 4;
    if (has("tempalarm"))
        bits |= 16;
    if (has("humalarm"))
        bits |= 32;
    return bits;
}

bool IsMetadataKeepAlive(const char* text, size_t len)
{
    // The length is tested first so that memcmp does not read past a shorter text.
    return text && len >= 3 && memcmp(text, "kee", 3) == 0;
}

}  // namespace np
