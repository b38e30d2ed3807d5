// The command thread of a device reached by address: takes the queued messages one after
// another, sends their CGI requests and delivers their answers.
#include <cstring>

#include "base/WireBytes.h"
#include "devicesdk/np/NP_RTSP.h"

namespace {

// What a handled message needs before any request is sent.
struct CommandRow {
    int id;
    // Compared as a lower bound, so a longer payload is accepted and its extra bytes are ignored.
    unsigned minPayload;  // the record the message carries; shorter payloads are dropped
    // Set for the queries, whose only effect is the answer they deliver.
    bool needsCallback;   // requests only while a message callback is registered
};
const CommandRow kCommands[] = {
    {VXP2P_MSG_START_TALK, 0, false},
    {VXP2P_MSG_STOP_TALK, 0, false},
    {VXP2P_MSG_GET_CAMERA_PARAM, 0, true},
    {VXP2P_MSG_SET_CAMERA_PARAM, sizeof(tag_MSG_GET_CAMERA_PARAM_RESP), false},
    {VXP2P_MSG_PTZ_CONTROL, sizeof(tag_MSG_PTZ_CONTROL_REQ), false},
    {VXP2P_MSG_SNAPSHOT, 0, false},
    {VXP2P_MSG_FORMAT_SDCARD, 0, false},
    {VXP2P_MSG_REBOOT_DEVICE, 0, false},
    {VXP2P_MSG_GET_DEVICE_VERSION, 0, true},
    {VXP2P_MSG_RESTORE_FACTORY, 0, false},
};

const CommandRow* findCommand(int id)
{
    for (const CommandRow& r : kCommands)
        if (r.id == id)
            return &r;
    return nullptr;
}

}  // namespace

// Each queue entry is an 8-byte header, message id and payload length as little-endian 32-bit
// values, followed by the payload. The running flag is tested between messages, so a message
// already taken is handled to its end before the loop stops.
void NP_RTSP::DoCmd()
{
    while (m_bRunningCmd.load()) {
        reapConnectTest();
        flushOutbox();
        uint8_t head[8];
        if (m_cmdQueue.Read(head, sizeof head) != int(sizeof head)) {
            waitWake(100);
            continue;
        }
        const int id = int(lv::readLE32(head));
        // Zero or a negative length leaves the payload empty; handleMessage() then drops the
        // message if its table row asks for a record.
        const int32_t length = int32_t(lv::readLE32(head + 4));
        std::vector<char> payload;
        if (length > 0) {
            // Tested before the resize so that a bad length cannot drive the allocation. With such
            // a length the start of the next entry is unknown too, and reading on would take
            // payload bytes for a header.
            if (length > kCommandQueueSize) {
                m_cmdQueue.Reset();  // cannot happen with whole writes; never read past the ring
                continue;
            }
            payload.resize(size_t(length));
            if (m_cmdQueue.Read(payload.data(), length) != length)
                continue;  // the entry's payload is missing: drop it
        }
        handleMessage(id, payload);
    }
}

void NP_RTSP::handleMessage(int id, const std::vector<char>& payload)
{
    // The settings handler gets the first look; a message it claims never reaches the table.
    if (handleSettingsMessage(id, payload))
        return;
    const CommandRow* row = findCommand(id);
    // This size test is what allows the fixed-size memcpy calls below.
    if (!row || payload.size() < row->minPayload)
        return;  // not handled here, or its record is missing: dropped without an answer
    if (row->needsCallback && !hasMsgCallback())
        return;
    switch (id) {
    case VXP2P_MSG_START_TALK: cmdTalkOpen(); break;
    case VXP2P_MSG_STOP_TALK: cmdTalkClose(); break;
    case VXP2P_MSG_GET_CAMERA_PARAM: cmdImageQuery(); break;
    case VXP2P_MSG_SET_CAMERA_PARAM: {
        tag_MSG_GET_CAMERA_PARAM_RESP rec;
        memcpy(&rec, payload.data(), sizeof rec);
        // The text comes from the sender and may lack its terminator; the last byte is given up to
        // guarantee one.
        rec.osdname[sizeof rec.osdname - 1] = '\0';
        cmdCameraSettings(rec);
        break;
    }
    case VXP2P_MSG_PTZ_CONTROL: {
        tag_MSG_PTZ_CONTROL_REQ req;
        memcpy(&req, payload.data(), sizeof req);
        cmdPtz(req);
        break;
    }
    case VXP2P_MSG_SNAPSHOT: cmdSnapshot(); break;
    case VXP2P_MSG_FORMAT_SDCARD: cmdMaintenance(np::kPathFormatSd); break;
    case VXP2P_MSG_REBOOT_DEVICE: cmdMaintenance(np::kPathReboot); break;
    case VXP2P_MSG_RESTORE_FACTORY: cmdMaintenance(np::kPathFactoryReset); break;
    case VXP2P_MSG_GET_DEVICE_VERSION: cmdDeviceInfo(); break;
    default: break;
    }
}

// Asks for image and infrared values separately. If either request fails, its values are passed as
// null and the record is still delivered.
void NP_RTSP::cmdImageQuery()
{
    queryCapability(nullptr);
    int index;
    np::AvCapability cap;
    {
        std::lock_guard<std::mutex> g(m_avMutex);
        // The remembered stream may lie outside the capability record, so it falls back to 0,
        // which is also the result when no streams are known.
        if (m_curStream < 0 || m_curStream >= m_cap.streamCount)
            m_curStream = 0;
        index = m_curStream;
        // Copied so that the lock is not held during the HTTP requests below.
        cap = m_cap;
    }
    np::CgiValues image, ir;
    const bool imageOk = pri_setCGI(np::ImageQueryPath(index), &image) == NP_OK;
    const bool irOk = pri_setCGI(np::kPathIrQuery, &ir) == NP_OK;
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    np::FillCameraParam(cap, index, imageOk ? &image : nullptr, irOk ? &ir : nullptr, &rec);
    deliverMsg(VXP2P_MSG_GET_CAMERA_PARAM_RESP, &rec, sizeof rec, false);
}

// Handles the resolution first and the remaining settings after it. Each step delivers its own
// result with the same mask, so one message can produce several answers.
void NP_RTSP::cmdCameraSettings(const tag_MSG_GET_CAMERA_PARAM_RESP& rec)
{
    queryCapability(nullptr);
    const int32_t mask = rec.set_mask;
    np::AvCapability cap = capability();
    if (mask & CAMERA_SET_RESOLUTION) {
        const int target = np::ResolutionStepTarget(cap, rec.resolution);
        int current;
        {
            std::lock_guard<std::mutex> g(m_avMutex);
            current = m_curStream;
        }
        int result = 0;
        if (target >= 0 && target != current) {
            if (m_bStreaming.load()) {
                // The running stream is closed before the new one is opened, and m_curStream
                // changes only if the open succeeds. Going from 0 to 1 with a failed open leaves
                // index 0 stored, the stream closed and a failure reported.
                RTSP_CloseUrl();
                result = RTSP_OpenUrl(streamUrl(target));
                if (result == 0) {
                    std::lock_guard<std::mutex> g(m_avMutex);
                    m_curStream = target;
                }
            } else {
                // Nothing is streaming, so noting the choice is enough.
                std::lock_guard<std::mutex> g(m_avMutex);
                m_curStream = target;
            }
        }
        deliverResult(VXP2P_MSG_SET_CAMERA_PARAM_RESP, result != 0, mask, true);
    }
    int current;
    {
        // Read again because the resolution step may have changed it, and the paths below must
        // address the stream now selected.
        std::lock_guard<std::mutex> g(m_avMutex);
        current = m_curStream;
    }
    for (const std::string& path : np::CameraSettingsPaths(rec, current, cap.streamCount)) {
        // A failed request does not stop the ones after it.
        const bool failed = pri_setCGI(path, nullptr) != NP_OK;
        deliverResult(VXP2P_MSG_SET_CAMERA_PARAM_RESP, failed, mask, true);
    }
}

void NP_RTSP::cmdPtz(const tag_MSG_PTZ_CONTROL_REQ& req)
{
    const std::string path = np::PtzPath(req.command, req.param);
    // An empty path means there is no request for this command; it ends without an answer.
    if (path.empty())
        return;
    const bool failed = pri_setCGI(path, nullptr) != NP_OK;
    deliverResult(VXP2P_MSG_PTZ_CONTROL_RESP, failed);
}

void NP_RTSP::cmdSnapshot()
{
    queryCapability(nullptr);
    const np::AvCapability cap = capability();
    // Uses the first stream's resolution code, whichever stream is currently selected, or 0 if no
    // streams are known.
    const int code = cap.streamCount > 0 ? cap.av.reso[0] : 0;
    const std::string path = np::SnapshotPath(code);
    CHttpSocket::Request req;
    req.path = path.c_str();
    req.captureJpeg = true;
    HttpReply reply;
    // Calls the exchange directly rather than pri_setCGI() because the reply's JPEG bytes are
    // needed afterwards.
    if (m_http.Exchange(req, &reply) != 1)
        return;
    np::CgiValues v;
    reply.ParseCGIValue(&v);
    // An exchange can succeed and still carry an error text from the device; no picture is
    // delivered then.
    if (v.count("Error"))
        return;
    deliverMsg(VXP2P_MSG_SNAPSHOT_RESP, reply.jpeg.data(), unsigned(reply.jpeg.size()), false);
}

// The request's result is dropped, so the sender gets no answer message from here.
void NP_RTSP::cmdMaintenance(const char* path) { pri_setCGI(path, nullptr); }

// Needs all three replies: the first failure ends the query without an answer, unlike
// cmdImageQuery(), which delivers a partly filled record.
void NP_RTSP::cmdDeviceInfo()
{
    np::CgiValues device, net, status;
    if (pri_setCGI(np::kPathDeviceInfo, &device) != NP_OK)
        return;
    if (pri_setCGI(np::kPathNetQuery, &net) != NP_OK)
        return;
    if (pri_setCGI(np::kPathStatusQuery, &status) != NP_OK)
        return;
    tag_MSG_GET_DEVICE_VERSION_RESP rec;
    np::FillDeviceVersion(device, net, status, &rec);
    // Sends only the leading part of the record, so the length is not sizeof rec.
    deliverMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, &rec, unsigned(VERSION_RECORD_KEPT_BYTES), false);
}
