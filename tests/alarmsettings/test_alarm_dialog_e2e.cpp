// The alarm settings dialog over a real camera, through the settings fixture: camsim in this test's
// network namespace on the P2P path. The pages show camsim's alarm state; edits on several tabs go
// out in one set_alarm.cgi request and camsim keeps them, while the fields no page carries stay as
// camsim had them; opening the e-mail dialog from the linkage tab (whose general request the camera
// also answers with an alarm reply) leaves the edits on the other tabs alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "MotionDrag.h"
#include "alarmsettings/ZQ_AS_AlarmTimeWnd.h"
#include "alarmsettings/ZQ_AS_MontionDetectWnd.h"
#include "alarmsettings/ZQ_AlarmMontionWndDraw.h"
#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"
#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "remotesettings/PageTestSupport.h"
#include "remotesettings/SettingsFixture.h"
#include "widgets/PlanRecordWgt.h"

using settingstest::Path;

namespace {

constexpr int kNet = 166;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

class AlarmDialogE2E : public settingstest::SettingsFixture {
protected:
    static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
    static void TearDownTestSuite() { stopSuite(); }

    template <typename T>
    static T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString text(QWidget* w, const char* edit) { return child<QLineEdit>(w, edit)->text(); }
    // Save enabled and camsim's upper temperature limit (40 in both fixtures) shown.
    bool waitRead(QWidget* w)
    {
        QPushButton* save = child<QPushButton>(w, "pushButton_save");
        return waitServing([&] { return save->isEnabled() && text(w, "lineEdit_p2p_temperature_above") == "40"; });
    }
    // A version request sent now and answered: whatever camsim answered before it has been delivered.
    void syncLog()
    {
        const size_t n = countLines("get_devinfo.cgi");
        const size_t answers = m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_VERSION, nullptr), 1);
        ASSERT_TRUE(waitLog("get_devinfo.cgi", n + 1)) << requestText();
        ASSERT_TRUE(waitServing([&] { return m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size() > answers; }));
    }
};

TEST_F(AlarmDialogE2E, ShowEditKeepAndSave)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries5, settingstest::fixtureSettings(Path::P2PSeries5)));
    ZQ_DeviceAlarmSetDlg dlg(camera(), nullptr);
    dlg.show();
    QWidget* w = &dlg;
    auto* tabs = child<QTabWidget>(w, "tabWidget");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(dlg.windowTitle(), "Alarm Settings");
    ASSERT_TRUE(waitRead(w)) << requestText();
    EXPECT_EQ(text(w, "lineEdit_p2p_temperature_lessthan"), "-5");
    EXPECT_EQ(text(w, "lineEdit_p2p_humidity_lessthan"), "20");
    EXPECT_EQ(text(w, "lineEdit_p2p_humidity_above"), "80");
    EXPECT_TRUE(child<QCheckBox>(w, "checkBox_p2p_iocheck")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w, "radioButton_p2p_aloneTrigger")->isChecked());
    const ZQ_AS_MontionDetectWnd::Area a1 = dlg.motionPage()->area(1);
    EXPECT_EQ(a1.x, 320);
    EXPECT_EQ(a1.w, 300);
    EXPECT_EQ(dlg.schedulePage()->m_nRecordMask[0], -1);

    // Edits on the temperature, alarm-input and schedule tabs, then the e-mail dialog from the
    // linkage tab: its general request's alarm reply must not replace the edits.
    pagetest::retype(child<QLineEdit>(w, "lineEdit_p2p_temperature_lessthan"), "-10");
    QTest::mouseClick(child<QCheckBox>(w, "checkBox_p2p_iocheck"), Qt::LeftButton);
    pagetest::press(w, "pushButton_p2p_clearTime");
    markLog();
    const size_t alarmReplies = m_rx->msgs(VXP2P_MSG_GET_ALARM_INFO_RESP).size();
    bool mailOpened = false;
    auto* closer = new QTimer(&dlg);
    closer->setInterval(20);
    QObject::connect(closer, &QTimer::timeout, [&] {
        auto* mail = qobject_cast<ZQ_EmailSetDlg*>(QApplication::activeModalWidget());
        if (mail == nullptr || countLines("get_params.cgi") < 1)
            return;
        mailOpened = true;
        closer->stop();
        mail->close();
    });
    closer->start();
    tabs->setCurrentIndex(4);
    QTest::mousePress(child<QPushButton>(w, "pushButton_p2p_EmailSet"), Qt::LeftButton);  // runs the mail dialog
    QTest::mouseRelease(child<QPushButton>(w, "pushButton_p2p_EmailSet"), Qt::LeftButton);
    ASSERT_TRUE(mailOpened) << requestText();
    syncLog();
    QCoreApplication::processEvents();
    EXPECT_GT(m_rx->msgs(VXP2P_MSG_GET_ALARM_INFO_RESP).size(), alarmReplies) << "the general answer's alarm reply";
    EXPECT_EQ(dlg.outstandingRequests(), 0);
    EXPECT_EQ(text(w, "lineEdit_p2p_temperature_lessthan"), "-10");
    EXPECT_FALSE(child<QCheckBox>(w, "checkBox_p2p_iocheck")->isChecked());
    EXPECT_FALSE(dlg.schedulePage()->grid()->model().cells[0]);

    // The first motion area dragged on the motion tab.
    tabs->setCurrentIndex(0);
    QCoreApplication::processEvents();
    ZQ_AlarmLabel* area0 = dlg.motionPage()->editor()->area(0);
    ASSERT_NE(area0, nullptr);
    motiontest::drag(area0, {area0->width() / 2, area0->height() / 2}, {40, 30});
    const ZQ_AS_MontionDetectWnd::Area moved = dlg.motionPage()->area(0);
    EXPECT_TRUE(moved.x != 10 || moved.y != 20) << moved.x << "," << moved.y;
    const std::string md0 = QString("md0=%1-%2-%3-%4&").arg(moved.x).arg(moved.y).arg(moved.w).arg(moved.h).toStdString();

    // The sound level and the linkage's e-mail picture.
    tabs->setCurrentIndex(3);
    child<QSlider>(w, "horizontalSlider_p2p_voice_sensitivity")->setValue(30);
    tabs->setCurrentIndex(4);
    QTest::mouseClick(child<QCheckBox>(w, "checkBox_p2p_PictureToEmail"), Qt::LeftButton);

    markLog();
    ui.ui.tips.clear();
    pagetest::press(w, "pushButton_save");
    ASSERT_TRUE(waitLog("set_alarm.cgi")) << requestText();
    EXPECT_NE(requestText().find(md0), std::string::npos) << md0 << "\n" << requestText();
    // The whole request: the record's values in the device layer's order (its sound level is the
    // camera's 1 to 10: 30 goes out as 3, which reads back as 30), the schedule's 21 words last.
    std::string words;
    for (const char* day : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
        for (int k = 0; k < 3; ++k)
            words += std::string("schedule_") + day + "_" + std::to_string(k) + "=0&";
    const std::string expected =
        "GET /set_alarm.cgi?ex=1&motion_armed=1&motion_sensitivity=5&input_armed=0&ioin_level=1&preset=2&"
        "iolinkage=1&ioout_level=1&mail=0&record=1&alarm_snapshot=1&alarm_ftpsnapshot=1&alarm_ftprecord=0&"
        "upload_interval=30&schedule_enable=1&aalarm=3&md_name=Porch&" + md0 +
        "md1=320-20-300-200&md2=10-240-300-200&md3=320-240-300-200&time_ioout=10&spk_alarm=1&time_spk=15&"
        "trig_type=0&is_atemp=1&is_ahumi=1&temp_min=-10&temp_max=40&humi_min=20&humi_max=80&" + words;
    EXPECT_TRUE(logged(expected)) << expected << "\n" << requestText();
    EXPECT_TRUE(waitTip("The alarm setting is successful!"));
    for (const char* part : {"schedule_enable=1&", "md_name=Porch&", "md1=320-20-300-200&", "ex=1&"})
        EXPECT_NE(requestText().find(part), std::string::npos) << part << "\n" << requestText();
    EXPECT_EQ(setting("temp_min"), "-10");
    EXPECT_EQ(setting("temp_max"), "40");
    EXPECT_EQ(setting("alarm_input_armed"), "0");
    EXPECT_EQ(setting("alarm_schedule_sun_0"), "0");
    EXPECT_EQ(setting("alarm_schedule_sat_2"), "0");
    // Fields no page carries go back as camsim reported them.
    EXPECT_EQ(setting("md_name"), "Porch");
    EXPECT_EQ(setting("alarm_ioout_level"), "1");
    EXPECT_EQ(setting("alarm_upload_interval"), "30");
    EXPECT_EQ(setting("md1"), "320-20-300-200");
    // The six tabs as the user sees them.
    const char* const names[] = {"motion", "input", "temperature", "sound", "linkage", "schedule"};
    for (int i = 0; i < 6; ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        EXPECT_TRUE(widgettest::saveShot(&dlg, QString("alarm_tab_%1_%2").arg(i + 1).arg(names[i])));
    }
}

// A Refresh while the camera is away is refused by the device library and not counted: once the
// camera is back, an alarm reply that another window asked for is not the dialog's, so it does not
// replace what the user typed meanwhile. The next Refresh reads camsim's state again.
TEST_F(AlarmDialogE2E, ARefusedRefreshTakesNoOtherWindowsReply)
{
    ASSERT_TRUE(useCamera(Path::Address, settingstest::fixtureSettings(Path::Address)));
    ZQ_DeviceAlarmSetDlg dlg(camera(), nullptr);
    dlg.show();
    QWidget* w = &dlg;
    ASSERT_TRUE(waitRead(w)) << requestText();
    EXPECT_EQ(dlg.outstandingRequests(), 0);

    camera()->startAction(ACTION_DISCONNECT, nullptr);
    ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }));
    pagetest::press(w, "pushButton_refresh");
    EXPECT_EQ(dlg.outstandingRequests(), 0) << "a refused get has no reply coming";
    camera()->startAction(ACTION_CONNECT, nullptr);
    ASSERT_TRUE(waitServing([&] { return camera()->isConnectOK(); }, 30000));

    pagetest::retype(child<QLineEdit>(w, "lineEdit_p2p_temperature_lessthan"), "-10");
    // Another window's alarm request, answered.
    const size_t alarmReplies = m_rx->msgs(VXP2P_MSG_GET_ALARM_INFO_RESP).size();
    ASSERT_EQ(camera()->startAction(ACTION_GET_ALARM, nullptr), 1);
    ASSERT_TRUE(waitServing([&] { return m_rx->msgs(VXP2P_MSG_GET_ALARM_INFO_RESP).size() > alarmReplies; }))
        << requestText();
    QCoreApplication::processEvents();
    EXPECT_EQ(text(w, "lineEdit_p2p_temperature_lessthan"), "-10");
    EXPECT_EQ(dlg.record().temp_min, -5);

    pagetest::press(w, "pushButton_refresh");
    EXPECT_EQ(dlg.outstandingRequests(), 1);
    ASSERT_TRUE(waitServing([&] { return text(w, "lineEdit_p2p_temperature_lessthan") == "-5"; })) << requestText();
    EXPECT_EQ(dlg.outstandingRequests(), 0);
}

// Address mode: the record goes out as the address library's five alarm requests and camsim keeps
// the edited limit; offline, Save sends nothing, and the same Save after reconnecting sends it.
TEST_F(AlarmDialogE2E, AddressSave)
{
    ASSERT_TRUE(useCamera(Path::Address, settingstest::fixtureSettings(Path::Address)));
    ZQ_DeviceAlarmSetDlg dlg(camera(), nullptr);
    dlg.show();
    QWidget* w = &dlg;
    ASSERT_TRUE(waitRead(w)) << requestText();
    EXPECT_EQ(text(w, "lineEdit_p2p_temperature_lessthan"), "-5");
    EXPECT_TRUE(child<QCheckBox>(w, "checkBox_p2p_iocheck")->isChecked());
    pagetest::retype(child<QLineEdit>(w, "lineEdit_p2p_temperature_lessthan"), "-10");
    markLog();
    ui.ui.tips.clear();
    pagetest::press(w, "pushButton_save");
    ASSERT_TRUE(waitLog("/zq-cgi/alarm.cgi", 5)) << requestText();
    EXPECT_TRUE(waitTip("The alarm setting is successful!")) << requestText();
    EXPECT_EQ(setting("min_temp"), "-10");

    // Offline: "Camera is offline" and no request; connected again, the same Save sends the same.
    ASSERT_TRUE(resetCamsim(settingstest::fixtureSettings(Path::Address)));
    camera()->startAction(ACTION_DISCONNECT, nullptr);
    ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }));
    markLog();
    ui.ui.tips.clear();
    pagetest::press(w, "pushButton_save");
    EXPECT_TRUE(waitTip("Camera is offline"));
    camera()->startAction(ACTION_CONNECT, nullptr);
    ASSERT_TRUE(waitServing([&] { return camera()->isConnectOK(); }, 30000));
    EXPECT_EQ(countLines("/zq-cgi/alarm.cgi"), 0u) << requestText();
    EXPECT_EQ(setting("min_temp"), "-5");
    pagetest::press(w, "pushButton_save");
    ASSERT_TRUE(waitLog("/zq-cgi/alarm.cgi", 5)) << requestText();
    EXPECT_TRUE(waitServing([&] { return setting("min_temp") == "-10"; })) << requestText();
    EXPECT_EQ(setting("max_temp"), "40");
    EXPECT_EQ(setting("io_enable"), "1");
}

// camsim silent on the alarm get (on P2P the general parameter request): Save stays disabled, and
// pressing it sends nothing, so camsim's alarm state is untouched.
TEST_F(AlarmDialogE2E, SilentCameraLeavesSaveDisabled)
{
    const std::string settings = settingstest::fixtureSettings(Path::P2PSeries5) + "answer.get_params.cgi=silent\n";
    ASSERT_TRUE(useCamera(Path::P2PSeries5, settings));
    bool filled = true;
    camera()->getAlarmInfoResp(&filled);
    ASSERT_FALSE(filled) << "the camera holds an alarm reply already";
    markLog();
    ZQ_DeviceAlarmSetDlg dlg(camera(), nullptr);
    dlg.show();
    QWidget* w = &dlg;
    ASSERT_TRUE(waitLog("get_params.cgi")) << requestText();
    syncLog();
    QCoreApplication::processEvents();
    EXPECT_FALSE(child<QPushButton>(w, "pushButton_save")->isEnabled());
    EXPECT_EQ(text(w, "lineEdit_p2p_temperature_above"), "0");
    pagetest::press(w, "pushButton_save");
    syncLog();
    EXPECT_EQ(countLines("set_alarm.cgi"), 0u) << requestText();
    EXPECT_EQ(setting("temp_min"), "-5");
    EXPECT_EQ(setting("alarm_schedule_sun_0"), "-1");
}

}  // namespace
