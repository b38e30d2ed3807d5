/*
 * Checks the arguments of the flat C calls, passes them to one process-wide channel table and
 * translates the table's small result numbers into VXP2P_ERR_* codes. VXP2P_Initialize gives the
 * P2P library its start string and creates the table; VXP2P_DeInitialize detaches it, and without
 * it the device calls return VXP2P_ERR_NOT_INITIALIZED. VXP2P_SendMsg finds a message's size rule
 * in kRows, applies the per-message checks and hands it to sendRequest, which sends media switches
 * on to mediaRequest. Numbers without a row go to userMessage instead.
 */
#include "devicesdk/channel/VXP2P_API.h"

#include <pthread.h>
#include <stdio.h>
#include <string.h>

#include <atomic>

#include "devicesdk/channel/VX_CP2PChannelManagement.h"
#include "devicesdk/channel/VX_InitRecords.h"
#include "devicesdk/search/VXP2P_Search.h"
#include "p2p/ViruApi.h"

namespace {

constexpr uint32_t kSdkVersion = 0x01000201;
constexpr const char* kBuildDate = "2017-05-27";
constexpr const char* kFingerprint = "lumivant-vxp2p";

std::atomic<bool> g_bInitialize_VXP2P{false};
pthread_mutex_t g_lockLog_VXP2P = PTHREAD_MUTEX_INITIALIZER;  // reserved for the (empty) trace sink
// Owned here: created by VXP2P_Initialize, and set back to null by VXP2P_DeInitialize before the
// table is stopped.
VX_CP2PChannelManagement* g_pObjChnMgr_VXP2P = nullptr;

// Both tests are needed: the flag goes up before the table is created, so the flag alone does not
// prove there is a table to call.
bool initialised() { return g_bInitialize_VXP2P.load() && g_pObjChnMgr_VXP2P != nullptr; }

// The request table: the smallest payload a message needs and the checks before it is queued.
enum class Payload { None, Required, Optional16 };
struct RequestRow {
    int id;
    // None does not forbid a payload: START_VIDEO has it, yet mediaRequest reads a payload when
    // one is given. Optional16 accepts a null payload, but one that is given must reach minLength.
    Payload payload;
    unsigned minLength;
};
// These minimums are the length checks that VXP2P_SendMsg and sendRequest rely on before they
// touch fields inside a payload, so lowering one can let them reach past the caller's buffer. A
// number missing here is not refused but sent as a user message, so a new request needs its row.
const RequestRow kRows[] = {
    {VXP2P_MSG_GET_NVR_CHANNEL_INFO, Payload::Required, 16},
    {VXP2P_MSG_START_VIDEO, Payload::None, 0},
    {VXP2P_MSG_STOP_VIDEO, Payload::None, 0},
    {VXP2P_MSG_START_AUDIO, Payload::None, 0},
    {VXP2P_MSG_STOP_AUDIO, Payload::None, 0},
    {VXP2P_MSG_START_TALK, Payload::None, 0},
    {VXP2P_MSG_STOP_TALK, Payload::None, 0},
    {VXP2P_MSG_GET_CAMERA_PARAM, Payload::None, 0},
    {VXP2P_MSG_SET_CAMERA_PARAM, Payload::Required, 56},
    {VXP2P_MSG_SET_CAMERA_PARAM_DEFAULT, Payload::None, 0},
    {VXP2P_MSG_PTZ_CONTROL, Payload::Required, 16},
    {VXP2P_MSG_SNAPSHOT, Payload::None, 0},
    {VXP2P_MSG_GET_CURRENT_WIFI, Payload::None, 0},
    {VXP2P_MSG_SET_CURRENT_WIFI, Payload::Required, 812},
    {VXP2P_MSG_GET_WIFI_LIST, Payload::None, 0},
    {VXP2P_MSG_GET_USER_INFO, Payload::None, 0},
    {VXP2P_MSG_SET_USER_INFO, Payload::Required, 384},
    {VXP2P_MSG_GET_USER_INFO2, Payload::None, 0},
    {VXP2P_MSG_SET_USER_INFO2, Payload::Required, 584},
    {VXP2P_MSG_GET_DATETIME, Payload::None, 0},
    {VXP2P_MSG_SET_DATETIME, Payload::Required, 80},
    {VXP2P_MSG_GET_FTP_INFO, Payload::None, 0},
    {VXP2P_MSG_SET_FTP_INFO, Payload::Required, 332},
    {VXP2P_MSG_GET_EMAIL_INFO, Payload::None, 0},
    {VXP2P_MSG_SET_EMAIL_INFO, Payload::Required, 648},
    {VXP2P_MSG_GET_EMAIL_TEST_RESULT, Payload::None, 0},
    {VXP2P_MSG_GET_ALARM_INFO, Payload::None, 0},
    {VXP2P_MSG_SET_ALARM_INFO, Payload::Required, 272},
    {VXP2P_MSG_SET_ALARM_OUTPUT, Payload::Required, 24},
    {VXP2P_MSG_GET_UART_CTRL, Payload::Optional16, 16},
    {VXP2P_MSG_SET_UART_CTRL, Payload::Required, 152},
    {VXP2P_MSG_GET_SDCARD_REC_PARAM, Payload::None, 0},
    {VXP2P_MSG_SET_SDCARD_REC_PARAM, Payload::Required, 112},
    {VXP2P_MSG_FORMAT_SDCARD, Payload::None, 0},
    {VXP2P_MSG_REBOOT_DEVICE, Payload::None, 0},
    {VXP2P_MSG_GET_DEVICE_VERSION, Payload::Optional16, 16},
    {VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH, Payload::Required, 144},
    {VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY, Payload::Required, 24},
    {VXP2P_MSG_START_PLAY_REC_FILE, Payload::Required, 136},
    {VXP2P_MSG_STOP_PLAY_REC_FILE, Payload::Required, 136},
    {VXP2P_MSG_GET_PUSH_INFO, Payload::None, 0},
    {VXP2P_MSG_SET_PUSH_INFO, Payload::Required, 104},
    {VXP2P_MSG_RESTORE_FACTORY, Payload::None, 0},
};

const RequestRow* findRow(int id)
{
    for (const RequestRow& r : kRows)
        if (r.id == id)
            return &r;
    return nullptr;
}

// Exactly 1 means queued; any other number becomes VXP2P_ERR_NOT_QUEUED. Results with a meaning of
// their own, such as 2 or -5, must be picked out before calling this.
int queued(int tableResult) { return tableResult == 1 ? VXP2P_OK : VXP2P_ERR_NOT_QUEUED; }

int userMessage(const char* did, int id, const char* payload, unsigned length)
{
    // 4096 itself still passes, 4097 does not.
    if (length > 4096)
        return VXP2P_ERR_BAD_ARGUMENT;
    const int rc = g_pObjChnMgr_VXP2P->VIRUUserMsg(did, id, payload, int(length));
    return rc == -5 ? VXP2P_ERR_BAD_ARGUMENT : queued(rc);
}

// The live video, audio and talk switches (the channel byte of a payload, 0 without one).
int mediaRequest(const char* did, int id, const char* payload, unsigned length)
{
    VX_CP2PChannelManagement& t = *g_pObjChnMgr_VXP2P;
    // A payload under 16 bytes is treated as absent, not refused: channel 0 is used and the family
    // checks are skipped.
    const bool has = payload && length >= 16;
    switch (id) {
    case VXP2P_MSG_START_VIDEO: {
        int firmware = 0;
        const uint16_t product = t.GetProductType(did, &firmware, nullptr, nullptr, nullptr);
        int resolution = -1, channel = 0;
        if (has) {
            tag_MSG_START_VIDEO_REQ r;
            memcpy(&r, payload, sizeof(r));
            // The accepted video_kind matches what VXP2P_GetAVParameterSupported reports: 2 for
            // these two families, 1 for family 0100. A product outside the three families is
            // checked for neither kind nor resolution.
            if (vxcmd::IsFamily4D(product) || vxcmd::IsFamily58(product)) {
                if (r.video_kind != 2)
                    return VXP2P_ERR_NOT_SUPPORTED;
                // 255 is refused because 0xFF fills the unused reso slots of the capability
                // record; a caller passing on an empty slot gets this error.
                if (r.reso > 254)
                    return VXP2P_ERR_RESOLUTION;
            } else if (vxcmd::IsFamily0100(product)) {
                if (r.video_kind != 1)
                    return VXP2P_ERR_NOT_SUPPORTED;
                if (r.reso > 3)
                    return VXP2P_ERR_RESOLUTION;
            }
            resolution = int(r.reso);
            channel = r.channel;
        }
        // The bound is inclusive: 0x10011 gets a stop before the start, 0x10012 does not. A
        // firmware number left at 0 counts as old too. The stop's result is ignored, so a failed
        // stop does not prevent the start.
        if (vxcmd::IsFamily4D(product) && firmware <= 0x10011)
            t.StopVIRULivestream(did, channel);
        // Any positive result is a success here, unlike queued(), which wants exactly 1.
        return t.StartVIRULivestream(did, 10, resolution, channel) > 0 ? VXP2P_OK : VXP2P_ERR_NOT_QUEUED;
    }
    case VXP2P_MSG_STOP_VIDEO:
        // The cast keeps high channel numbers positive: byte 0xC8 gives 200, where a signed char
        // would give -56.
        return queued(t.StopVIRULivestream(did, has ? uint8_t(payload[0]) : 0));
    case VXP2P_MSG_START_AUDIO: {
        int channel = 0;
        if (has) {
            tag_MSG_START_AUDIO_REQ r;
            memcpy(&r, payload, sizeof(r));
            const uint16_t product = t.GetProductType(did, nullptr, nullptr, nullptr, nullptr);
            // Stays true for a product outside the three families, so its codec is passed without
            // a check.
            bool ok = true;
            if (vxcmd::IsFamily4D(product))
                ok = r.audio_codec == 257 || r.audio_codec == 258;
            else if (vxcmd::IsFamily58(product))
                ok = r.audio_codec == 258 || r.audio_codec == 259;
            else if (vxcmd::IsFamily0100(product))
                ok = r.audio_codec == 256;
            if (!ok)
                return VXP2P_ERR_NOT_SUPPORTED;
            channel = r.channel;
        }
        const int rc = t.StartVIRUAudio(did, channel);
        // VXP2P_SendMsg has already asked for live video, but it can end between that check and
        // this call, so the table's 2 is translated here as well.
        return rc == 2 ? VXP2P_ERR_NO_LIVE_VIDEO : queued(rc);
    }
    case VXP2P_MSG_STOP_AUDIO:
        return queued(t.StopVIRUAudio(did, has ? uint8_t(payload[0]) : 0));
    case VXP2P_MSG_START_TALK: {
        const int rc = t.StartVIRUTalk(did, has ? uint8_t(payload[0]) : 0);
        return rc == 2 ? VXP2P_ERR_NO_LIVE_VIDEO : queued(rc);
    }
    // This is STOP_TALK, the one media number of sendRequest without a case above. A further
    // number routed here without its own case would stop the talk.
    default:
        return queued(t.StopVIRUTalk(did, has ? uint8_t(payload[0]) : 0));
    }
}

// Expects the payload size to have been checked against kRows. It may write defaults into the
// payload, so the caller's buffer must be writable for the FTP and email settings.
int sendRequest(const char* did, int id, char* payload, unsigned length)
{
    switch (id) {
    case VXP2P_MSG_START_VIDEO:
    case VXP2P_MSG_STOP_VIDEO:
    case VXP2P_MSG_START_AUDIO:
    case VXP2P_MSG_STOP_AUDIO:
    case VXP2P_MSG_START_TALK:
    case VXP2P_MSG_STOP_TALK:
        return mediaRequest(did, id, payload, length);
    case VXP2P_MSG_SET_FTP_INFO: {
        // On purpose in the caller's record: the settings page shows what was sent.
        int32_t port;
        // Copied rather than read through a pointer cast, since a char buffer need not be aligned
        // for an int32_t.
        memcpy(&port, payload + offsetof(tag_MSG_GET_FTP_INFO_RESP, port), sizeof(port));
        // Zero and negative ports are replaced by 21, the standard FTP control port.
        if (port <= 0) {
            port = 21;
            memcpy(payload + offsetof(tag_MSG_GET_FTP_INFO_RESP, port), &port, sizeof(port));
        }
        char* dir = payload + offsetof(tag_MSG_GET_FTP_INFO_RESP, dir);
        if (dir[0] == '\0')
            memcpy(dir, "/", 2);
        break;
    }
    case VXP2P_MSG_SET_EMAIL_INFO: {
        int32_t port;
        memcpy(&port, payload + offsetof(tag_MSG_GET_EMAIL_INFO_RESP, port), sizeof(port));
        // 25 is the standard SMTP port; as with FTP, the default is written back into the caller's
        // record.
        if (port <= 0) {
            port = 25;
            memcpy(payload + offsetof(tag_MSG_GET_EMAIL_INFO_RESP, port), &port, sizeof(port));
        }
        break;
    }
    default:
        break;
    }
    // -5 is tested before queued(), which would otherwise report a bad argument as a request that
    // was not queued.
    const int rc = g_pObjChnMgr_VXP2P->VIRURequest(did, id, payload, int(length));
    return rc == -5 ? VXP2P_ERR_BAD_ARGUMENT : queued(rc);
}

}  // namespace

uint32_t VXP2P_GetSDKVersion(char* buf, int len)
{
    // A smaller or null buffer is left untouched, without even a terminator, and the return value
    // is the same either way. The call works before VXP2P_Initialize.
    if (buf && len >= 220)
        snprintf(buf, size_t(len),
            "Orvixnet SDK(%X), 64Bit, BuildTime:%s, Maximum concurrent connect number:%d,fingerprint:%s",
            unsigned(Orvixnet_GetAPIVersion()), kBuildDate, VXP2P_MAX_CHANNELS, kFingerprint);
    return kSdkVersion;
}

int VXP2P_Initialize(VXP2P_INIT_STR* records, int count)
{
    // A second call succeeds but ignores its records; new ones take effect only after
    // VXP2P_DeInitialize.
    if (g_bInitialize_VXP2P)
        return VXP2P_OK;
    if (records && count > VXP2P_MAX_INIT_STR)
        return VXP2P_ERR_BAD_ARGUMENT;
    g_bInitialize_VXP2P = true;
    (void)g_lockLog_VXP2P;
    if (count == 1) {
        if (records) {
            // Forces an end to the text in the caller's own record; a text that fills the array
            // loses its last character.
            records[0].initString[sizeof(records[0].initString) - 1] = '\0';
            Orvixnet_Initialize(records[0].initString);
        }
    } else if (!records || count <= 0) {
        // No records: the P2P library's built-in server list.
        char init[VIRU_INIT_STRING_MAX];
        if (VIRU_ServerInitString(nullptr, init, sizeof(init)) > 0)
            Orvixnet_Initialize(init);
    } else {
        records[0].initString[sizeof(records[0].initString) - 1] = '\0';
        // With three records and text in the first, record 0 starts the P2P library and the other
        // two are stored. With an empty first record, all three are stored and the library is not
        // started here.
        if (records[0].initString[0] != '\0') {
            Orvixnet_Initialize(records[0].initString);
            StoreInitRecords(records + 1, count - 1);
        } else {
            StoreInitRecords(records, count);
        }
    }
    if (!g_pObjChnMgr_VXP2P)
        g_pObjChnMgr_VXP2P = new VX_CP2PChannelManagement();
    return VXP2P_OK;
}

int VXP2P_DeInitialize(void)
{
    if (!g_bInitialize_VXP2P)
        return VXP2P_OK;
    // Cleared first, so that calls arriving from now on are turned away while the sessions are
    // being stopped.
    g_bInitialize_VXP2P = false;
    VX_CP2PChannelManagement* table = g_pObjChnMgr_VXP2P;
    g_pObjChnMgr_VXP2P = nullptr;
    if (table) {
        table->StopAll();
        // Channels whose threads are still inside a callback keep the table's bookkeeping alive;
        // the table itself is then left behind rather than freed under them.
        if (table->orphanCount() == 0)
            delete table;
    }
    // Comes after StopAll because a stopping channel still closes its session through the P2P
    // library.
    Orvixnet_DeInitialize();
    return VXP2P_OK;
}

int VXP2P_SetAPIEnv(uint16_t* range)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    if (!range)
        return VXP2P_ERR_BAD_ARGUMENT;
    // Reads two elements, so range must point to two ports. The library's result is returned
    // untranslated.
    return Orvixnet_SetP2PPortRange(range[0], range[1]);
}

int VXP2P_StartSearch(VXP2P_SearchCallback callback, void* user)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    return vxsearch::StartSearch(callback, user);
}

int VXP2P_StopSearch(void)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    return vxsearch::StopSearch();
}

int VXP2P_Connect(char* did, char* user, char* pwd)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    if (!did)
        return VXP2P_ERR_BAD_ARGUMENT;
    // Missing credentials become empty strings, so the table gets no null text from here.
    switch (g_pObjChnMgr_VXP2P->Start(did, user ? user : "", pwd ? pwd : "")) {
    case 1: return VXP2P_OK;
    case 2: return VXP2P_ERR_ALREADY_CONNECTED;
    default: return VXP2P_ERR_NO_FREE_SLOT;
    }
}

int VXP2P_Disconnect(char* did)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    if (!did)
        return VXP2P_ERR_BAD_ARGUMENT;
    return g_pObjChnMgr_VXP2P->Stop(did) == 1 ? VXP2P_OK : VXP2P_ERR_NOT_QUEUED;
}

int VXP2P_GetAVParameterSupported(char* did, np_stAVParameter* out)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    if (!did)
        return VXP2P_ERR_BAD_ARGUMENT;
    // A null record is accepted as a call with nothing to fill.
    if (!out)
        return VXP2P_OK;
    char reso[7];
    memset(reso, 0xFF, sizeof(reso));
    // The record is passed down as well: the channel fills dev_type and chn_num, which the
    // branches below leave alone.
    const uint16_t product = g_pObjChnMgr_VXP2P->GetProductType(did, nullptr, nullptr, reso, out);
    int arg2 = 0;
    const int fmt2 = g_pObjChnMgr_VXP2P->GetAudioFormat(&arg2, did, 2);
    if (vxcmd::IsFamily4D(product)) {
        out->video_kind = 2;
        memset(out->reso, 0xFF, sizeof(out->reso));
        static const uint8_t kHigh[3] = {1, 2, 4};
        for (int i = 0; i < 3; ++i) {
            const uint8_t c = uint8_t(reso[i]);
            // The test for 0xFF must come first, since 0xFF is also at least 0x80. Codes 0x80, 3,
            // 0xFF become 1, 3, 0xFF: the first takes kHigh[0], the second is kept, the third
            // stays empty.
            out->reso[i] = c == 0xFF ? 0xFF : (c >= 0x80 ? kHigh[i] : c);
        }
        out->audio_codec = fmt2 == 0 ? 258 : 257;
        out->audio_format = 2;
        return VXP2P_OK;
    }
    if (vxcmd::IsFamily58(product)) {
        out->video_kind = 2;
        memcpy(out->reso, reso, sizeof(out->reso));
        out->audio_codec = fmt2 == 0 ? 258 : (fmt2 == 1 ? 257 : 259);
        // 0 is also what arg2 holds when nothing was filled in; 14 is the value a new channel
        // starts with.
        out->audio_format = uint8_t(arg2 == 0 ? 14 : arg2);
        return VXP2P_OK;
    }
    if (vxcmd::IsFamily0100(product)) {
        out->video_kind = 1;
        // The list is fixed at 1 and 2 whatever codes the channel holds, with the remaining slots
        // marked empty.
        memset(out->reso, 0xFF, sizeof(out->reso));
        out->reso[0] = 1;
        out->reso[1] = 2;
        out->audio_codec = 256;
        out->audio_format = 2;
        return VXP2P_OK;
    }
    return VXP2P_ERR_UNKNOWN_PRODUCT;
}

int VXP2P_SendMsg(char* did, int msgId, char* payload, unsigned int length)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    // The signed test refuses lengths from 0x80000000 up, which would turn negative in the int
    // conversions on the way to the table.
    if (!did || int(length) < 0)
        return VXP2P_ERR_BAD_ARGUMENT;
    // Numbers from this base up are not looked up, so a kRows entry in that range would have no
    // effect.
    if (msgId >= VXP2P_MSG_USER_BASE)
        return userMessage(did, msgId, payload, length);
    const RequestRow* row = findRow(msgId);
    if (!row)
        return userMessage(did, msgId, payload, length);
    // Past this check the cases below may read a Required payload without testing it for null
    // again.
    if (row->payload == Payload::Required && (!payload || length < row->minLength))
        return VXP2P_ERR_BAD_ARGUMENT;
    if (row->payload == Payload::Optional16 && payload && length < row->minLength)
        return VXP2P_ERR_BAD_ARGUMENT;
    // The per-message checks that need no request builder.
    switch (msgId) {
    case VXP2P_MSG_SET_CAMERA_PARAM: {
        int32_t mask;
        memcpy(&mask, payload + offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, set_mask), sizeof(mask));
        if (mask == 0)
            return VXP2P_ERR_BAD_ARGUMENT;
        break;
    }
    case VXP2P_MSG_PTZ_CONTROL: {
        const uint8_t cmd = uint8_t(payload[0]);
        const uint8_t preset = uint8_t(payload[1]);
        // Presets run from 0 to 15; for other commands the second byte is not checked.
        if ((cmd == PTZ_CMD_PRESET_STORE || cmd == PTZ_CMD_PRESET_GOTO) && preset > 15)
            return VXP2P_ERR_BAD_ARGUMENT;
        break;
    }
    case VXP2P_MSG_SET_CURRENT_WIFI:
        // With the table's minimum of 812, one size remains: 811 bytes give
        // VXP2P_ERR_BAD_ARGUMENT, 813 give VXP2P_ERR_NOT_QUEUED.
        if (length > 812)
            return VXP2P_ERR_NOT_QUEUED;
        break;
    case VXP2P_MSG_START_AUDIO:
    case VXP2P_MSG_START_TALK:
        if (!g_pObjChnMgr_VXP2P->LiveVideoOn(did))
            return VXP2P_ERR_NO_LIVE_VIDEO;
        break;
    default:
        break;
    }
    return sendRequest(did, msgId, payload, length);
}

// A delivery already running keeps the callback and user pointer it copied, so the old pair can
// still be in use shortly after this returns.
int VXP2P_SetStreamCallback(char* did, VXP2P_StreamCallback cb, void* user)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    return g_pObjChnMgr_VXP2P->RegistStreamCallBack(did, cb, user) == 1 ? VXP2P_OK : VXP2P_ERR_NOT_QUEUED;
}

// Registering wakes the channel's command thread, which hands over the connection statuses kept
// while no callback was set. The first call may therefore arrive before this function returns.
int VXP2P_SetRecvMsgCallback(char* did, VXP2P_RecvMsgCallback cb, void* user)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    return g_pObjChnMgr_VXP2P->RegistRecvMsgCallBack(did, cb, user) == 1 ? VXP2P_OK : VXP2P_ERR_NOT_QUEUED;
}

int VXP2P_SetEventCallback(char* did, VXP2P_EventCallback cb, void* user)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    return g_pObjChnMgr_VXP2P->RegistEventCallBack(did, cb, user) == 1 ? VXP2P_OK : VXP2P_ERR_NOT_QUEUED;
}

// The hook is shared by all channels and can be set before VXP2P_Initialize.
void VXP2P_Testing_SetAnswerHook(VXP2P_AnswerHook hook) { VX_CP2PChannel::SetAnswerHook(hook); }

void VXP2P_Testing_SetAnswerTimeout(int ms) { VX_CP2PChannel::SetAnswerTimeoutMs(ms); }

void VXP2P_Testing_SetQueuedHook(VXP2P_QueuedHook hook) { VX_CP2PChannel::SetQueuedHook(hook); }

int VXP2P_Testing_LingeringChannels(void)
{
    // Also 0 after VXP2P_DeInitialize, even if a table was left behind with threads still ending,
    // because the pointer is already null.
    return g_pObjChnMgr_VXP2P ? int(g_pObjChnMgr_VXP2P->orphanCount()) : 0;
}

int VXP2P_SendTalkData(char* did, const char* data, int length, uint64_t timestampMs)
{
    if (!initialised())
        return VXP2P_ERR_NOT_INITIALIZED;
    if (!did)
        return VXP2P_ERR_BAD_ARGUMENT;
    // These numbers belong to TalkAudioData alone: 2 means too long here, but no live video from
    // StartVIRUTalk. Data and length are passed on unchecked for the table to judge.
    switch (g_pObjChnMgr_VXP2P->TalkAudioData(did, data, length, timestampMs)) {
    case 1: return VXP2P_OK;
    case 2: return VXP2P_ERR_TALK_TOO_LONG;
    case 3: return VXP2P_ERR_BAD_ARGUMENT;
    case 4: return VXP2P_ERR_TALK_NOT_STARTED;
    // The device takes no talk audio in its format: nothing is sent, and the caller must know.
    case 5: return VXP2P_ERR_NOT_SUPPORTED;
    default: return VXP2P_ERR_NOT_QUEUED;
    }
}
