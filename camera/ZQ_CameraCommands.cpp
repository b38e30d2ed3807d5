// The camera's command interface: sendCmd and startAction, the get requests, PTZ with its repeat
// timer, the image settings, the SD-card requests, and the message callback that keeps the reply
// copies the pages read.
#include <QDate>
#include <QDebug>
#include <QThread>

#include <cstring>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_PictureLoader.h"
#include "core/utils/ZQ_Utils.h"
#include "devicesdk/channel/VXP2P_API.h"
#include "devicesdk/np/NP_API.h"

namespace {

// The product-line letter of the version reply picks the camera series. Deployment data: the
// letters the device libraries report for their product families.
struct SeriesLetter {
    // Compared with the first character of the model text in dealGetVersionInfoResp. The match is
    // case-sensitive, so 'm' does not find the entry for 'M'.
    char letter;
    int series;
};
// Series 5 matters beyond this table: startPTZ starts no repeat timer for it. A letter that is not
// listed leaves the series as it was.
constexpr SeriesLetter kSeriesLetters[5] = {{'A', 1}, {'E', 2}, {'C', 3}, {'M', 4}, {'X', 5}};

// PTZ command bytes.
enum : uint8_t {
    // The four plain moves have no entry here because startPTZ sends their type, 1 to 4, as the
    // command byte itself.
    PTZ_STOP = 0,
    PTZ_SCAN_HORIZONTAL = 48,
    PTZ_SCAN_VERTICAL = 49,
    PTZ_PRESET_SET = 64,
    PTZ_PRESET_CALL = 65,
};

// Set masks of message 290.
enum : int32_t {
    // Each value is a single bit of set_mask and names the one field a request is meant to change.
    // The other fields of that request go out as zero.
    CAMERA_SET_MASK_RESOLUTION = 1,
    CAMERA_SET_MASK_FLIP = 128,
    CAMERA_SET_MASK_IRED = 256,
};

// The payload length of every set action of startAction.
struct SetAction {
    // length is the number of bytes startAction reads from the caller's record. The caller passes
    // no size of its own, so its record must be at least this long.
    int action;
    int msgId;
    int length;
};
// An action listed here needs a non-null arg. ACTION_SET_WIFI, for example, makes sendCmd take 812
// bytes from it, so a length raised here must be matched by the records of the callers.
constexpr SetAction kSetActions[] = {
    {ACTION_SET_CAMERA_PARAM, VXP2P_MSG_SET_CAMERA_PARAM, 8},
    {ACTION_SET_WIFI, VXP2P_MSG_SET_CURRENT_WIFI, 812},
    {ACTION_SET_USER_INFO, VXP2P_MSG_SET_USER_INFO, 392},
    {ACTION_SET_USER_INFO2, VXP2P_MSG_SET_USER_INFO2, 584},
    {ACTION_SET_DATETIME, VXP2P_MSG_SET_DATETIME, 80},
    {ACTION_SET_FTP, VXP2P_MSG_SET_FTP_INFO, 332},
    {ACTION_SET_EMAIL, VXP2P_MSG_SET_EMAIL_INFO, 656},
    {ACTION_SET_ALARM, VXP2P_MSG_SET_ALARM_INFO, 288},
    {ACTION_SET_SDCARD, VXP2P_MSG_SET_SDCARD_REC_PARAM, 120},
};

// Actions that carry no payload. Snapshot, SD-card format and reboot belong here for that reason,
// although they do more than read a value.
struct GetAction {
    int action;
    int msgId;
};
constexpr GetAction kGetActions[] = {
    {ACTION_GET_SNAPSHOT, VXP2P_MSG_SNAPSHOT},
    {ACTION_GET_CAMERA_PARAM, VXP2P_MSG_GET_CAMERA_PARAM},
    {ACTION_GET_WIFI, VXP2P_MSG_GET_CURRENT_WIFI},
    {ACTION_GET_WIFI_LIST, VXP2P_MSG_GET_WIFI_LIST},
    {ACTION_GET_USER_INFO, VXP2P_MSG_GET_USER_INFO},
    {ACTION_GET_USER_INFO2, VXP2P_MSG_GET_USER_INFO2},
    {ACTION_GET_DATETIME, VXP2P_MSG_GET_DATETIME},
    {ACTION_GET_FTP, VXP2P_MSG_GET_FTP_INFO},
    {ACTION_GET_EMAIL, VXP2P_MSG_GET_EMAIL_INFO},
    {ACTION_GET_ALARM, VXP2P_MSG_GET_ALARM_INFO},
    {ACTION_GET_SDCARD, VXP2P_MSG_GET_SDCARD_REC_PARAM},
    {ACTION_GET_VERSION, VXP2P_MSG_GET_DEVICE_VERSION},
    {ACTION_FORMAT_SDCARD, VXP2P_MSG_FORMAT_SDCARD},
    {ACTION_REBOOT, VXP2P_MSG_REBOOT_DEVICE},
};

// Indexed with type - 1 by getCameraParamRequest, so the order must follow the PARAM_REQ_
// numbering: type 1 sends the camera parameter request, type 2 the current Wi-Fi request.
// Inserting an entry in the middle shifts the meaning of the types after it.
constexpr int kParamRequests[15] = {
    VXP2P_MSG_GET_CAMERA_PARAM, VXP2P_MSG_GET_CURRENT_WIFI, VXP2P_MSG_GET_WIFI_LIST, VXP2P_MSG_GET_USER_INFO,
    VXP2P_MSG_GET_USER_INFO2, VXP2P_MSG_GET_DATETIME, VXP2P_MSG_GET_FTP_INFO, VXP2P_MSG_GET_EMAIL_INFO,
    VXP2P_MSG_GET_ALARM_INFO, VXP2P_MSG_GET_SDCARD_REC_PARAM, VXP2P_MSG_GET_DEVICE_VERSION, VXP2P_MSG_SNAPSHOT,
    VXP2P_MSG_FORMAT_SDCARD, VXP2P_MSG_REBOOT_DEVICE, 0};

// A text field of a device record: at most size bytes, cut at its first zero.
QString fieldText(const char* p, size_t size)
{
    // The size bound is needed because a field filled to its last byte has no closing zero. With
    // size 4, the bytes "ABCD" give four characters, while "AB", a zero and "D" give "AB".
    size_t n = 0;
    while (n < size && p[n])
        ++n;
    return QString::fromUtf8(p, int(n));
}

}  // namespace

// ---- Sending --------------------------------------------------------------------------------

int ZQ_Camera::sendCmd(int msgId, const char* data, int len)
{
    // The two transports address the camera differently: P2P by its device id on each call, NP by
    // an open session. Both results are passed on unchanged, and the callers here treat 0 as
    // success.
    if (isP2P()) {
        // The local byte array keeps the id's characters alive for the length of the call; a
        // pointer into a temporary made on an earlier line would dangle.
        QByteArray id = getDeviceInfo().did.toUtf8();
        // The P2P length is unsigned, so a negative len is raised to 0 first. Otherwise -1 would
        // turn into 4294967295 bytes.
        return VXP2P_SendMsg(id.data(), msgId, const_cast<char*>(data), unsigned(len < 0 ? 0 : len));
    }
    // Without a session there is nothing to send on. The -2 is nonzero, so callers that test for 0
    // see it as a failed send.
    if (!m_hNPSession)
        return -2;
    return NP_SendMsg(m_hNPSession, msgId, const_cast<char*>(data), len);
}

int ZQ_Camera::sendChannelMsg(int msgId)
{
    // Shared by the stop and talk requests, whose only content is the channel. The memset keeps
    // stray stack bytes out of the remaining fields.
    tag_MSG_STREAM_CHANNEL_REQ req;
    memset(&req, 0, sizeof req);
    req.channel = uint8_t(getDeviceInfo().reserve1);
    return sendCmd(msgId, reinterpret_cast<const char*>(&req), sizeof req);
}

int ZQ_Camera::startAction(int id, void* arg)
{
    // The payload-free actions are searched first, then the set actions, then the switch. Return
    // values differ by group: here 1 means sent and 0 means failed, while a set action hands back
    // sendCmd's own result, where 0 is success.
    for (const GetAction& g : kGetActions)
        if (g.action == id)
            return sendCmd(g.msgId, nullptr, 0) == 0 ? 1 : 0;
    for (const SetAction& s : kSetActions)
        if (s.action == id) {
            // A set without its record would send whatever lies behind a null pointer.
            if (!arg)
                return -5;
            return sendCmd(s.msgId, static_cast<const char*>(arg), s.length);
        }
    // The connection, stream and recording actions do not use arg, and their results come straight
    // from the method called.
    switch (id) {
    case ACTION_CONNECT:
        return connectToDevice();
    case ACTION_DISCONNECT:
        return disconnectToDevice();
    case ACTION_START_VIDEO:
        return startVideo();
    case ACTION_STOP_VIDEO:
        return stopVideo();
    case ACTION_START_AUDIO:
        return startAudio();
    case ACTION_STOP_AUDIO:
        return stopAudio();
    case ACTION_OPEN_TALK_STREAM:
        return openTalkStream();
    case ACTION_CLOSE_TALK_STREAM:
        return closeTalkStream();
    case ACTION_START_TALK:
        return startTalk();
    case ACTION_STOP_TALK:
        return stopTalk();
    case ACTION_START_SD_VIDEO:
        return startSDVideo();
    case ACTION_STOP_SD_VIDEO:
        return stopSDVideo();
    case ACTION_START_SD_AUDIO:
        return startSDAudio();
    case ACTION_STOP_SD_AUDIO:
        return stopSDAudio();
    case ACTION_SET_SNAP_PATH:
        // arg must be a zero-terminated Latin-1 string. A null arg is allowed here, unlike for the
        // set actions, and clears the path.
        m_sSnapPath = arg ? QString::fromLatin1(static_cast<const char*>(arg)) : QString();
        return 0;
    case ACTION_START_RECORD:
        return startRecord(3);
    case ACTION_STOP_RECORD:
        return stopRecord();
    case ACTION_TEST_EMAIL:
        return sendCmd(VXP2P_MSG_GET_EMAIL_TEST_RESULT, nullptr, 0);
    default:
        return 0;  // 21, 41 to 49 and unknown ids: nothing
    }
}

int ZQ_Camera::getCameraParamRequest(int type)
{
    // This type is served by getTheAVCodeParams instead of the table, so it is picked out before
    // the range check.
    if (type == PARAM_REQ_AV_PARAM)
        return getTheAVCodeParams();
    // The range check guards the table index below. A type outside it returns 0, the same value as
    // a failed send.
    if (type < PARAM_REQ_CAMERA || type > PARAM_REQ_REBOOT)
        return 0;
    return sendCmd(kParamRequests[type - 1], nullptr, 0) == 0 ? 1 : 0;
}

// This and the requests below return 1 when sendCmd reports 0, otherwise 0. A 1 says only that the
// request went out; the camera's answer arrives later through dealMsgCallback, which stores it for
// the matching getter.
int ZQ_Camera::getCameraOneJpegPicture() { return sendCmd(VXP2P_MSG_SNAPSHOT, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraParam() { return sendCmd(VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraWiFiInfo() { return sendCmd(VXP2P_MSG_GET_CURRENT_WIFI, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraWiFiList() { return sendCmd(VXP2P_MSG_GET_WIFI_LIST, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraUserInfo() { return sendCmd(VXP2P_MSG_GET_USER_INFO, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraUserInfo2() { return sendCmd(VXP2P_MSG_GET_USER_INFO2, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraTimeInfo() { return sendCmd(VXP2P_MSG_GET_DATETIME, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraFtpInfo() { return sendCmd(VXP2P_MSG_GET_FTP_INFO, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraEmailInfo() { return sendCmd(VXP2P_MSG_GET_EMAIL_INFO, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraAlarmInfo() { return sendCmd(VXP2P_MSG_GET_ALARM_INFO, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraSDCardInfo() { return sendCmd(VXP2P_MSG_GET_SDCARD_REC_PARAM, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::getCameraDeviceVersionInfo() { return sendCmd(VXP2P_MSG_GET_DEVICE_VERSION, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::formatSDCard() { return sendCmd(VXP2P_MSG_FORMAT_SDCARD, nullptr, 0) == 0 ? 1 : 0; }
int ZQ_Camera::rebootCamera() { return sendCmd(VXP2P_MSG_REBOOT_DEVICE, nullptr, 0) == 0 ? 1 : 0; }

int ZQ_Camera::slot_openVideoStream()
{
    // The stream slots have three results: -1 without a connection, 0 when the send failed, 1 when
    // the request was sent.
    if (!isConnectOK())
        return -1;
    tag_MSG_START_VIDEO_REQ req;
    memset(&req, 0, sizeof req);
    // One copy of the device info serves both resolution and channel, so the two values come from
    // the same read. setResolution updates video_reso there, which is how a new resolution reaches
    // the next start request.
    const ZQ_DeviceInfo info = getDeviceInfo();
    req.video_kind = getAVParam().video_kind;
    req.reso = uint32_t(info.video_reso);
    req.channel = uint8_t(info.reserve1);
    return sendCmd(VXP2P_MSG_START_VIDEO, reinterpret_cast<const char*>(&req), sizeof req) == 0 ? 1 : 0;
}

int ZQ_Camera::slot_openAudioStream()
{
    if (!isConnectOK())
        return -1;
    tag_MSG_START_AUDIO_REQ req;
    memset(&req, 0, sizeof req);
    // The codec comes from the stream parameters, which dealMsgCallback asks to have read again
    // after each camera parameter reply.
    req.audio_codec = getAVParam().audio_codec;
    req.channel = uint8_t(getDeviceInfo().reserve1);
    return sendCmd(VXP2P_MSG_START_AUDIO, reinterpret_cast<const char*>(&req), sizeof req) == 0 ? 1 : 0;
}

int ZQ_Camera::slot_closeVideoStream()
{
    // Closing needs only the channel, so sendChannelMsg builds the request; its 0 for success is
    // turned into the 1 used by the slots.
    return isConnectOK() ? (sendChannelMsg(VXP2P_MSG_STOP_VIDEO) == 0 ? 1 : 0) : -1;
}

int ZQ_Camera::slot_closeAudioStream()
{
    return isConnectOK() ? (sendChannelMsg(VXP2P_MSG_STOP_AUDIO) == 0 ? 1 : 0) : -1;
}

int ZQ_Camera::slot_openTalkStream()
{
    return isConnectOK() ? (sendChannelMsg(VXP2P_MSG_START_TALK) == 0 ? 1 : 0) : -1;
}

int ZQ_Camera::slot_closeTalkStream()
{
    return isConnectOK() ? (sendChannelMsg(VXP2P_MSG_STOP_TALK) == 0 ? 1 : 0) : -1;
}

int ZQ_Camera::slot_reOpenStreamWhenReconnect()
{
    // Live video is the precondition for the rest: if it was not running, nothing is reopened, and
    // 0 is returned.
    if (!getStatus(CAMERA_STATUS_LIVE_VIDEO))
        return 0;
    if (isConnectOK())
        slot_openVideoStream();
    // Talk is considered only when live audio is not set, so at most one of the two is reopened.
    // The connection is asked again before each request because it may drop between them, and a
    // failed request does not change the final 1.
    if (getStatus(CAMERA_STATUS_LIVE_AUDIO)) {
        if (isConnectOK())
            slot_openAudioStream();
    } else if (getStatus(CAMERA_STATUS_TALK)) {
        if (isConnectOK())
            slot_openTalkStream();
    }
    return 1;
}

// ---- PTZ ------------------------------------------------------------------------------------

void ZQ_Camera::setRepeatTimerFactory(ZQ_RepeatTimerFactory factory)
{
    // Takes effect for the next timer startPTZ creates; one already running is kept. An empty
    // factory makes startPTZ use ZQ_QtRepeatTimer.
    m_timerFactory = std::move(factory);
}

void ZQ_Camera::setTimerSource(ZQ_TimerSource* source)
{
    // The source is not owned here, so it must outlive its use by the camera. Passing null goes
    // back to the built-in m_qtTimers.
    m_pTimers = source ? source : &m_qtTimers;
}

bool ZQ_Camera::isPTZRepeating() const
{
    // The timer object itself is the state: it exists exactly while a move is being repeated, and
    // resetting it ends the repetition.
    return m_pPTZTimer != nullptr;
}

int ZQ_Camera::sendPTZ(uint8_t command, uint8_t param)
{
    // Returns sendCmd's raw result, 0 for success. The public PTZ methods translate it to 1 or 0.
    tag_MSG_PTZ_CONTROL_REQ req;
    memset(&req, 0, sizeof req);
    req.command = command;
    req.param = param;
    req.channel = uint8_t(getDeviceInfo().reserve1);
    return sendCmd(VXP2P_MSG_PTZ_CONTROL, reinterpret_cast<const char*>(&req), sizeof req);
}

int ZQ_Camera::startPTZ(int type, bool continuous)
{
    if (!isConnectOK())
        return -1;
    // Stored before sending because slot_keepPTZRunning repeats whatever type stands here.
    // Changing direction while the timer runs therefore needs no new timer: the next tick sends
    // the new type.
    m_nPTZType = type;
    uint8_t command = PTZ_STOP;
    // Types 1 to 4 are moves and go out unchanged, 5 and 6 become the scan bytes 48 and 49, and 7
    // or an unknown type keeps PTZ_STOP. Type 7 also ends a running repetition.
    if (type >= 1 && type <= 4)
        command = uint8_t(type);
    else if (type == 5)
        command = PTZ_SCAN_HORIZONTAL;
    else if (type == 6)
        command = PTZ_SCAN_VERTICAL;
    else if (type == 7)
        m_pPTZTimer.reset();
    // Only the four moves can start a repetition. A scan is sent once per call even when
    // continuous is true, unless a timer from an earlier move is still running.
    const bool held = continuous && type >= 1 && type <= 4;
    // A newer command replaces an older one still waiting for the version answer, so the wait is
    // dropped here and set again below only if this command needs it.
    m_bPTZRepeatDeferred = false;
    // A failed send returns before a timer is created, so a move that never went out does not
    // begin to repeat.
    if (sendPTZ(command, continuous ? 1 : 0) != 0)
        return 0;
    // The timer's own ticks come through here too, and the null check keeps them from creating
    // another timer. For example, type 2 held on a series 1 camera sends command 2 with param 1,
    // starts the timer, and then sends the same again every kPTZRepeatMs.
    if (held && !m_pPTZTimer) {
        if (cameraSeriesType() != 5) {
            m_pPTZTimer = m_timerFactory ? m_timerFactory() : std::unique_ptr<ZQ_RepeatTimer>(new ZQ_QtRepeatTimer);
            m_pPTZTimer->start(kPTZRepeatMs, [this] { slot_keepPTZRunning(); });
        } else if (!m_bVersionAnswered.load()) {
            // Series 5 only because the version answer has not come yet: decided when it does.
            m_bPTZRepeatDeferred = true;
        }
    }
    return 1;
}

void ZQ_Camera::startDeferredPTZRepeat()
{
    if (!m_bPTZRepeatDeferred)
        return;
    m_bPTZRepeatDeferred = false;
    // Time has passed since the move was asked for, so every condition is tested afresh: the
    // connection, a type that is still a move, no timer yet, and a series other than 5.
    if (!isConnectOK() || m_nPTZType < 1 || m_nPTZType > 4 || m_pPTZTimer || cameraSeriesType() == 5)
        return;
    // Sends the move once more and, as the series is no longer 5, creates the timer on the way.
    startPTZ(m_nPTZType, true);
}

void ZQ_Camera::slot_keepPTZRunning()
{
    // Going through startPTZ repeats the connection check on each tick, so nothing is sent while
    // the camera is disconnected.
    startPTZ(m_nPTZType, true);
}

int ZQ_Camera::stopPTZ()
{
    if (!isConnectOK())
        return -1;
    // Type 7 is not a move. A tick or deferred start that still ran after this would send a stop
    // at most and could not resume the old movement.
    m_nPTZType = 7;
    m_pPTZTimer.reset();
    m_bPTZRepeatDeferred = false;
    return sendPTZ(PTZ_STOP, 1) == 0 ? 1 : 0;
}

int ZQ_Camera::setPresetBit(int n)
{
    if (!isConnectOK())
        return -1;
    // The preset number travels in the one-byte param field, so only its low 8 bits are sent; 256
    // would arrive as 0.
    return sendPTZ(PTZ_PRESET_SET, uint8_t(n)) == 0 ? 1 : 0;
}

int ZQ_Camera::callPresetBit(int n)
{
    if (!isConnectOK())
        return -1;
    return sendPTZ(PTZ_PRESET_CALL, uint8_t(n)) == 0 ? 1 : 0;
}

// ---- Image settings -------------------------------------------------------------------------

int ZQ_Camera::sendCameraParamSet(const tag_MSG_GET_CAMERA_PARAM_RESP& rec)
{
    // The set request reuses the layout of the get reply. Callers must clear the record, fill one
    // field and name it in set_mask.
    return sendCmd(VXP2P_MSG_SET_CAMERA_PARAM, reinterpret_cast<const char*>(&rec), sizeof rec);
}

int ZQ_Camera::setResolution(int reso)
{
    if (!isConnectOK())
        return -1;
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    memset(&rec, 0, sizeof rec);
    rec.resolution = reso;
    rec.set_mask = CAMERA_SET_MASK_RESOLUTION;
    if (sendCameraParamSet(rec) != 0)
        return 0;
    qDebug() << "ZQ_Camera::setResolution" << did() << reso;
    {
        // The block ends the lock before the database update, so m_infoMutex is not held during
        // that work. The new value is recorded only after a successful send; a failed one leaves
        // the device info as it was.
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_deviceInfo.video_reso = reso;
    }
    updateDeviceInfoToDB();
    return 1;
}

int ZQ_Camera::setFlip(int flip)
{
    if (!isConnectOK())
        return -1;
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    memset(&rec, 0, sizeof rec);
    rec.flip = flip;
    rec.set_mask = CAMERA_SET_MASK_FLIP;
    if (sendCameraParamSet(rec) != 0)
        return 0;
    // The copy is adjusted as soon as the request is sent, so getCameraParamResp shows the new
    // value without another get request. The filled mark is left alone: a copy that never received
    // a full reply still counts as unfilled.
    std::lock_guard<std::mutex> lock(m_replyMutex);
    m_stCameraParam.flip = flip;
    return 1;
}

int ZQ_Camera::setIRed(int mode)
{
    if (!isConnectOK())
        return -1;
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    memset(&rec, 0, sizeof rec);
    // The field is one byte wide, and the stored copy below is narrowed in the same way so that
    // both hold the same value.
    rec.irled = uint8_t(mode);
    rec.set_mask = CAMERA_SET_MASK_IRED;
    if (sendCameraParamSet(rec) != 0)
        return 0;
    std::lock_guard<std::mutex> lock(m_replyMutex);
    m_stCameraParam.irled = uint8_t(mode);
    return 1;
}

// ---- SD card --------------------------------------------------------------------------------

int ZQ_Camera::startSDRecordPlay(const QString& path, int startPos)
{
    if (!isConnectOK())
        return -1;
    // Remembered so that stopSDRecord can name the file without being given a path.
    m_sSDFileName = path;
    tag_MSG_START_PLAY_REC_FILE_REQ req;
    memset(&req, 0, sizeof req);
    // The request is filled by byte offset in little-endian order, whatever the host's own order:
    // a zero at 0, the start position at 4 and the path from 8.
    uint8_t* p = reinterpret_cast<uint8_t*>(&req);
    lv::writeLE32(p + 0, 0);
    lv::writeLE32(p + 4, uint32_t(startPos));
    const QByteArray bytes = path.toUtf8();
    // The limit counts UTF-8 bytes, not characters. The cleared record supplies the closing zero:
    // a 20-byte path takes offsets 8 to 27 and zeros follow.
    memcpy(p + 8, bytes.constData(), size_t(std::min(bytes.size(), 127)));
    // Must be set before the send. The reply is handled on the library's thread and could arrive
    // before sendCmd returns; with the flag still false, the video start would be skipped.
    m_bSDStartPending = true;
    return sendCmd(VXP2P_MSG_START_PLAY_REC_FILE, reinterpret_cast<const char*>(&req), sizeof req) == 0 ? 1 : 0;
}

int ZQ_Camera::stopSDRecordPlay(const QString& path)
{
    // Both steps come before the stop request and happen even if it fails. Clearing the flag
    // cancels a start whose reply is still to come; raising the generation cancels one already
    // queued on the camera's thread. If the reply saw generation 4, this makes it 5 and the queued
    // start drops out.
    m_bSDStartPending = false;
    ++m_nSDStopGeneration;
    tag_MSG_STOP_PLAY_REC_FILE_REQ req;
    memset(&req, 0, sizeof req);
    const QByteArray bytes = path.toUtf8();
    // The path sits at offset 16 in the stop request, not at 8 as in the start request, and is
    // limited to 119 bytes.
    memcpy(reinterpret_cast<uint8_t*>(&req) + 16, bytes.constData(), size_t(std::min(bytes.size(), 119)));
    return sendCmd(VXP2P_MSG_STOP_PLAY_REC_FILE, reinterpret_cast<const char*>(&req), sizeof req) == 0 ? 1 : 0;
}

int ZQ_Camera::stopSDRecord()
{
    // Needs the name kept by startSDRecordPlay. The three steps do not depend on each other's
    // results, so a failed stop request still lets video and audio be stopped.
    stopSDRecordPlay(m_sSDFileName);
    stopSDVideo();
    stopSDAudio();
    return 1;
}

int ZQ_Camera::getSDRecordDaysInMonth(int yyyymm, int type)
{
    tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ req;
    memset(&req, 0, sizeof req);
    uint8_t* p = reinterpret_cast<uint8_t*>(&req);
    // The month is one decimal number, year * 100 + month: March 2024 is 202403. Each answer
    // becomes one entry in m_listRecordDays.
    lv::writeLE32(p + 0, uint32_t(yyyymm));
    lv::writeLE32(p + 4, uint32_t(type));
    return sendCmd(VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH, reinterpret_cast<const char*>(&req), sizeof req) == 0 ? 1 : 0;
}

int ZQ_Camera::getSDCardRecordDaysInNearOneYear(int type)
{
    // Uses the local date of this computer, not the camera's clock. The overload does the work and
    // accepts a given year and month.
    const QDate today = QDate::currentDate();
    return getSDCardRecordDaysInNearOneYear(type, today.year(), today.month());
}

int ZQ_Camera::getSDCardRecordDaysInNearOneYear(int type, int year, int month)
{
    // December already covers a full year, so its twelve months are requested in rising order and
    // the year before is left out.
    if (month == 12) {
        for (int m = 1; m <= 12; ++m)
            getSDRecordDaysInMonth(year * 100 + m, type);
        return 0;
    }
    // The whole previous year is requested, then the current one back from the given month. For
    // March 2024 that is 202312 down to 202301, then 202403 to 202401, 15 requests in all. Send
    // failures are not reported; the result is 0 either way.
    for (int m = 12; m >= 1; --m)
        getSDRecordDaysInMonth((year - 1) * 100 + m, type);
    for (int m = month; m >= 1; --m)
        getSDRecordDaysInMonth(year * 100 + m, type);
    return 0;
}

int ZQ_Camera::getSDRecords(int ymd, int type, int first, int last)
{
    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ req;
    memset(&req, 0, sizeof req);
    uint8_t* p = reinterpret_cast<uint8_t*>(&req);
    // Four little-endian 32-bit values in the first 16 bytes: day, type, and the first and last of
    // the wanted range.
    lv::writeLE32(p + 0, uint32_t(ymd));
    lv::writeLE32(p + 4, uint32_t(type));
    lv::writeLE32(p + 8, uint32_t(first));
    lv::writeLE32(p + 12, uint32_t(last));
    return sendCmd(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY, reinterpret_cast<const char*>(&req), sizeof req) == 0 ? 1 : 0;
}

// ---- Reply copies ---------------------------------------------------------------------------

template <typename T>
void ZQ_Camera::storeReply(int replyMsgId, T& copy, const char* data, unsigned len)
{
    // One lock spans clearing, copying and the filled mark, so a getter on another thread cannot
    // see half of a record or a mark that belongs to an earlier reply. A longer reply is cut to
    // the record's size and still counts as filled; an empty one leaves zeros.
    std::lock_guard<std::mutex> lock(m_replyMutex);
    memset(&copy, 0, sizeof copy);
    if (data)
        memcpy(&copy, data, std::min<size_t>(len, sizeof copy));
    // A shorter reply leaves zeros where the camera's values belong: not a record to send back.
    if (data && len >= sizeof copy)
        m_filledReplies.insert(replyMsgId);
    else
        m_filledReplies.erase(replyMsgId);
}

bool ZQ_Camera::isReplyFilled(int replyMsgId) const
{
    // The answer may be outdated by the time a getter is called next. Where the two must agree,
    // use the getter's filled argument, which is read under the same lock as the record.
    std::lock_guard<std::mutex> lock(m_replyMutex);
    return m_filledReplies.count(replyMsgId) > 0;
}

// Returns the record by value, so the caller's copy is unaffected by later replies. The read
// counter uses relaxed order because it is only a count and guards no other data.
#define LV_REPLY_GETTER(Type, name, member, replyId)                  \
    Type ZQ_Camera::name(bool* filled) const                          \
    {                                                                 \
        m_nStateReads.fetch_add(1, std::memory_order_relaxed);                                              \
        std::lock_guard<std::mutex> lock(m_replyMutex);               \
        if (filled != nullptr)                                        \
            *filled = m_filledReplies.count(replyId) > 0;             \
        return member;                                                \
    }
// The reply id must be the one dealMsgCallback passes to storeReply for the same member; with
// another id, filled would describe a different record.
LV_REPLY_GETTER(tag_MSG_GET_CAMERA_PARAM_RESP, getCameraParamResp, m_stCameraParam, VXP2P_MSG_GET_CAMERA_PARAM_RESP)
LV_REPLY_GETTER(tag_MSG_GET_CUSTOM_PARAM_RESP, getCustomParamResp, m_stCustomParam, VXP2P_MSG_GET_CUSTOM_PARAM_RESP)
LV_REPLY_GETTER(tag_MSG_GET_CURRENT_WIFI_RESP, getWifiInfoResp, m_stWifiInfo, VXP2P_MSG_GET_CURRENT_WIFI_RESP)
LV_REPLY_GETTER(tag_MSG_GET_USER_INFO_RESP, getUserInfoResp, m_stUserInfo, VXP2P_MSG_GET_USER_INFO_RESP)
LV_REPLY_GETTER(tag_MSG_GET_USER_INFO2_RESP, getUserInfo2Resp, m_stUserInfo2, VXP2P_MSG_GET_USER_INFO2_RESP)
LV_REPLY_GETTER(tag_MSG_GET_DATETIME_RESP, getDatetimeResp, m_stDatetime, VXP2P_MSG_GET_DATETIME_RESP)
LV_REPLY_GETTER(tag_MSG_GET_FTP_INFO_RESP, getFtpInfoResp, m_stFtpInfo, VXP2P_MSG_GET_FTP_INFO_RESP)
LV_REPLY_GETTER(tag_MSG_GET_EMAIL_INFO_RESP, getEmailInfoResp, m_stEmailInfo, VXP2P_MSG_GET_EMAIL_INFO_RESP)
LV_REPLY_GETTER(tag_MSG_GET_ALARM_INFO_RESP, getAlarmInfoResp, m_stAlarmInfo, VXP2P_MSG_GET_ALARM_INFO_RESP)
LV_REPLY_GETTER(tag_MSG_GET_SDCARD_REC_PARAM_RESP, getSDCardInfoResp, m_stSDCardInfo,
                VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP)
#undef LV_REPLY_GETTER
#define LV_REPLY_GETTER(Type, name, member)                           \
    Type ZQ_Camera::name() const                                      \
    {                                                                 \
        std::lock_guard<std::mutex> lock(m_replyMutex);               \
        return member;                                                \
    }
LV_REPLY_GETTER(tag_MSG_GET_DEVICE_VERSION_RESP, getVersionInfoResp, m_stVersionInfo)
LV_REPLY_GETTER(tag_MSG_START_PLAY_REC_FILE_RESP, getStartPlayResp, m_stStartPlayResp)
LV_REPLY_GETTER(tag_MSG_STOP_PLAY_REC_FILE_RESP, getStopPlayResp, m_stStopPlayResp)
#undef LV_REPLY_GETTER

QList<QMap<QString, QString>> ZQ_Camera::getRecordDays() const
{
    // The list is copied under the lock, so the caller can walk it while new month replies are
    // being appended.
    std::lock_guard<std::mutex> lock(m_replyMutex);
    return m_listRecordDays;
}

void ZQ_Camera::setDatetimeResp(const tag_MSG_GET_DATETIME_RESP& rec)
{
    // Replaces the kept copy only. It sends nothing to the camera and does not mark the reply as
    // filled; setSDCardInfoResp works the same way.
    std::lock_guard<std::mutex> lock(m_replyMutex);
    m_stDatetime = rec;
}

void ZQ_Camera::setSDCardInfoResp(const tag_MSG_GET_SDCARD_REC_PARAM_RESP& rec)
{
    std::lock_guard<std::mutex> lock(m_replyMutex);
    m_stSDCardInfo = rec;
}

QImage ZQ_Camera::getDeviceImage() const
{
    // QImage shares its pixels by reference count, so this copy is cheap and stays valid when the
    // next snapshot replaces the member.
    std::lock_guard<std::mutex> lock(m_imageMutex);
    return m_imageDevice;
}

QImage ZQ_Camera::getLastJpegImage() const
{
    std::lock_guard<std::mutex> lock(m_imageMutex);
    return m_imageLastJpeg;
}

QString ZQ_Camera::getSDFileName() const
{
    return m_sSDFileName;
}

QString ZQ_Camera::getSnapPath() const
{
    return m_sSnapPath;
}

// ---- Message callback -----------------------------------------------------------------------

int ZQ_Camera::dealMsgCallback(unsigned msgId, char* data, unsigned len)
{
    // With len forced to 0, the length tests below also cover a null pointer, and no case reads
    // through it.
    if (!data)
        len = 0;
    // The records are stored and their locks released before the signal after the switch, so a
    // receiver can call the getters and finds this reply already in place.
    switch (msgId) {
    case VXP2P_MSG_CONNECT_STATUS:
        dealDeviceChangeChange(data, len);
        break;
    case VXP2P_MSG_START_TALK_RESP: {
        // Values 0 to 2 are kept; an empty reply or any larger byte becomes 3. The cast to uint8_t
        // matters where char is signed: the byte 200 would otherwise be negative and pass the
        // test.
        const int v = len >= 1 ? uint8_t(data[0]) : 3;
        m_nTalkStatus = v <= 2 ? v : 3;
        break;
    }
    case VXP2P_MSG_GET_CAMERA_PARAM_RESP:
        storeReply(VXP2P_MSG_GET_CAMERA_PARAM_RESP, m_stCameraParam, data, len);
        m_bCameraParamAnswered = true;
        // The stream parameters are read again: the query queued at the connected status may
        // have run before the library took in the device's capability answer (its type and
        // channel count), which comes right after the login answer but surely before this reply
        // to a request sent after it.
        emit sig_getCameraAVParam();
        break;
    case VXP2P_MSG_SNAPSHOT_RESP:
        dealGetOneJPEGImageMsg(data, len);
        break;
    case VXP2P_MSG_GET_CURRENT_WIFI_RESP:
        storeReply(VXP2P_MSG_GET_CURRENT_WIFI_RESP, m_stWifiInfo, data, len);
        break;
    case VXP2P_MSG_GET_USER_INFO_RESP:
        storeReply(VXP2P_MSG_GET_USER_INFO_RESP, m_stUserInfo, data, len);
        break;
    case VXP2P_MSG_GET_USER_INFO2_RESP:
        storeReply(VXP2P_MSG_GET_USER_INFO2_RESP, m_stUserInfo2, data, len);
        // storeReply accepts short replies, so each value has its own length test. A 5-byte reply
        // updates the role but leaves the user id from the previous reply.
        if (len >= 2)
            m_nLoginUserRole = uint8_t(data[1]);
        if (len >= 8)
            m_nLoggedInUserId = int32_t(lv::readLE32(reinterpret_cast<const uint8_t*>(data) + 4));
        break;
    case VXP2P_MSG_GET_DATETIME_RESP:
        storeReply(VXP2P_MSG_GET_DATETIME_RESP, m_stDatetime, data, len);
        break;
    case VXP2P_MSG_GET_FTP_INFO_RESP:
        storeReply(VXP2P_MSG_GET_FTP_INFO_RESP, m_stFtpInfo, data, len);
        break;
    case VXP2P_MSG_GET_EMAIL_INFO_RESP:
        storeReply(VXP2P_MSG_GET_EMAIL_INFO_RESP, m_stEmailInfo, data, len);
        break;
    case VXP2P_MSG_GET_ALARM_INFO_RESP:
        storeReply(VXP2P_MSG_GET_ALARM_INFO_RESP, m_stAlarmInfo, data, len);
        break;
    case VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP:
        storeReply(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, m_stSDCardInfo, data, len);
        break;
    case VXP2P_MSG_GET_CUSTOM_PARAM_RESP:
        storeReply(VXP2P_MSG_GET_CUSTOM_PARAM_RESP, m_stCustomParam, data, len);
        break;
    case VXP2P_MSG_GET_DEVICE_VERSION_RESP:
        dealGetVersionInfoResp(data, len);
        break;
    case VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP:
        dealGetRemoteRecordDayByMonthResp(data, len);
        break;
    case VXP2P_MSG_START_PLAY_REC_FILE_RESP:
        storeReply(VXP2P_MSG_START_PLAY_REC_FILE_RESP, m_stStartPlayResp, data, len);
        // A first byte of 0 starts the video, but only while a start is pending. The exchange
        // reads and clears the flag in one step, so a repeated reply does not start it twice.
        if (len >= 1 && data[0] == 0 && m_bSDStartPending.exchange(false)) {
            // Read now and compared when the queued call runs, so that a stopSDRecordPlay in
            // between is noticed.
            const uint32_t generation = m_nSDStopGeneration.load();
            runOnCameraThread([this, generation] {
                if (generation == m_nSDStopGeneration.load())
                    slot_startSDVideoThread();
            });
        }
        break;
    case VXP2P_MSG_STOP_PLAY_REC_FILE_RESP:
        storeReply(VXP2P_MSG_STOP_PLAY_REC_FILE_RESP, m_stStopPlayResp, data, len);
        break;
    default:
        break;
    }
    // Raised on this library thread: every receiver connects it blocking-queued, so the record
    // stays valid while they read it.
    emit sig_recevieMsgCallBack(signalIdentity(), int(msgId), data, int(len), this);
    return 1;
}

int ZQ_Camera::dealMsgCallback_NP(unsigned msgId, char* data, unsigned len)
{
    if (!data)
        len = 0;
    // Raised before dealMsgCallback stores the record: a receiver of this signal gets the new
    // bytes in data, while the getters still return the previous reply. The common signal follows
    // from the call below.
    emit sig_recevieMsgCallBack_NP(signalIdentity(), int(msgId), data, int(len), this);
    return dealMsgCallback(msgId, data, len);
}

int ZQ_Camera::dealGetVersionInfoResp(const char* data, unsigned len)
{
    tag_MSG_GET_DEVICE_VERSION_RESP rec;
    memset(&rec, 0, sizeof rec);
    // The kept record holds at most VERSION_RECORD_KEPT_BYTES. The model is therefore read further
    // down from data itself, bounded by the reply's real length.
    if (data)
        memcpy(&rec, data, std::min<size_t>(len, VERSION_RECORD_KEPT_BYTES));
    {
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_stVersionInfo = rec;
    }
    // Strictly greater, so that at least one byte of the product line is present before it is
    // read.
    if (data && len > offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, product_line)) {
        const QString model = fieldText(data + offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, product_line),
                                        len - offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, product_line));
        if (!model.isEmpty()) {
            const QChar first = model.at(0);
            // A model beginning with 'C' gives series 3. An unlisted letter changes nothing, and
            // the value copied into reserve2 is then the series known before.
            for (const SeriesLetter& s : kSeriesLetters)
                if (first == QLatin1Char(s.letter))
                    m_nSeriesType = s.series;
            std::lock_guard<std::mutex> lock(m_infoMutex);
            m_deviceInfo.reserve2 = m_nSeriesType.load();
        }
    }
    // The series is now as known as it gets: a move held meanwhile learns whether it repeats.
    m_bVersionAnswered = true;
    // Queued after the series and the answered flag are set, so the deferred start works with
    // their new values. It runs on the camera's thread because it may create a Qt timer, which
    // belongs to the thread that creates it.
    runOnCameraThread([this] { startDeferredPTZRepeat(); });
    return 1;
}

int ZQ_Camera::dealGetRemoteRecordDayByMonthResp(const char* data, unsigned len)
{
    tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP rec;
    memset(&rec, 0, sizeof rec);
    if (data)
        memcpy(&rec, data, std::min<size_t>(len, sizeof rec));
    // The layout is date at 0, type at 4 and the days text from 8. A short reply leaves zeros in
    // the rest, so one of 8 bytes or fewer gives an empty days text.
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&rec);
    QMap<QString, QString> day;
    day.insert(QStringLiteral("days"), fieldText(reinterpret_cast<const char*>(p + 8), sizeof rec - 8));
    day.insert(QStringLiteral("type"), QString::number(int32_t(lv::readLE32(p + 4))));
    day.insert(QStringLiteral("date"), QString::number(int32_t(lv::readLE32(p + 0))));
    std::lock_guard<std::mutex> lock(m_replyMutex);
    // Entries are appended in order of arrival, not sorted or merged: asking twice for the same
    // month gives two entries.
    m_listRecordDays.append(day);
    return 1;
}

int ZQ_Camera::dealGetOneJPEGImageMsg(const char* data, unsigned len)
{
    // The picture is decoded, stored and announced on the camera's thread from an owned copy.
    const QByteArray jpeg(data ? data : "", data ? int(len) : 0);
    runOnCameraThread([this, jpeg] {
        const QString id = did();
        // The raw bytes are announced before decoding, so receivers of this form of the signal
        // also get pictures that are rejected below. The other form, with the image, follows only
        // after a successful decode.
        emit sig_getOneImage(id, jpeg.constData(), jpeg.size(), this);
        // The device's bytes are untrusted: a header that announces more pixels than any camera
        // gives is not decoded (a few bytes could otherwise make us allocate gigabytes), and a
        // picture cut short (which the decoder would fill with grey) is not kept as the device's.
        QImage image = ZQ_PictureLoader::loadWholeJpeg(jpeg, ZQ_PictureLoader::kDefaultMaxPixels);
        // A rejected picture leaves the previous device image and thumbnail in place.
        if (image.isNull())
            return;
        {
            // The lock covers only the replacement. Saving uses the local image, so getDeviceImage
            // does not have to wait for the disk.
            std::lock_guard<std::mutex> lock(m_imageMutex);
            m_imageDevice = image;
        }
        // Without a device id no thumbnail is written, but the image is still announced. Saving
        // comes first, so the save has been attempted by the time receivers hear of the picture.
        if (!id.isEmpty())
            image.save(thumbnailPath());
        // m_imageDevice is written on this thread only: a receiver here reads it safely.
        emit sig_getOneImage(id, &m_imageDevice, this);
    });
    return 1;
}
