// The settings messages of a device reached by address: alarm, Wi-Fi, users, clock, FTP, mail,
// SD card and the SD-card recording lists. Each handler sends the requests NP_Settings builds and
// delivers one answer; a set the camera refuses ("Error" in its answer) or leaves unanswered is
// answered as failed. Passwords in the records and requests are never written anywhere else.
#include <atomic>
#include <chrono>
#include <cstring>

#include "devicesdk/np/NP_API.h"
#include "devicesdk/np/NP_RTSP.h"
#include "devicesdk/np/NP_Settings.h"

namespace {
// The Wi-Fi test is polled at most this many times. With the default pause of 500 ms that is about
// 9 seconds of waiting (18 x 500 ms), plus the time the requests themselves take.
constexpr int kWifiTestRounds = 18;
constexpr int kDefaultWifiTestRoundMs = 500;
// Atomic because the setter below can change it while a Wi-Fi test is polling. The loop loads it
// anew each round, so a change takes effect from the next pause.
std::atomic<int> gWifiTestRoundMs{kDefaultWifiTestRoundMs};

// Copies the front of the payload into a record. A shorter payload gives false and leaves the
// record untouched; a longer one is accepted and its extra bytes are ignored. The copy avoids
// reading T in place from a char buffer that may not be aligned for it, and it requires T to be a
// plain, trivially copyable struct.
template <typename T> bool readRecord(const std::vector<char>& payload, T* rec)
{
    if (payload.size() < sizeof(T))
        return false;
    memcpy(rec, payload.data(), sizeof(T));
    return true;
}
}  // namespace

// Zero or a negative value restores the default of 500 ms, so the polling loop never runs with an
// empty pause.
void NP_Testing_SetWifiTestRoundMs(int ms) { gWifiTestRoundMs = ms > 0 ? ms : kDefaultWifiTestRoundMs; }

// Returns true once the id belongs to this group, even when nothing was sent or delivered, for
// example on a short payload or a missing callback. True therefore means "handled", not
// "succeeded". Requests run one after another inside the call, so a case takes as long as its
// requests do.
bool NP_RTSP::handleSettingsMessage(int id, const std::vector<char>& payload)
{
    const bool cb = hasMsgCallback();
    switch (id) {
    case VXP2P_MSG_GET_ALARM_INFO: {
        if (!cb)
            return true;
        np::CgiValues main, schedule, th;
        // The main answer is required: without it no record is delivered. The two requests after
        // it are optional, and a failed one reaches FillAlarm as null.
        if (pri_setCGI(np::kPathAlarmQuery, &main) != NP_OK)
            return true;
        const bool scheduleOk = pri_setCGI(np::kPathAlarmSchedule, &schedule) == NP_OK;
        const bool thOk = pri_setCGI(np::kPathAlarmTempHum, &th) == NP_OK;
        tag_MSG_GET_ALARM_INFO_RESP rec;
        np::FillAlarm(main, scheduleOk ? &schedule : nullptr, thOk ? &th : nullptr, &rec);
        deliverMsg(VXP2P_MSG_GET_ALARM_INFO_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_SET_ALARM_INFO: {
        tag_MSG_GET_ALARM_INFO_RESP rec;
        if (!readRecord(payload, &rec))
            return true;
        bool failed = false;
        // The |= operator does not short-circuit, so a failure is remembered while the remaining
        // requests still go out. One failure among the five makes the whole set answer as failed.
        for (const std::string& path : np::AlarmSetPaths(rec))
            failed |= pri_setCGI(path, nullptr) != NP_OK;  // every request is sent
        deliverResult(VXP2P_MSG_SET_ALARM_INFO_RESP, failed);
        return true;
    }
    case VXP2P_MSG_GET_CURRENT_WIFI: {
        np::CgiValues v;
        const bool ok = pri_setCGI(np::kPathWifiQuery, &v) == NP_OK;
        if (!cb)
            return true;
        tag_MSG_GET_CURRENT_WIFI_RESP rec;
        // A failed query still produces an answer, built from an empty value set, whereas the
        // alarm query above stays silent.
        np::FillWifi(ok ? v : np::CgiValues(), &rec);
        deliverMsg(VXP2P_MSG_GET_CURRENT_WIFI_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_SET_CURRENT_WIFI: {
        tag_MSG_GET_CURRENT_WIFI_RESP rec;
        if (!readRecord(payload, &rec))
            return true;
        const bool failed = pri_setCGI(np::WifiSetPath(rec), nullptr) != NP_OK;
        if (rec.req_test == 0) {
            if (hasMsgCallback())
                deliverResult(VXP2P_MSG_SET_CURRENT_WIFI_RESP, failed);
            return true;
        }
        // Above -1 this is the number the camera reported, -1 means a poll request failed, and -2
        // means no poll has settled it. For example, two polls without a usable number followed by
        // 0 end the loop in the third round with state 0, which is delivered as success.
        int state = -2;  // no state yet
        for (int round = 0; round < kWifiTestRounds && m_bRunningCmd.load(); ++round) {
            np::CgiValues v;
            if (pri_setCGI(np::kPathWifiTest, &v) != NP_OK) {
                state = -1;
                break;
            }
            const int s = np::WifiTestState(v);
            if (s >= 0) {
                state = s;
                break;
            }
            // The pause is measured against a fixed deadline, so a wait that returns early is
            // resumed for the remaining time only. The cast drops fractions: with 0.4 ms left it
            // gives 0, and the added 1 makes that a 1 ms wait instead of a zero one. Both loops
            // test m_bRunningCmd, so a stop ends the test without sitting out the rounds.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(gWifiTestRoundMs.load());
            while (m_bRunningCmd.load() && std::chrono::steady_clock::now() < until)
                waitWake(int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 until - std::chrono::steady_clock::now()).count()) + 1);
        }
        // Nothing is delivered after a stop, or when all rounds passed without a state (-2). The
        // callback is asked for again because the value taken on entry may be seconds old by now.
        // Any state other than 0 counts as failed.
        if (m_bRunningCmd.load() && state >= -1 && hasMsgCallback())
            deliverResult(VXP2P_MSG_SET_CURRENT_WIFI_RESP, state != 0);
        return true;
    }
    case VXP2P_MSG_GET_WIFI_LIST: {
        np::CgiValues v;
        const bool ok = pri_setCGI(np::kPathWifiScan, &v, true) == NP_OK;
        if (!cb)
            return true;
        // The vector is sized to the whole record and starts zeroed, and the full size is
        // delivered however many networks were found.
        std::vector<char> buf(sizeof(tag_MSG_GET_WIFI_LIST_RESP));
        auto* rec = reinterpret_cast<tag_MSG_GET_WIFI_LIST_RESP*>(buf.data());
        np::FillWifiList(ok ? v : np::CgiValues(), rec);
        deliverMsg(VXP2P_MSG_GET_WIFI_LIST_RESP, buf.data(), unsigned(buf.size()), false);
        return true;
    }
    case VXP2P_MSG_GET_USER_INFO2: {
        np::CgiValues v;
        const bool ok = pri_setCGI(np::kPathUserQuery, &v) == NP_OK;
        if (!cb)
            return true;
        tag_MSG_GET_USER_INFO2_RESP rec;
        np::FillUsers(ok ? v : np::CgiValues(), m_http.GetUser(), &rec);
        deliverMsg(VXP2P_MSG_GET_USER_INFO2_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_SET_USER_INFO2: {
        if (!cb)
            return true;
        tag_MSG_GET_USER_INFO2_RESP req;
        tag_MSG_SET_USER_INFO2_RESP answer;
        // Gives the short-payload answer defined contents: result 1 and zeros elsewhere. Unlike
        // most sets here, this one answers a short payload.
        memset(&answer, 0, sizeof answer);
        if (!readRecord(payload, &req)) {
            answer.result = 1;
        } else {
            answer = np::UserSetAnswerHead(req);
            const std::vector<std::string> paths = np::UserSetPaths(req);
            // No paths means a count of 0 or an unknown operation, which is answered as failed
            // without contacting the camera.
            answer.result = paths.empty() ? 1 : 0;
            for (const std::string& path : paths) {
                // Stops at the first refusal, unlike the alarm set. With three entries and a
                // failure on the second, the third is never sent, the first is not undone here,
                // and the result is 1.
                if (pri_setCGI(path, nullptr) != NP_OK) {
                    answer.result = 1;
                    break;
                }
            }
        }
        deliverMsg(VXP2P_MSG_SET_USER_INFO2_RESP, &answer, sizeof answer, false);
        return true;
    }
    case VXP2P_MSG_GET_DATETIME: {
        if (!cb)
            return true;
        np::CgiValues v;
        if (pri_setCGI(np::kPathClockQuery, &v) != NP_OK)
            return true;
        tag_MSG_GET_DATETIME_RESP rec;
        np::FillDateTime(v, &rec);
        deliverMsg(VXP2P_MSG_GET_DATETIME_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_SET_DATETIME: {
        tag_MSG_GET_DATETIME_RESP rec;
        if (!readRecord(payload, &rec))
            return true;
        // The record is raw payload bytes, so the server name may arrive without a terminator.
        // Forcing one keeps string reads inside the field; a name filling the whole field loses
        // its last character.
        rec.ntp_svr[sizeof rec.ntp_svr - 1] = '\0';
        const std::vector<std::string> paths = np::DateTimeSetPaths(rec);
        bool failed = paths.empty();  // a zone the table does not have: refused without a request
        for (const std::string& path : paths)
            failed |= pri_setCGI(path, nullptr) != NP_OK;
        deliverResult(VXP2P_MSG_SET_DATETIME_RESP, failed);
        return true;
    }
    case VXP2P_MSG_GET_FTP_INFO: {
        if (!cb)
            return true;
        np::CgiValues v;
        if (pri_setCGI(np::kPathFtpQuery, &v) != NP_OK)
            return true;
        tag_MSG_GET_FTP_INFO_RESP rec;
        np::FillFtp(v, &rec);
        deliverMsg(VXP2P_MSG_GET_FTP_INFO_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_SET_FTP_INFO: {
        tag_MSG_GET_FTP_INFO_RESP rec;
        if (!readRecord(payload, &rec))
            return true;
        deliverResult(VXP2P_MSG_SET_FTP_INFO_RESP, pri_setCGI(np::FtpSetPath(rec), nullptr) != NP_OK);
        return true;
    }
    case VXP2P_MSG_GET_EMAIL_INFO: {
        if (!cb)
            return true;
        np::CgiValues v;
        if (pri_setCGI(np::kPathMailQuery, &v) != NP_OK)
            return true;
        tag_MSG_GET_EMAIL_INFO_RESP rec;
        np::FillMail(v, &rec);
        deliverMsg(VXP2P_MSG_GET_EMAIL_INFO_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_SET_EMAIL_INFO: {
        tag_MSG_GET_EMAIL_INFO_RESP rec;
        if (!readRecord(payload, &rec))
            return true;
        deliverResult(VXP2P_MSG_SET_EMAIL_INFO_RESP, pri_setCGI(np::MailSetPath(rec), nullptr) != NP_OK);
        return true;
    }
    case VXP2P_MSG_GET_EMAIL_TEST_RESULT: {
        if (!cb)
            return true;
        np::CgiValues v;
        const bool ok = pri_setCGI(np::kPathMailTest, &v) == NP_OK;
        tag_MSG_GET_EMAIL_TEST_RESULT_RESP rec;
        memset(&rec, 0, sizeof rec);
        // A failed request is reported too: null becomes result 2, so the caller can tell silence
        // from a refusal.
        rec.result = np::MailTestResult(ok ? &v : nullptr);
        deliverMsg(VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_GET_SDCARD_REC_PARAM: {
        if (!cb)
            return true;
        // Comes first because the stream count read from capability() goes into the record below.
        queryCapability(nullptr);
        np::CgiValues status, plan;
        if (pri_setCGI(np::kPathStatusQuery, &status) != NP_OK)
            return true;
        if (pri_setCGI(np::kPathSdPlanQuery, &plan) != NP_OK)
            return true;
        tag_MSG_GET_SDCARD_REC_PARAM_RESP rec;
        np::FillSdRecord(status, plan, capability().streamCount, &rec);
        deliverMsg(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_SET_SDCARD_REC_PARAM: {
        tag_MSG_GET_SDCARD_REC_PARAM_RESP rec;
        // Without a callback the plan is not sent to the camera at all, whereas the alarm, clock,
        // FTP and mail sets send their requests regardless.
        if (!cb || !readRecord(payload, &rec))
            return true;
        deliverResult(VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, pri_setCGI(np::SdPlanSetPath(rec), nullptr) != NP_OK);
        return true;
    }
    case VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH: {
        tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ req;
        if (!cb || !readRecord(payload, &req))
            return true;
        np::CgiValues v;
        if (pri_setCGI(np::RecDayPath(req), &v) != NP_OK)
            return true;
        tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP rec;
        // The request is passed along with the answer, so the record is filled from both. A failed
        // request delivers nothing here, unlike the file list below.
        np::FillRecDay(req, v, &rec);
        deliverMsg(VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, &rec, sizeof rec, false);
        return true;
    }
    case VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY: {
        tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ req;
        if (!cb || !readRecord(payload, &req))
            return true;
        np::CgiValues v;
        const bool ok = pri_setCGI(np::RecFilePath(req), &v, true) == NP_OK;
        // Null stands for a failed request, so an answer goes out either way. Its length varies
        // with the entries found, which is why the size comes from the vector and not from a
        // record type.
        const std::vector<uint8_t> answer = np::RecFileAnswer(ok ? &v : nullptr);
        deliverMsg(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, answer.data(), unsigned(answer.size()), false);
        return true;
    }
    // False tells the caller that the id is not a settings message; no request has been sent at
    // this point.
    default: return false;
    }
}
