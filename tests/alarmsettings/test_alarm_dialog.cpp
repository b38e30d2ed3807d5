// The alarm settings dialog and its field pages without a device behind the camera: alarm replies
// and set answers delivered as the device library delivers them. What each page shows of a record
// that differs in every field, what Save gathers back (the camera's own values for what the user
// left alone), the Save gate, the dialog's own outstanding requests, short replies, the answers'
// tips, the limit check and the refused set.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <cstring>
#include <memory>

#include "alarmsettings/ZQ_AS_AlarmTimeWnd.h"
#include "alarmsettings/ZQ_AS_LinkageAlarmWnd.h"
#include "alarmsettings/ZQ_AS_MontionDetectWnd.h"
#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"
#include "devicesdk/records/VXP2P_MsgIds.h"
#include "remotesettings/PageTestSupport.h"
#include "widgets/PlanRecordWgt.h"

namespace {

using dlgtest::field;
using pagetest::bytesOf;
using pagetest::deliver;
using pagetest::kDid;
using pagetest::PageCamera;
using AlarmDialog = pagetest::PageTest;

const char kOtherDid[] = "CAMERA-470060-OTHER";

// Every field differs from its neighbours and from zero; some hold values the controls cannot list.
tag_MSG_GET_ALARM_INFO_RESP alarmRecord()
{
    tag_MSG_GET_ALARM_INFO_RESP r;
    std::memset(&r, 0, sizeof r);
    r.alarm_motion_armed_area[0] = 1;
    r.alarm_motion_armed_area[2] = 1;
    const uint8_t sens[4] = {1, 5, 9, 5};
    for (int i = 0; i < 4; ++i) {
        r.alarm_motion_sensitivity_area[i] = sens[i];
        r.md_x[i] = 10 + i;
        r.md_y[i] = 20 + i;
        r.md_w[i] = 30 + i;
        r.md_h[i] = 40 + i;
    }
    r.alarm_input_armed = 1;
    r.alarm_ioin_level = 1;
    r.alarm_iolinkage = 1;
    r.alarm_ioout_level = 3;
    r.alarm_presetsit = 9;  // above the listed 8
    r.alarm_mail = 1;
    r.alarm_snapshot = 0;
    r.alarm_record = 1;
    r.alarm_ftpsnapshot = 1;
    r.alarm_ftprecord = 0;
    r.alarm_upload_interval = 45;
    r.alarm_schedule_enable = 7;
    for (int i = 0; i < 21; ++i)
        r.alarm_schedule[i] = 0x100 + i;
    r.aalarm = 100;     // above the slider's 99
    r.time_ioout = 15;  // not listed
    r.spk_alarm = 1;
    r.time_spk = 20;
    std::strcpy(r.md_name, "front-door");
    r.trig_type = 1;
    r.is_atemp = 1;
    r.is_ahumi = 0;
    r.hasTH = 1;
    for (int i = 0; i < 4; ++i)
        r.reserved276[i] = uint8_t(0xC0 + i);
    r.temp_min = -10;
    r.temp_max = 40;
    r.humi_min = 25;
    r.humi_max = 85;
    return r;
}

template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

class Dlg {
public:
    explicit Dlg(PageCamera* cam) : dlg(std::make_unique<ZQ_DeviceAlarmSetDlg>(cam, nullptr)) { dlg->show(); }
    QWidget* w() const { return dlg.get(); }
    QPushButton* save() const { return child<QPushButton>(w(), "pushButton_save"); }
    // Save as the user presses it; the record then holds what was gathered.
    void pressSave() const { pagetest::press(dlg.get(), "pushButton_save"); }
    std::unique_ptr<ZQ_DeviceAlarmSetDlg> dlg;
};

// Opening: Save disabled until the camera delivered a whole record; a short one is not taken; the
// reply shows on every page; the stored copy of a camera that answered before opens it enabled.
TEST_F(AlarmDialog, GateShortReplyAndWhatThePagesShow)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.accepting = true;  // the dialog's get goes out; its reply is the test's to deliver
    Dlg d(&cam);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.dlg->windowTitle(), "Alarm Settings");
    EXPECT_EQ(d.dlg->size(), QSize(1000, 772));
    EXPECT_EQ(child<QTabWidget>(d.w(), "tabWidget")->currentIndex(), 0);
    EXPECT_EQ(d.dlg->outstandingRequests(), 1);
    EXPECT_FALSE(d.save()->isEnabled());
    ui.ui.tips.clear();
    d.dlg->slot_btnSaveClicked();
    EXPECT_TRUE(ui.tipTexts().empty());

    const tag_MSG_GET_ALARM_INFO_RESP rec = alarmRecord();
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(rec).substr(0, 287));
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.save()->isEnabled());
    EXPECT_EQ(child<QLineEdit>(d.w(), "lineEdit_p2p_temperature_lessthan")->text(), "0");

    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(rec));
    EXPECT_TRUE(d.save()->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(d.dlg->outstandingRequests(), 0);

    // Record field, control, what it shows.
    struct Shown {
        const char* field;
        const char* control;
        QString text;  // a line edit's or label's text, a combo box's current text; "1"/"0" checked
    };
    const Shown shown[] = {
        {"alarm_input_armed", "checkBox_p2p_iocheck", "1"},
        {"alarm_ioin_level", "radioButton_p2p_sensorOpen", "1"},
        {"is_atemp", "radioButton_p2p_temperature_open", "1"},
        {"temp_min", "lineEdit_p2p_temperature_lessthan", "-10"},
        {"temp_max", "lineEdit_p2p_temperature_above", "40"},
        {"is_ahumi", "radioButton_p2p_humidity_close", "1"},
        {"humi_min", "lineEdit_p2p_humidity_lessthan", "25"},
        {"humi_max", "lineEdit_p2p_humidity_above", "85"},
        {"aalarm", "radioButton_p2p_voice_open", "1"},
        {"aalarm", "label_voiceValue", "100"},
        {"alarm_mail", "checkBox_p2p_PictureToEmail", "1"},
        {"alarm_ftpsnapshot", "checkBox_p2p_pictureToFTP", "1"},
        {"alarm_ftprecord", "checkBox_p2p_videoToFTP", "0"},
        {"alarm_snapshot", "checkBox_p2p_pictureToSDCard", "0"},
        {"alarm_record", "checkBox_p2p_videoToSDCard", "1"},
        {"alarm_iolinkage", "checkBox_p2p_linkageIO", "1"},
        {"alarm_presetsit", "checkBox_p2p_linkagePresetBit", "1"},
        {"alarm_presetsit", "comboBox_p2p_presetBit", "9"},
        {"time_ioout", "comboBox_p2p_outputTime", "15"},
        {"spk_alarm", "checkBox_p2p_linkageSpearker", "1"},
        {"time_spk", "comboBox_p2p_linkSpeakerTime", "20"},
        {"trig_type", "radioButton_p2p_combinationTrigger", "1"},
    };
    for (const Shown& s : shown) {
        QWidget* c = child<QWidget>(d.w(), s.control);
        ASSERT_NE(c, nullptr) << s.control;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->isChecked() ? "1" : "0";
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            text = e->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        else if (auto* cb = qobject_cast<QComboBox*>(c))
            text = cb->currentText();
        EXPECT_EQ(text, s.text) << s.field << " on " << s.control;
    }
    EXPECT_EQ(child<QSlider>(d.w(), "horizontalSlider_p2p_voice_sensitivity")->value(), 99);
    ZQ_AS_MontionDetectWnd* motion = d.dlg->motionPage();
    for (int i = 0; i < 4; ++i) {
        const ZQ_AS_MontionDetectWnd::Area a = motion->area(i);
        EXPECT_EQ(a.on, i == 0 || i == 2 ? 1 : 0) << i;
        EXPECT_EQ(a.sensitivity, rec.alarm_motion_sensitivity_area[i]) << i;
        EXPECT_EQ(a.x, 10 + i);
        EXPECT_EQ(a.h, 40 + i);
    }
    EXPECT_EQ(motion->resolutionCode(), 1);  // no resolution listed
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(d.dlg->schedulePage()->m_nRecordMask[i], 0x100 + i) << i;
    EXPECT_EQ(d.dlg->schedulePage()->grid()->get15MinutesItemSelectedFlag(0, 8), true);  // 0x100: bit 8

    // The camera kept the reply: a dialog opened again starts enabled with it.
    Dlg again(&cam);
    EXPECT_TRUE(again.save()->isEnabled());
    EXPECT_EQ(std::memcmp(&again.dlg->record(), &rec, sizeof rec), 0);
}

// Save without edits gathers back exactly what was read, values the controls cannot list included;
// offline, it shows "Camera is offline", and a set the device layer refuses shows the failure.
TEST_F(AlarmDialog, UntouchedSaveGathersWhatWasRead)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.accepting = true;  // the dialog's get goes out; its reply is the test's to deliver
    Dlg d(&cam);
    const tag_MSG_GET_ALARM_INFO_RESP rec = alarmRecord();
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(rec));
    QCoreApplication::processEvents();
    ui.ui.tips.clear();
    d.pressSave();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Camera is offline"});
    const tag_MSG_GET_ALARM_INFO_RESP& got = d.dlg->record();
    EXPECT_EQ(got.time_ioout, 15);
    EXPECT_EQ(got.alarm_presetsit, 9);
    EXPECT_EQ(got.aalarm, 100);
    EXPECT_EQ(got.temp_min, -10);
    EXPECT_EQ(got.temp_max, 40);
    EXPECT_EQ(std::memcmp(&got, &rec, sizeof rec), 0);

    // Connected: the device library knows no such device and refuses the set.
    cam.accepting = false;
    cam.force(CAMERA_CONNECT_OK);
    ui.ui.tips.clear();
    d.pressSave();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Alarm setting failed!"});
}

// The field pages' cases as one table: a record value, an edit, what Save gathers.
TEST_F(AlarmDialog, FieldPageCases)
{
    using Rec = tag_MSG_GET_ALARM_INFO_RESP;
    struct Row {
        const char* what;
        std::function<void(Rec&)> in;
        std::function<void(ZQ_DeviceAlarmSetDlg*)> edit;
        std::function<bool(const Rec&)> sent;
    };
    auto lineEdit = [](ZQ_DeviceAlarmSetDlg* d, const char* n, const QString& t) {
        pagetest::retype(child<QLineEdit>(d, n), t);
    };
    const Row rows[] = {
        {"ioin_level 5 shown open, sent 1", [](Rec& r) { r.alarm_ioin_level = 5; }, nullptr,
         [](const Rec& r) { return r.alarm_ioin_level == 1; }},
        {"is_atemp 3 sent 1", [](Rec& r) { r.is_atemp = 3; }, nullptr, [](const Rec& r) { return r.is_atemp == 1; }},
        {"empty limit sent 0", nullptr,
         [&](ZQ_DeviceAlarmSetDlg* d) { lineEdit(d, "lineEdit_p2p_temperature_lessthan", ""); },
         [](const Rec& r) { return r.temp_min == 0; }},
        {"lettered limit sent 0", nullptr,
         [&](ZQ_DeviceAlarmSetDlg* d) { lineEdit(d, "lineEdit_p2p_humidity_above", "abc"); },
         [](const Rec& r) { return r.humi_max == 0; }},
        {"decimal limit sent 0", nullptr,
         [&](ZQ_DeviceAlarmSetDlg* d) { lineEdit(d, "lineEdit_p2p_temperature_above", "12.5"); },
         [](const Rec& r) { return r.temp_max == 0; }},
        {"lower above upper sent as typed", nullptr,
         [&](ZQ_DeviceAlarmSetDlg* d) { lineEdit(d, "lineEdit_p2p_temperature_lessthan", "60"); },
         [](const Rec& r) { return r.temp_min == 60 && r.temp_max == 40; }},
        {"level 0 untouched", [](Rec& r) { r.aalarm = 0; }, nullptr, [](const Rec& r) { return r.aalarm == 0; }},
        {"level 50 untouched", [](Rec& r) { r.aalarm = 50; }, nullptr, [](const Rec& r) { return r.aalarm == 50; }},
        {"level 100 moved to 30", nullptr,
         [](ZQ_DeviceAlarmSetDlg* d) { child<QSlider>(d, "horizontalSlider_p2p_voice_sensitivity")->setValue(30); },
         [](const Rec& r) { return r.aalarm == 30; }},
        {"Close then Open sends 0", nullptr,
         [](ZQ_DeviceAlarmSetDlg* d) {
             QTest::mouseClick(child<QRadioButton>(d, "radioButton_p2p_voice_close"), Qt::LeftButton);
             QTest::mouseClick(child<QRadioButton>(d, "radioButton_p2p_voice_open"), Qt::LeftButton);
         },
         [](const Rec& r) { return r.aalarm == 0; }},
        {"trig_type 2 shows alone, sends 0", [](Rec& r) { r.trig_type = 2; }, nullptr,
         [](const Rec& r) { return r.trig_type == 0; }},
        {"preset 3 unchecked sends 0", [](Rec& r) { r.alarm_presetsit = 3; },
         [](ZQ_DeviceAlarmSetDlg* d) {
             QTest::mouseClick(child<QCheckBox>(d, "checkBox_p2p_linkagePresetBit"), Qt::LeftButton);
         },
         [](const Rec& r) { return r.alarm_presetsit == 0; }},
        {"motion sensitivity 2 untouched", [](Rec& r) { r.alarm_motion_sensitivity_area[1] = 2; }, nullptr,
         [](const Rec& r) { return r.alarm_motion_sensitivity_area[1] == 2; }},
        {"All time: 21 words of -1, enable kept", nullptr,
         [](ZQ_DeviceAlarmSetDlg* d) { pagetest::press(d, "pushButton_p2p_allTime"); },
         [](const Rec& r) {
             for (int32_t w : r.alarm_schedule)
                 if (w != -1)
                     return false;
             return r.alarm_schedule_enable == 7;
         }},
        {"Monday 08:00 alone is word 4 = 1", nullptr,
         [](ZQ_DeviceAlarmSetDlg* d) {
             PlanRecordWgt* g = d->schedulePage()->grid();
             std::fill(std::begin(g->m_nWeekMask), std::end(g->m_nWeekMask), 0);
             g->set15MinutesFlag(1, 32, true);  // Monday 08:00 to 08:15
             g->setData();
             EXPECT_EQ(g->model().cells[96 + 32], 1);
         },
         [](const Rec& r) {
             for (int i = 0; i < 21; ++i)
                 if (r.alarm_schedule[i] != (i == 4 ? 1 : 0))
                     return false;
             return true;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PageCamera cam(camtest::p2pDevice(kDid));
        cam.accepting = true;
        Dlg d(&cam);
        Rec rec = alarmRecord();
        if (row.in)
            row.in(rec);
        deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(rec));
        QCoreApplication::processEvents();
        if (row.edit)
            row.edit(d.dlg.get());
        d.pressSave();
        EXPECT_TRUE(row.sent(d.dlg->record()));
    }
}

// A limit beyond 16 bits refuses the Save with a tip naming it; nothing is gathered or sent.
TEST_F(AlarmDialog, LimitBeyondSixteenBitsRefused)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.accepting = true;  // the dialog's get goes out; its reply is the test's to deliver
    cam.force(CAMERA_CONNECT_OK);
    Dlg d(&cam);
    const tag_MSG_GET_ALARM_INFO_RESP rec = alarmRecord();
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(rec));
    QCoreApplication::processEvents();
    pagetest::retype(child<QLineEdit>(d.w(), "lineEdit_p2p_temperature_above"), "40000");
    ui.ui.tips.clear();
    d.pressSave();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Temperature upper limit must be between -32768 and 32767."});
    EXPECT_EQ(d.dlg->record().temp_max, 40);
    pagetest::retype(child<QLineEdit>(d.w(), "lineEdit_p2p_temperature_above"), "-32768");
    ui.ui.tips.clear();
    d.pressSave();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.dlg->record().temp_max, -32768);
}

// Replies the dialog did not ask for, or of another camera, change nothing; Refresh's reply
// replaces the edits; the set answers' tips.
TEST_F(AlarmDialog, OwnRepliesOnlyAndAnswers)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.accepting = true;  // the dialog's get goes out; its reply is the test's to deliver
    PageCamera other(camtest::p2pDevice(kOtherDid));
    Dlg d(&cam);
    tag_MSG_GET_ALARM_INFO_RESP rec = alarmRecord();
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(rec));
    QCoreApplication::processEvents();
    QLineEdit* low = child<QLineEdit>(d.w(), "lineEdit_p2p_temperature_lessthan");
    pagetest::retype(low, "-5");

    tag_MSG_GET_ALARM_INFO_RESP changed = rec;
    changed.temp_min = 12;
    // Another window's request answered (the e-mail dialog's general request on P2P): not taken.
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(changed));
    deliver(&other, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(changed), kOtherDid);
    QCoreApplication::processEvents();
    EXPECT_EQ(low->text(), "-5");
    EXPECT_EQ(d.dlg->record().temp_min, -10);

    // Refresh's reply replaces the edits.
    pagetest::press(d.w(), "pushButton_refresh");
    EXPECT_EQ(d.dlg->outstandingRequests(), 1);
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(changed));
    QCoreApplication::processEvents();
    EXPECT_EQ(low->text(), "12");

    struct Answer {
        std::string bytes;
        const char* tip;
    };
    const Answer answers[] = {{std::string(1, '\0'), "The alarm setting is successful!"},
                              {std::string(1, '\1'), "Alarm setting failed!"},
                              {std::string(1, '\xff'), "Alarm setting failed!"}};
    for (const Answer& a : answers) {
        ui.ui.tips.clear();
        deliver(&cam, VXP2P_MSG_SET_ALARM_INFO_RESP, a.bytes);
        deliver(&other, VXP2P_MSG_SET_ALARM_INFO_RESP, std::string(1, '\0'), kOtherDid);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{a.tip}) << int(uint8_t(a.bytes[0]));
    }
}

// A get the device library refused has no reply coming: it is not counted, so an alarm reply that
// another window's request brings (the all-in-one answer of the e-mail dialog's request on P2P)
// neither opens the dialog's Save nor replaces the user's edits.
TEST_F(AlarmDialog, ARefusedGetIsNotCounted)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    Dlg d(&cam);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.dlg->outstandingRequests(), 0);
    tag_MSG_GET_ALARM_INFO_RESP rec = alarmRecord();
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(rec));
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.save()->isEnabled());
    EXPECT_EQ(child<QLineEdit>(d.w(), "lineEdit_p2p_temperature_lessthan")->text(), "0");

    // Refresh that goes out is counted and its reply taken.
    cam.accepting = true;
    pagetest::press(d.w(), "pushButton_refresh");
    EXPECT_EQ(d.dlg->outstandingRequests(), 1);
    EXPECT_EQ(cam.sent, std::vector<int>{VXP2P_MSG_GET_ALARM_INFO});
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(rec));
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.save()->isEnabled());
    QLineEdit* low = child<QLineEdit>(d.w(), "lineEdit_p2p_temperature_lessthan");
    EXPECT_EQ(low->text(), "-10");

    // The user edits; a Refresh the library refuses; another window's reply comes.
    pagetest::retype(low, "-7");
    cam.accepting = false;
    pagetest::press(d.w(), "pushButton_refresh");
    EXPECT_EQ(d.dlg->outstandingRequests(), 0);
    tag_MSG_GET_ALARM_INFO_RESP changed = rec;
    changed.temp_min = 12;
    deliver(&cam, VXP2P_MSG_GET_ALARM_INFO_RESP, bytesOf(changed));
    QCoreApplication::processEvents();
    EXPECT_EQ(low->text(), "-7");
    EXPECT_EQ(d.dlg->record().temp_min, -10);
}

// Without a camera: no request, Refresh and Save do nothing and show nothing.
TEST_F(AlarmDialog, WithoutACamera)
{
    ZQ_DeviceAlarmSetDlg dlg(nullptr);
    EXPECT_EQ(dlg.outstandingRequests(), 0);
    ui.ui.tips.clear();
    dlg.slot_btnRefreshClicked();
    dlg.slot_btnSaveClicked();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.tipTexts().empty());
    EXPECT_EQ(dlg.outstandingRequests(), 0);
}

}  // namespace
