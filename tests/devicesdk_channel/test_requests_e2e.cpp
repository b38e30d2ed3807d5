// The device requests end to end: the P2P device library against camsim over a real session in
// this test's own network namespace (LAN search). Every get returns camsim's values; every set
// changes camsim's settings file and a following get reads the new values back; the user edit of
// message 326 per family; lists; scripted refusal, missing result and silence; mail test results
// in the order camsim was given them; snapshots that FFmpeg decodes to the picture camsim was
// given, or to its default bars.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "CamsimSession.h"
#include "SnapshotCheck.h"

using namespace chtest;

namespace {

const bool gInNamespace = enterNamespace(86);

char kDid[] = "VXL-654321-EDCBA";

template <typename T>
T zero()
{
    T r;
    memset(&r, 0, sizeof(r));
    return r;
}

template <typename T>
T as(const std::string& bytes)
{
    T r = zero<T>();
    EXPECT_GE(bytes.size(), sizeof(T));
    memcpy(&r, bytes.data(), bytes.size() < sizeof(T) ? bytes.size() : sizeof(T));
    return r;
}

class RequestsE2E : public CamsimSession {
protected:
    RequestsE2E() : CamsimSession(gInNamespace, 86, kDid, "lv-requests") {}

    // camsim of a family with these settings, connected and logged in.
    void start(const std::string& family, const std::map<std::string, std::string>& extra = {})
    {
        std::string conf = "user1_name=guest\nuser1_pwd=g\n";
        for (const auto& kv : extra)
            conf += kv.first + "=" + kv.second + "\n";
        startCamsim(family, {}, conf);
    }
    void stop()
    {
        EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
        m_cam.reset();
    }
    // Sends a message and waits for the next answer of id; its bytes.
    std::string ask(int msgId, const void* payload, unsigned len, unsigned answerId, int ms = 8000)
    {
        const size_t before = m_rec.of(answerId).size();
        const int rc = VXP2P_SendMsg(kDid, msgId, static_cast<char*>(const_cast<void*>(payload)), len);
        EXPECT_EQ(rc, 0) << msgId;
        if (rc != 0 || !m_rec.sawCount(answerId, before + 1, ms)) {
            ADD_FAILURE() << "no answer " << answerId << " to " << msgId << "\n" << readText(m_dir.file("requests.log"));
            return std::string();
        }
        return m_rec.of(answerId)[before].data;
    }
    template <typename T>
    T get(int msgId, unsigned answerId)
    {
        return as<T>(ask(msgId, nullptr, 0, answerId));
    }
    template <typename T>
    int set(int msgId, T& rec, unsigned answerId, unsigned len = sizeof(T))
    {
        const std::string r = ask(msgId, &rec, len, answerId);
        return r.empty() ? -1 : uint8_t(r[0]);
    }
    std::string setting(const std::string& key)
    {
        std::istringstream in(readText(m_dir.file("cam.conf")));
        for (std::string l; std::getline(in, l);)
            if (l.compare(0, key.size() + 1, key + "=") == 0)
                return l.substr(key.size() + 1);
        return "<absent>";
    }
};

TEST_F(RequestsE2E, EveryGetAndSetReadsBack)
{
    start("4D05", {{"vbright", "40"}, {"vcontrast", "3"}, {"resolution", "0"}, {"wifi_ssid", "home"},
                      {"ftp_svr", "ftp.example"}, {"ftp_port", "2121"}, {"mail_svr", "smtp.example"},
                      {"alarm_motion_armed", "1"}, {"uart_server", "10.0.0.5"}, {"uart_port", "9000"},
                      {"record_timer", "10"}, {"push_enable", "1"}, {"ua_enable[2]", "1"}});

    // Camera image: camsim's values, converted (contrast 3 -> 127 on family 0x4Dxx, resolution 0 -> 2).
    auto cam = get<tag_MSG_GET_CAMERA_PARAM_RESP>(VXP2P_MSG_GET_CAMERA_PARAM, VXP2P_MSG_GET_CAMERA_PARAM_RESP);
    EXPECT_EQ(cam.vbright, 40);
    EXPECT_EQ(cam.vcontrast, 127);
    EXPECT_EQ(cam.resolution, 2);
    cam.vbright = 77;
    cam.vcontrast = 191;
    cam.resolution = 3;
    cam.flip = 1;
    cam.set_mask = CAMERA_SET_BRIGHTNESS | CAMERA_SET_CONTRAST | CAMERA_SET_RESOLUTION | CAMERA_SET_FLIP;
    const std::string r291 = ask(VXP2P_MSG_SET_CAMERA_PARAM, &cam, sizeof(cam), VXP2P_MSG_SET_CAMERA_PARAM_RESP);
    ASSERT_EQ(r291.size(), 16u);
    EXPECT_EQ(r291[0], 0);
    EXPECT_EQ(as<tag_MSG_SET_CAMERA_PARAM_RESP>(r291).mask, cam.set_mask);
    EXPECT_EQ(setting("vcontrast"), "5");
    EXPECT_EQ(setting("resolution"), "4");
    auto cam2 = get<tag_MSG_GET_CAMERA_PARAM_RESP>(VXP2P_MSG_GET_CAMERA_PARAM, VXP2P_MSG_GET_CAMERA_PARAM_RESP);
    EXPECT_EQ(cam2.vbright, 77);
    EXPECT_EQ(cam2.vcontrast, 191);
    EXPECT_EQ(cam2.resolution, 3);
    EXPECT_EQ(cam2.flip, 1);

    // Wi-Fi.
    auto wifi = get<tag_MSG_GET_CURRENT_WIFI_RESP>(VXP2P_MSG_GET_CURRENT_WIFI, VXP2P_MSG_GET_CURRENT_WIFI_RESP);
    EXPECT_STREQ(wifi.ssid, "home");
    strcpy(wifi.ssid, "office net");
    strcpy(wifi.wpa_psk, "k3y");
    wifi.enable = 1;
    EXPECT_EQ(set(VXP2P_MSG_SET_CURRENT_WIFI, wifi, VXP2P_MSG_SET_CURRENT_WIFI_RESP), 0);
    EXPECT_EQ(setting("wifi_ssid"), "office net");
    wifi = get<tag_MSG_GET_CURRENT_WIFI_RESP>(VXP2P_MSG_GET_CURRENT_WIFI, VXP2P_MSG_GET_CURRENT_WIFI_RESP);
    EXPECT_STREQ(wifi.ssid, "office net");
    EXPECT_STREQ(wifi.wpa_psk, "k3y");
    EXPECT_EQ(wifi.enable, 1);

    // Time: the zone keeps its sign through the device's opposite one; the record sent is unchanged.
    auto dt = get<tag_MSG_GET_DATETIME_RESP>(VXP2P_MSG_GET_DATETIME, VXP2P_MSG_GET_DATETIME_RESP);
    dt.tz = 3600;
    dt.ntp_enable = 1;
    strcpy(dt.ntp_svr, "ntp.example");
    dt.now = 1800000000;
    const tag_MSG_GET_DATETIME_RESP sent = dt;
    EXPECT_EQ(set(VXP2P_MSG_SET_DATETIME, dt, VXP2P_MSG_SET_DATETIME_RESP), 0);
    EXPECT_EQ(memcmp(&dt, &sent, sizeof(dt)), 0);
    EXPECT_EQ(setting("tz"), "-3600");
    dt = get<tag_MSG_GET_DATETIME_RESP>(VXP2P_MSG_GET_DATETIME, VXP2P_MSG_GET_DATETIME_RESP);
    EXPECT_EQ(dt.tz, 3600);
    EXPECT_EQ(dt.ntp_enable, 1);
    EXPECT_STREQ(dt.ntp_svr, "ntp.example");
    EXPECT_GE(dt.now, 1800000000);
    EXPECT_LT(dt.now, 1800000100);

    // FTP: port 0 and an empty folder become 21 and "/" in the caller's record, on purpose.
    auto ftp = get<tag_MSG_GET_FTP_INFO_RESP>(VXP2P_MSG_GET_FTP_INFO, VXP2P_MSG_GET_FTP_INFO_RESP);
    EXPECT_STREQ(ftp.svr, "ftp.example");
    EXPECT_EQ(ftp.port, 2121);
    ftp.port = 0;
    ftp.dir[0] = '\0';
    strcpy(ftp.user, "up");
    EXPECT_EQ(set(VXP2P_MSG_SET_FTP_INFO, ftp, VXP2P_MSG_SET_FTP_INFO_RESP), 0);
    EXPECT_EQ(ftp.port, 21);
    EXPECT_STREQ(ftp.dir, "/");
    ftp = get<tag_MSG_GET_FTP_INFO_RESP>(VXP2P_MSG_GET_FTP_INFO, VXP2P_MSG_GET_FTP_INFO_RESP);
    EXPECT_EQ(ftp.port, 21);
    EXPECT_STREQ(ftp.user, "up");

    // Mail.
    auto mail = get<tag_MSG_GET_EMAIL_INFO_RESP>(VXP2P_MSG_GET_EMAIL_INFO, VXP2P_MSG_GET_EMAIL_INFO_RESP);
    EXPECT_STREQ(mail.svr, "smtp.example");
    mail.port = -1;
    strcpy(mail.receiver2, "b@example.org");
    strcpy(mail.subject, "Alarm at home");
    EXPECT_EQ(set(VXP2P_MSG_SET_EMAIL_INFO, mail, VXP2P_MSG_SET_EMAIL_INFO_RESP, 648), 0);
    EXPECT_EQ(mail.port, 25);
    mail = get<tag_MSG_GET_EMAIL_INFO_RESP>(VXP2P_MSG_GET_EMAIL_INFO, VXP2P_MSG_GET_EMAIL_INFO_RESP);
    EXPECT_STREQ(mail.receiver2, "b@example.org");
    EXPECT_STREQ(mail.subject, "Alarm at home");
    EXPECT_EQ(mail.port, 25);
    EXPECT_EQ(as<tag_MSG_RESULT_RESP>(ask(VXP2P_MSG_GET_EMAIL_TEST_RESULT, nullptr, 0,
                  VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP)).result, 0);

    // Alarm (ex 0: the schedule goes out all on).
    auto alarm = get<tag_MSG_GET_ALARM_INFO_RESP>(VXP2P_MSG_GET_ALARM_INFO, VXP2P_MSG_GET_ALARM_INFO_RESP);
    EXPECT_EQ(alarm.alarm_motion_armed, 1);
    alarm.alarm_motion_sensitivity = 7;
    alarm.md_x[1] = 10;
    alarm.md_h[1] = 40;
    strcpy(alarm.md_name, "yard");
    EXPECT_EQ(set(VXP2P_MSG_SET_ALARM_INFO, alarm, VXP2P_MSG_SET_ALARM_INFO_RESP), 0);
    alarm = get<tag_MSG_GET_ALARM_INFO_RESP>(VXP2P_MSG_GET_ALARM_INFO, VXP2P_MSG_GET_ALARM_INFO_RESP);
    EXPECT_EQ(alarm.alarm_motion_sensitivity, 7);
    EXPECT_EQ(alarm.md_x[1], 10);
    EXPECT_EQ(alarm.md_h[1], 40);
    EXPECT_STREQ(alarm.md_name, "yard");
    EXPECT_EQ(alarm.alarm_schedule[20], -1);

    // Alarm output.
    tag_MSG_SET_ALARM_OUTPUT_REQ out = zero<tag_MSG_SET_ALARM_OUTPUT_REQ>();
    out.aout_io1 = 1;
    EXPECT_EQ(set(VXP2P_MSG_SET_ALARM_OUTPUT, out, VXP2P_MSG_SET_ALARM_OUTPUT_RESP), 0);
    EXPECT_EQ(setting("aout_io1"), "1");

    // Serial-port alarms: every changed switch arrives.
    auto uart = get<tag_MSG_GET_UART_CTRL_RESP>(VXP2P_MSG_GET_UART_CTRL, VXP2P_MSG_GET_UART_CTRL_RESP);
    EXPECT_STREQ(uart.uart_server, "10.0.0.5");
    EXPECT_EQ(uart.uart_port, 9000);
    EXPECT_EQ(uart.enable[2], 1);
    uart.enable[2] = 0;
    uart.enable[5] = 1;
    uart.uart_port = 9100;
    uart.change_mask = 5;
    const std::string r393 = ask(VXP2P_MSG_SET_UART_CTRL, &uart, sizeof(uart), VXP2P_MSG_SET_UART_CTRL_RESP);
    EXPECT_EQ(as<tag_MSG_SET_UART_CTRL_RESP>(r393).result, 0);
    EXPECT_EQ(as<tag_MSG_SET_UART_CTRL_RESP>(r393).mask, 5);
    uart = get<tag_MSG_GET_UART_CTRL_RESP>(VXP2P_MSG_GET_UART_CTRL, VXP2P_MSG_GET_UART_CTRL_RESP);
    EXPECT_EQ(uart.enable[2], 0);
    EXPECT_EQ(uart.enable[5], 1);
    EXPECT_EQ(uart.uart_port, 9100);

    // SD-card schedule.
    auto sd = get<tag_MSG_GET_SDCARD_REC_PARAM_RESP>(VXP2P_MSG_GET_SDCARD_REC_PARAM, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP);
    EXPECT_EQ(sd.record_timer, 10);
    sd.record_timer = 15;
    sd.record_schedule[4] = 0x0F0F;
    EXPECT_EQ(set(VXP2P_MSG_SET_SDCARD_REC_PARAM, sd, VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, 112), 0);
    sd = get<tag_MSG_GET_SDCARD_REC_PARAM_RESP>(VXP2P_MSG_GET_SDCARD_REC_PARAM, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP);
    EXPECT_EQ(sd.record_timer, 15);
    EXPECT_EQ(sd.record_schedule[4], 0x0F0F);

    // Push switch.
    auto push = get<tag_MSG_GET_PUSH_INFO_RESP>(VXP2P_MSG_GET_PUSH_INFO, VXP2P_MSG_GET_PUSH_INFO_RESP);
    EXPECT_EQ(push.enable, 1);
    push.enable = 0;
    const std::string r445 = ask(VXP2P_MSG_SET_PUSH_INFO, &push, sizeof(push), VXP2P_MSG_SET_PUSH_INFO_RESP);
    EXPECT_EQ(as<tag_MSG_GET_PUSH_INFO_RESP>(r445).result, 0);
    EXPECT_EQ(get<tag_MSG_GET_PUSH_INFO_RESP>(VXP2P_MSG_GET_PUSH_INFO, VXP2P_MSG_GET_PUSH_INFO_RESP).enable, 0);

    // Version and PTZ.
    auto ver = get<tag_MSG_GET_DEVICE_VERSION_RESP>(VXP2P_MSG_GET_DEVICE_VERSION, VXP2P_MSG_GET_DEVICE_VERSION_RESP);
    EXPECT_STREQ(ver.fwp2p_app_ver, "1.0.17.2");
    EXPECT_EQ(ver.product_line, 0x4D);
    EXPECT_EQ(ver.product_model, '5');
    tag_MSG_PTZ_CONTROL_REQ ptz = zero<tag_MSG_PTZ_CONTROL_REQ>();
    ptz.command = PTZ_CMD_LEFT;
    EXPECT_EQ(set(VXP2P_MSG_PTZ_CONTROL, ptz, VXP2P_MSG_PTZ_CONTROL_RESP), 0);
    stop();
}

// The user list (324) and the edit of one account (326), per family.
TEST_F(RequestsE2E, UserEditPerFamily)
{
    for (const char* family : {"0100", "4D01", "4D05", "5803"}) {
        SCOPED_TRACE(family);
        start(family);
        const auto list = as<tag_MSG_GET_USER_INFO2_RESP>(ask(VXP2P_MSG_GET_USER_INFO2, nullptr, 0, VXP2P_MSG_GET_USER_INFO2_RESP));
        EXPECT_EQ(list.count, 2);
        EXPECT_EQ(list.role, 1);  // logged in as the administrator
        EXPECT_STREQ(list.entries[0].name, "admin");
        EXPECT_STREQ(list.entries[2].name, "guest");

        tag_MSG_GET_USER_INFO2_RESP edit = zero<tag_MSG_GET_USER_INFO2_RESP>();
        edit.count = 1;
        edit.role = USER_OP_EDIT;
        strcpy(edit.entries[0].name, "visitor");
        strcpy(edit.entries[0].pwd, "v1s1t");
        edit.entries[0].role = 3;
        edit.entries[0].id = 3;
        const size_t before = m_rec.of(VXP2P_MSG_SET_USER_INFO2_RESP).size();
        EXPECT_EQ(set(VXP2P_MSG_SET_USER_INFO2, edit, VXP2P_MSG_SET_USER_INFO_RESP), 0);
        ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_SET_USER_INFO2_RESP, before + 1, 5000));
        const auto r327 = as<tag_MSG_SET_USER_INFO2_RESP>(m_rec.of(VXP2P_MSG_SET_USER_INFO2_RESP)[before].data);
        EXPECT_EQ(r327.result, 0);
        EXPECT_EQ(r327.operation, USER_OP_EDIT);
        EXPECT_EQ(r327.id, 3);
        EXPECT_EQ(setting("user1_name"), "visitor");
        EXPECT_EQ(setting("user3_pwd"), kPassword);
        const auto again = as<tag_MSG_GET_USER_INFO2_RESP>(ask(VXP2P_MSG_GET_USER_INFO2, nullptr, 0, VXP2P_MSG_GET_USER_INFO2_RESP));
        EXPECT_STREQ(again.entries[2].name, "visitor");
        EXPECT_STREQ(again.entries[2].pwd, "v1s1t");
        // Not an edit: refused before anything is sent.
        edit.role = USER_OP_ADD;
        EXPECT_EQ(VXP2P_SendMsg(kDid, VXP2P_MSG_SET_USER_INFO2, reinterpret_cast<char*>(&edit), sizeof(edit)), -5);
        stop();
    }
}

// A family that keeps its accounts behind user messages (58xx with extension level 2): camsim
// answers the list (324) from its accounts and applies add, edit and delete (326, answer 327).
TEST_F(RequestsE2E, UserMessagesOfTheAccounts)
{
    start("5805", {{"capability", "reso=2,4,6;ex=2;"}});
    auto list = [&] {
        return as<tag_MSG_GET_USER_INFO2_RESP>(ask(VXP2P_MSG_GET_USER_INFO2, nullptr, 0, VXP2P_MSG_GET_USER_INFO2_RESP));
    };
    auto change = [&](int op, const char* name, const char* pwd, int role, int id) {
        tag_MSG_GET_USER_INFO2_RESP q = zero<tag_MSG_GET_USER_INFO2_RESP>();
        q.count = 1;
        q.role = uint8_t(op);
        strcpy(q.entries[0].name, name);
        strcpy(q.entries[0].pwd, pwd);
        q.entries[0].role = role;
        q.entries[0].id = id;
        return as<tag_MSG_SET_USER_INFO2_RESP>(ask(VXP2P_MSG_SET_USER_INFO2, &q, sizeof q, VXP2P_MSG_SET_USER_INFO2_RESP));
    };
    auto l = list();
    EXPECT_NE(readText(m_dir.file("requests.log")).find("USERMSG 324 0"), std::string::npos);
    EXPECT_EQ(l.count, 2);
    EXPECT_EQ(l.role, 1);  // logged in as the administrator
    EXPECT_EQ(l.free_list, 1);
    EXPECT_EQ(l.login_id, 1);
    EXPECT_STREQ(l.entries[0].name, "admin");
    EXPECT_STREQ(l.entries[0].pwd, kPassword);
    EXPECT_EQ(l.entries[0].id, 1);
    EXPECT_STREQ(l.entries[1].name, "guest");
    EXPECT_EQ(l.entries[1].role, 3);
    EXPECT_EQ(l.entries[1].id, 3);

    auto r = change(USER_OP_EDIT, "visitor", "v1s1t", 3, 3);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.operation, USER_OP_EDIT);
    EXPECT_EQ(r.id, 3);
    EXPECT_EQ(setting("user1_name"), "visitor");
    EXPECT_EQ(setting("user1_pwd"), "v1s1t");
    r = change(USER_OP_ADD, "viewer", "v2", 2, 0);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.id, 2);
    EXPECT_EQ(setting("user2_name"), "viewer");
    EXPECT_NE(change(USER_OP_ADD, "another", "x", 2, 0).result, 0);  // the user's account is taken
    l = list();
    EXPECT_EQ(l.count, 3);
    EXPECT_STREQ(l.entries[1].name, "viewer");
    EXPECT_STREQ(l.entries[2].name, "visitor");
    EXPECT_EQ(change(USER_OP_DELETE, "viewer", "", 2, 2).result, 0);
    EXPECT_EQ(setting("user2_name"), "");
    EXPECT_NE(change(USER_OP_DELETE, "admin", "", 1, 1).result, 0);  // the administrator stays
    EXPECT_NE(change(USER_OP_EDIT, "ghost", "g", 2, 2).result, 0);   // no such account
    EXPECT_NE(change(USER_OP_EDIT, "x", "y", 3, 9).result, 0);       // no such id
    EXPECT_EQ(setting("user3_pwd"), kPassword);
    stop();
}

// A loaded machine processes the capability answer late, after the status of the login went out:
// once started, the session still asks by user message (ex=2), never by the CGI request of a
// device without capabilities.
TEST_F(RequestsE2E, TheLoginsCapabilityHoldsOnceStarted)
{
    VXP2P_Testing_SetAnswerHook([](const char*, int command, const char*, int) {
        if (command == 0x6103)  // the capability answer, held before it is processed
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });
    start("5805", {{"capability", "ex=2;"}});
    VXP2P_Testing_SetAnswerHook(nullptr);
    const auto l = as<tag_MSG_GET_USER_INFO2_RESP>(ask(VXP2P_MSG_GET_USER_INFO2, nullptr, 0, VXP2P_MSG_GET_USER_INFO2_RESP));
    const std::string log = readText(m_dir.file("requests.log"));
    EXPECT_NE(log.find("USERMSG 324 0"), std::string::npos) << log;
    EXPECT_EQ(log.find("get_params.cgi"), std::string::npos) << log;
    EXPECT_EQ(l.free_list, 1);
    EXPECT_STREQ(l.entries[1].name, "guest");
    stop();
}

TEST_F(RequestsE2E, ListsAndPlayback)
{
    start("5803", {{"scan_count", "3"}, {"scan0", "alpha|00:11|3|-40|90|0|6"}, {"scan1", "beta|00:12|0|-70|40|0|11"},
                      {"scan2", "gamma|00:13|4|-80|20|1|1"}});
    const auto scan = get<tag_MSG_GET_WIFI_LIST_RESP>(VXP2P_MSG_GET_WIFI_LIST, VXP2P_MSG_GET_WIFI_LIST_RESP);
    ASSERT_EQ(scan.count, 3);
    EXPECT_STREQ(scan.entries[0].ap_ssid, "alpha");
    EXPECT_EQ(scan.entries[0].ap_security, 3);
    EXPECT_STREQ(scan.entries[1].ap_dbm0, "-70");
    EXPECT_EQ(scan.entries[2].ap_channel, 1);

    // A camera without SD folder has no recordings (the lists of real files: test_media_e2e).
    tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ days = zero<tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ>();
    days.ym = 202612;
    const auto d = as<tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP>(
        ask(VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH, &days, sizeof(days), VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP));
    EXPECT_EQ(d.ym, 202612);
    EXPECT_EQ(std::string(d.chday), std::string(31, '0'));
    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ files = zero<tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ>();
    files.day = 20261216;
    files.eno = 9;
    const std::string fl = ask(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY, &files, sizeof(files), VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP);
    ASSERT_EQ(fl.size(), 24u);
    EXPECT_EQ(as<tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP>(fl).total, 0);

    tag_MSG_START_PLAY_REC_FILE_REQ play = zero<tag_MSG_START_PLAY_REC_FILE_REQ>();
    play.bpos = 12;
    strcpy(play.path, "/sd/a.h264");
    const auto p = as<tag_MSG_START_PLAY_REC_FILE_RESP>(
        ask(VXP2P_MSG_START_PLAY_REC_FILE, &play, sizeof(play), VXP2P_MSG_START_PLAY_REC_FILE_RESP));
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.bpos, 12);
    EXPECT_STREQ(p.fpath, "/sd/a.h264");
    tag_MSG_STOP_PLAY_REC_FILE_REQ stopReq = zero<tag_MSG_STOP_PLAY_REC_FILE_REQ>();
    strcpy(stopReq.path, "/sd/a.h264");
    const auto s = as<tag_MSG_STOP_PLAY_REC_FILE_RESP>(
        ask(VXP2P_MSG_STOP_PLAY_REC_FILE, &stopReq, sizeof(stopReq), VXP2P_MSG_STOP_PLAY_REC_FILE_RESP));
    EXPECT_STREQ(s.fpath, "/sd/a.h264");
    // A path that would add a parameter is refused, nothing sent.
    strcpy(stopReq.path, "/sd/a&cmd=start");
    EXPECT_EQ(VXP2P_SendMsg(kDid, VXP2P_MSG_STOP_PLAY_REC_FILE, reinterpret_cast<char*>(&stopReq), sizeof(stopReq)), -5);
    stop();
}

// A refusal, an answer without a result and no answer at all: results 1, 2 and, once the wait is
// over, 2 exactly once; never success.
TEST_F(RequestsE2E, ScriptedRefusalNoResultAndSilence)
{
    VXP2P_Testing_SetAnswerTimeout(1500);
    start("4D01", {{"answer.set_alarm.cgi", "silent"}, {"answer.set_ftp.cgi", "refuse"},
                      {"answer.set_datetime.cgi", "noresult"}, {"penc", "1"}, {"capability", "ex=1;penc=1;"}});
    auto ftp = zero<tag_MSG_GET_FTP_INFO_RESP>();
    strcpy(ftp.svr, "f");
    EXPECT_EQ(set(VXP2P_MSG_SET_FTP_INFO, ftp, VXP2P_MSG_SET_FTP_INFO_RESP), 1);
    auto dt = zero<tag_MSG_GET_DATETIME_RESP>();
    EXPECT_EQ(set(VXP2P_MSG_SET_DATETIME, dt, VXP2P_MSG_SET_DATETIME_RESP), 2);
    auto alarm = zero<tag_MSG_GET_ALARM_INFO_RESP>();
    EXPECT_EQ(set(VXP2P_MSG_SET_ALARM_INFO, alarm, VXP2P_MSG_SET_ALARM_INFO_RESP), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    EXPECT_EQ(m_rec.of(VXP2P_MSG_SET_ALARM_INFO_RESP).size(), 1u);

    // The device codes its texts (penc=1): an ampersand travels coded and comes back whole.
    auto mail = get<tag_MSG_GET_EMAIL_INFO_RESP>(VXP2P_MSG_GET_EMAIL_INFO, VXP2P_MSG_GET_EMAIL_INFO_RESP);
    strcpy(mail.pwd, "p&w=1; \"x\"");
    mail.port = 25;
    EXPECT_EQ(set(VXP2P_MSG_SET_EMAIL_INFO, mail, VXP2P_MSG_SET_EMAIL_INFO_RESP, 648), 0);
    EXPECT_STREQ(mail.pwd, "p&w=1; \"x\"");
    EXPECT_EQ(setting("mail_pwd"), "p&w=1; \"x\"");
    mail = get<tag_MSG_GET_EMAIL_INFO_RESP>(VXP2P_MSG_GET_EMAIL_INFO, VXP2P_MSG_GET_EMAIL_INFO_RESP);
    EXPECT_STREQ(mail.pwd, "p&w=1; \"x\"");
    stop();
}

// A list of mail test results is answered in order, the last one repeating.
TEST_F(RequestsE2E, MailTestResultsComeInTheListsOrder)
{
    start("4D05", {{"mail_test_result", "4,4,1,0"}});
    std::vector<int> results;
    for (int i = 0; i < 6; ++i)
        results.push_back(as<tag_MSG_RESULT_RESP>(ask(VXP2P_MSG_GET_EMAIL_TEST_RESULT, nullptr, 0,
                                                      VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP)).result);
    EXPECT_EQ(results, (std::vector<int>{4, 4, 1, 0, 0, 0}));
    stop();
}

// The snapshot after the login and one asked for (296): the --snapshot file byte for byte, or
// the bars at the video size; both decode with FFmpeg. A file one answer cannot carry stops camsim
// at start.
TEST_F(RequestsE2E, SnapshotsAreTheGivenPictureOrTheBars)
{
    const std::string given = writeTestCardJpeg(m_dir.file("given.jpg"), "352x288");
    ASSERT_FALSE(given.empty());
    const SnapshotCase cases[] = {
        {"given picture", {"--snapshot", m_dir.file("given.jpg")}, given, 352, 288},
        {"default bars", {"--video-size", "640x360"}, "", 640, 360},
    };
    for (const SnapshotCase& c : cases) {
        SCOPED_TRACE(c.label);
        startCamsim("4D05", c.options, "");
        ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 1, 8000));
        ask(VXP2P_MSG_SNAPSHOT, nullptr, 0, VXP2P_MSG_SNAPSHOT_RESP);
        for (const auto& answer : m_rec.of(VXP2P_MSG_SNAPSHOT_RESP))
            EXPECT_EQ(snapshotMismatch(answer.data, c, m_dir.path()), "");
        EXPECT_EQ(m_rec.of(VXP2P_MSG_SNAPSHOT_RESP).size(), 2u);
        stop();
    }

    // Over 65535 bytes: more than one answer carries.
    ASSERT_GT(writeTestCardJpeg(m_dir.file("big.jpg"), "1920x1080", "-q:v 1").size(), 65535u);
    Child big({m_bin + "camsim", "--lan-only", "--snapshot", m_dir.file("big.jpg"), m_did}, {}, m_dir.file("big.err"));
    EXPECT_TRUE(big.said("more than the 65535 one answer carries", 10000)) << big.err();
    EXPECT_EQ(big.stop(0, 5000), 1);
}

}  // namespace
