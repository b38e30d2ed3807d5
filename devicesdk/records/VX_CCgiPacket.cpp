/*
 * Turns the text answers of a device, made of key=number and key="text" pairs, into fixed records.
 * Every lookup goes through FindKey; SscanfInt and SscanfString read the value behind the key it
 * finds, and the unpack methods run them over tables of required fields before they read the
 * optional ones. A missing required key ends the unpacking with 0, and the fields read up to then
 * stay written. Optional keys that are absent mostly leave the record as it was, so its contents
 * before the call can show through. No state is kept between calls, and apart from the motion
 * areas the order of the pairs in the text does not matter.
 */
#include "devicesdk/records/VX_CCgiPacket.h"
#include "base/SdkUtil.h"

#include <cstdio>
#include <cstring>

namespace {

// Longest text value the device protocol allows; longer values count as missing.
constexpr size_t kMaxValueLen = 128;

// Lets the unpack methods treat a null answer like an empty one: the key searches then fail in the
// normal way instead of needing their own null test.
const char* orEmpty(const char* text)
{
    return text ? text : "";
}

// Decides where a key may begin: FindKey refuses a match right after one of these characters. The
// underscore has to be in the set, or "port=" would be found inside "ftp_port=".
bool isKeyChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A fixed set that does not depend on the locale and is well defined for negative char values too.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal number as "%d" reads it: white space, an optional sign, at least one digit. Numbers
// from -2^31 to 2^32-1 keep their 32-bit pattern; anything longer is refused. *end, when given,
// is set past the digits on success.
bool readInt(const char* p, int32_t* out, const char** end = nullptr)
{
    while (isSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // At least one digit must follow the sign. Both *out and *end are still untouched here, so a
    // caller's default survives a refusal.
    if (*p < '0' || *p > '9')
        return false;
    uint64_t v = 0;
    bool tooBig = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Once the value passes 32 bits the sum is frozen, so a digit string of any length cannot
        // overflow the 64-bit total. The remaining digits are still walked over.
        if (!tooBig) {
            v = v * 10 + static_cast<uint64_t>(*p - '0');
            tooBig = v > 0xFFFFFFFFull;
        }
    }
    // The negative side ends at 2^31, so "-2147483648" is accepted and "-2147483649" is refused,
    // while a positive number may use all 32 bits.
    if (tooBig || (negative && v > 0x80000000ull))
        return false;
    // The negation is done in unsigned arithmetic, where wrapping is defined. "-5" becomes
    // 0xFFFFFFFB and is stored as -5; "4294967295" becomes 0xFFFFFFFF and is stored as -1.
    const uint32_t bits = negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(v)) : static_cast<uint32_t>(v);
    *out = static_cast<int32_t>(bits);
    if (end)
        *end = p;
    return true;
}

// atoi of a value text: its leading number, 0 when there is none.
int32_t leadingInt(const char* p)
{
    int32_t v = 0;
    return readInt(p, &v) ? v : 0;
}

// Reads up to n numbers separated by sep ("%d.%d.%d.%d", "%d-%d-%d-%d") into out; returns how
// many were read before the first mismatch.
int readIntSequence(const char* p, char sep, int n, int32_t* out)
{
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            // The separator must follow the digits directly, and it is consumed before the next
            // number is read. With '-' as separator "10-20" therefore gives 10 and 20, and "10--5"
            // gives 10 and -5.
            if (*p != sep)
                return i;
            ++p;
        }
        // p moves on only when the read succeeds. After a mismatch out[i] and the entries behind
        // it are unwritten, so callers must either preset the array or use no more than the
        // returned count.
        if (!readInt(p, &out[i], &p))
            return i;
    }
    return n;
}

// "%02X:%02X:%02X:%02X:%02X:%02X": each byte one or two hex digits after optional white space.
// Returns how many bytes were read.
int readMac(const char* p, uint8_t* mac)
{
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            if (*p != ':')
                return i;
            ++p;
        }
        while (isSpace(*p))
            ++p;
        int hi = sdkutil::HexDigitValue(*p);
        if (hi < 0)
            return i;
        ++p;
        int v = hi;
        // The second digit is optional: "A:0B" gives 0x0A and 0x0B. A third digit in a row is not
        // taken, so it fails the ':' test of the next round.
        const int lo = sdkutil::HexDigitValue(*p);
        if (lo >= 0) {
            v = hi * 16 + lo;
            ++p;
        }
        // Bytes are stored as they are read, so text that breaks off early leaves the first bytes
        // replaced and the later ones as they were.
        mac[i] = static_cast<uint8_t>(v);
    }
    return 6;
}

// Copies src into dest (destSize bytes), cut so that the NUL always fits.
void copyCut(char* dest, size_t destSize, const char* src, size_t maxChars)
{
    if (destSize == 0)
        return;
    // The search for the end is bounded by maxChars, so src needs no terminator within that range.
    size_t len = strnlen(src, maxChars);
    if (len > destSize - 1)
        len = destSize - 1;
    memcpy(dest, src, len);
    dest[len] = '\0';
}

// One required key and the field it fills: a number or a text of a given width.
struct Field {
    // The key includes its '=' sign, so that "tz=" does not match "tz_index=".
    const char* key;
    // Exactly one of number and text is set; readRequired takes a non-null number as the sign of a
    // numeric field.
    int32_t* number;
    char* text;
    // Full width of the text field with its NUL; 0 and unused for a number.
    size_t size;
};
// The entry keeps a pointer to the record's field, so the record has to be checked for null before
// a table is built and must outlive it.
Field num(const char* key, int32_t& field)
{
    return {key, &field, nullptr, 0};
}
// Takes the width from the array type itself, so a table entry cannot disagree with the record
// when a field is resized.
template <size_t N>
Field txt(const char* key, char (&field)[N])
{
    return {key, nullptr, field, N};
}

// Reads every field in order; false at the first one missing.
template <size_t N>
bool readRequired(const char* text, const Field (&fields)[N])
{
    for (const Field& f : fields) {
        // A numeric key that is present but has no readable number still counts as found and
        // leaves its field unchanged. A text must be quoted and fit its field, otherwise it counts
        // as missing and fails the whole record.
        const int found = f.number ? VX_CCgiPacket::SscanfInt(text, f.key, *f.number)
                                   : VX_CCgiPacket::SscanfString(text, f.key, f.text, f.size);
        if (!found)
            return false;
    }
    return true;
}

// The 21 schedule words "<prefix>sun_0=" .. "<prefix>sat_2=", all required.
bool readSchedule(const char* text, const char* prefix, int32_t* words)
{
    static const char* const kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    char key[64];
    for (int d = 0; d < 7; ++d) {
        for (int w = 0; w < 3; ++w) {
            snprintf(key, sizeof key, "%s%s_%d=", prefix, kDays[d], w);
            // Three words per day, Sunday first: "tue_1" has d = 2 and w = 1 and lands in
            // words[7]. A missing key stops the loop with the earlier words already written.
            if (!VX_CCgiPacket::SscanfInt(text, key, words[d * 3 + w]))
                return false;
        }
    }
    return true;
}

// An optional number stored as its low byte, only when the key is present.
void readLowByte(const char* text, const char* key, uint8_t& field)
{
    // Starting from the current value keeps the field when the key is there but no number can be
    // read. A number outside the byte wraps: 300 is stored as 44.
    int v = field;
    if (VX_CCgiPacket::SscanfInt(text, key, v))
        field = static_cast<uint8_t>(v);
}

// Same scheme as readLowByte for signed 16-bit fields: -5 stays -5, while 40000 keeps its low 16
// bits and becomes -25536.
void readLow16(const char* text, const char* key, int16_t& field)
{
    int v = field;
    if (VX_CCgiPacket::SscanfInt(text, key, v))
        field = static_cast<int16_t>(static_cast<uint16_t>(v));
}

// A count or channel number for a one-byte field: kept within 0..255 rather than wrapped.
void readClampedByte(const char* text, const char* key, uint8_t& field)
{
    int v = field;
    // 300 is stored as 255 and -1 as 0.
    if (VX_CCgiPacket::SscanfInt(text, key, v))
        field = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Splits a '|'-separated list into at most three pieces of at most maxLen characters. A longer
// piece takes its place but stays empty; the part after the last bar counts only when not empty.
template <size_t W>
int splitPieces(const char* list, size_t maxLen, char (&pieces)[3][W])
{
    static_assert(W > 0);
    int n = 0;
    const char* s = list;
    while (n < 3) {
        const char* bar = strchr(s, '|');
        const size_t len = bar ? static_cast<size_t>(bar - s) : strlen(s);
        // Ends the list after a closing bar: "a|b|" gives two pieces and an empty list none. An
        // empty piece in the middle still counts, so "a||b" gives three and later positions stay
        // aligned with the port list.
        if (!bar && len == 0)
            break;
        pieces[n][0] = '\0';
        // The second test keeps room for the NUL whatever maxLen the caller passes.
        if (len <= maxLen && len < W) {
            memcpy(pieces[n], s, len);
            pieces[n][len] = '\0';
        }
        ++n;
        if (!bar)
            break;
        s = bar + 1;
    }
    return n;
}

// "server:port|" per server into the 96-byte list; the list is cut so its NUL always fits.
void buildServerList(const char* servers, const char* ports, char (&list)[96])
{
    char names[3][26];
    char portPieces[3][6];
    // The limits match the arrays: 25 characters plus NUL for a server, and 5 plus NUL for a port,
    // enough for "65535".
    const int nNames = splitPieces(servers, 25, names);
    const int nPorts = splitPieces(ports, 5, portPieces);
    // Without at least one server and one port nothing is written, so the list keeps its earlier
    // content.
    if (nNames == 0 || nPorts == 0)
        return;
    size_t used = 0;
    for (int i = 0; i < nNames; ++i) {
        // Ports are paired by position only when both lists have the same length; otherwise the
        // first port serves all servers. "a|b" with "80" gives "a:80|b:80|", and "a|b" with
        // "80|81" gives "a:80|b:81|".
        const char* port = nPorts == nNames ? portPieces[i] : portPieces[0];
        char entry[128];
        snprintf(entry, sizeof entry, "%s:%s|", names[i], port);
        // Three entries of full length need 3 * (25 + 1 + 5 + 1) = 96 characters, one more than
        // the list can hold beside its NUL, so the last bar is cut off.
        copyCut(list + used, sizeof list - used, entry, sizeof entry);
        used += strlen(list + used);
        // Stops when only the byte of the NUL is left, since a further entry could add nothing.
        if (used + 1 >= sizeof list)
            break;
    }
}

}  // namespace

VX_CCgiPacket::~VX_CCgiPacket() = default;

// Returns a pointer to the first character of the key inside text, or null. Callers add the key
// length to reach the value. from must point into the same text, because the check of the
// preceding character looks back from it.
const char* VX_CCgiPacket::FindKey(const char* text, const char* key, const char* from)
{
    if (!text || !key || !*key)
        return nullptr;
    const size_t keyLen = strlen(key);
    const char* p = from ? from : text;
    while (*p) {
        // The start of the text has no preceding character, so it is accepted before p[-1] is
        // looked at. The check is what keeps "mac=" from matching inside "wifimac=".
        if ((p == text || !isKeyChar(p[-1])) && strncmp(p, key, keyLen) == 0)
            return p;
        // A quoted value belongs to its pair: skip it whole. An unclosed quote is taken as a
        // stray character, so the rest of the text stays searchable.
        if (*p == '=' && p[1] == '"') {
            // Skipping from quote to quote means that a device name such as alias="ip=1" cannot be
            // taken for the ip pair.
            const char* close = strchr(p + 2, '"');
            if (close) {
                p = close + 1;
                continue;
            }
        }
        ++p;
    }
    return nullptr;
}

// Reads a quoted value. Returns 1 after writing dest, which includes the empty text "", and 0 with
// dest untouched in every other case.
int VX_CCgiPacket::SscanfString(const char* text, const char* key, char* dest, size_t destSize)
{
    if (!text || !key || !*key || !dest || destSize == 0)
        return 0;
    const size_t keyLen = strlen(key);
    // A match without a quote behind it is passed over and the search goes on. Resuming right
    // after the key skips no opening quote, as that character has just been seen not to be one.
    for (const char* p = FindKey(text, key); p; p = FindKey(text, key, p + keyLen)) {
        if (p[keyLen] != '"')
            continue;
        const char* start = p + keyLen + 1;
        const char* close = strchr(start, '"');
        if (!close)
            return 0;
        const size_t len = static_cast<size_t>(close - start);
        // A value that is too long is refused rather than cut, and no later pair with the same key
        // is tried. A 128-character value needs a destination of 129 bytes.
        if (len > kMaxValueLen || len + 1 > destSize)
            return 0;
        memcpy(dest, start, len);
        dest[len] = '\0';
        return 1;
    }
    return 0;
}

// Returns whether the key exists, not whether a number was read. When the value is not a number,
// result keeps what the caller put there, which the helpers for optional fields rely on.
int VX_CCgiPacket::SscanfInt(const char* text, const char* key, int& result)
{
    const char* p = FindKey(text, key);
    if (!p)
        return 0;
    int32_t v = 0;
    if (readInt(p + strlen(key), &v))
        result = v;
    return 1;
}

// All six settings are required; on a 0 the record may hold a mix of new and old values.
int VX_CCgiPacket::UnpacketCameraParam(const char* text, tagVX_STRU_CAMERA_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        num("resolution=", rec->resolution), num("vbright=", rec->vbright),
        num("vcontrast=", rec->vcontrast),   num("vhue=", rec->vhue),
        num("vsaturation=", rec->vsaturation), num("flip=", rec->flip),
    };
    return readRequired(text, fields) ? 1 : 0;
}

// The five addresses must be quoted texts, while dhcpen and port are plain numbers. An empty
// address "" counts as present, so a device with no second DNS server can still pass.
int VX_CCgiPacket::UnpacketNetworkParam(const char* text, tagVX_STRU_NETWORK_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        txt("ip=", rec->ip),     txt("mask=", rec->mask), txt("gateway=", rec->gateway),
        txt("dns1=", rec->dns1), txt("dns2=", rec->dns2), num("dhcpen=", rec->dhcpen),
        num("port=", rec->port),
    };
    return readRequired(text, fields) ? 1 : 0;
}

// Twelve settings and the 21 schedule words are required. Everything after them is optional and
// cannot make the call fail.
int VX_CCgiPacket::UppacketAlarmParams(const char* text, tagVX_STRU_ALARM_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        num("alarm_motion_armed=", rec->alarm_motion_armed),
        num("alarm_motion_sensitivity=", rec->alarm_motion_sensitivity),
        num("alarm_input_armed=", rec->alarm_input_armed),
        num("alarm_ioin_level=", rec->alarm_ioin_level),
        num("alarm_mail=", rec->alarm_mail),
        num("alarm_iolinkage=", rec->alarm_iolinkage),
        num("alarm_ioout_level=", rec->alarm_ioout_level),
        num("alarm_upload_interval=", rec->alarm_upload_interval),
        num("alarm_presetsit=", rec->alarm_presetsit),
        num("alarm_snapshot=", rec->alarm_snapshot),
        num("alarm_record=", rec->alarm_record),
        num("alarm_schedule_enable=", rec->alarm_schedule_enable),
    };
    if (!readRequired(text, fields) || !readSchedule(text, "alarm_schedule_", rec->alarm_schedule))
        return 0;

    SscanfInt(text, "alarm_ftpsnapshot=", rec->alarm_ftpsnapshot);
    SscanfInt(text, "alarm_ftprecord=", rec->alarm_ftprecord);
    // These fields are a single byte wide in the record, so they go through a helper; handing them
    // to SscanfInt directly is not possible, as it writes a full int.
    readLowByte(text, "aalarm=", rec->aalarm);
    readLowByte(text, "time_ioout=", rec->time_ioout);
    readLowByte(text, "spk_alarm=", rec->spk_alarm);
    readLowByte(text, "time_spk=", rec->time_spk);
    readLowByte(text, "trig_type=", rec->trig_type);
    readLowByte(text, "is_atemp=", rec->is_atemp);
    readLowByte(text, "is_ahumi=", rec->is_ahumi);
    readLow16(text, "temp_min=", rec->temp_min);
    readLow16(text, "temp_max=", rec->temp_max);
    readLow16(text, "humi_min=", rec->humi_min);
    readLow16(text, "humi_max=", rec->humi_max);
    SscanfString(text, "md_name=", rec->md_name);

    // Motion areas: md1..md3 count only after md0, as the device writes them in order.
    if (const char* md0 = FindKey(text, "md0=")) {
        static const char* const kAreaKeys[MOTION_AREAS] = {"md0=", "md1=", "md2=", "md3="};
        for (int k = 0; k < MOTION_AREAS; ++k) {
            // Once md0 is present the four areas are rewritten as a set: an area the text does not
            // name becomes zero instead of keeping old coordinates. Without md0 all of them stay
            // as they were.
            rec->md_x[k] = rec->md_y[k] = rec->md_w[k] = rec->md_h[k] = 0;
            const char* p = k == 0 ? md0 : FindKey(text, kAreaKeys[k], md0);
            if (!p)
                continue;
            int32_t v[4] = {0, 0, 0, 0};
            // The 4 is the length of "md0=". "md1=10-20-30-40" gives x 10, y 20, w 30 and h 40; a
            // list that breaks off leaves the rest at the preset zeros.
            readIntSequence(p + 4, '-', 4, v);
            rec->md_x[k] = v[0];
            rec->md_y[k] = v[1];
            rec->md_w[k] = v[2];
            rec->md_h[k] = v[3];
        }
    }

    // An answer without this key, or with an unreadable number, counts as 1; the record's earlier
    // value is not kept here.
    int hasTH = 1;
    SscanfInt(text, "hasTH=", hasTH);
    rec->hasTH = static_cast<uint8_t>(hasTH);
    return 1;
}

// The three name and password pairs are required, though each text may be empty. The role is
// optional.
int VX_CCgiPacket::UnpacketUserinfo(const char* text, tagVX_STRU_USER_INFO* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        txt("user1_name=", rec->user1_name), txt("user1_pwd=", rec->user1_pwd),
        txt("user2_name=", rec->user2_name), txt("user2_pwd=", rec->user2_pwd),
        txt("user3_name=", rec->user3_name), txt("user3_pwd=", rec->user3_pwd),
    };
    if (!readRequired(text, fields))
        return 0;
    readLowByte(text, "cur_uroleid=", rec->cur_uroleid);
    return 1;
}

// Seven version texts are required. The optional values after them arrive quoted even when they
// are numbers, so they are read as text first and converted afterwards.
int VX_CCgiPacket::UnpacketCameraVersionInfo(const char* text, tagVX_STRU_CAMERA_VERSION_INFO* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        txt("p2papi_ver=", rec->p2papi_ver),
        txt("fwp2p_app_ver=", rec->fwp2p_app_ver),
        txt("fwp2p_app_buildtime=", rec->fwp2p_app_buildtime),
        txt("fwddns_app_ver=", rec->fwddns_app_ver),
        txt("fwhard_ver=", rec->fwhard_ver),
        txt("vendor=", rec->vendor),
        txt("product=", rec->product),
    };
    if (!readRequired(text, fields))
        return 0;

    // Large enough for the longest value SscanfString accepts, so a value is never refused here
    // because of the buffer size.
    char value[kMaxValueLen + 1];
    if (SscanfString(text, "imn_info=", value)) {
        rec->imn_info = leadingInt(value);
        // "5|2" sets imn_info to 5 and imn_info2 to 2. Without a bar imn_info2 is left alone.
        if (const char* bar = strchr(value, '|'))
            rec->imn_info2 = static_cast<uint8_t>(leadingInt(bar + 1));
    }
    // The server list needs its own buffer because value receives the ports while the servers are
    // still in use.
    char servers[kMaxValueLen + 1];
    if (SscanfString(text, "imn_serv=", servers) && SscanfString(text, "imn_port=", value))
        buildServerList(servers, value, rec->imn_serv);
    if (SscanfString(text, "lanip4=", value)) {
        int32_t v[4];
        const int n = readIntSequence(value, '.', 4, v);
        // Only the parts that were read are copied, since the rest of v is not initialised.
        // "192.168" would replace the first two bytes and keep the other two.
        for (int i = 0; i < n; ++i)
            rec->lanip4[i] = static_cast<uint8_t>(v[i]);
    }
    if (SscanfString(text, "wanip4=", value)) {
        int32_t v[4];
        const int n = readIntSequence(value, '.', 4, v);
        for (int i = 0; i < n; ++i)
            rec->wanip4[i] = static_cast<uint8_t>(v[i]);
    }
    // A quoted value without a leading number stores 0; a missing key keeps the old port.
    if (SscanfString(text, "lantcp_port=", value))
        rec->lantcp_port = static_cast<uint16_t>(leadingInt(value));
    if (SscanfString(text, "mac=", value))
        readMac(value, rec->mac);
    // Read through the larger buffer so that a long version text is cut to the field. Reading
    // straight into the field would refuse it.
    if (SscanfString(text, "fwddns_web_ver=", value))
        copyCut(rec->fwddns_web_ver, sizeof rec->fwddns_web_ver, value, sizeof value);
    return 1;
}

// Both "mac=" and "wifimac=" occur here; the key-start check in FindKey keeps them apart in
// whichever order the device sends them.
int VX_CCgiPacket::UnpacketStatusParam(const char* text, tagVX_STRU_CAMERA_STATUS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        txt("sys_ver=", rec->sys_ver),
        txt("alias=", rec->alias),
        txt("deviceid=", rec->deviceid),
        txt("mac=", rec->mac),
        txt("wifimac=", rec->wifimac),
        num("alarm_status=", rec->alarm_status),
        num("sdstatus=", rec->sdstatus),
        num("sdtotal=", rec->sdtotal),
        num("sdlevel=", rec->sdlevel),
        num("upnp_status=", rec->upnp_status),
        num("dns_status=", rec->dns_status),
    };
    return readRequired(text, fields) ? 1 : 0;
}

// Nothing is required, so the result is 1 for any non-null record, even with empty text.
int VX_CCgiPacket::UnpacketDatetimeParam(const char* text, tagVX_STRU_DATETIME_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    // Preset so that an answer without a time zone index can be told from index 0. The other
    // fields keep their earlier values when their keys are absent.
    rec->tz_index = -1;
    SscanfInt(text, "now=", rec->now);
    SscanfInt(text, "tz=", rec->tz);
    SscanfInt(text, "tz_index=", rec->tz_index);
    SscanfInt(text, "ntp_enable=", rec->ntp_enable);
    SscanfString(text, "ntp_svr=", rec->ntp_svr);
    return 1;
}

// All eight values are required, including the proxy ones; an unused proxy server passes as an
// empty quoted text.
int VX_CCgiPacket::UnpacketDdnsParam(const char* text, tagVX_STRU_DDNS_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        num("ddns_service=", rec->ddns_service),
        txt("ddns_proxy_svr=", rec->ddns_proxy_svr),
        txt("ddns_host=", rec->ddns_host),
        txt("ddns_user=", rec->ddns_user),
        txt("ddns_pwd=", rec->ddns_pwd),
        num("ddns_proxy_port=", rec->ddns_proxy_port),
        num("ddns_mode=", rec->ddns_mode),
        num("ddns_status=", rec->ddns_status),
    };
    return readRequired(text, fields) ? 1 : 0;
}

// Returns 1 only when all seven settings were found. The record's names lack the "ftp_" prefix
// that the keys carry.
int VX_CCgiPacket::UnpacketFtpParam(const char* text, tagVX_STRU_FTP_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        txt("ftp_svr=", rec->svr),       txt("ftp_user=", rec->user),
        txt("ftp_pwd=", rec->pwd),       txt("ftp_dir=", rec->dir),
        num("ftp_port=", rec->port),     num("ftp_mode=", rec->mode),
        num("ftp_upload_interval=", rec->interval),
    };
    return readRequired(text, fields) ? 1 : 0;
}

// Sender, four receivers, server, login, port and SSL mode are required, and unused receivers can
// be sent as "". Subject and text are optional and keep their old content when absent.
int VX_CCgiPacket::UnpacketMailParam(const char* text, tagVX_STRU_MAIL_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        txt("mail_sender=", rec->sender),       txt("mail_receiver1=", rec->receiver1),
        txt("mail_receiver2=", rec->receiver2), txt("mail_receiver3=", rec->receiver3),
        txt("mail_receiver4=", rec->receiver4), txt("mail_svr=", rec->svr),
        txt("mail_user=", rec->user),           txt("mail_pwd=", rec->pwd),
        num("mail_port=", rec->port),           num("mailssl=", rec->ssl),
    };
    if (!readRequired(text, fields))
        return 0;
    SscanfString(text, "subject=", rec->subject);
    SscanfString(text, "text=", rec->text);
    return 1;
}

// Returns 1 for any non-null record. A missing server keeps the old text, whereas a missing port
// becomes 0 and alarms that are not listed are switched to 0.
int VX_CCgiPacket::UnpacketGetUartParam(const char* text, tag_MSG_GET_UART_CTRL_RESP* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    SscanfString(text, "uart_server=", rec->uart_server);
    char value[kMaxValueLen + 1];
    int32_t port = 0;
    if (SscanfString(text, "uart_port=", value))
        port = leadingInt(value);
    rec->uart_port = static_cast<uint16_t>(port);

    // Every ua_enable[i]="v" in the text, read as "ua_enable[%d]=\"%d\"".
    uint8_t enables[UART_ALARMS] = {};
    static const char kKey[] = "ua_enable[";
    const size_t keyLen = sizeof kKey - 1;
    // Walks through every match in the text, so indexes may come in any order and the last of two
    // equal ones wins. ua_enable[2]="1" sets enables[2] to 1.
    for (const char* p = FindKey(text, kKey); p; p = FindKey(text, kKey, p + keyLen)) {
        const char* q = p + keyLen;
        int32_t index = 0;
        int32_t value32 = 0;
        // The tests run from left to right and stop at the first mismatch, so a text ending right
        // after the index is not read past its NUL.
        if (!readInt(q, &index, &q) || q[0] != ']' || q[1] != '=' || q[2] != '"')
            continue;
        if (!readInt(q + 3, &value32))
            continue;
        // The index comes from the text, so it is checked before it is used; entries outside the
        // array are ignored.
        if (index >= 0 && index < UART_ALARMS)
            enables[index] = static_cast<uint8_t>(value32);
    }
    memcpy(rec->enable, enables, sizeof enables);
    return 1;
}

// The schedule is checked between the two tables. As each search starts at the beginning of the
// text, this order decides only which fields are already written when a key is missing.
int VX_CCgiPacket::UnpacketSdCardRecordParam(const char* text, tagVX_STRU_SD_RECORD_PARAM* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field head[] = {
        num("record_cover_enable=", rec->record_cover_enable),
        num("record_timer=", rec->record_timer),
        num("record_size=", rec->record_size),
        num("record_time_enable=", rec->record_time_enable),
    };
    const Field tail[] = {
        num("record_sd_status=", rec->record_sd_status),
        num("sdtotal=", rec->sdtotal),
        num("sdfree=", rec->sdfree),
    };
    if (!readRequired(text, head) || !readSchedule(text, "record_schedule_", rec->record_schedule) ||
        !readRequired(text, tail))
        return 0;
    readClampedByte(text, "rchn=", rec->rchn);
    readClampedByte(text, "rchn_num=", rec->rchn_num);
    return 1;
}

int VX_CCgiPacket::UnpacketSdCardRecordFileList(const char* text, tagVX_STRU_RECORD_FILE_LIST* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    int count = 0;
    // A missing, zero or unreadable count returns 0 and leaves rec->count as it was.
    if (!SscanfInt(text, "record_num0=", count) || count == 0)
        return 0;
    // A negative count is answered as a valid empty list, with 1.
    if (count < 0) {
        rec->count = 0;
        return 1;
    }
    // The count is limited before it is stored, so rec->count never exceeds the array and the loop
    // stays inside it.
    if (count > RECORD_FILE_LIST_MAX)
        count = RECORD_FILE_LIST_MAX;
    rec->count = count;
    char key[48];
    for (int i = 0; i < count; ++i) {
        snprintf(key, sizeof key, "record_name0[%d]=", i);
        // A missing name or size does not end the list; that entry keeps what the record held
        // before.
        SscanfString(text, key, rec->files[i].name);
        snprintf(key, sizeof key, "record_size0[%d]=", i);
        SscanfInt(text, key, rec->files[i].size);
    }
    return 1;
}

// All ten PTZ settings are required plain numbers.
int VX_CCgiPacket::UnpacketPtzParam(const char* text, tagVX_STRU_PTZ_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        num("ptz_patrol_rate=", rec->ptz_patrol_rate),
        num("ptz_patrol_up_rate=", rec->ptz_patrol_up_rate),
        num("ptz_patrol_down_rate=", rec->ptz_patrol_down_rate),
        num("ptz_patrol_left_rate=", rec->ptz_patrol_left_rate),
        num("ptz_patrol_right_rate=", rec->ptz_patrol_right_rate),
        num("ptz_center_onstart=", rec->ptz_center_onstart),
        num("ptz_disppreset=", rec->ptz_disppreset),
        num("led_mode=", rec->led_mode),
        num("preset_onstart=", rec->preset_onstart),
        num("ptruntimes=", rec->ptruntimes),
    };
    return readRequired(text, fields) ? 1 : 0;
}

// Follows the count rules of UnpacketSdCardRecordFileList: 0 for a missing or zero count, an empty
// list for a negative one, and a cut at the array size.
int VX_CCgiPacket::UnpacketWifiSearchResult(const char* text, tagVX_STRU_WIFI_SEARCH_RESULT_LIST* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    int count = 0;
    if (!SscanfInt(text, "ap_number=", count) || count == 0)
        return 0;
    if (count < 0) {
        rec->count = 0;
        return 1;
    }
    if (count > WIFI_LIST_MAX)
        count = WIFI_LIST_MAX;
    rec->count = count;
    char key[48];
    for (int i = 0; i < count; ++i) {
        tag_VXP2P_RESULT_WIFI_INFO& e = rec->entries[i];
        // The space before '=' is part of this key and has to appear in the text as well, unlike
        // in the other keys of the entry.
        snprintf(key, sizeof key, "ap_ssid[%d] =", i);
        SscanfString(text, key, e.ap_ssid);
        snprintf(key, sizeof key, "ap_mac[%d]=", i);
        SscanfString(text, key, e.ap_mac);
        snprintf(key, sizeof key, "ap_security[%d]=", i);
        SscanfInt(text, key, e.ap_security);
        snprintf(key, sizeof key, "ap_dbm0[%d]=", i);
        // The two signal strengths are quoted texts in the answer and are stored as texts, not
        // converted to numbers.
        SscanfString(text, key, e.ap_dbm0);
        snprintf(key, sizeof key, "ap_dbm1[%d]=", i);
        SscanfString(text, key, e.ap_dbm1);
        snprintf(key, sizeof key, "ap_mode[%d]=", i);
        SscanfInt(text, key, e.ap_mode);
        snprintf(key, sizeof key, "ap_channel[%d]=", i);
        SscanfInt(text, key, e.ap_channel);
    }
    return 1;
}

// All sixteen values are required, whichever encryption is in use. A key or passphrase that does
// not fit its field counts as missing and makes the whole record fail.
int VX_CCgiPacket::UnpacketWifiParams(const char* text, tagVX_STRU_WIFI_PARAMS* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        num("wifi_enable=", rec->enable),
        txt("wifi_ssid=", rec->ssid),
        num("wifi_mode=", rec->mode),
        num("wifi_encrypt=", rec->encrypt),
        num("wifi_authtype=", rec->authtype),
        num("wifi_defkey=", rec->defkey),
        num("wifi_keyformat=", rec->keyformat),
        txt("wifi_key1=", rec->key1),
        txt("wifi_key2=", rec->key2),
        txt("wifi_key3=", rec->key3),
        txt("wifi_key4=", rec->key4),
        num("wifi_key1_bits=", rec->key1_bits),
        num("wifi_key2_bits=", rec->key2_bits),
        num("wifi_key3_bits=", rec->key3_bits),
        num("wifi_key4_bits=", rec->key4_bits),
        txt("wifi_wpa_psk=", rec->wpa_psk),
    };
    return readRequired(text, fields) ? 1 : 0;
}

// The day list chday is a quoted text and thus bound by the 128-character limit of SscanfString,
// even if its field is wider.
int VX_CCgiPacket::UnpacketGetRecDayByMonth(const char* text, tagVX_STRU_GET_REMOTE_REC_DAY_BY_MONTH_RESP* rec)
{
    if (!rec)
        return 0;
    text = orEmpty(text);
    const Field fields[] = {
        num("ym=", rec->ym),
        num("rectype=", rec->rectype),
        txt("chday=", rec->chday),
    };
    return readRequired(text, fields) ? 1 : 0;
}

// Uses 0 for success and -1 for failure, unlike the unpack methods, where 1 means success.
int VX_CCgiPacket::UnpacketSetResult(const char* text)
{
    char value[kMaxValueLen + 1];
    if (!SscanfString(orEmpty(text), "result=", value))
        return -1;
    // The match is case-sensitive and may lie anywhere in the value. A missing, unquoted or
    // overlong result has already returned -1 above.
    return strstr(value, "ok") ? 0 : -1;
}
