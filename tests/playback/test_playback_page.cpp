// The playback page offscreen with devices in the manager (groups, a P2P camera and one reached by
// address): the local tree holds both cameras, the SD-card tree the P2P one and every group; a real
// press on a device row drives the snapshot browser (the day's pictures of its folder) and, in
// video mode, the recording list; "Video" with no device selected shows the tip; a date clicked in
// the SD calendar is the day the local side uses next; with the screen locked every handler shows
// the unlock dialog and changes nothing; the calendars follow the language table. Screenshots of
// both tabs are kept.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "TreePress.h"
#include "WidgetTestEnv.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_GroupInfo.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CDeviceTreeRow.h"
#include "enrolment/DialogTestSupport.h"
#include "playback/CPictureViewer.h"
#include "playback/ZQLocalRecordListWgt.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "ui_ZQ_PlayBackWnd.h"

namespace {

struct Devices {
    ZQ_GroupInfo* group = nullptr;
    ZQ_GroupInfo* empty = nullptr;
    ZQ_Camera* p2p = nullptr;
    ZQ_Camera* ip = nullptr;
};

Devices addDevices()
{
    Devices d;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    d.group = manager->addGroup("Playback yard", 1);
    d.empty = manager->addGroup("Playback attic", 1);
    ZQ_DeviceInfo p2p;
    p2p.name = "Yard cam";
    p2p.did = "LVSIM-000049-PLAYB";
    p2p.isp2p = 1;
    p2p.dev_group_id = d.group->group_id;
    d.p2p = manager->addDeviceInfo(&p2p);
    ZQ_DeviceInfo ip;
    ip.name = "Gate cam";
    ip.did = "127.0.0.1";
    ip.port = 1;  // nothing answers there
    ip.isp2p = 0;
    ip.dev_group_id = d.group->group_id;
    d.ip = manager->addDeviceInfo(&ip);
    return d;
}

QStringList rows(QTableWidget* t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, 0)->text();
    return out;
}

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(PlaybackPage, TreesPressesModesAndLock)
{
    const Devices d = addDevices();
    ASSERT_NE(d.p2p, nullptr);
    ASSERT_NE(d.ip, nullptr);
    // A record folder of the test's own with pictures and recordings of two days.
    lvtest::TempDir tmp("lv-playback-page");
    const QString root = QString::fromStdString(tmp.path());
    ASSERT_TRUE(ZQ_AppManager::Db()->StoreSysSettingValue(ZQ_SettingKey::RecordDir, root));
    ZQ_DeviceInfo info = d.p2p->getDeviceInfo();
    const QString folder = root + QDir::separator() + info.getFileFolderName();
    QDir().mkpath(folder);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QString other = QDate::currentDate().addDays(-3).toString("yyyy-MM-dd");
    touch(folder + "/" + today + "__10-00-00.png");
    touch(folder + "/" + other + "__11-00-00.png");
    touch(folder + "/H_" + today + "_10-00-00.mp4");
    touch(folder + "/H_" + other + "_11-00-00.mp4");

    dlgtest::RecordedUi recorded;
    ZQ_PlayBackWnd page;
    page.resize(1117, 668);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    Ui::ZQ_PlayBackWnd* ui = page.form();
    EXPECT_EQ(ui->stackedWidget_right->currentIndex(), 0);
    EXPECT_EQ(ui->stackedWidget_media->currentIndex(), 0);
    EXPECT_TRUE(ui->radioButton_localPicture->isChecked());
    EXPECT_EQ(page.tabs()->tabText(0), "Local record");
    EXPECT_EQ(page.tabs()->tabText(1), "SD/TF card record");
    EXPECT_EQ(page.sdRecordType(), 3);
    EXPECT_EQ(page.currentDay(), today);
    EXPECT_TRUE(page.pictureViewer()->dayList().isEmpty());
    EXPECT_TRUE(page.styleSheet().contains("groupBox_localMediaType")) << page.styleSheet().toStdString();

    // Trees: both cameras locally, the P2P one only on the SD side, every group in both.
    EXPECT_NE(page.localTree()->getDeviceItem(d.p2p), nullptr);
    EXPECT_NE(page.localTree()->getDeviceItem(d.ip), nullptr);
    EXPECT_NE(page.sdCardTree()->getDeviceItem(d.p2p), nullptr);
    EXPECT_EQ(page.sdCardTree()->getDeviceItem(d.ip), nullptr);
    for (CDeviceTree* t : {page.localTree(), page.sdCardTree()}) {
        EXPECT_NE(t->getGroupItem(d.group->group_id), nullptr);
        EXPECT_NE(t->getGroupItem(d.empty->group_id), nullptr);
    }

    // "Video" with nothing selected: the tip, an empty list.
    QTest::mouseClick(ui->radioButton_localVideo, Qt::LeftButton);
    EXPECT_EQ(recorded.lastTip(), "Please choose one device!");
    EXPECT_EQ(ui->stackedWidget_media->currentIndex(), 2);
    EXPECT_EQ(page.recordList()->findChild<QTableWidget*>("tableWidget")->rowCount(), 0);

    // A press in video mode: the browser and the list both show the day of that folder.
    treetest::pressRow(page.localTree(), d.p2p);
    EXPECT_EQ(page.currentDeviceDir(), folder);
    EXPECT_EQ(rows(page.pictureViewer()->findChild<QTableWidget*>("tableWidget")),
              QStringList{today + "__10-00-00"});
    EXPECT_EQ(rows(page.recordList()->findChild<QTableWidget*>("tableWidget")), QStringList{"H_" + today + "_10-00-00"});

    // Back to pictures: page 0 of the media stack.
    QTest::mouseClick(ui->radioButton_localPicture, Qt::LeftButton);
    EXPECT_TRUE(page.pictureMode());
    EXPECT_EQ(ui->stackedWidget_media->currentIndex(), 0);
    widgettest::saveShot(&page, "playback-local-tab");

    // A date clicked in the SD calendar is the day the local side uses at its next press.
    page.tabs()->setCurrentIndex(1);
    page.slot_tabClicked(1);
    EXPECT_EQ(ui->stackedWidget_right->currentIndex(), 1);
    widgettest::saveShot(&page, "playback-sd-tab");
    emit ui->calendarWidget_sdCardRecord->clicked(QDate::currentDate().addDays(-3));
    EXPECT_EQ(page.currentDay(), other);
    QTest::mouseClick(ui->radioButton_sdRecordAlarm, Qt::LeftButton);
    EXPECT_EQ(page.sdRecordType(), 2);
    page.tabs()->setCurrentIndex(0);
    page.slot_tabClicked(0);
    treetest::pressRow(page.localTree(), d.p2p);
    EXPECT_EQ(rows(page.pictureViewer()->findChild<QTableWidget*>("tableWidget")),
              QStringList{other + "__11-00-00"});

    // Locked: every handler shows the unlock dialog and changes nothing.
    ZQ_AppManager::Instance()->setScreenLocked(true);
    const int before = recorded.ui.loginShown;
    page.slot_leftPressed_device(d.p2p, nullptr);
    page.slot_leftPressed_device_sd(d.p2p, nullptr);
    page.slot_tabClicked(1);
    page.slot_localRecordCalenderWidgetClicked(QDate::currentDate());
    page.slot_sdRecordCalenderWidgetClicked(QDate::currentDate());
    page.slot_radioBtnVideoClicked(true);
    page.slot_radioBtnPictureClicked(true);
    page.slot_radioBtnSDRecordPlanClicked(true);
    page.slot_radioBtnSDRecordAlarmClicked(true);
    ZQ_AppManager::Instance()->setScreenLocked(false);
    EXPECT_EQ(recorded.ui.loginShown - before, 9);
    EXPECT_EQ(page.currentDay(), other);
    EXPECT_EQ(page.sdRecordType(), 2);
    EXPECT_TRUE(page.pictureMode());
    EXPECT_EQ(ui->stackedWidget_right->currentIndex(), 0);
}

TEST(PlaybackPage, CalendarLanguageTable)
{
    const std::vector<std::pair<int, QLocale::Language>> table = {
        {0, QLocale::Chinese}, {1, QLocale::English}, {2, QLocale::French},     {3, QLocale::German},
        {4, QLocale::Korean},  {5, QLocale::Portuguese}, {6, QLocale::Russian}, {7, QLocale::Spanish},
        {8, QLocale::Hungarian}, {9, QLocale::Japanese}, {10, QLocale::Chinese},
    };
    for (const auto& row : table) {
        QLocale::Language l = QLocale::AnyLanguage;
        EXPECT_TRUE(ZQ_PlayBackWnd::calendarLanguage(row.first, &l)) << row.first;
        EXPECT_EQ(l, row.second) << row.first;
    }
    QLocale::Language l = QLocale::AnyLanguage;
    EXPECT_FALSE(ZQ_PlayBackWnd::calendarLanguage(11, &l));
    EXPECT_FALSE(ZQ_PlayBackWnd::calendarLanguage(-1, &l));

    ZQ_PlayBackWnd page;
    auto* db = ZQ_AppManager::Db();
    const QString saved = db->GetSettingVaule(ZQ_SettingKey::LanguageType);
    ASSERT_TRUE(db->StoreSysSettingValue(ZQ_SettingKey::LanguageType, "2"));
    page.retranslateTheUI();
    EXPECT_EQ(page.form()->calendarWidget_localRecord->locale().language(), QLocale::French);
    EXPECT_EQ(page.form()->calendarWidget_sdCardRecord->locale().language(), QLocale::French);
    ASSERT_TRUE(db->StoreSysSettingValue(ZQ_SettingKey::LanguageType, "11"));
    page.retranslateTheUI();
    EXPECT_EQ(page.form()->calendarWidget_localRecord->locale().language(), QLocale::French);
    db->StoreSysSettingValue(ZQ_SettingKey::LanguageType, saved.isEmpty() ? "1" : saved);
}
