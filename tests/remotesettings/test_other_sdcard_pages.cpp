// The other-settings and SD-card pages without a device: a camera whose connection the test sets,
// replies delivered as the P2P library delivers them (its own thread waiting in the blocking
// delivery), the pages on the offscreen platform with their delays on the stepped clock. What they
// show of a reply, what their Saves would send, the Saves held back until the camera's values are
// in, refused sends, set answers, the questions, offline, and a page without a camera.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QtTest/QTest>

#include <cstring>

#include "remotesettings/PageTestSupport.h"
#include "remotesettings/ZQ_DAS_OtherSetWnd.h"
#include "remotesettings/ZQ_DAS_SDCardSetWnd.h"

using dlgtest::field;
using pagetest::bytesOf;
using pagetest::deliver;
using pagetest::kDid;
using pagetest::PageCamera;

namespace {

class Pages : public pagetest::PageTest {
protected:
    void press(QWidget& page, const char* button)
    {
        QPushButton* b = field<QPushButton>(page, button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    // Tips shown once queued calls and the redraw delay have run.
    std::vector<QString> settle()
    {
        QCoreApplication::processEvents();
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        QCoreApplication::processEvents();
        return ui.tipTexts();
    }
};

tag_MSG_GET_CAMERA_PARAM_RESP cameraParam(int32_t flags, const char* name, int mode, uint8_t hasVolume)
{
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    std::memset(&rec, 0, sizeof rec);
    rec.osd_flags = flags;
    std::strncpy(rec.osdname, name, sizeof rec.osdname - 1);
    rec.mode = mode;
    rec.has_volume = hasVolume;
    rec.micvol = 64;
    rec.spkvol = 21;
    rec.vbright = 128;  // a field no Save of the page sends
    return rec;
}

tag_MSG_GET_SDCARD_REC_PARAM_RESP sdRecord(int status, int timer, int enable, uint8_t streams, uint8_t stream)
{
    tag_MSG_GET_SDCARD_REC_PARAM_RESP rec;
    std::memset(&rec, 0, sizeof rec);
    rec.record_cover_enable = enable;
    rec.record_timer = timer;
    rec.record_size = 777;
    rec.record_time_enable = enable;
    for (int i = 0; i < SCHEDULE_WORDS; ++i)
        rec.record_schedule[i] = int32_t(0x01010101u * uint32_t(i + 1));
    rec.record_sd_status = status;
    rec.sdtotal = 30436;
    rec.sdfree = 1200;
    rec.rchn_num = streams;
    rec.rchn = stream;
    return rec;
}

// ---- Other settings ----------------------------------------------------------------------------

// The OSD tab as each reply shows it and what its Save then sends: the overlay bytes as 0 or 1,
// the top byte as read, "TEMP_HUM" while temperature and humidity replace the name, "IPCamera"
// for a reported "TEMP_HUM" without that overlay, a long name cut after a whole character.
TEST_F(Pages, OtherOSDShownAndSent)
{
    const QString longName = QString(30, QChar(0x00E9));  // 60 bytes of UTF-8
    struct Row {
        int32_t flags;
        QString name;
        bool nameBox, timeBox, tempBox;
        QString field;
        bool fieldEnabled;
        bool fieldVisible;
        int32_t sentFlags;
        QByteArray sentName;
    };
    const Row rows[] = {
        {0x00010100, "Porch", true, false, true, "TEMP_HUM", false, true, 0x00010100, "TEMP_HUM"},
        {0x00000100, "TEMP_HUM", true, false, false, "IPCamera", true, true, 0x00000100, "IPCamera"},
        {0x7F000005, "Yard", false, true, false, "Yard", true, false, 0x7F000001, "Yard"},
        {int32_t(0x8000FFFF), "Gate", true, true, false, "Gate", true, true, int32_t(0x80000101), "Gate"},
        {0x00000100, longName, true, false, false, longName, true, true, 0x00000100,
         QString(29, QChar(0x00E9)).toUtf8()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flags);
        PageCamera cam(camtest::p2pDevice(kDid));
        cam.force(CAMERA_CONNECT_OK);
        ZQ_DAS_OtherSetWnd page(&cam);
        page.show();
        QPushButton* save = field<QPushButton>(page, "pushButton_save_osd");
        EXPECT_FALSE(save->isEnabled()) << "before the camera's values";
        tag_MSG_GET_CAMERA_PARAM_RESP rec = cameraParam(r.flags, "", 0, 1);
        const QByteArray utf8 = r.name.toUtf8();
        std::memcpy(rec.osdname, utf8.constData(), size_t(qMin(utf8.size(), int(sizeof rec.osdname))));
        deliver(&cam, VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(rec));
        EXPECT_TRUE(save->isEnabled());
        settle();
        EXPECT_EQ(field<QCheckBox>(page, "checkBox_overlayName")->isChecked(), r.nameBox);
        EXPECT_EQ(field<QCheckBox>(page, "checkBox_overlayTime")->isChecked(), r.timeBox);
        EXPECT_EQ(field<QCheckBox>(page, "checkBox_overlayTemp")->isChecked(), r.tempBox);
        QLineEdit* name = field<QLineEdit>(page, "lineEdit_deviceName");
        EXPECT_EQ(name->text(), r.field);
        EXPECT_EQ(name->isEnabled(), r.fieldEnabled);
        EXPECT_EQ(!name->isHidden(), r.fieldVisible);
        EXPECT_EQ(!field<QLabel>(page, "label_deviceName")->isHidden(), r.fieldVisible);
        EXPECT_EQ(!field<QCheckBox>(page, "checkBox_overlayTemp")->isHidden(), r.fieldVisible);

        // Saved unchanged: the device layer knows no such device and refuses it, which says so.
        ui.ui.tips.clear();
        press(page, "pushButton_save_osd");
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Setting camera information failed!"});
        const tag_MSG_GET_CAMERA_PARAM_RESP sent = page.osdRecord();
        EXPECT_EQ(sent.osd_flags, r.sentFlags);
        EXPECT_EQ(sent.set_mask, 0x20);
        EXPECT_EQ(QByteArray(sent.osdname), r.sentName);
        EXPECT_EQ(sent.osdname[sizeof sent.osdname - 1], '\0');
        EXPECT_EQ(sent.vbright, 0);
        EXPECT_EQ(sent.micvol, 0);
    }
}

// Ticking the boxes: the name overlay shows or hides the name, its label and the temperature box;
// the temperature overlay puts "TEMP_HUM" in the disabled field; the time box only sets its flag.
TEST_F(Pages, OtherOSDBoxes)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    ZQ_DAS_OtherSetWnd page(&cam);
    page.show();
    deliver(&cam, VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(cameraParam(0, "Porch", 0, 1)));
    settle();
    QLineEdit* name = field<QLineEdit>(page, "lineEdit_deviceName");
    EXPECT_TRUE(name->isHidden());
    field<QCheckBox>(page, "checkBox_overlayName")->click();
    EXPECT_TRUE(page.nameOverlay());
    EXPECT_FALSE(name->isHidden());
    EXPECT_EQ(name->text(), "Porch");
    field<QCheckBox>(page, "checkBox_overlayTemp")->click();
    EXPECT_EQ(name->text(), "TEMP_HUM");
    EXPECT_FALSE(name->isEnabled());
    field<QCheckBox>(page, "checkBox_overlayTime")->click();
    EXPECT_TRUE(page.timeOverlay());
    EXPECT_EQ(page.osdRecord().osd_flags, 0x00010101);
}

// Volumes and mains: what a reply shows, the slider's number, what the Saves send, and a camera
// without volumes, whose audio and mains groups and controls are hidden.
TEST_F(Pages, OtherVolumesAndMains)
{
    struct Row {
        int mode;
        uint8_t hasVolume;
        const char* shown;
    };
    const Row rows[] = {{0, 1, "50HZ"}, {2, 1, "60HZ"}, {1, 0, "60HZ"}};
    const char* volumeControls[] = {"label_mic", "label_speaker", "horizontalSlider_mic", "horizontalSlider_speaker",
                                    "lineEdit_mic", "lineEdit_speaker", "pushButton_refresh_audio",
                                    "pushButton_save_audio", "groupBox_audio", "label_AC", "comboBox_AC",
                                    "pushButton_refresh_ac", "pushButton_save_ac", "groupBox_ac"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        PageCamera cam(camtest::p2pDevice(kDid));
        ZQ_DAS_OtherSetWnd page(&cam);
        page.show();
        deliver(&cam, VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(cameraParam(0x0101, "Porch", r.mode, r.hasVolume)));
        settle();
        EXPECT_EQ(field<QComboBox>(page, "comboBox_AC")->currentText(), r.shown);
        for (const char* c : volumeControls)
            EXPECT_EQ(field<QWidget>(page, c)->isHidden(), r.hasVolume == 0) << c;
        // The OSD and maintenance tabs stay.
        EXPECT_FALSE(field<QWidget>(page, "groupBox_osd")->isHidden());
        EXPECT_FALSE(field<QWidget>(page, "pushButton_reboot")->isHidden());
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_mic")->text(), "64");
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_speaker")->text(), "21");
    }

    PageCamera cam(camtest::p2pDevice(kDid));
    ZQ_DAS_OtherSetWnd page(&cam);
    page.show();
    deliver(&cam, VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(cameraParam(0x0101, "Porch", 0, 1)));
    settle();
    field<QSlider>(page, "horizontalSlider_mic")->setValue(37);
    EXPECT_EQ(field<QLineEdit>(page, "lineEdit_mic")->text(), "37");
    const tag_MSG_GET_CAMERA_PARAM_RESP audio = page.audioRecord();
    tag_MSG_GET_CAMERA_PARAM_RESP expected;
    std::memset(&expected, 0, sizeof expected);
    expected.micvol = 37;
    expected.spkvol = 21;
    expected.set_mask = 0xC00;
    EXPECT_EQ(std::memcmp(&audio, &expected, sizeof audio), 0);
    field<QComboBox>(page, "comboBox_AC")->setCurrentIndex(1);
    const tag_MSG_GET_CAMERA_PARAM_RESP mains = page.mainsRecord();
    std::memset(&expected, 0, sizeof expected);
    expected.mode = 1;
    expected.set_mask = 0x40;
    EXPECT_EQ(std::memcmp(&mains, &expected, sizeof mains), 0);
}

// Mains frequency, one rule both ways: the value read shows "50HZ" for 0 and "60HZ" for any
// other, and an untouched Save sends the index shown (0 or 1), never the raw value.
TEST_F(Pages, OtherMainsShownAsSent)
{
    const struct {
        int32_t mode;
        const char* shown;
        int32_t sent;
    } rows[] = {{0, "50HZ", 0}, {1, "60HZ", 1}, {2, "60HZ", 1}, {60, "60HZ", 1}, {-1, "60HZ", 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        PageCamera cam(camtest::p2pDevice(kDid));
        ZQ_DAS_OtherSetWnd page(&cam);
        page.show();
        deliver(&cam, VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(cameraParam(0x0101, "Porch", r.mode, 1)));
        settle();
        EXPECT_EQ(field<QComboBox>(page, "comboBox_AC")->currentText(), r.shown);
        EXPECT_EQ(page.mainsRecord().mode, r.sent);
        EXPECT_EQ(page.mainsRecord().set_mask, 0x40);
    }
}

// Set answers: 0 is success, every other first byte and an empty answer a failure. Without the
// camera's values in, the Saves stay disabled and send nothing; offline they say so.
TEST_F(Pages, OtherAnswersGateAndOffline)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.force(CAMERA_CONNECT_OK);
    ZQ_DAS_OtherSetWnd page(&cam);
    page.show();
    const char* saves[] = {"pushButton_save_osd", "pushButton_save_audio", "pushButton_save_ac"};
    for (const char* s : saves)
        EXPECT_FALSE(field<QPushButton>(page, s)->isEnabled()) << s;
    page.slot_btnAudioOKClicked();  // called without the button: still nothing
    EXPECT_TRUE(settle().empty());

    // A reply cut short leaves the copy unmarked: the Saves stay disabled.
    deliver(&cam, VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(cameraParam(0x0101, "Porch", 0, 1)).substr(0, 40));
    for (const char* s : saves)
        EXPECT_FALSE(field<QPushButton>(page, s)->isEnabled()) << s;
    deliver(&cam, VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(cameraParam(0x0101, "Porch", 0, 1)));
    for (const char* s : saves)
        EXPECT_TRUE(field<QPushButton>(page, s)->isEnabled()) << s;

    struct Answer {
        std::string bytes;
        const char* tip;
    };
    const Answer answers[] = {{std::string(4, '\0'), "Set up successfully!"},
                              {"\x01" + std::string(3, '\0'), "Setting camera information failed!"},
                              {"\xFF" + std::string(3, '\0'), "Setting camera information failed!"},
                              {std::string(), "Setting camera information failed!"}};
    for (const Answer& a : answers) {
        ui.ui.tips.clear();
        deliver(&cam, VXP2P_MSG_SET_CAMERA_PARAM_RESP, a.bytes);
        EXPECT_EQ(settle(), std::vector<QString>{a.tip});
    }

    // Another camera's answers change nothing.
    PageCamera other(camtest::p2pDevice("CAMERA-470004-OTHER"));
    ui.ui.tips.clear();
    deliver(&other, VXP2P_MSG_SET_CAMERA_PARAM_RESP, std::string(4, '\0'), "CAMERA-470004-OTHER");
    deliver(&other, VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(cameraParam(0, "Else", 0, 0)), "CAMERA-470004-OTHER");
    EXPECT_TRUE(settle().empty());
    EXPECT_EQ(page.osdName(), "Porch");

    cam.force(CAMERA_CONNECT_DISCONNECTED);
    ui.ui.tips.clear();
    field<QLineEdit>(page, "lineEdit_deviceName")->setText("typed");
    for (const char* s : saves)
        press(page, s);
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>(3, "Camera is offline"));
    EXPECT_EQ(field<QLineEdit>(page, "lineEdit_deviceName")->text(), "typed");
    // Refresh is not guarded and shows nothing.
    ui.ui.tips.clear();
    press(page, "pushButton_refresh_osd");
    EXPECT_TRUE(settle().empty());
}

// Reboot and restore ask first; after Ok the dialog is told to close, also offline (with the tip);
// Cancel does nothing.
TEST_F(Pages, OtherRebootAndRestore)
{
    struct Row {
        const char* button;
        const char* question;
    };
    const Row rows[] = {{"pushButton_reboot", "Are you sure to reboot camera?"},
                        {"pushButton_restoreDefault", "Are you sure to reset camera to default param?"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        PageCamera cam(camtest::p2pDevice(kDid));
        ZQ_DAS_OtherSetWnd page(&cam);
        QSignalSpy quit(&page, &ZQ_DAS_OtherSetWnd::sig_quitSetDialog);
        ui.ui.boxes.clear();
        ui.ui.tips.clear();
        ui.ui.boxAnswer = ZQ_UiServices::kCancel;
        press(page, r.button);
        ASSERT_EQ(ui.ui.boxes.size(), 1u);
        EXPECT_EQ(ui.ui.boxes[0].text, r.question);
        EXPECT_EQ(quit.count(), 0);
        EXPECT_TRUE(ui.tipTexts().empty());
        ui.ui.boxAnswer = ZQ_UiServices::kOk;
        press(page, r.button);
        EXPECT_EQ(quit.count(), 1);
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Camera is offline"});
    }
    // Without a camera: the question, then the dialog closes; no tip.
    ZQ_DAS_OtherSetWnd page(nullptr);
    QSignalSpy quit(&page, &ZQ_DAS_OtherSetWnd::sig_quitSetDialog);
    ui.ui.tips.clear();
    press(page, "pushButton_reboot");
    EXPECT_EQ(quit.count(), 1);
    EXPECT_TRUE(ui.tipTexts().empty());
}

// The form: four tabs, the first current; the mains items stay untranslated.
TEST_F(Pages, OtherForm)
{
    ZQ_DAS_OtherSetWnd page(nullptr);
    QTabWidget* tabs = field<QTabWidget>(page, "tabWidget");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "OSD Setting");
    EXPECT_EQ(tabs->tabText(3), "Maintenance");
    EXPECT_EQ(page.size(), QSize(786, 612));
    QComboBox* ac = field<QComboBox>(page, "comboBox_AC");
    ASSERT_EQ(ac->count(), 2);
    EXPECT_EQ(ac->itemText(0), "50HZ");
    EXPECT_EQ(ac->itemText(1), "60HZ");
    for (const char* s : {"pushButton_save_osd", "pushButton_refresh_osd", "pushButton_save_audio"})
        press(page, s);
    EXPECT_TRUE(settle().empty());
}

// ---- SD card -----------------------------------------------------------------------------------

// A reply shown: the status, the capacities with "MB", the minutes, the switch; Save disabled until
// then; the schedule goes through the hidden grid unchanged; the third tab is gone.
TEST_F(Pages, SDCardShown)
{
    struct Row {
        int status;
        int enable;
        const char* statusText;
    };
    const Row rows[] = {{0, 0, "No Insert"}, {1, 1, "Insert"}, {7, 1, "Insert"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.status);
        PageCamera cam(camtest::p2pDevice(kDid));
        ZQ_DAS_SDCardSetWnd page(&cam);
        page.show();
        QTabWidget* tabs = field<QTabWidget>(page, "tabWidget");
        EXPECT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_TRUE(field<QWidget>(page, "widget_planRecord")->isHidden());
        EXPECT_TRUE(field<QWidget>(page, "pushButton_selectAll")->isHidden());
        EXPECT_TRUE(field<QWidget>(page, "pushButton_FindSdcardRecord_p2p")->isHidden());
        QPushButton* save = field<QPushButton>(page, "pushButton_save");
        EXPECT_FALSE(save->isEnabled());
        const tag_MSG_GET_SDCARD_REC_PARAM_RESP rec = sdRecord(r.status, 10, r.enable, 0, 0);
        deliver(&cam, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, bytesOf(rec));
        EXPECT_TRUE(save->isEnabled());
        settle();
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_sdcardStatus_p2p")->text(), r.statusText);
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_totalCapacity_p2p")->text(), "30436MB");
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_surplusCapacity_p2p")->text(), "1200MB");
        EXPECT_EQ(field<QLineEdit>(page, "lineEdit_recordTimeLength_p2p")->text(), "10");
        EXPECT_EQ(field<QRadioButton>(page, "radioButton_planRecordOpen_p2p")->isChecked(), r.enable != 0);
        EXPECT_EQ(field<QRadioButton>(page, "radioButton_planRecordClose_p2p")->isChecked(), r.enable == 0);
        // What the hidden grid hands back is the schedule read.
        page.getRecordData();
        const tag_MSG_GET_SDCARD_REC_PARAM_RESP held = page.workingRecord();
        EXPECT_EQ(std::memcmp(&held, &rec, sizeof rec), 0);
    }
}

// The file length is checked before anything changes or goes out; a send the device layer refuses
// shows the failure text at once; set answers; the stream held when the list empties.
TEST_F(Pages, SDCardSaveChecksAndAnswers)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    ZQ_DAS_SDCardSetWnd page(&cam);
    page.show();
    deliver(&cam, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, bytesOf(sdRecord(1, 10, 1, 3, 2)));
    settle();
    EXPECT_EQ(page.chosenStream(), 2);
    EXPECT_EQ(field<QComboBox>(page, "comboBox_recordCodec_p2p")->count(), 3);
    const tag_MSG_GET_SDCARD_REC_PARAM_RESP read = page.workingRecord();
    QLineEdit* minutes = field<QLineEdit>(page, "lineEdit_recordTimeLength_p2p");
    for (const char* bad : {"1", "16", "x", "", "-3", "2.5"}) {
        SCOPED_TRACE(bad);
        ui.ui.tips.clear();
        minutes->setText(bad);
        field<QRadioButton>(page, "radioButton_planRecordClose_p2p")->setChecked(true);
        press(page, "pushButton_save");
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"The record length can be set from 2 to 15 minutes!"});
        const tag_MSG_GET_SDCARD_REC_PARAM_RESP now = page.workingRecord();
        EXPECT_EQ(std::memcmp(&now, &read, sizeof read), 0);
    }
    // Offline too the Save is handed to the camera object; the device layer refuses it.
    cam.force(CAMERA_CONNECT_DISCONNECTED);
    ui.ui.tips.clear();
    minutes->setText("15");
    press(page, "pushButton_save");
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set memory card information failed!"});
    EXPECT_EQ(page.workingRecord().record_timer, 15);
    EXPECT_EQ(page.workingRecord().record_time_enable, 0);
    EXPECT_EQ(page.workingRecord().record_cover_enable, 0);
    EXPECT_EQ(page.workingRecord().record_size, 777);

    // Answers: 0 success, anything else a failure; nothing of this page's went out, so the camera's
    // copy stays.
    struct Answer {
        std::string bytes;
        const char* tip;
    };
    const Answer answers[] = {{std::string(4, '\0'), "Set memory card information succced!"},
                              {"\x01" + std::string(3, '\0'), "Set memory card information failed!"},
                              {std::string(), "Set memory card information failed!"}};
    for (const Answer& a : answers) {
        ui.ui.tips.clear();
        deliver(&cam, VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, a.bytes);
        EXPECT_EQ(settle(), std::vector<QString>{a.tip});
        EXPECT_EQ(cam.getSDCardInfoResp().record_timer, 10);
    }

    // Refresh and Format offline; Format cancelled asks and does nothing.
    ui.ui.tips.clear();
    ui.ui.boxes.clear();
    press(page, "pushButton_sdcardMangerRefresh_p2p");
    press(page, "pushButton_refreshRecord");
    ui.ui.boxAnswer = ZQ_UiServices::kCancel;
    press(page, "pushButton_FormatSDCard_p2p");
    ASSERT_EQ(ui.ui.boxes.size(), 1u);
    EXPECT_EQ(ui.ui.boxes[0].text, "Do you sure to format memory card?");
    ui.ui.boxAnswer = ZQ_UiServices::kOk;
    press(page, "pushButton_FormatSDCard_p2p");
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>(3, "Camera is offline"));

    // A reply whose list is empty chooses no stream: the reply's own goes back, never 255.
    deliver(&cam, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, bytesOf(sdRecord(1, 10, 1, 0, 1)));
    settle();
    EXPECT_EQ(field<QComboBox>(page, "comboBox_recordCodec_p2p")->count(), 0);
    EXPECT_EQ(page.chosenStream(), 1);
    // A stream beyond the list leaves entry 0 current, and entry 0 is what Save sends.
    deliver(&cam, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, bytesOf(sdRecord(1, 10, 1, 2, 5)));
    settle();
    EXPECT_EQ(field<QComboBox>(page, "comboBox_recordCodec_p2p")->currentIndex(), 0);
    EXPECT_EQ(page.chosenStream(), 0);
    // A reply cut short is not taken.
    deliver(&cam, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, bytesOf(sdRecord(0, 3, 0, 0, 0)).substr(0, 100));
    settle();
    EXPECT_EQ(page.workingRecord().record_timer, 10);
}

// Without a camera: the empty form, nothing sent or shown.
TEST_F(Pages, SDCardWithoutCamera)
{
    ZQ_DAS_SDCardSetWnd page(nullptr);
    EXPECT_EQ(page.getRecordChannelDescribe(0), "");
    EXPECT_FALSE(field<QPushButton>(page, "pushButton_save")->isEnabled());
    press(page, "pushButton_refreshRecord");
    press(page, "pushButton_FormatSDCard_p2p");
    page.slot_btnSaveClicked();
    EXPECT_TRUE(settle().empty());
    EXPECT_EQ(field<QLineEdit>(page, "lineEdit_sdcardStatus_p2p")->text(), "No Insert");
    EXPECT_EQ(page.size(), QSize(751, 484));
}

}  // namespace
