#pragma once
// Turns a device's CGI answer (name=value pairs, numbers bare and texts in double quotes, each
// pair ended by a semicolon) into the fixed records of CgiRecords.h.
//
// No state: every operation is static, and one object per device channel is only a convenience
// for its owner. Nothing allocates, nothing throws.
//
// Common rules of every operation:
// - text is a NUL-terminated answer; a null text is taken as the empty text. A null record gives 0.
// - The caller clears the record first; keys that are absent leave the fields as they were,
//   unless an operation says otherwise.
// - A key is found only as a whole key: at the start of the text or after a character that cannot
//   be part of a key name ("port=" never matches inside "lantcp_port="), and never inside the
//   quoted value of another pair (a Wi-Fi name cannot smuggle in a key). The first such occurrence
//   counts.
// - Required keys are read in a fixed order; the first one missing stops the operation with 0 and
//   the record may then hold the values read so far. A text value that does not fit its field
//   (or is longer than 128 characters) counts as missing, so a name or password is never
//   silently cut and later sent back to the device shortened.
// - A number is read as by "%d" right after the key (white space, sign, digits). A number of up to
//   32 bits, signed or unsigned, keeps its 32-bit pattern (schedule words use bit 31); a longer
//   one counts as no number.
// - Every text the parser writes ends with a NUL inside its field; every count it stores lies
//   within what the record holds.
#include <cstddef>
#include <cstdint>

#include "devicesdk/records/CgiRecords.h"

class VX_CCgiPacket {
public:
    VX_CCgiPacket() = default;
    virtual ~VX_CCgiPacket();

    // --- Scanning primitives.

    // First whole-key occurrence of key in text at or after from (the start of text when null;
    // from must point into text, at a key or outside any quoted value). nullptr when absent.
    static const char* FindKey(const char* text, const char* key, const char* from = nullptr);

    // Finds the first whole-key occurrence of key that is directly followed by a double quote and
    // copies the value up to the next double quote into dest with a NUL. 1 when copied (an empty
    // value gives the empty text); 0 with dest unchanged when the key is absent, the closing
    // quote is missing, or the value is longer than 128 characters or than destSize - 1.
    static int SscanfString(const char* text, const char* key, char* dest, size_t destSize);
    template <size_t N>
    static int SscanfString(const char* text, const char* key, char (&dest)[N])
    {
        return SscanfString(text, key, dest, N);
    }

    // Finds the first whole-key occurrence of key. 0 with result unchanged when absent; otherwise
    // reads the number right after it into result and returns 1, also when no number follows
    // (result then unchanged).
    static int SscanfInt(const char* text, const char* key, int& result);

    // --- Record operations: 1 when the record was filled, 0 when a required key is missing.

    // Required: resolution, vbright, vcontrast, vhue, vsaturation, flip.
    static int UnpacketCameraParam(const char* text, tagVX_STRU_CAMERA_PARAMS* rec);
    // Required: ip, mask, gateway, dns1, dns2 (texts), dhcpen, port.
    static int UnpacketNetworkParam(const char* text, tagVX_STRU_NETWORK_PARAMS* rec);
    // Required: the twelve alarm_* switches and the 21 schedule words. Optional: FTP switches,
    // the one-byte fields (low byte), the temperature and humidity limits (low 16 bits), md_name,
    // the motion areas md0..md3 (only with md0; md1..md3 searched from md0 onward; each area
    // zeroed before its read) and hasTH (1 when not reported).
    static int UppacketAlarmParams(const char* text, tagVX_STRU_ALARM_PARAMS* rec);
    // Required: user1_name .. user3_pwd (texts). Optional: cur_uroleid (low byte).
    static int UnpacketUserinfo(const char* text, tagVX_STRU_USER_INFO* rec);
    // Required: p2papi_ver, fwp2p_app_ver, fwp2p_app_buildtime, fwddns_app_ver, fwhard_ver,
    // vendor, product (texts). Optional: imn_info, the server list from imn_serv and imn_port,
    // lanip4, wanip4, lantcp_port, mac, fwddns_web_ver (cut to 27 characters). Bytes 224 and 225
    // are left to the caller.
    static int UnpacketCameraVersionInfo(const char* text, tagVX_STRU_CAMERA_VERSION_INFO* rec);
    // Required: sys_ver, alias, deviceid, mac, wifimac (texts), alarm_status, sdstatus, sdtotal,
    // sdlevel, upnp_status, dns_status.
    static int UnpacketStatusParam(const char* text, tagVX_STRU_CAMERA_STATUS* rec);
    // Always 1: tz_index is set to -1, then now, tz, tz_index, ntp_enable and ntp_svr are read
    // when present.
    static int UnpacketDatetimeParam(const char* text, tagVX_STRU_DATETIME_PARAMS* rec);
    // Required: ddns_service, ddns_proxy_svr, ddns_host, ddns_user, ddns_pwd (texts),
    // ddns_proxy_port, ddns_mode, ddns_status.
    static int UnpacketDdnsParam(const char* text, tagVX_STRU_DDNS_PARAMS* rec);
    // Required: ftp_svr, ftp_user, ftp_pwd, ftp_dir (texts), ftp_port, ftp_mode,
    // ftp_upload_interval.
    static int UnpacketFtpParam(const char* text, tagVX_STRU_FTP_PARAMS* rec);
    // Required: mail_sender, mail_receiver1..4, mail_svr, mail_user, mail_pwd (texts), mail_port,
    // mailssl. Optional: subject, text (texts).
    static int UnpacketMailParam(const char* text, tagVX_STRU_MAIL_PARAMS* rec);
    // Always 1: uart_server (text), uart_port (a quoted decimal, 0 when absent; low 16 bits) and
    // every ua_enable[i]="v" (i 0..23, low byte of v; later entries for an index win; other
    // indexes ignored; the 24 enables are rewritten, 0 where not given).
    static int UnpacketGetUartParam(const char* text, tag_MSG_GET_UART_CTRL_RESP* rec);
    // Required: record_cover_enable, record_timer, record_size, record_time_enable, the 21
    // schedule words, record_sd_status, sdtotal, sdfree. Optional: rchn, rchn_num (0..255).
    static int UnpacketSdCardRecordParam(const char* text, tagVX_STRU_SD_RECORD_PARAM* rec);
    // Required: record_num0, not 0. Count limited to 128; a negative count stores 0 and gives 1
    // without reading entries. Entries record_name0[i] (text) and record_size0[i].
    static int UnpacketSdCardRecordFileList(const char* text, tagVX_STRU_RECORD_FILE_LIST* rec);
    // Required: the ten PTZ keys.
    static int UnpacketPtzParam(const char* text, tagVX_STRU_PTZ_PARAMS* rec);
    // Required: ap_number, not 0. Count limited to 50; a negative count stores 0 and gives 1
    // without reading entries. Entry keys "ap_ssid[i] =" (space before the equals sign, as the
    // device writes it), ap_mac[i], ap_dbm0[i], ap_dbm1[i] (texts), ap_security[i], ap_mode[i],
    // ap_channel[i]; a missing entry key leaves its field as it was.
    static int UnpacketWifiSearchResult(const char* text, tagVX_STRU_WIFI_SEARCH_RESULT_LIST* rec);
    // Required: wifi_enable, wifi_ssid (text), wifi_mode, wifi_encrypt, wifi_authtype,
    // wifi_defkey, wifi_keyformat, wifi_key1..4 (texts), wifi_key1_bits..4_bits, wifi_wpa_psk
    // (text).
    static int UnpacketWifiParams(const char* text, tagVX_STRU_WIFI_PARAMS* rec);
    // Required: ym, rectype, chday (text).
    static int UnpacketGetRecDayByMonth(const char* text, tagVX_STRU_GET_REMOTE_REC_DAY_BY_MONTH_RESP* rec);
    // 0 when the quoted result value contains "ok", -1 otherwise (also when it is absent).
    static int UnpacketSetResult(const char* text);
};
