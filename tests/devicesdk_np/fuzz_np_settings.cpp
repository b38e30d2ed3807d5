// Fuzz entry over the settings answers of a device reached by address: the first byte picks the
// group (alarm, Wi-Fi, users, clock, FTP, mail, SD card, recording lists); the rest, split at
// "\n--\n", are the answers of that group's requests as the CGI reader parses them. Each record
// filled from them goes back through the group's set request, as the settings pages send an edited
// record, so a text not ended inside its field is read past by the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "devicesdk/np/HttpFields.h"
#include "devicesdk/np/NP_Settings.h"

namespace {

std::vector<np::CgiValues> answers(const std::string& text)
{
    std::vector<np::CgiValues> out;
    size_t from = 0;
    while (out.size() < 3) {
        const size_t to = text.find("\n--\n", from);
        const std::string part = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
        np::CgiValues v;
        ParseCGIText(part.data(), part.size(), &v);
        out.push_back(std::move(v));
        if (to == std::string::npos)
            break;
        from = to + 4;
    }
    while (out.size() < 3)
        out.emplace_back();
    return out;
}

template <typename T>
T cleared()
{
    T r;
    memset(&r, 0xA5, sizeof r);  // a field the reader leaves alone shows as garbage, not as zero
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    const std::vector<np::CgiValues> a = answers(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    switch (pick % 10) {
    case 0: {
        auto rec = cleared<tag_MSG_GET_ALARM_INFO_RESP>();
        np::FillAlarm(a[0], pick & 0x10 ? &a[1] : nullptr, pick & 0x20 ? &a[2] : nullptr, &rec);
        (void)np::AlarmSetPaths(rec);
        break;
    }
    case 1: {
        auto rec = cleared<tag_MSG_GET_CURRENT_WIFI_RESP>();
        np::FillWifi(a[0], &rec);
        (void)np::WifiSetPath(rec);
        (void)np::WifiTestState(a[1]);
        break;
    }
    case 2: {
        auto rec = cleared<tag_MSG_GET_WIFI_LIST_RESP>();
        np::FillWifiList(a[0], &rec);
        break;
    }
    case 3: {
        auto rec = cleared<tag_MSG_GET_USER_INFO2_RESP>();
        np::FillUsers(a[0], "admin", &rec);
        (void)np::UserSetPaths(rec);
        (void)np::UserSetAnswerHead(rec);
        break;
    }
    case 4: {
        auto rec = cleared<tag_MSG_GET_DATETIME_RESP>();
        np::FillDateTime(a[0], &rec);
        (void)np::DateTimeSetPaths(rec);
        break;
    }
    case 5: {
        auto rec = cleared<tag_MSG_GET_FTP_INFO_RESP>();
        np::FillFtp(a[0], &rec);
        (void)np::FtpSetPath(rec);
        break;
    }
    case 6: {
        auto rec = cleared<tag_MSG_GET_EMAIL_INFO_RESP>();
        np::FillMail(a[0], &rec);
        (void)np::MailSetPath(rec);
        (void)np::MailTestResult(pick & 0x10 ? &a[1] : nullptr);
        break;
    }
    case 7: {
        auto rec = cleared<tag_MSG_GET_SDCARD_REC_PARAM_RESP>();
        np::FillSdRecord(a[0], a[1], int(pick >> 4) - 2, &rec);
        (void)np::SdPlanSetPath(rec);
        break;
    }
    case 8: {
        tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ req{};
        req.ym = 202301 + (pick >> 4);
        req.rectype = pick >> 6;
        auto rec = cleared<tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP>();
        np::FillRecDay(req, a[0], &rec);
        break;
    }
    default: {
        (void)np::RecFileAnswer(pick & 0x10 ? &a[0] : nullptr);
        // A schedule day from the answer, as the alarm reader takes it.
        uint32_t w0 = 0, w1 = 0, w2 = 0;
        const auto day = a[1].find("schedule_week_0");
        (void)np::pri_alarm_schedule_chars2int(day == a[1].end() ? nullptr : day->second.c_str(), &w0, &w1, &w2);
        break;
    }
    }
    return 0;
}
