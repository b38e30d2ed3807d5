// The other-settings and SD-card pages over real cameras, through the settings fixture: camsim in
// this test's network namespace over both paths (P2P, found on the LAN, and address mode), a fresh
// camera per row, the pages on the offscreen platform with their delays on the stepped clock. The
// exact requests camsim logged for each Save, reboot, reset and format, what the pages show of
// camsim's state, the new read after a successful set, refusals, the camera's stored SD-card copy
// after a set, and screenshots of both pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QtTest/QTest>

#include <cstring>

#include "remotesettings/PageTestSupport.h"
#include "remotesettings/SettingsFixture.h"
#include "remotesettings/ZQ_DAS_OtherSetWnd.h"
#include "remotesettings/ZQ_DAS_SDCardSetWnd.h"

using dlgtest::field;
using settingstest::Path;

namespace {

constexpr int kNet = 163;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

class OtherAndSDCard : public settingstest::SettingsFixture {
protected:
    static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
    static void TearDownTestSuite() { stopSuite(); }

    // The tips once n have been shown: the page's delivery of an answer may follow the fixture
    // receiver's.
    std::vector<QString> waitTips(size_t n = 1)
    {
        waitServing([&] { return ui.ui.tips.size() >= n; }, 10000);
        QCoreApplication::processEvents();
        return ui.tipTexts();
    }
    // A fresh camera of the path whose camera parameters have come in (it asks when it connects).
    // The camera keeps the answer before it hands it to its receivers, so the wait is for the
    // fixture's receiver too: an answer counted later would pass for a read the page asked.
    bool useCameraWithParams(Path p, const std::string& settings)
    {
        if (!useCamera(p, settings))
            return false;
        if (!waitServing([&] {
                return camera()->isReplyFilled(VXP2P_MSG_GET_CAMERA_PARAM_RESP)
                       && !m_rx->msgs(VXP2P_MSG_GET_CAMERA_PARAM_RESP).empty();
            }, 15000)) {
            ADD_FAILURE() << "no camera parameters\n" << requestText();
            return false;
        }
        markLog();
        return true;
    }
};

enum class Act { OSD, Audio, Mains };

// Each Save over both paths: what the page shows of camsim's state, the exact requests, "Set up
// successfully!" and a new read of the camera parameters; camsim refusing: the failure and no read.
TEST_F(OtherAndSDCard, OtherSettingsSaves)
{
    struct Row {
        Path path;
        std::string settings;
        Act act;
        std::vector<std::string> requests;  // in order, each the whole of a logged line's start
        bool nameBox, timeBox, tempBox;
        const char* field;
        const char* getRequest;  // the camera-parameter read camsim logs
        bool refuse;
    };
    const std::string p2pBase = settingstest::fixtureSettings(Path::P2PSeries5);
    const std::string ipBase = settingstest::fixtureSettings(Path::Address);
    const Row rows[] = {
        // Name and temperature overlays on, time off: "TEMP_HUM" sent as the name.
        {Path::P2PSeries5, p2pBase + "OSDEnable=0\nOSDNEnable=1\nOSD_TEMP_HUM=1\nosdname=Porch\n", Act::OSD,
         {"GET /camera_control.cgi?param=10&value=65792&osdname=TEMP_HUM&"}, true, false, true, "TEMP_HUM",
         "get_camera_params.cgi", false},
        // The reported "TEMP_HUM" without its overlay shows and saves "IPCamera"; byte 0 = 5 goes as 1.
        {Path::P2PSeries5, p2pBase + "OSDEnable=5\nOSDNEnable=1\nOSD_TEMP_HUM=0\nosdname=TEMP_HUM\n", Act::OSD,
         {"GET /camera_control.cgi?param=10&value=257&osdname=IPCamera&"}, true, true, false, "IPCamera",
         "get_camera_params.cgi", false},
        {Path::P2PSeries5, p2pBase, Act::Audio,
         {"GET /camera_control.cgi?param=12&value=37&", "GET /camera_control.cgi?param=13&value=55&"}, true, true, false,
         "Front door", "get_camera_params.cgi", false},
        {Path::P2PSeries5, p2pBase, Act::Mains, {"GET /camera_control.cgi?param=3&value=0&"}, true, true, false, "Front door",
         "get_camera_params.cgi", false},
        {Path::P2PSeries5, p2pBase + "answer.camera_control.cgi=refuse\n", Act::Mains,
         {"GET /camera_control.cgi?param=3&value=0&"}, true, true, false, "Front door", "get_camera_params.cgi", true},
        {Path::Address, ipBase, Act::OSD,
         {"GET /zq-cgi/av.cgi?cmd=setosdattr&region=0&show=1&cmd=setosdattr&region=1&show=1&name=Side%20gate"}, true, true,
         false, "Side gate", "cmd=getosdattr", false},
        {Path::Address, ipBase, Act::Mains, {"GET /zq-cgi/av.cgi?cmd=setvideoattr&vinorm=P"}, true, true, false,
         "Side gate", "cmd=getosdattr", false},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "row " << n++);
        ASSERT_TRUE(useCameraWithParams(r.path, r.settings));
        ZQ_DAS_OtherSetWnd page(camera());
        page.resize(786, 612);
        page.show();
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        EXPECT_EQ(countLines(r.getRequest), 0u) << "the page asks nothing while it is built\n" << requestText();
        EXPECT_EQ(field<QCheckBox>(page, "checkBox_overlayName")->isChecked(), r.nameBox);
        EXPECT_EQ(field<QCheckBox>(page, "checkBox_overlayTime")->isChecked(), r.timeBox);
        EXPECT_EQ(field<QCheckBox>(page, "checkBox_overlayTemp")->isChecked(), r.tempBox);
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_deviceName")->text(), r.field);
        if (r.path == Path::P2PSeries5 && r.act == Act::Mains && !r.refuse) {
            EXPECT_EQ(field<QComboBox>(page, "comboBox_AC")->currentText(), "60HZ");
            for (int tab = 0; tab < 4; ++tab) {
                field<QTabWidget>(page, "tabWidget")->setCurrentIndex(tab);
                QCoreApplication::processEvents();  // the shown tab's layout
                EXPECT_TRUE(widgettest::saveShot(&page, QString("other_settings_tab%1").arg(tab)));
            }
        }
        const size_t answers = m_rx->msgs(VXP2P_MSG_SET_CAMERA_PARAM_RESP).size();
        const size_t reads = m_rx->msgs(VXP2P_MSG_GET_CAMERA_PARAM_RESP).size();
        ui.ui.tips.clear();
        switch (r.act) {
        case Act::OSD: pagetest::press(&page, "pushButton_save_osd"); break;
        case Act::Audio:
            field<QSlider>(page, "horizontalSlider_mic")->setValue(37);
            pagetest::press(&page, "pushButton_save_audio");
            break;
        case Act::Mains:
            field<QComboBox>(page, "comboBox_AC")->setCurrentIndex(0);
            // Shown only for cameras that report volumes: the slot itself for the others.
            page.slot_btnACOKClicked();
            break;
        }
        ASSERT_TRUE(waitLog(r.requests.back())) << requestText();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_CAMERA_PARAM_RESP, answers)) << requestText();
        // One answer for the whole Save.
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        EXPECT_EQ(m_rx->msgs(VXP2P_MSG_SET_CAMERA_PARAM_RESP).size(), answers + 1);
        std::vector<std::string> sets;
        for (const std::string& l : requests())
            if (l.find("camera_control.cgi") != std::string::npos || l.find("av.cgi?cmd=set") != std::string::npos)
                sets.push_back(l);
        ASSERT_EQ(sets.size(), r.requests.size()) << requestText();
        for (size_t i = 0; i < sets.size(); ++i)
            EXPECT_EQ(sets[i].rfind(r.requests[i], 0), 0u) << sets[i];
        if (r.refuse) {
            EXPECT_EQ(waitTips(), std::vector<QString>{"Setting camera information failed!"});
            step(1000);
            EXPECT_EQ(countLines(r.getRequest), 0u) << requestText();
            EXPECT_EQ(m_rx->msgs(VXP2P_MSG_GET_CAMERA_PARAM_RESP).size(), reads);
        } else {
            EXPECT_EQ(waitTips(), std::vector<QString>{"Set up successfully!"});
            ASSERT_TRUE(waitLog(r.getRequest)) << requestText();
            ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_CAMERA_PARAM_RESP, reads));
        }
    }
}

// Flags read with the top byte 127 (delivered into the camera as its library would) go back with
// that byte; volume support 0 hides the audio and mains groups.
TEST_F(OtherAndSDCard, OtherTopByteAndNoVolumes)
{
    ASSERT_TRUE(useCameraWithParams(Path::P2PSeries5, settingstest::fixtureSettings(Path::P2PSeries5)));
    tag_MSG_GET_CAMERA_PARAM_RESP rec = camera()->getCameraParamResp();
    rec.osd_flags = 0x7F000005;
    rec.has_volume = 0;
    std::strcpy(rec.osdname, "Yard");
    pagetest::deliver(m_cam.get(), VXP2P_MSG_GET_CAMERA_PARAM_RESP, pagetest::bytesOf(rec), settingstest::info(Path::P2PSeries5).did);
    ZQ_DAS_OtherSetWnd page(camera());
    page.show();
    for (const char* c : {"groupBox_audio", "horizontalSlider_mic", "pushButton_save_audio", "groupBox_ac",
                          "comboBox_AC", "pushButton_save_ac"})
        EXPECT_TRUE(field<QWidget>(page, c)->isHidden()) << c;
    EXPECT_TRUE(field<QWidget>(page, "lineEdit_deviceName")->isHidden());
    markLog();
    pagetest::press(&page, "pushButton_save_osd");
    ASSERT_TRUE(waitLog("camera_control.cgi")) << requestText();
    EXPECT_EQ(requests().front().rfind("GET /camera_control.cgi?param=10&value=2130706433&osdname=Yard&", 0), 0u)
        << requestText();
}

// Reboot and reset: Ok sends the request of the device's kind, Cancel nothing; the dialog is told
// to close after Ok, also offline.
TEST_F(OtherAndSDCard, OtherRebootAndReset)
{
    struct Row {
        Path path;
        const char* button;
        const char* request;
    };
    const Row rows[] = {
        {Path::P2PSeries5, "pushButton_reboot", "USERMSG 406 0"},
        {Path::P2PSeries1, "pushButton_reboot", "reboot.cgi?"},
        {Path::P2PSeries5, "pushButton_restoreDefault", "USERMSG 446 0"},
        {Path::Address, "pushButton_reboot", "/zq-cgi/device.cgi?cmd=sysreboot"},
        {Path::Address, "pushButton_restoreDefault", "/zq-cgi/device.cgi?cmd=sysreset"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.request);
        ASSERT_TRUE(useCamera(r.path));
        ZQ_DAS_OtherSetWnd page(camera());
        QSignalSpy quit(&page, &ZQ_DAS_OtherSetWnd::sig_quitSetDialog);
        ui.ui.boxAnswer = ZQ_UiServices::kCancel;
        pagetest::press(&page, r.button);
        step(1000);
        EXPECT_EQ(quit.count(), 0);
        EXPECT_EQ(countLines(r.request), 0u) << requestText();
        ui.ui.boxAnswer = ZQ_UiServices::kOk;
        pagetest::press(&page, r.button);
        EXPECT_EQ(quit.count(), 1);
        EXPECT_TRUE(waitLog(r.request)) << requestText();
    }
    // Offline: the tip, nothing sent, and the dialog closes all the same.
    ASSERT_TRUE(useCamera(Path::P2PSeries5));
    ZQ_DAS_OtherSetWnd page(camera());
    stopCamsim();
    ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }, 60000));
    markLog();
    QSignalSpy quit(&page, &ZQ_DAS_OtherSetWnd::sig_quitSetDialog);
    ui.ui.tips.clear();
    ui.ui.boxAnswer = ZQ_UiServices::kOk;
    pagetest::press(&page, "pushButton_reboot");
    pagetest::press(&page, "pushButton_restoreDefault");
    EXPECT_EQ(quit.count(), 2);
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>(2, "Camera is offline"));
    EXPECT_TRUE(requests().empty()) << requestText();
}

// The SD-card page over both paths: what it shows, the stream list from the supported resolutions
// in reverse, Saves with 2 and 15 minutes, "Open" and "Close", the exact requests (the schedule as
// camsim held it), the camera's stored copy after the answer, and the range check.
TEST_F(OtherAndSDCard, SDCardShownAndSaved)
{
    struct Row {
        Path path;
        std::string settings;
        const char* minutes;
        bool open;
        QStringList streams;
        int stream;  // chosen before Save
        std::string request;
    };
    std::string schedule;
    const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    for (int d = 0; d < 7; ++d)
        for (int w = 0; w < 3; ++w)
            schedule += "&schedule_" + std::string(days[d]) + "_" + std::to_string(w) + "=16711680";
    const std::string p2p = settingstest::fixtureSettings(Path::P2PSeries5);
    const std::string ip = settingstest::fixtureSettings(Path::Address);
    const Row rows[] = {
        {Path::P2PSeries5, p2p + "rchn_num=3\nrchn=1\nrecord_sd_status=0\n", "2", true, {"1,1080P", "2,720P", "3,480P"},
         2, "GET /set_recordsch.cgi?rchn=2&record_cover=1&record_timer=2&time_schedule_enable=1" + schedule},
        {Path::P2PSeries5, p2p + "rchn_num=4\nrchn=0\n", "15", false, {"1,1080P", "2,720P", "3,480P", ""}, 0,
         "GET /set_recordsch.cgi?rchn=0&record_cover=0&record_timer=15&time_schedule_enable=0" + schedule},
        {Path::Address, ip, "15", true, {}, -1,
         "GET /zq-cgi/sd.cgi?cmd=setplanrecattr&planrec_enable=1&planrec_time=900&planrec_chn="},
        {Path::Address, ip, "2", false, {}, -1,
         "GET /zq-cgi/sd.cgi?cmd=setplanrecattr&planrec_enable=0&planrec_time=120&planrec_chn="},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "row " << n++);
        ASSERT_TRUE(useCamera(r.path, r.settings));
        const size_t reads = m_rx->msgs(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP).size();
        ZQ_DAS_SDCardSetWnd page(camera());
        page.resize(751, 484);
        page.show();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, reads)) << requestText();
        QPushButton* save = field<QPushButton>(page, "pushButton_save");
        ASSERT_TRUE(waitServing([&] { return save->isEnabled(); }));
        ASSERT_TRUE(waitRedrawn([&] { return field<QLineEdit>(page, "lineEdit_totalCapacity_p2p")->text() != "0MB"; }));
        const tag_MSG_GET_SDCARD_REC_PARAM_RESP read = camera()->getSDCardInfoResp();
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_totalCapacity_p2p")->text(), "30436MB");
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_surplusCapacity_p2p")->text(), "12000MB");
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_sdcardStatus_p2p")->text(),
                  read.record_sd_status != 0 ? "Insert" : "No Insert");
        if (r.path == Path::P2PSeries5) {
            EXPECT_EQ(page.streamList(), r.streams);
            QComboBox* streams = field<QComboBox>(page, "comboBox_recordCodec_p2p");
            streams->setCurrentIndex(r.stream);
        }
        if (n == 1) {
            field<QTabWidget>(page, "tabWidget")->setCurrentIndex(0);
            EXPECT_TRUE(widgettest::saveShot(&page, "sdcard_management"));
            field<QTabWidget>(page, "tabWidget")->setCurrentIndex(1);
            QCoreApplication::processEvents();  // the shown tab's layout
            EXPECT_TRUE(widgettest::saveShot(&page, "sdcard_record"));
        }
        QLineEdit* minutes = field<QLineEdit>(page, "lineEdit_recordTimeLength_p2p");
        for (const char* bad : {"1", "16", "x", ""}) {
            ui.ui.tips.clear();
            minutes->setText(bad);
            pagetest::press(&page, "pushButton_save");
            EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"The record length can be set from 2 to 15 minutes!"}) << bad;
        }
        step(1000);
        EXPECT_EQ(countLines(r.path == Path::Address ? "setplanrecattr" : "set_recordsch.cgi"), 0u) << requestText();

        minutes->setText(r.minutes);
        field<QRadioButton>(page, r.open ? "radioButton_planRecordOpen_p2p" : "radioButton_planRecordClose_p2p")
            ->click();
        ui.ui.tips.clear();
        const size_t answers = m_rx->msgs(VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP).size();
        pagetest::press(&page, "pushButton_save");
        ASSERT_TRUE(waitLog(r.path == Path::Address ? "setplanrecattr" : "set_recordsch.cgi")) << requestText();
        std::string line;
        for (const std::string& l : requests())
            if (l.find("setplanrecattr") != std::string::npos || l.find("set_recordsch.cgi") != std::string::npos)
                line = l;
        EXPECT_EQ(line.rfind(r.request, 0), 0u) << line;
        ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, answers));
        EXPECT_EQ(waitTips(), std::vector<QString>{"Set memory card information succced!"});
        // The camera's stored copy holds what was set: a page built now shows it.
        const tag_MSG_GET_SDCARD_REC_PARAM_RESP stored = camera()->getSDCardInfoResp();
        EXPECT_EQ(stored.record_timer, atoi(r.minutes));
        EXPECT_EQ(stored.record_time_enable, r.open ? 1 : 0);
        EXPECT_EQ(std::memcmp(stored.record_schedule, read.record_schedule, sizeof read.record_schedule), 0);
        ZQ_DAS_SDCardSetWnd later(camera());
        EXPECT_EQ(field<QLineEdit>(later, "lineEdit_recordTimeLength_p2p")->text(), r.minutes);
        EXPECT_EQ(field<QRadioButton>(later, "radioButton_planRecordOpen_p2p")->isChecked(), r.open);
    }
}

// camsim refusing the set: the failure, the stored copy kept. A read answered between Save and the
// answer: the stored copy is what was sent. camsim silent on the read: Save disabled, pressing it
// leaves camsim's schedule untouched. Format: Ok sends, Cancel nothing; offline Refresh and Format.
TEST_F(OtherAndSDCard, SDCardRefusedInterleavedSilentFormat)
{
    const std::string p2p = settingstest::fixtureSettings(Path::P2PSeries5);
    ASSERT_TRUE(useCamera(Path::P2PSeries5, p2p + "answer.set_recordsch.cgi=refuse\n"));
    {
        ZQ_DAS_SDCardSetWnd page(camera());
        QPushButton* save = field<QPushButton>(page, "pushButton_save");
        ASSERT_TRUE(waitServing([&] { return save->isEnabled(); }, 15000));
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        const tag_MSG_GET_SDCARD_REC_PARAM_RESP kept = camera()->getSDCardInfoResp();
        field<QLineEdit>(page, "lineEdit_recordTimeLength_p2p")->setText("3");
        const size_t answers = m_rx->msgs(VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP).size();
        ui.ui.tips.clear();
        pagetest::press(&page, "pushButton_save");
        ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, answers)) << requestText();
        EXPECT_EQ(waitTips(), std::vector<QString>{"Set memory card information failed!"});
        const tag_MSG_GET_SDCARD_REC_PARAM_RESP after = camera()->getSDCardInfoResp();
        EXPECT_EQ(std::memcmp(&after, &kept, sizeof kept), 0);
        EXPECT_EQ(page.workingRecord().record_timer, 3);  // the page keeps what it sent
    }

    // The answer is held back; a read (as the device-information page asks) comes in between.
    ASSERT_TRUE(resetCamsim(p2p + "answer.set_recordsch.cgi=silent\n"));
    {
        ZQ_DAS_SDCardSetWnd page(camera());
        QPushButton* save = field<QPushButton>(page, "pushButton_save");
        ASSERT_TRUE(waitLog("get_record.cgi")) << requestText();
        ASSERT_TRUE(waitServing([&] { return save->isEnabled(); }, 15000));
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        field<QLineEdit>(page, "lineEdit_recordTimeLength_p2p")->setText("7");
        pagetest::press(&page, "pushButton_save");
        ASSERT_TRUE(waitLog("set_recordsch.cgi")) << requestText();
        const size_t reads = m_rx->msgs(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_SDCARD, nullptr), 1);
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, reads));
        // The page's own delivery may follow the fixture receiver's: the old value, read in between.
        EXPECT_TRUE(waitServing([&] { return page.workingRecord().record_timer == 10; }));
        // The camera reports success.
        ui.ui.tips.clear();
        pagetest::deliver(m_cam.get(), VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, std::string(4, '\0'),
                          settingstest::info(Path::P2PSeries5).did);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set memory card information succced!"});
        EXPECT_EQ(camera()->getSDCardInfoResp().record_timer, 7);
    }

    // Silent on the read: the camera's copy was never filled, Save stays disabled and sends nothing.
    ASSERT_TRUE(useCamera(Path::P2PSeries5, p2p + "answer.get_record.cgi=silent\n"));
    {
        ZQ_DAS_SDCardSetWnd page(camera());
        ASSERT_TRUE(waitLog("get_record.cgi")) << requestText();
        const size_t versions = m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_VERSION, nullptr), 1);
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, versions));
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        QPushButton* save = field<QPushButton>(page, "pushButton_save");
        EXPECT_FALSE(save->isEnabled());
        field<QLineEdit>(page, "lineEdit_recordTimeLength_p2p")->setText("5");
        pagetest::press(&page, "pushButton_save");
        page.slot_btnSaveClicked();
        step(1000);
        EXPECT_EQ(countLines("set_recordsch.cgi"), 0u) << requestText();
        EXPECT_EQ(setting("record_schedule_sun_0"), "16711680");
        EXPECT_EQ(setting("record_timer"), "10");
    }

    // Format over both paths: Cancel sends nothing, Ok the format request.
    for (Path p : {Path::P2PSeries5, Path::Address}) {
        SCOPED_TRACE(settingstest::info(p).name);
        const char* request = p == Path::Address ? "/zq-cgi/device.cgi?cmd=sdfrmt" : "set_formatsd.cgi";
        ASSERT_TRUE(useCamera(p));
        ZQ_DAS_SDCardSetWnd page(camera());
        ui.ui.boxAnswer = ZQ_UiServices::kCancel;
        pagetest::press(&page, "pushButton_FormatSDCard_p2p");
        step(1000);
        EXPECT_EQ(countLines(request), 0u) << requestText();
        ui.ui.boxAnswer = ZQ_UiServices::kOk;
        pagetest::press(&page, "pushButton_FormatSDCard_p2p");
        EXPECT_TRUE(waitLog(request)) << requestText();
        if (p == Path::Address) {
            stopCamsim();
            ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }, 60000));
            markLog();
            ui.ui.tips.clear();
            pagetest::press(&page, "pushButton_sdcardMangerRefresh_p2p");
            pagetest::press(&page, "pushButton_FormatSDCard_p2p");
            EXPECT_EQ(ui.tipTexts(), std::vector<QString>(2, "Camera is offline"));
            EXPECT_TRUE(requests().empty()) << requestText();
        }
    }
}

}  // namespace
