// A device channel's requests and the answers to them: each application message becomes its
// request texts (VX_Requests), each answer its messages (VX_Replies). This file holds only the
// glue: the channel's state in and out, the queueing and the deliveries.
#include <string.h>

#include <chrono>

#include "devicesdk/channel/VX_CP2PChannel.h"

namespace {

constexpr int kDefaultAnswerTimeoutMs = 15000;
// Shared by every channel. addPending reads it once per set, so a new value applies only to sets
// noted afterwards.
std::atomic<int> gAnswerTimeoutMs{kDefaultAnswerTimeoutMs};

// Deadlines are stored and compared in this clock. A steady clock keeps a change of the system
// time from expiring a set early or holding it open.
int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool family58(uint16_t p) { return p >= 0x5801 && p <= 0x5809; }

// The answer command and message of each settings code.
struct SetAnswer {
    int code;
    int answerCommand;
    unsigned msgId;
};
// SetSystemParams looks the code up here to know which answer to wait for. A code without an entry
// is still sent, but no pending set is noted and so no deadline applies to it.
const SetAnswer kSetAnswers[] = {
    {10, 0x600E, VXP2P_MSG_SET_USER_INFO_RESP},    {11, 0x6011, VXP2P_MSG_SET_CURRENT_WIFI_RESP},
    {12, 0x6013, VXP2P_MSG_SET_DATETIME_RESP},     {16, 0x6010, VXP2P_MSG_SET_EMAIL_INFO_RESP},
    {17, 0x602C, VXP2P_MSG_SET_FTP_INFO_RESP},     {18, 0x600C, VXP2P_MSG_SET_ALARM_INFO_RESP},
    {28, 0x6029, VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP}, {44, 0x6113, VXP2P_MSG_SET_UART_CTRL_RESP},
    {42, 0x6111, VXP2P_MSG_SET_ALARM_OUTPUT_RESP}, {444, 445, VXP2P_MSG_SET_PUSH_INFO_RESP},
};

// Picks the builder in SetSystemParams: these codes go to BuildSettings, the rest to BuildSimple.
// Codes 42 and 444 have an entry in kSetAnswers and still belong to BuildSimple, so the two lists
// must not be merged.
bool isSettingsCode(int code)
{
    return code == 10 || code == 11 || code == 12 || code == 16 || code == 17 || code == 18 || code == 28
        || code == 44;
}

}  // namespace

// Zero or a negative value restores the default of 15000 ms.
void VX_CP2PChannel::SetAnswerTimeoutMs(int ms) { gAnswerTimeoutMs = ms > 0 ? ms : kDefaultAnswerTimeoutMs; }

// A copy of the reply state, so that requests are built without the lock. The mutex is not
// recursive: a caller must have released m_replyStateLock before it calls this.
vxreq::Context VX_CP2PChannel::requestContext()
{
    vxreq::Context c;
    c.product = m_cmdVersion;
    std::lock_guard<std::mutex> g(m_replyStateLock);
    c.exFlag = m_replyState.exFlag;
    c.percentCoding = m_replyState.penc == 1;
    return c;
}

// Queues one request in one of two forms. The common form is left to cgi_get_common; an ownForm
// request gets its line and head here, with the credentials appended once. Callers count only a
// result of 1 as queued.
int VX_CP2PChannel::queueRequest(const vxreq::Request& r)
{
    if (!r.ownForm)
        return cgi_get_common(r.text.c_str(), r.version);
    if (!m_bOnline)
        return 0;
    // The credentials follow the text directly, so the text has to end where a parameter may
    // begin: "x.cgi?" becomes "GET /x.cgi?user=...".
    std::string line = "GET /" + r.text + "user=" + currentUser() + "&pwd=" + currentPwd() + "&manuf=vexlomar&";
    std::vector<uint8_t> cmd(vxcmd::kHeadSize + line.size());
    vxcmd::CommandHead h;
    // The head's length has 16 bits, and a line of 65536 bytes would wrap to 0. The size test
    // before AddCommand keeps such a line out of the queue.
    h.length = uint16_t(line.size());
    vxcmd::PackHead(h, cmd.data());
    memcpy(cmd.data() + vxcmd::kHeadSize, line.data(), line.size());
    const int rc = line.size() <= 0xFFFF ? AddCommand(cmd.data(), int(cmd.size())) : 0;
    // The line held the password.
    memset(&line[0], 0, line.size());
    memset(cmd.data(), 0, cmd.size());
    return rc;
}

// Notes that count answers with answerCommand are expected, to be reported as msgId. Call it
// before queueing the requests, or a quick answer could arrive while no set is waiting for it. The
// returned id lets dropUnsent take back what was never queued.
uint64_t VX_CP2PChannel::addPending(int answerCommand, unsigned msgId, int count, int32_t mask, int editedId)
{
    vxrep::PendingSet p{};
    p.answerCommand = answerCommand;
    p.msgId = msgId;
    p.remaining = count;
    p.result = 0;
    p.mask = mask;
    p.editedId = editedId;
    // The time runs from this moment, not from when the request leaves the queue, so waiting in
    // the queue uses up part of it.
    p.deadlineMs = nowMs() + gAnswerTimeoutMs.load();
    uint64_t id = 0;
    {
        std::lock_guard<std::mutex> g(m_replyStateLock);
        m_replyState.product = m_cmdVersion;
        id = vxrep::AddPending(m_replyState, p);
    }
    // A command thread that went to sleep before this set was noted wakes to look at its deadline.
    wakeCommandThread();
    return id;
}

// Corrects a pending set after queueing. With 5 requests of which 3 were queued it is called with
// unsent 2 and sent 3, so the set stops waiting for the two answers that cannot come.
void VX_CP2PChannel::dropUnsent(uint64_t id, int unsent, int sent)
{
    if (unsent <= 0)
        return;
    {
        std::lock_guard<std::mutex> g(m_replyStateLock);
        vxrep::DropUnsent(m_replyState, id, unsent, sent);
    }
    // A set that became due is reported by the command thread, never on the caller's.
    wakeCommandThread();
}

int VX_CP2PChannel::get_cgi(int command)
{
    if (command == 0x6003)
        return cgi_get_common("get_camera_params.cgi?", 0);
    if (command == 0x6028)
        return cgi_get_common("set_formatsd.cgi?", 0);
    return 0;
}

// Builds, notes and queues the request of one code. Returns -5 when the builder refuses the
// payload, 0 when it builds nothing for another reason, and otherwise the result of queueRequest.
int VX_CP2PChannel::SetSystemParams(int code, const char* payload, int len)
{
    const vxreq::Context c = requestContext();
    vxreq::Request r;
    const int built = isSettingsCode(code) ? vxreq::BuildSettings(c, code, payload, len, &r)
                                           : vxreq::BuildSimple(c, code, payload, len, &r);
    if (built != vxreq::kBuilt)
        return built == vxreq::kRefused ? -5 : 0;
    if (code == 4 || code == 13 || code == 14) {
        // Parameter answers come in the order of the queries: note whether this one asked for
        // the users.
        const bool users = code == 4 && payload && len >= 4 && memcmp(payload, "user", 4) == 0;
        std::lock_guard<std::mutex> g(m_replyStateLock);
        // Bounds the list when answers stay away: the oldest note goes to make room for the
        // newest.
        if (m_replyState.paramQueries.size() >= vxrep::kMaxParamQueries)
            m_replyState.paramQueries.pop_front();
        m_replyState.paramQueries.push_back(users);
    }
    // Zero means that no set was noted, so a failed request of such a code has nothing to take
    // back.
    uint64_t pending = 0;
    for (const SetAnswer& a : kSetAnswers)
        if (a.code == code)
            pending = addPending(a.answerCommand, a.msgId, 1);
    const int rc = queueRequest(r);
    if (pending != 0 && rc != 1)
        dropUnsent(pending, 1, 0);
    return rc;
}

// Takes the messages that Request has no case for. Some families need a CGI request for a few of
// them; everything else is turned into a command by BuildUserMessage and queued as it is.
int VX_CP2PChannel::HandleUserMsg(int msgId, const char* payload, int len)
{
    if (!m_bOnline || !m_bQueueReady)
        return 0;
    if (len < 0 || len > 4096 || (len > 0 && !payload))
        return -5;
    const uint16_t product = m_cmdVersion;
    int ex = 0;
    {
        std::lock_guard<std::mutex> g(m_replyStateLock);
        ex = m_replyState.exFlag;
    }
    // Family 0x58 belongs here only while its exFlag is 0 or 1. Product 0x5803 with exFlag 2
    // therefore skips the CGI branches and goes to BuildUserMessage.
    const bool cgiFamily = vxcmd::IsFamily0100(product) || vxcmd::IsFamily4D(product) || (family58(product) && ex <= 1);
    // The length 10 is the nine characters of "user_info" and the closing NUL.
    if (cgiFamily && msgId == VXP2P_MSG_GET_USER_INFO2)
        return SetSystemParams(4, "user_info", 10);
    if (cgiFamily && msgId == VXP2P_MSG_SET_USER_INFO2) {
        if (!payload || len < int(sizeof(tag_MSG_GET_USER_INFO2_RESP)))
            return -5;
        tag_MSG_GET_USER_INFO2_RESP list;
        memcpy(&list, payload, sizeof(list));
        // Copied in a block of its own: the lock must be free again before requestContext takes it
        // below.
        tag_MSG_GET_USER_INFO_RESP cache;
        {
            std::lock_guard<std::mutex> g(m_replyStateLock);
            cache = m_replyState.accounts;
        }
        vxreq::Request r;
        int edited = 0;
        tag_MSG_GET_USER_INFO_RESP sent;
        const int built = vxreq::BuildEditUser(requestContext(), cache, list, &r, &edited, &sent);
        if (built != vxreq::kBuilt)
            return -5;
        // The edited account's id travels with the set, next to the message id under which the
        // outcome is reported.
        const uint64_t pending = addPending(0x600E, VXP2P_MSG_SET_USER_INFO_RESP, 1, 0, edited);
        const int rc = queueRequest(r);
        if (rc == 1) {
            // The request carries all three accounts: a second edit before the next user list
            // must start from this one, or it sends the other accounts' old values back.
            std::lock_guard<std::mutex> g(m_replyStateLock);
            m_replyState.accounts = sent;
        } else {
            dropUnsent(pending, 1, 0);
        }
        memset(&sent, 0, sizeof(sent));
        return rc;
    }
    // Other families do not take this branch; their reboot goes through BuildUserMessage.
    if (msgId == VXP2P_MSG_REBOOT_DEVICE && vxcmd::IsFamily0100(product))
        return cgi_get_common("reboot.cgi?", 0);
    const std::string cmd = vxreq::BuildUserMessage(msgId, payload, len);
    if (cmd.empty())
        return -5;
    return AddCommand(reinterpret_cast<const uint8_t*>(cmd.data()), int(cmd.size()));
}

// Maps an application message to its request code. Cases that pass nullptr and 0 ignore whatever
// payload the caller gave; the set cases hand it on, and its length is checked further down.
int VX_CP2PChannel::Request(int msgId, const char* payload, int len)
{
    switch (msgId) {
    case VXP2P_MSG_GET_NVR_CHANNEL_INFO: return SetSystemParams(150, payload, len);
    case VXP2P_MSG_GET_CAMERA_PARAM: return SetSystemParams(2, nullptr, 0);
    case VXP2P_MSG_SET_CAMERA_PARAM: {
        // 56 bytes are the least accepted. A payload shorter than the whole record leaves the
        // remaining fields at the zeros written before the copy, and a longer one is cut to the
        // record.
        if (!payload || len < 56)
            return -5;
        tag_MSG_GET_CAMERA_PARAM_RESP rec;
        memset(&rec, 0, sizeof(rec));
        memcpy(&rec, payload, size_t(len) < sizeof(rec) ? size_t(len) : sizeof(rec));
        std::vector<vxreq::Request> reqs;
        const int built = vxreq::BuildCameraControl(requestContext(), rec, &reqs);
        if (built != vxreq::kBuilt)
            return built == vxreq::kRefused ? -5 : 0;
        if (reqs.empty())
            return 0;
        // One set covers all the requests of this message, so it waits for as many answers as
        // there are requests and keeps the mask of the fields to be set.
        const uint64_t pending = addPending(0x6012, VXP2P_MSG_SET_CAMERA_PARAM_RESP, int(reqs.size()), rec.set_mask);
        int rc = 0, queued = 0;
        for (const vxreq::Request& r : reqs) {
            // A failed request does not stop the others. The caller gets the last result only: if
            // the third of three fails, queued is 2, one answer is taken back and the third's
            // result is returned.
            rc = queueRequest(r);
            queued += rc == 1;
        }
        dropUnsent(pending, int(reqs.size()) - queued, queued);
        return rc;
    }
    case VXP2P_MSG_SET_CAMERA_PARAM_DEFAULT: {
        const std::vector<vxreq::Request> reqs = vxreq::BuildCameraDefaults(requestContext());
        if (reqs.empty())
            return 0;
        // Counted like the camera parameters above, but reported under its own message id and
        // without a mask.
        const uint64_t pending = addPending(0x6012, VXP2P_MSG_SET_CAMERA_PARAM_DEFAULT_RESP, int(reqs.size()));
        int rc = 0, queued = 0;
        for (const vxreq::Request& r : reqs) {
            rc = queueRequest(r);
            queued += rc == 1;
        }
        dropUnsent(pending, int(reqs.size()) - queued, queued);
        return rc;
    }
    case VXP2P_MSG_PTZ_CONTROL: {
        if (!payload || len < int(sizeof(tag_MSG_PTZ_CONTROL_REQ)))
            return -5;
        tag_MSG_PTZ_CONTROL_REQ req;
        memcpy(&req, payload, sizeof(req));
        const vxreq::Request r = vxreq::BuildPtz(requestContext(), req, &m_ptz);
        const uint64_t pending = addPending(0x6019, VXP2P_MSG_PTZ_CONTROL_RESP, 1);
        const int rc = queueRequest(r);
        if (rc != 1)
            dropUnsent(pending, 1, 0);
        return rc;
    }
    case VXP2P_MSG_SNAPSHOT: return SetSystemParams(5, nullptr, 0);
    // These five share one parameter query. Without a payload it is noted as not asking for the
    // users.
    case VXP2P_MSG_GET_CURRENT_WIFI:
    case VXP2P_MSG_GET_DATETIME:
    case VXP2P_MSG_GET_FTP_INFO:
    case VXP2P_MSG_GET_EMAIL_INFO:
    case VXP2P_MSG_GET_ALARM_INFO: return SetSystemParams(4, nullptr, 0);
    case VXP2P_MSG_GET_USER_INFO: return SetSystemParams(4, "user_info", 10);
    case VXP2P_MSG_SET_CURRENT_WIFI: return SetSystemParams(11, payload, len);
    case VXP2P_MSG_GET_WIFI_LIST: return SetSystemParams(20, nullptr, 0);
    case VXP2P_MSG_SET_USER_INFO: return SetSystemParams(10, payload, len);
    case VXP2P_MSG_SET_DATETIME: return SetSystemParams(12, payload, len);
    case VXP2P_MSG_SET_FTP_INFO: return SetSystemParams(17, payload, len);
    case VXP2P_MSG_SET_EMAIL_INFO: return SetSystemParams(16, payload, len);
    case VXP2P_MSG_GET_EMAIL_TEST_RESULT: return SetSystemParams(372, nullptr, 0);
    case VXP2P_MSG_SET_ALARM_INFO: return SetSystemParams(18, payload, len);
    case VXP2P_MSG_SET_ALARM_OUTPUT: return SetSystemParams(42, payload, len);
    case VXP2P_MSG_GET_UART_CTRL: return SetSystemParams(43, nullptr, 0);
    case VXP2P_MSG_SET_UART_CTRL: return SetSystemParams(44, payload, len);
    case VXP2P_MSG_GET_SDCARD_REC_PARAM: return SetSystemParams(22, nullptr, 0);
    case VXP2P_MSG_SET_SDCARD_REC_PARAM: return SetSystemParams(28, payload, len);
    case VXP2P_MSG_FORMAT_SDCARD: return get_cgi(0x6028);
    case VXP2P_MSG_GET_DEVICE_VERSION: return SetSystemParams(41, nullptr, 0);
    case VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH: return SetSystemParams(422, payload, len);
    case VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY: return SetSystemParams(424, payload, len);
    case VXP2P_MSG_START_PLAY_REC_FILE: return SetSystemParams(426, payload, len);
    case VXP2P_MSG_STOP_PLAY_REC_FILE: return SetSystemParams(428, payload, len);
    case VXP2P_MSG_GET_PUSH_INFO: return SetSystemParams(442, nullptr, 0);
    case VXP2P_MSG_SET_PUSH_INFO: return SetSystemParams(444, payload, len);
    default: return HandleUserMsg(msgId, payload, len);
    }
}

// Sends the follow-up requests, then hands the messages to the application. Must run without
// m_replyStateLock: the callback may call back into the channel, and taking the mutex again on the
// same thread would deadlock.
void VX_CP2PChannel::deliverOutcome(const vxrep::Outcome& o)
{
    for (const std::string& text : o.requests)
        cgi_get_common(text.c_str(), 0);
    // The bytes belong to the outcome and last only until the caller lets go of it.
    for (const vxrep::Delivery& d : o.deliveries)
        funOnRecvMsgCallback(d.id, const_cast<char*>(d.bytes.data()), unsigned(d.bytes.size()));
}

// Converts one answer under the lock, copies what it taught about the device into the channel's
// members, and acts on the outcome only after the lock is released.
void VX_CP2PChannel::processReply(int command, char* data, int length)
{
    vxrep::Outcome o;
    bool switchCoded = false;
    {
        std::lock_guard<std::mutex> g(m_replyStateLock);
        vxrep::State& st = m_replyState;
        st.product = m_cmdVersion;
        // The bounded length copes with a name that fills the array without a closing NUL.
        st.loginName.assign(m_user, strnlen(m_user, sizeof(m_user)));
        vxrep::Convert(command, data, length, st, &o);
        m_nExFlag = st.exFlag;
        m_nP2PFirmVer = st.firmVer;
        m_nDevICType = st.icType;
        m_nDevType = st.devType;
        m_nChnNum = st.chnNum;
        // A one-time signal: clearing it keeps later answers from copying the same codes again.
        if (st.resoChanged) {
            memcpy(m_resoCodes, st.reso, sizeof(st.reso));
            st.resoChanged = false;
        }
        switchCoded = st.switchToCoded;
    }
    // Comes before the delivery, so follow-up requests and the application's reactions to the
    // messages run after the switch.
    if (switchCoded)
        switchToCodedCredentials();
    deliverOutcome(o);
}

// Reports the sets whose deadline has passed. The outcome is gathered under the lock and delivered
// outside it, as in processReply.
void VX_CP2PChannel::CheckPendingSets()
{
    vxrep::Outcome o;
    {
        std::lock_guard<std::mutex> g(m_replyStateLock);
        if (m_replyState.pending.empty())
            return;
        vxrep::ExpirePending(m_replyState, nowMs(), &o);
    }
    deliverOutcome(o);
}

bool VX_CP2PChannel::awaitingAnswers()
{
    std::lock_guard<std::mutex> g(m_replyStateLock);
    return !m_replyState.pending.empty();
}

// Empties the list of pending sets at once, whatever their deadlines, and still delivers the
// outcome this produces.
void VX_CP2PChannel::dropPendingSets()
{
    vxrep::Outcome o;
    {
        std::lock_guard<std::mutex> g(m_replyStateLock);
        vxrep::DropAllPending(m_replyState, &o);
    }
    deliverOutcome(o);
}
