/*
 * Turns a device's answers into the records handed to the application. Convert chooses the
 * decoding by answer command: parameter texts become one or more records, set results are matched
 * to the sets waiting for them, and file lists and forwarded messages are held to their bounds
 * before they go on. Records, and follow-up requests to the device, are collected in an Outcome.
 * State carries what later answers depend on, such as feature flags, the order of parameter
 * queries and the pending sets. A set enters through AddPending and leaves when answered, expired
 * or dropped.
 */
#include "devicesdk/channel/VX_Replies.h"

#include <stdio.h>
#include <string.h>

#include "devicesdk/channel/VX_CommandCodec.h"
#include "devicesdk/channel/VX_Requests.h"
#include "devicesdk/records/VX_CCgiPacket.h"

namespace vxrep {

namespace {

using P = VX_CCgiPacket;

// Delivers the raw bytes of a record, padding included. Callers therefore clear the record with
// memset first; otherwise stray stack bytes would go out with it.
template <typename T>
Delivery rec(unsigned id, const T& r)
{
    return Delivery{id, std::string(reinterpret_cast<const char*>(&r), sizeof(T))};
}

Delivery result16(unsigned id, int result)
{
    tag_MSG_RESULT_RESP r;
    memset(&r, 0, sizeof(r));
    r.result = uint8_t(result);
    return rec(id, r);
}

bool family58(uint16_t p) { return p >= 0x5801 && p <= 0x5809; }

// Decodes a text field in place when the device sends percent-coded texts.
template <size_t N>
void decode(const State& st, char (&field)[N])
{
    if (st.penc != 1)
        return;
    // A field may arrive filled to its last byte, so the end is set before the text is decoded in
    // place.
    field[N - 1] = '\0';
    vxcmd::PercentDecoding(field);
}

// A whole text that fits n - 1 bytes, copied with its NUL; a longer one is cut.
void copyCut(char* dst, size_t n, const char* src, size_t srcSize)
{
    memset(dst, 0, n);
    // strnlen keeps the read inside the source field even when it has no NUL. With n = 64 at most
    // 63 bytes are copied, and the memset supplies the end.
    const size_t len = strnlen(src, srcSize);
    memcpy(dst, src, len < n - 1 ? len : n - 1);
}

bool present(const char* text, const char* key) { return P::FindKey(text, key) != nullptr; }

// A key's number when the key is there and a number follows.
bool number(const char* text, const char* key, int* out)
{
    // When this returns false *out is unchanged, so callers can preset a default and ignore the
    // return value.
    if (!present(text, key))
        return false;
    // Read twice from two different starting values: without a number both stay as they were.
    int a = 0, b = 1;
    // For "vhue=7" both become 7 and the number counts; for "vhue=" they stay 0 and 1, differ, and
    // the key is treated as having no number.
    P::SscanfInt(text, key, a);
    P::SscanfInt(text, key, b);
    if (a != b)
        return false;
    *out = a;
    return true;
}

int worse(int a, int b)
{
    // A refusal (1) outweighs "no result" (2), and both outweigh success.
    if (a == 1 || b == 1)
        return 1;
    // With no refusal the larger value wins, so 0 and 2 give 2, and 0 results only when both are
    // 0.
    return a > b ? a : b;
}

// One decoded account answer serves three ends: it is cached in the state, delivered as the fixed
// three-user record, and delivered again as a list with roles and the login's own entry.
void userHandling(const tag_MSG_GET_USER_INFO_RESP& users, State& st, Outcome* out)
{
    st.accounts = users;
    // The cached copy alone is cleared here; the record delivered below keeps the values as
    // decoded.
    memset(st.accounts.reserved, 0, sizeof(st.accounts.reserved));
    st.accounts.cur_uroleid = 0;
    st.haveAccounts = true;
    out->deliveries.push_back(rec(VXP2P_MSG_GET_USER_INFO_RESP, users));

    tag_MSG_GET_USER_INFO2_RESP list;
    memset(&list, 0, sizeof(list));
    // A whole-name match: an empty login name matches nothing, and "adm" is not "admin".
    auto matches = [&](const char* name, size_t size) {
        return !st.loginName.empty() && strnlen(name, size) == st.loginName.size()
            && memcmp(name, st.loginName.data(), st.loginName.size()) == 0;
    };
    struct Account {
        const char* name;
        const char* pwd;
        int role;
        int slot;
        bool used;
    };
    // The role number also serves as the entry's id: user3 has role 1, user2 role 2 and user1 role
    // 3. Family 0x58xx has no second user, so its slot stays zero there.
    const Account accounts[3] = {
        {users.user3_name, users.user3_pwd, 1, 0, true},
        {users.user2_name, users.user2_pwd, 2, 1, !family58(st.product)},
        {users.user1_name, users.user1_pwd, 3, 2, true},
    };
    // Slots are fixed by role and not closed up. With an empty user2 name, count is 2 while
    // entries 0 and 2 are the filled ones.
    for (const Account& a : accounts) {
        if (!a.used || strnlen(a.name, 64) == 0)
            continue;
        list.count++;
        tag_USER_INFO2_ENTRY& e = list.entries[a.slot];
        copyCut(e.name, sizeof(e.name), a.name, 64);
        copyCut(e.pwd, sizeof(e.pwd), a.pwd, 64);
        e.role = a.role;
        e.id = a.role;
        // Without a match, role and login_id stay 0. If two accounts carry the login name, the
        // later one in the table wins.
        if (matches(a.name, 64)) {
            list.role = uint8_t(a.role);
            list.login_id = a.role;
        }
    }
    out->deliveries.push_back(rec(VXP2P_MSG_GET_USER_INFO2_RESP, list));
}

// One text can carry several groups of settings, so each block below tries its own decoder on the
// same text, independently of the others. A group's record is cleared first and, except for the
// date and time, goes out when its decoder returns 1.
void parameterAnswer(const char* text, bool usersAsked, State& st, Outcome* out)
{
    {
        tag_MSG_GET_CURRENT_WIFI_RESP r;
        memset(&r, 0, sizeof(r));
        if (P::UnpacketWifiParams(text, &r) == 1) {
            decode(st, r.ssid);
            decode(st, r.wpa_psk);
            out->deliveries.push_back(rec(VXP2P_MSG_GET_CURRENT_WIFI_RESP, r));
        }
    }
    {
        tag_MSG_GET_USER_INFO_RESP r;
        memset(&r, 0, sizeof(r));
        // Accounts are reported when the query behind this answer asked for them, even if the text
        // holds them anyway.
        if (usersAsked && P::UnpacketUserinfo(text, &r) == 1) {
            decode(st, r.user1_name);
            decode(st, r.user1_pwd);
            decode(st, r.user2_name);
            decode(st, r.user2_pwd);
            decode(st, r.user3_name);
            decode(st, r.user3_pwd);
            userHandling(r, st, out);
        }
    }
    {
        tag_MSG_GET_FTP_INFO_RESP r;
        memset(&r, 0, sizeof(r));
        if (P::UnpacketFtpParam(text, &r) == 1) {
            decode(st, r.svr);
            decode(st, r.user);
            decode(st, r.pwd);
            decode(st, r.dir);
            out->deliveries.push_back(rec(VXP2P_MSG_GET_FTP_INFO_RESP, r));
        }
    }
    {
        tagVX_STRU_MAIL_PARAMS m;
        memset(&m, 0, sizeof(m));
        if (P::UnpacketMailParam(text, &m) == 1) {
            tag_MSG_GET_EMAIL_INFO_RESP r;
            memset(&r, 0, sizeof(r));
            memcpy(r.svr, m.svr, sizeof(r.svr));
            memcpy(r.user, m.user, sizeof(r.user));
            memcpy(r.pwd, m.pwd, sizeof(r.pwd));
            memcpy(r.sender, m.sender, sizeof(r.sender));
            memcpy(r.receiver1, m.receiver1, sizeof(r.receiver1));
            memcpy(r.receiver2, m.receiver2, sizeof(r.receiver2));
            memcpy(r.receiver3, m.receiver3, sizeof(r.receiver3));
            memcpy(r.receiver4, m.receiver4, sizeof(r.receiver4));
            memcpy(r.subject, m.subject, sizeof(r.subject));
            memcpy(r.text, m.text, sizeof(r.text));
            r.port = m.port;
            r.ssl = m.ssl;
            // The loop holds plain pointers, from which decode() cannot deduce a field size, so
            // the end is set by hand at index 63.
            for (char* f : {r.svr, r.user, r.pwd, r.sender, r.receiver1, r.receiver2, r.receiver3, r.receiver4,
                     r.subject, r.text}) {
                f[63] = '\0';
                if (st.penc == 1)
                    vxcmd::PercentDecoding(f);
            }
            // exFlag is learned from the "ex=" key of a 0x6103 answer, so the mark depends on that
            // answer having come earlier.
            if (st.exFlag >= 2)
                r.test_supported = 1;
            out->deliveries.push_back(rec(VXP2P_MSG_GET_EMAIL_INFO_RESP, r));
        }
    }
    {
        tag_MSG_GET_DATETIME_RESP r;
        memset(&r, 0, sizeof(r));
        // This record goes out with each parameter answer, whatever the decoder returns. The sign
        // of the zone is then turned: -3600 becomes 3600. INT32_MIN has no positive counterpart,
        // so it is mapped to INT32_MAX instead of overflowing.
        P::UnpacketDatetimeParam(text, &r);
        // The device counts the zone the other way round.
        r.tz = r.tz == INT32_MIN ? INT32_MAX : -r.tz;
        out->deliveries.push_back(rec(VXP2P_MSG_GET_DATETIME_RESP, r));
    }
    {
        tag_MSG_GET_ALARM_INFO_RESP r;
        memset(&r, 0, sizeof(r));
        if (P::UppacketAlarmParams(text, &r) == 1) {
            // For family 0x0100 the snapshot flag is derived from the upload interval: any
            // non-zero interval means on.
            if (vxcmd::IsFamily0100(st.product))
                r.alarm_ftpsnapshot = r.alarm_upload_interval != 0 ? 1 : 0;
            // The sound level scale depends on product and ex flag, so both are handed to the
            // conversion.
            vxreq::Context c;
            c.product = st.product;
            c.exFlag = st.exFlag;
            r.aalarm = uint8_t(vxreq::SoundLevelFromDevice(c, r.aalarm));
            out->deliveries.push_back(rec(VXP2P_MSG_GET_ALARM_INFO_RESP, r));
        }
    }
}

void cameraAnswer(const char* text, State& st, Outcome* out)
{
    int v = 0;
    // A non-zero result ends here without a record. An answer with no result key is treated as a
    // success.
    if (number(text, "result=", &v) && v != 0)
        return;
    vxreq::Context c;
    c.product = st.product;
    c.exFlag = st.exFlag;
    tag_MSG_GET_CAMERA_PARAM_RESP r;
    memset(&r, 0, sizeof(r));
    // Keys that are missing or have no number leave their field at the zero from the memset.
    if (number(text, "resolution=", &v))
        r.resolution = vxreq::MapResolution(v);
    if (number(text, "vbright=", &v))
        r.vbright = v;
    if (number(text, "vcontrast=", &v))
        r.vcontrast = vxreq::ContrastFromDevice(c, v);
    if (number(text, "vhue=", &v))
        r.vhue = v;
    if (number(text, "vsaturation=", &v))
        r.vsaturation = v;
    // Three switches share one word, one byte each: values 1, 2 and 1 give 0x010201. Zero and
    // negative values add no bits.
    if (number(text, "OSDEnable=", &v) && v > 0)
        r.osd_flags |= v & 0xFF;
    if (number(text, "OSDNEnable=", &v) && v > 0)
        r.osd_flags |= (v & 0xFF) << 8;
    if (number(text, "OSD_TEMP_HUM=", &v) && v > 0)
        r.osd_flags |= (v & 0xFF) << 16;
    // The device sends a mains frequency here; 60 becomes 1 and any other number 0.
    if (number(text, "mode=", &v))
        r.mode = v == 60 ? 1 : 0;
    if (number(text, "flip=", &v))
        r.flip = v;
    if (number(text, "kbps=", &v))
        r.kbps = v;
    if (number(text, "fps=", &v))
        r.fps = uint8_t(v);
    // Read after "fps=", so when both keys are present this one decides.
    if (number(text, "enc_framerate=", &v))
        r.fps = uint8_t(v);
    if (number(text, "pire=", &v))
        r.pire = uint8_t(v);
    if (number(text, "pirf=", &v))
        r.pirf = uint8_t(v);
    if (number(text, "irled=", &v))
        r.irled = uint8_t(v);
    // has_volume is set by this key alone; "spkvol=" fills its field without marking it.
    if (number(text, "micvol=", &v)) {
        r.micvol = uint8_t(v);
        r.has_volume = 1;
    }
    if (number(text, "spkvol=", &v))
        r.spkvol = uint8_t(v);
    if (const char* p = P::FindKey(text, "osdname=")) {
        p += strlen("osdname=");
        // A name is taken when it stands in quotes and the closing quote is there; otherwise the
        // field stays empty. A longer name is cut, with the last byte left as the NUL from the
        // memset.
        if (*p == '"') {
            ++p;
            const char* end = strchr(p, '"');
            if (end) {
                const size_t n = size_t(end - p) < sizeof(r.osdname) - 1 ? size_t(end - p) : sizeof(r.osdname) - 1;
                memcpy(r.osdname, p, n);
            }
        }
    }
    out->deliveries.push_back(rec(VXP2P_MSG_GET_CAMERA_PARAM_RESP, r));
}

// The playback path: quoted or bare, cut to fit its 120-byte field with its NUL.
void readPath(const char* text, char (&out)[120])
{
    // The caller must pass a cleared field: without the key nothing is written, and the copy below
    // adds no NUL of its own.
    const char* p = P::FindKey(text, "fpath=");
    if (!p)
        return;
    p += 6;
    const bool quoted = *p == '"';
    if (quoted)
        ++p;
    size_t n = 0;
    // A quoted path may contain a semicolon, while a bare one ends at it. Both end at a line break
    // or after 119 bytes.
    while (p[n] && p[n] != (quoted ? '"' : ';') && p[n] != '\r' && p[n] != '\n' && n < sizeof(out) - 1)
        ++n;
    memcpy(out, p, n);
}

// A result answer settles the oldest set waiting for that answer command. true when one did.
bool settle(int command, int result, State& st, Outcome* out, PendingSet* settled)
{
    // New sets are appended at the back, so the first match from the front is the oldest one.
    for (auto it = st.pending.begin(); it != st.pending.end(); ++it) {
        if (it->answerCommand != command)
            continue;
        // One set may have sent several requests. Answers 0 and then 1 for a set of two add up to
        // 1, reported when the second arrives. Until then true is returned with *settled
        // untouched.
        it->result = worse(it->result, result);
        if (--it->remaining > 0)
            return true;
        *settled = *it;
        // The set was copied out before this, since erasing invalidates the iterator and the
        // record is still to be built.
        st.pending.erase(it);
        out->deliveries.push_back(PendingRecord(*settled, settled->result, st.product, st.exFlag));
        return true;
    }
    return false;
}

void fileList(const char* data, int length, Outcome* out)
{
    constexpr int kHead = int(sizeof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP));
    constexpr int kEntry = int(sizeof(tag_REC_FILE_INFO));
    if (!data || length < kHead) {
        // A refusal ("result=-1;") or an answer cut before its head holds no list: it goes on as
        // it came, so the application learns at once that no list comes for its request.
        const size_t n = data && length > 0 ? size_t(length) : 0;
        out->deliveries.push_back(
            Delivery{VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, n ? std::string(data, n) : std::string()});
        return;
    }
    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP h;
    memset(&h, 0, sizeof(h));
    int32_t words[4];
    memcpy(words, data, sizeof(words));
    h.device_word = words[0];
    h.total = words[1];
    h.bno = words[2];
    h.eno = words[3];
    // The count the head claims, held to the entries that arrived: the application reads
    // eno - bno + 1 entries behind the head.
    const int64_t claimed = int64_t(h.eno) - int64_t(h.bno) + 1;
    // The division drops an entry that arrived in part.
    const int64_t arrived = (length - kHead) / kEntry;
    // A head with bno 0 and eno 9 claims 10 entries; if 3 arrived, count is 3 and eno becomes 2.
    // The sums are 64-bit so that extreme values from the device cannot overflow.
    int64_t count = claimed < 0 ? 0 : (claimed > arrived ? arrived : claimed);
    h.eno = int32_t(int64_t(h.bno) + count - 1);
    // An empty list is expressed as eno = bno - 1. Below INT32_MIN there is no such value, so the
    // pair 0 and -1 stands for it.
    if (count == 0 && h.bno == INT32_MIN) {
        h.bno = 0;
        h.eno = -1;
    }
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof(h));
    for (int64_t i = 0; i < count; ++i) {
        const char* src = data + kHead + i * kEntry;
        // The entry is copied to a local because it may lie unaligned in the data. A second,
        // cleared record is then filled so that its three texts end inside their fields.
        tag_REC_FILE_INFO in;
        memcpy(&in, src, sizeof(in));
        tag_REC_FILE_INFO e;
        memset(&e, 0, sizeof(e));
        copyCut(e.start_time, sizeof(e.start_time), in.start_time, sizeof(in.start_time));
        copyCut(e.end_time, sizeof(e.end_time), in.end_time, sizeof(in.end_time));
        e.rectype = in.rectype;
        memcpy(e.device_bytes, in.device_bytes, sizeof(e.device_bytes));
        e.length = in.length;
        e.size = in.size;
        copyCut(e.name, sizeof(e.name), in.name, sizeof(in.name));
        // A length the device left at 0 is computed from the two times of day. From 23:59:30 to
        // 00:00:30 gives 30 - 86370 = -86340, and adding 86400 makes 60 seconds. The dates must
        // parse but take no part in the sum. If either text does not parse, the length stays 0.
        if (e.length == 0) {
            int y, mo, d, sh, sm, ss, eh, em, es;
            if (sscanf(e.start_time, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &sh, &sm, &ss) == 6
                && sscanf(e.end_time, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &eh, &em, &es) == 6) {
                const long s = long(sh) * 3600 + sm * 60L + ss;
                const long t = long(eh) * 3600 + em * 60L + es;
                if (s >= 0 && t >= 0 && s <= 86400 * 2 && t <= 86400 * 2) {
                    long len = t - s;
                    if (len < 0)
                        len += 86400;  // a recording across midnight
                    e.length = int32_t(len);
                }
            }
        }
        bytes.append(reinterpret_cast<const char*>(&e), sizeof(e));
    }
    out->deliveries.push_back(Delivery{VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, std::move(bytes)});
}

void userMessage(const char* data, int length, Outcome* out)
{
    // A message has a 16-byte head, with the record following it. The id is in bytes 12 and 13,
    // low byte first: 0x75 and 0x01 give 373.
    if (!data || length < 16)
        return;
    const unsigned id = unsigned(uint8_t(data[12])) | (unsigned(uint8_t(data[13])) << 8);
    const char* body = data + 16;
    const int n = length - 16;
    // The library's own status messages are never the device's to send.
    if (id == VXP2P_MSG_CONNECT_STATUS || id == VXP2P_MSG_CONNECT_MODE)
        return;
    // A file list has a variable length, so it takes the same path as the answer to command 425,
    // with the same bounds.
    if (id == VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP) {
        fileList(body, n, out);
        return;
    }
    // Size 0 means that no fixed record is known for the id; the body then goes on whole, at the
    // length that arrived.
    const size_t size = RecordSize(id);
    if (size == 0) {
        out->deliveries.push_back(Delivery{id, std::string(body, size_t(n))});
        return;
    }
    // The application reads the whole record of this id: a shorter answer would make it read
    // beyond what arrived.
    if (size_t(n) < size)
        return;
    // Bytes beyond the record are cut off, so the delivery has exactly the size the id stands for.
    std::string bytes(body, size);
    if (id == VXP2P_MSG_GET_USER_INFO2_RESP) {
        tag_MSG_GET_USER_INFO2_RESP l;
        memcpy(&l, bytes.data(), sizeof(l));
        // The count and the texts come from the device. They are held to the array and to their
        // fields, since a reader would loop and scan by them.
        if (l.count > USER_LIST_MAX)
            l.count = USER_LIST_MAX;
        for (tag_USER_INFO2_ENTRY& e : l.entries) {
            e.name[sizeof(e.name) - 1] = '\0';
            e.pwd[sizeof(e.pwd) - 1] = '\0';
        }
        bytes.assign(reinterpret_cast<const char*>(&l), sizeof(l));
    } else if (id == VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP) {
        // The day flags are read as a text: it ends inside its field.
        bytes[offsetof(tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, chday) + 128] = '\0';
    }
    out->deliveries.push_back(Delivery{id, std::move(bytes)});
}

}  // namespace

// Reduces an answer to three outcomes: 0 for success, 1 for a refusal, 2 for no result key at all.
// "result=0" gives 0 and "result=-4" gives 1; a key without a number also counts as a refusal.
int ProcessResult(const char* text)
{
    if (!text || !present(text, "result="))
        return 2;
    int v = 1;
    if (!number(text, "result=", &v))
        return 1;
    return v == 0 ? 0 : 1;
}

// userMessage uses this size both as the least length an answer must have and as the length it
// delivers. An id added here is therefore no longer passed on at its own length.
size_t RecordSize(unsigned id)
{
    switch (id) {
    case VXP2P_MSG_START_TALK_RESP:
    case VXP2P_MSG_SET_CAMERA_PARAM_RESP:
    case VXP2P_MSG_SET_CAMERA_PARAM_DEFAULT_RESP:
    case VXP2P_MSG_PTZ_CONTROL_RESP:
    case VXP2P_MSG_SET_CURRENT_WIFI_RESP:
    case VXP2P_MSG_SET_USER_INFO_RESP:
    case VXP2P_MSG_SET_DATETIME_RESP:
    case VXP2P_MSG_SET_FTP_INFO_RESP:
    case VXP2P_MSG_SET_EMAIL_INFO_RESP:
    case VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP:
    case VXP2P_MSG_SET_ALARM_INFO_RESP:
    case VXP2P_MSG_SET_ALARM_OUTPUT_RESP:
    case VXP2P_MSG_SET_UART_CTRL_RESP:
    case VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP: return 16;
    case VXP2P_MSG_GET_CAMERA_PARAM_RESP: return sizeof(tag_MSG_GET_CAMERA_PARAM_RESP);
    case VXP2P_MSG_GET_CURRENT_WIFI_RESP: return sizeof(tag_MSG_GET_CURRENT_WIFI_RESP);
    case VXP2P_MSG_GET_WIFI_LIST_RESP: return sizeof(tag_MSG_GET_WIFI_LIST_RESP);
    case VXP2P_MSG_GET_USER_INFO_RESP: return sizeof(tag_MSG_GET_USER_INFO_RESP);
    case VXP2P_MSG_GET_USER_INFO2_RESP: return sizeof(tag_MSG_GET_USER_INFO2_RESP);
    case VXP2P_MSG_SET_USER_INFO2_RESP: return sizeof(tag_MSG_SET_USER_INFO2_RESP);
    case VXP2P_MSG_GET_DATETIME_RESP: return sizeof(tag_MSG_GET_DATETIME_RESP);
    case VXP2P_MSG_GET_FTP_INFO_RESP: return sizeof(tag_MSG_GET_FTP_INFO_RESP);
    case VXP2P_MSG_GET_EMAIL_INFO_RESP: return sizeof(tag_MSG_GET_EMAIL_INFO_RESP);
    case VXP2P_MSG_GET_ALARM_INFO_RESP: return sizeof(tag_MSG_GET_ALARM_INFO_RESP);
    case VXP2P_MSG_GET_UART_CTRL_RESP: return sizeof(tag_MSG_GET_UART_CTRL_RESP);
    case VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP: return sizeof(tag_MSG_GET_SDCARD_REC_PARAM_RESP);
    case VXP2P_MSG_GET_CUSTOM_PARAM_RESP: return sizeof(tag_MSG_GET_CUSTOM_PARAM_RESP);
    case VXP2P_MSG_GET_DEVICE_VERSION_RESP: return sizeof(tag_MSG_GET_DEVICE_VERSION_RESP);
    case VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP: return sizeof(tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP);
    case VXP2P_MSG_START_PLAY_REC_FILE_RESP: return sizeof(tag_MSG_START_PLAY_REC_FILE_RESP);
    case VXP2P_MSG_STOP_PLAY_REC_FILE_RESP: return sizeof(tag_MSG_STOP_PLAY_REC_FILE_RESP);
    case VXP2P_MSG_GET_PUSH_INFO_RESP:
    case VXP2P_MSG_SET_PUSH_INFO_RESP: return sizeof(tag_MSG_GET_PUSH_INFO_RESP);
    default: return 0;
    }
}

// Shared by answered, expired and dropped sets, so the application gets the same record layout
// whichever way a set ends. Ids without a case of their own use the 16-byte result record.
Delivery PendingRecord(const PendingSet& p, int result, uint16_t product, int exFlag)
{
    switch (p.msgId) {
    case VXP2P_MSG_SET_CAMERA_PARAM_RESP: {
        tag_MSG_SET_CAMERA_PARAM_RESP r;
        memset(&r, 0, sizeof(r));
        // Stands as it is for result 2, which says that no answer came and so has no opposite to
        // turn to.
        r.result = uint8_t(result);
        // Family 0x58xx with ex at most 1 reports the device's result the other way round.
        if (family58(product) && exFlag <= 1 && result != 2)
            r.result = result == 0 ? 1 : 0;
        r.mask = p.mask;
        return rec(p.msgId, r);
    }
    case VXP2P_MSG_SET_PUSH_INFO_RESP: {
        tag_MSG_GET_PUSH_INFO_RESP r;
        memset(&r, 0, sizeof(r));
        r.result = uint8_t(result);
        return rec(p.msgId, r);
    }
    case VXP2P_MSG_SET_UART_CTRL_RESP: {
        tag_MSG_SET_UART_CTRL_RESP r;
        memset(&r, 0, sizeof(r));
        r.result = uint8_t(result);
        return rec(p.msgId, r);
    }
    default: return result16(p.msgId, result);
    }
}

uint64_t AddPending(State& st, const PendingSet& p)
{
    // A full list does not refuse the new set. Its oldest set not yet marked is marked as overdue,
    // so the next ExpirePending reports it instead of letting it vanish. Until then the list may
    // hold more than kMaxPendingSets.
    if (st.pending.size() >= kMaxPendingSets) {
        for (PendingSet& old : st.pending)
            if (old.deadlineMs != INT64_MIN) {
                // No time lies before INT64_MIN, so this deadline has passed at any clock value.
                old.deadlineMs = INT64_MIN;
                break;
            }
    }
    st.pending.push_back(p);
    // The id lets DropUnsent find this very set later, even when several wait for the same answer
    // command.
    st.pending.back().id = st.nextPendingId++;
    return st.pending.back().id;
}

// Corrects a set after some of its requests could not be sent, since answers to those will never
// come. Without this the set would wait for its deadline and report no result.
void DropUnsent(State& st, uint64_t id, int unsent, int sent)
{
    if (unsent <= 0)
        return;
    for (auto it = st.pending.begin(); it != st.pending.end(); ++it) {
        if (it->id != id)
            continue;
        // Take a set of 3 with one request unsent. If both real answers came first, remaining is 1
        // and drops to 0 here; no further answer will settle it, so it is marked for
        // ExpirePending, which then reports the collected result.
        it->remaining -= unsent;
        // With nothing sent at all, the set is removed without a record.
        if (sent <= 0)
            st.pending.erase(it);
        else if (it->remaining <= 0)
            it->deadlineMs = INT64_MIN;
        return;
    }
}

void ExpirePending(State& st, int64_t nowMs, Outcome* out)
{
    for (auto it = st.pending.begin(); it != st.pending.end();) {
        if (nowMs < it->deadlineMs) {
            ++it;
            continue;
        }
        // A set whose answers all came (its unsent requests taken out) reports them.
        out->deliveries.push_back(PendingRecord(*it, it->remaining <= 0 ? it->result : 2, st.product, st.exFlag));
        // A set that edited one account owes a second record, in the form of the account list and
        // with that account's id.
        if (it->editedId > 0) {
            tag_MSG_SET_USER_INFO2_RESP r;
            memset(&r, 0, sizeof(r));
            r.result = 2;
            r.one = 1;
            r.operation = USER_OP_EDIT;
            r.id = it->editedId;
            out->deliveries.push_back(rec(VXP2P_MSG_SET_USER_INFO2_RESP, r));
        }
        // erase returns the following element, so the loop moves on without a step of its own.
        it = st.pending.erase(it);
    }
}

void DropAllPending(State& st, Outcome* out)
{
    // Marking the sets first lets ExpirePending do the reporting: INT64_MIN is below the time 0
    // passed to it, so each one is delivered and removed.
    for (PendingSet& p : st.pending)
        p.deadlineMs = INT64_MIN;
    ExpirePending(st, 0, out);
    // Query entries are matched to answers by order alone. One left over would be taken for the
    // next answer and shift the ones after it.
    st.paramQueries.clear();
}

void Convert(int command, const char* data, int length, State& st, Outcome* out)
{
    // Text decoders get an empty string in place of null. File lists and forwarded messages are
    // binary and get data and length instead.
    const char* text = data ? data : "";
    // Zeroed so that editedId reads as 0 when the set is still waiting for more answers; no second
    // record is sent then.
    PendingSet settled{};
    switch (command) {
    case 0x6002:
    case 0x6004: {
        bool usersAsked = false;
        // One entry is used up per answer of either command, even when decoding fails later, so
        // that queue and answers stay in step. With an empty queue the accounts count as not asked
        // for.
        if (!st.paramQueries.empty()) {
            usersAsked = st.paramQueries.front();
            st.paramQueries.pop_front();
        }
        if (command == 0x6002) {
            parameterAnswer(text, usersAsked, st, out);
        } else {
            // This answer is used for accounts alone, so unlike 0x6002 it delivers nothing when
            // they were not asked for or do not decode.
            tag_MSG_GET_USER_INFO_RESP r;
            memset(&r, 0, sizeof(r));
            if (usersAsked && P::UnpacketUserinfo(text, &r) == 1) {
                for (char* f : {r.user1_name, r.user1_pwd, r.user2_name, r.user2_pwd, r.user3_name, r.user3_pwd}) {
                    f[63] = '\0';
                    if (st.penc == 1)
                        vxcmd::PercentDecoding(f);
                }
                userHandling(r, st, out);
            }
        }
        break;
    }
    case 0x6003: cameraAnswer(text, st, out); break;
    case 0x6006: {
        tag_MSG_GET_SDCARD_REC_PARAM_RESP r;
        memset(&r, 0, sizeof(r));
        if (P::UnpacketSdCardRecordParam(text, &r) == 1)
            out->deliveries.push_back(rec(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, r));
        break;
    }
    case 0x600C:
    case 0x6010:
    case 0x6013:
    case 0x6019:
    case 0x6029:
    case 0x602C:
    case 0x6111: {
        // A waiting set is reported by settle under the set's own message id. Without one, the
        // result still goes out, under the id that belongs to the command.
        const int r = ProcessResult(text);
        if (!settle(command, r, st, out, &settled)) {
            unsigned id = 0;
            switch (command) {
            case 0x600C: id = VXP2P_MSG_SET_ALARM_INFO_RESP; break;
            case 0x6010: id = VXP2P_MSG_SET_EMAIL_INFO_RESP; break;
            case 0x6013: id = VXP2P_MSG_SET_DATETIME_RESP; break;
            case 0x6019: id = VXP2P_MSG_PTZ_CONTROL_RESP; break;
            case 0x6029: id = VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP; break;
            case 0x602C: id = VXP2P_MSG_SET_FTP_INFO_RESP; break;
            default: id = VXP2P_MSG_SET_ALARM_OUTPUT_RESP; break;
            }
            out->deliveries.push_back(result16(id, r));
        }
        break;
    }
    case 0x600E: {
        const int r = ProcessResult(text);
        // Family 0x0100 is sent a reboot request after a successful change. This happens with each
        // good answer, before the set is looked up.
        if (r == 0 && vxcmd::IsFamily0100(st.product))
            out->requests.push_back("reboot.cgi?");
        if (!settle(command, r, st, out, &settled)) {
            out->deliveries.push_back(result16(VXP2P_MSG_SET_USER_INFO_RESP, r));
        } else if (settled.editedId > 0) {
            // An edit made through the account list is answered twice: settle has delivered the
            // set's record, and this one names the edited account.
            tag_MSG_SET_USER_INFO2_RESP u;
            memset(&u, 0, sizeof(u));
            u.result = uint8_t(settled.result);
            u.one = 1;
            u.operation = USER_OP_EDIT;
            u.id = settled.editedId;
            out->deliveries.push_back(rec(VXP2P_MSG_SET_USER_INFO2_RESP, u));
        }
        break;
    }
    case 0x6011: {
        const int r = ProcessResult(text);
        // The same reboot request as after a user change, here once the Wi-Fi settings were
        // accepted.
        if (r == 0 && vxcmd::IsFamily0100(st.product))
            out->requests.push_back("reboot.cgi?");
        if (!settle(command, r, st, out, &settled))
            out->deliveries.push_back(result16(VXP2P_MSG_SET_CURRENT_WIFI_RESP, r));
        break;
    }
    case 0x6012:
        // Only an answer that a camera set or the defaults wait for is reported.
        settle(command, ProcessResult(text), st, out, &settled);
        break;
    case 0x602A: {
        tag_MSG_GET_WIFI_LIST_RESP r;
        memset(&r, 0, sizeof(r));
        if (P::UnpacketWifiSearchResult(text, &r) == 1) {
            // Bounded by both the count in the record and the size of the array.
            for (int i = 0; i < r.count && i < WIFI_LIST_MAX; ++i)
                decode(st, r.entries[i].ap_ssid);
            out->deliveries.push_back(rec(VXP2P_MSG_GET_WIFI_LIST_RESP, r));
        }
        break;
    }
    case 0x6100: {
        int v = 0;
        // Without a result key 2 is delivered and the stored talk status stays. With the key but
        // no number, the stored status is delivered again, because v starts from it.
        int delivered = 2;
        if (present(text, "result=")) {
            v = st.talkStatus;
            number(text, "result=", &v);
            st.talkStatus = v & 0xFF;
            delivered = v & 0xFF;
        }
        out->deliveries.push_back(result16(VXP2P_MSG_START_TALK_RESP, delivered));
        break;
    }
    case 0x6101: {
        tag_MSG_GET_DEVICE_VERSION_RESP r;
        memset(&r, 0, sizeof(r));
        if (P::UnpacketCameraVersionInfo(text, &r) != 1)
            break;
        if (vxcmd::IsFamily0100(st.product)) {
            r.product_line = 'A';
        } else if (vxcmd::IsFamily4D(st.product) || family58(st.product)) {
            // The high byte of the product is itself a letter: 0x5803 gives 'X' and the model '3'.
            // Low bytes above 9 are passed on as they are.
            r.product_line = char(st.product >> 8);
            const uint8_t low = uint8_t(st.product & 0xFF);
            r.product_model = char(low <= 9 ? low + '0' : low);
        }
        if (r.fwp2p_app_ver[0]) {
            int n[4] = {0, 0, 0, 0};
            sscanf(r.fwp2p_app_ver, "%d.%d.%d.%d", &n[0], &n[1], &n[2], &n[3]);
            st.firmVer = int((uint32_t(n[0] & 0xFF) << 24) | (uint32_t(n[1] & 0xFF) << 16)
                | (uint32_t(n[2] & 0xFF) << 8) | uint32_t(n[3] & 0xFF));
        }
        out->deliveries.push_back(rec(VXP2P_MSG_GET_DEVICE_VERSION_RESP, r));
        break;
    }
    case 0x6103: {
        // A text naming neither chip leaves the type as it was.
        if (strstr(text, "ic=gm8136"))
            st.icType = 0;
        else if (strstr(text, "ic=gm8139"))
            st.icType = 1;
        if (const char* p = P::FindKey(text, "reso=")) {
            // Values the text does not supply become 0xFF: "reso=3,1" stores 3, 1 and 0xFF.
            int a = -1, b = -1, c = -1;
            const int n = sscanf(p + 5, "%d,%d,%d", &a, &b, &c);
            st.reso[0] = n >= 1 ? uint8_t(a) : 0xFF;
            st.reso[1] = n >= 2 ? uint8_t(b) : 0xFF;
            st.reso[2] = n >= 3 ? uint8_t(c) : 0xFF;
            st.resoChanged = true;
        }
        int v = 0;
        // For dev_type and max_chn a key without a number resets the value to 0, while a missing
        // key leaves it. ex and penc keep their value in both cases.
        if (present(text, "dev_type="))
            st.devType = number(text, "dev_type=", &v) ? v : 0;
        if (present(text, "max_chn="))
            st.chnNum = number(text, "max_chn=", &v) ? v : 0;
        if (number(text, "ex=", &v))
            st.exFlag = v;
        if (number(text, "penc=", &v))
            st.penc = v;
        // penc also governs how later answers are read: from here on text fields are
        // percent-decoded.
        if (st.penc == 1)
            st.switchToCoded = true;
        break;
    }
    case 0x6112: {
        tag_MSG_GET_UART_CTRL_RESP r;
        memset(&r, 0, sizeof(r));
        // As with the date and time, the record goes out whatever the decoder returns.
        P::UnpacketGetUartParam(text, &r);
        out->deliveries.push_back(rec(VXP2P_MSG_GET_UART_CTRL_RESP, r));
        break;
    }
    case 0x6113: {
        const int r = ProcessResult(text);
        int mask = 0;
        number(text, "mask=", &mask);
        // The number of deliveries is remembered because settle also returns true for a set that
        // is not finished and has delivered nothing.
        const size_t delivered = out->deliveries.size();
        if (settle(command, r, st, out, &settled)) {
            // The mask goes into the set's own record, and only when this answer settled it: a
            // set still waiting for more answers delivers nothing yet.
            if (out->deliveries.size() > delivered && settled.msgId == VXP2P_MSG_SET_UART_CTRL_RESP &&
                out->deliveries.back().bytes.size() == sizeof(tag_MSG_SET_UART_CTRL_RESP)) {
                tag_MSG_SET_UART_CTRL_RESP u;
                // The record lies as bytes in a string with no promised alignment, so it is copied
                // out, changed and copied back.
                memcpy(&u, out->deliveries.back().bytes.data(), sizeof u);
                u.mask = mask;
                memcpy(&out->deliveries.back().bytes[0], &u, sizeof u);
            }
        } else {
            // With no set waiting, the answer is still reported, with its mask and result.
            tag_MSG_SET_UART_CTRL_RESP u;
            memset(&u, 0, sizeof(u));
            u.result = uint8_t(r);
            u.mask = mask;
            out->deliveries.push_back(rec(VXP2P_MSG_SET_UART_CTRL_RESP, u));
        }
        break;
    }
    case 373: {
        // A missing number counts as 0. Other values keep their low byte, so -1 is delivered as
        // 255.
        int v = 0;
        number(text, "result=", &v);
        out->deliveries.push_back(result16(VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP, v & 0xFF));
        break;
    }
    case 423: {
        tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP r;
        memset(&r, 0, sizeof(r));
        if (P::UnpacketGetRecDayByMonth(text, &r) == 1)
            out->deliveries.push_back(rec(VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, r));
        break;
    }
    // Entries may contain zero bytes, so the list is handed over by length and not as a text.
    case 425: fileList(data, length, out); break;
    case 427: {
        tag_MSG_START_PLAY_REC_FILE_RESP r;
        memset(&r, 0, sizeof(r));
        int v = 0;
        if (number(text, "result=", &v))
            r.result = uint8_t(v);
        // Family 4D answers leave aparam at 0, even if the key is there.
        if (!vxcmd::IsFamily4D(st.product) && number(text, "aparam=", &v))
            r.aparam = uint8_t(v);
        if (number(text, "bpos=", &v))
            r.bpos = v;
        // r was cleared above, which readPath relies on for the end of the path.
        readPath(text, r.fpath);
        if (number(text, "tlen=", &v))
            r.tlen = v;
        if (number(text, "fsize=", &v))
            r.fsize = v;
        if (number(text, "pid=", &v))
            r.pid = v;
        out->deliveries.push_back(rec(VXP2P_MSG_START_PLAY_REC_FILE_RESP, r));
        break;
    }
    case 429: {
        tag_MSG_STOP_PLAY_REC_FILE_RESP r;
        memset(&r, 0, sizeof(r));
        int v = 0;
        if (number(text, "result=", &v))
            r.result = uint8_t(v);
        readPath(text, r.fpath);
        out->deliveries.push_back(rec(VXP2P_MSG_STOP_PLAY_REC_FILE_RESP, r));
        break;
    }
    case 443:
    case 445: {
        tag_MSG_GET_PUSH_INFO_RESP r;
        memset(&r, 0, sizeof(r));
        int v = 0;
        if (number(text, "result=", &v))
            r.result = uint8_t(v);
        if (number(text, "enable=", &v))
            r.enable = uint8_t(v);
        if (command == 445) {
            // Settles the push set that waits for it; its own record is the one delivered.
            for (auto it = st.pending.begin(); it != st.pending.end(); ++it)
                if (it->answerCommand == 445) {
                    // Erased directly, since settle would add a second record. The loop must end
                    // here because the iterator is no longer valid.
                    st.pending.erase(it);
                    break;
                }
        }
        // For these two commands the answer number is also the message id.
        out->deliveries.push_back(rec(unsigned(command), r));
        break;
    }
    case 0x7000:
    // Takes its id from the message head, not from the command, so both commands share one path.
    case 0x7010: userMessage(data, length, out); break;
    default: break;
    }
}

}  // namespace vxrep
