// Feeds arbitrary answer texts to every operation of the CGI reply parser. Besides the
// sanitizers' checks, every text field must end inside its width and every count must fit its
// record. Inputs whose first byte is odd are read as a token list (device keys, quotes,
// separators, awkward numbers, over-long runs), so even plain random bytes reach deep paths.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "devicesdk/records/VX_CCgiPacket.h"

namespace {

// Bytes below 0xF0 pick an entry by remainder, so entries past the first 240 could not be reached,
// and adding or removing one changes what saved odd inputs spell. Keys that end in an open bracket
// get their index and closing bracket from other tokens. Both spellings of the closing bracket are
// needed, because the SSID key of a Wi-Fi scan has a space before its equals sign.
const char* const kTokens[] = {
    "\"", ";", "=", "=\"", "\";", " ", "\r\n", "|", "-", ".", ":", "[", "]", "] =\"", "]=\"", "]=",
    "0", "1", "3", "7", "23", "24", "50", "60", "128", "129", "200", "-1", "-5", "255", "256", "65536",
    "2147483647", "2147483648", "4294967295", "4294967296", "-2147483649", "99999999999999999999",
    "ok", "\"ok\"",
    "resolution=", "vbright=", "vcontrast=", "vhue=", "vsaturation=", "flip=",
    "ip=", "mask=", "gateway=", "dns1=", "dns2=", "dhcpen=", "port=", "lantcp_port=",
    "alarm_motion_armed=", "alarm_motion_sensitivity=", "alarm_input_armed=", "alarm_ioin_level=",
    "alarm_mail=", "alarm_iolinkage=", "alarm_ioout_level=", "alarm_upload_interval=", "alarm_presetsit=",
    "alarm_snapshot=", "alarm_record=", "alarm_schedule_enable=", "alarm_schedule_sun_0=",
    "alarm_schedule_sat_2=", "alarm_ftpsnapshot=", "aalarm=", "time_spk=", "temp_min=", "humi_max=",
    "md_name=", "md0=", "md1=", "md2=", "md3=", "hasTH=",
    "user1_name=", "user1_pwd=", "user2_name=", "user3_pwd=", "cur_uroleid=",
    "p2papi_ver=", "fwp2p_app_ver=", "vendor=", "product=", "imn_info=", "imn_serv=", "imn_port=",
    "lanip4=", "wanip4=", "mac=", "wifimac=", "fwddns_web_ver=",
    "sys_ver=", "alias=", "deviceid=", "sdstatus=", "sdtotal=", "sdfree=",
    "now=", "tz=", "tz_index=", "ntp_enable=", "ntp_svr=",
    "ddns_service=", "ddns_host=", "ftp_svr=", "ftp_dir=", "ftp_port=",
    "mail_sender=", "mail_svr=", "mail_port=", "mailssl=", "subject=", "text=",
    "uart_server=", "uart_port=", "ua_enable[",
    "record_cover_enable=", "record_schedule_sun_0=", "record_sd_status=", "rchn=", "rchn_num=",
    "record_num0=", "record_name0[", "record_size0[",
    "ptz_patrol_rate=", "led_mode=", "ptruntimes=",
    "ap_number=", "ap_ssid[", "ap_mac[", "ap_security[", "ap_dbm0[", "ap_channel[",
    "wifi_enable=", "wifi_ssid=", "wifi_key1=", "wifi_wpa_psk=",
    "ym=", "rectype=", "chday=", "result=",
};
constexpr size_t kTokenCount = sizeof kTokens / sizeof kTokens[0];

// Joins one piece per byte. No token holds a NUL, so c_str() later hands the whole text to the
// parser.
std::string tokensToText(const uint8_t* data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        // One byte is enough to cross a text limit: 0xF0 adds nothing, 0xF3 adds 60 characters,
        // and 0xF7 adds 140, past the 128 that a quoted value may have.
        if (b >= 0xF0)
            text.append(static_cast<size_t>(b - 0xF0) * 20, 'a');  // up to 300 characters
        else
            text += kTokens[b % kTokenCount];
    }
    return text;
}

// Taking the array by reference lets the compiler supply the field's declared width; a plain
// pointer does not compile here.
template <size_t N>
void mustEnd(const char (&field)[N])
{
    // The search is held to N bytes. A strlen would itself run on into the next field when the NUL
    // is missing.
    if (!memchr(field, 0, N))
        abort();
}

// abort() still acts in builds with NDEBUG, where assert would vanish, and the fuzzer reports it
// as a crash.
void mustBe(bool ok)
{
    if (!ok)
        abort();
}

// Gives the same text to each operation, whatever kind of reply it resembles. Records start as
// zeros, so a missing NUL can only come from the parser's own writes. Many return values are
// ignored: a reply that lacks a required key returns 0 with its earlier fields already filled, and
// those fields must be well formed too.
void runAll(const char* text)
{
    using P = VX_CCgiPacket;
    {
        tagVX_STRU_CAMERA_PARAMS r{};
        mustBe(P::UnpacketCameraParam(text, &r) <= 1);
    }
    {
        tagVX_STRU_NETWORK_PARAMS r{};
        P::UnpacketNetworkParam(text, &r);
        mustEnd(r.ip), mustEnd(r.mask), mustEnd(r.gateway), mustEnd(r.dns1), mustEnd(r.dns2);
    }
    {
        tagVX_STRU_ALARM_PARAMS r{};
        P::UppacketAlarmParams(text, &r);
        mustEnd(r.md_name);
    }
    {
        tagVX_STRU_USER_INFO r{};
        P::UnpacketUserinfo(text, &r);
        mustEnd(r.user1_name), mustEnd(r.user1_pwd), mustEnd(r.user2_name), mustEnd(r.user2_pwd);
        mustEnd(r.user3_name), mustEnd(r.user3_pwd);
    }
    {
        tagVX_STRU_CAMERA_VERSION_INFO r{};
        P::UnpacketCameraVersionInfo(text, &r);
        mustEnd(r.p2papi_ver), mustEnd(r.fwp2p_app_ver), mustEnd(r.fwp2p_app_buildtime), mustEnd(r.fwddns_app_ver);
        mustEnd(r.fwhard_ver), mustEnd(r.vendor), mustEnd(r.product), mustEnd(r.imn_serv), mustEnd(r.fwddns_web_ver);
        // The parser must leave these two as r{} set them, whatever the text holds.
        mustBe(r.product_line == 0 && r.product_model == 0);
    }
    {
        tagVX_STRU_CAMERA_STATUS r{};
        P::UnpacketStatusParam(text, &r);
        mustEnd(r.sys_ver), mustEnd(r.alias), mustEnd(r.deviceid), mustEnd(r.mac), mustEnd(r.wifimac);
    }
    {
        tagVX_STRU_DATETIME_PARAMS r{};
        // This reply has no required key, so with a record given the result is 1 for any text,
        // even an empty one.
        mustBe(P::UnpacketDatetimeParam(text, &r) == 1);
        mustEnd(r.ntp_svr);
    }
    {
        tagVX_STRU_DDNS_PARAMS r{};
        P::UnpacketDdnsParam(text, &r);
        mustEnd(r.ddns_user), mustEnd(r.ddns_pwd), mustEnd(r.ddns_host), mustEnd(r.ddns_proxy_svr);
    }
    {
        tagVX_STRU_FTP_PARAMS r{};
        P::UnpacketFtpParam(text, &r);
        mustEnd(r.svr), mustEnd(r.user), mustEnd(r.pwd), mustEnd(r.dir);
    }
    {
        tagVX_STRU_MAIL_PARAMS r{};
        P::UnpacketMailParam(text, &r);
        mustEnd(r.svr), mustEnd(r.user), mustEnd(r.pwd), mustEnd(r.sender), mustEnd(r.receiver1);
        mustEnd(r.receiver2), mustEnd(r.receiver3), mustEnd(r.receiver4), mustEnd(r.subject), mustEnd(r.text);
    }
    {
        tag_MSG_GET_UART_CTRL_RESP r{};
        mustBe(P::UnpacketGetUartParam(text, &r) == 1);
        mustEnd(r.uart_server);
    }
    {
        tagVX_STRU_SD_RECORD_PARAM r{};
        P::UnpacketSdCardRecordParam(text, &r);
    }
    {
        static tagVX_STRU_RECORD_FILE_LIST r;  // 16 KB: kept off the stack
        // A static record outlives the call. Without the clearing, bytes from an earlier input
        // could decide a check, and the failure would not repeat from the saved input alone.
        memset(&r, 0, sizeof r);
        P::UnpacketSdCardRecordFileList(text, &r);
        // Callers can use the count as a loop bound over the entries, so a hostile number in the
        // text must not pass through unchanged.
        mustBe(r.count >= 0 && r.count <= RECORD_FILE_LIST_MAX);
        // Goes through the whole array and not just the first count entries, so a stray write
        // behind the count is seen as well.
        for (const auto& f : r.files)
            mustEnd(f.name);
    }
    {
        tagVX_STRU_PTZ_PARAMS r{};
        P::UnpacketPtzParam(text, &r);
    }
    {
        static tagVX_STRU_WIFI_SEARCH_RESULT_LIST r;
        memset(&r, 0, sizeof r);
        P::UnpacketWifiSearchResult(text, &r);
        // The number in the text is held to the array: 60 networks are stored as 50, and -5 as 0.
        mustBe(r.count >= 0 && r.count <= WIFI_LIST_MAX);
        for (const auto& e : r.entries)
            mustEnd(e.ap_ssid), mustEnd(e.ap_mac), mustEnd(e.ap_dbm0), mustEnd(e.ap_dbm1);
    }
    {
        tagVX_STRU_WIFI_PARAMS r{};
        P::UnpacketWifiParams(text, &r);
        mustEnd(r.ssid), mustEnd(r.key1), mustEnd(r.key2), mustEnd(r.key3), mustEnd(r.key4), mustEnd(r.wpa_psk);
    }
    {
        tagVX_STRU_GET_REMOTE_REC_DAY_BY_MONTH_RESP r{};
        P::UnpacketGetRecDayByMonth(text, &r);
        mustEnd(r.chday);
    }
    const int set = P::UnpacketSetResult(text);
    mustBe(set == 0 || set == -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The size test comes first because an empty input has no first byte. There is no return in
    // this branch, so an odd input is parsed twice, as tokens and then as raw text.
    if (size > 0 && (data[0] & 1)) {
        // The first byte serves only as the selector here and is left out of the token list.
        const std::string text = tokensToText(data + 1, size - 1);
        runAll(text.c_str());
    }
    // The copy supplies the terminating NUL that the fuzzer's buffer does not promise.
    const std::string raw(reinterpret_cast<const char*>(data), size);  // stops at the first NUL
    runAll(raw.c_str());
    return 0;
}
