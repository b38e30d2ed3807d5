// Recording by plan, end to end, on a display of its own: two camsim cameras (P2P, in this test's
// own network namespace) play in two cells of the live page, one of them recording by hand. A plan
// of one quarter hour is made and put in force through the plan dialog as the page opens it; the
// wall's plan check, with its clock set inside and then outside that quarter hour, starts a plan
// recording ("P_" file in the camera's folder under the record folder, growing) and stops it
// (ffprobe reads the file as H.264 with a duration); deleting the plan in force through the dialog
// stops the plan recording at once while the recording by hand goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

#include "livepage/LiveFleet.h"
#include "enrolment/DialogTestSupport.h"
#include "core/records/ZQ_PlanRecordInfo.h"
#include "localsettings/ZQ_LocalPlanRecordDlg.h"
#include "liveview/ZQ_MutiVideoWnd.h"
#include "liveview/ZQ_RGBVideoPlayer.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "widgets/PlanRecordWgt.h"

namespace {

using fleet::waitServing;

const bool gInNamespace = p2ptest::enterNamespace(153);

// ffprobe's duration of a recording in seconds (its format's); -1 when it does not read. Read
// through a pipe: a file of ffprobe's output beside the recording would count as one of the
// camera's "P_" files.
double probedDuration(const QString& file)
{
    const std::string cmd =
        "ffprobe -v error -show_entries format=duration -of csv=p=0 '" + file.toStdString() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    char line[64] = {0};
    if (!pipe || fgets(line, sizeof line, pipe.get()) == nullptr)
        return -1;
    bool ok = false;
    const double seconds = QByteArray(line).trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

// Runs `act` on the plan dialog once the page has it open with exec(), then closes it if it is
// still open. Bounded: a dialog that never appears ends the wait after 20 s (and the test fails on
// `acted`); one that `act` leaves open is closed, so exec() returns.
void onPlanDialog(bool* acted, std::function<void(ZQ_LocalPlanRecordDlg&)> act)
{
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, act, acted] {
        auto* dlg = qobject_cast<ZQ_LocalPlanRecordDlg*>(QApplication::activeModalWidget());
        if (dlg == nullptr) {
            if (++*ticks > 1000) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (QTest::qWaitForWindowExposed(dlg)) {
            act(*dlg);
            *acted = true;
        }
        if (dlg->isVisible())
            dlg->close();
    });
    timer->start();
}

void clickPlanRow(ZQ_LocalPlanRecordDlg& dlg, const QString& name)
{
    auto* table = dlg.findChild<QTableView*>("tableView_planreocrd");
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (table->model()->index(r, 1).data().toString() == name) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                              table->visualRect(table->model()->index(r, 1)).center());
            return;
        }
    ADD_FAILURE() << "no row " << name.toStdString();
}

void press(QWidget& dlg, const char* button)
{
    QTest::mousePress(dlg.findChild<QPushButton*>(button), Qt::LeftButton);
}

QStringList planFiles(ZQ_Camera* cam)
{
    return QDir(cam->getRecordDir()).entryList({"P_*.mp4"}, QDir::Files, QDir::Name);
}

TEST(PlanRecording, APlanInForceRecordsInItsQuarterHourAndStopsWhenDeleted)
{
    if (!gInNamespace)
        LV_SKIP_OR_FAIL("cannot build the network namespace here");
    LV_REQUIRE_DISPLAY();
    // Two cameras showing FFmpeg's test card; they stay with the program's device manager.
    fleet::Fleet camsims(153);
    ASSERT_TRUE(camsims.start()) << camsims.error();
    const std::string clip = camsims.file("card.h264");
    ASSERT_TRUE(fleet::makeClip(clip));
    camsims.setVideo(clip);
    const QString recordDir = QString::fromStdString(camsims.file("records"));
    ASSERT_TRUE(livetest::setRecordDir(recordDir));
    QList<ZQ_Camera*> cameras;
    for (int i = 0; i < 2; ++i) {
        const fleet::Camsim* c = camsims.addP2P(livetest::did(60 + i));
        ASSERT_NE(c, nullptr) << camsims.error();
        cameras << livetest::addCamera(*c, QString("Plan %1").arg(i));
        ASSERT_NE(cameras.last(), nullptr);
    }

    dlgtest::RecordedUi ui;
    ZQ_DBManager* db = ZQ_AppManager::Db();
    for (ZQ_PlanRecordInfo* p : db->GetAllPlanRecord(false))
        ASSERT_TRUE(db->DeletePlanRecordByName(p->name));
    db->m_bPlanCheckEnabled = true;

    ZQ_WatchVideoWnd page;
    page.resize(1124, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ZQ_MutiVideoWnd* wall = page.videoWall();
    ZQ_Camera* byPlan = cameras[0];
    ZQ_Camera* byHand = cameras[1];
    ASSERT_TRUE(waitServing([&] { return byPlan->isConnectOK() && byHand->isConnectOK(); }, 60000));
    ASSERT_TRUE(wall->playVideo(byPlan));
    ASSERT_TRUE(wall->playVideo(byHand));
    ASSERT_TRUE(waitServing([&] {
        return byPlan->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1 && byHand->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1;
    }, 15000));
    const int handCell = wall->cellIndexOf(byHand);
    ASSERT_GE(handCell, 0);
    ASSERT_TRUE(wall->cell(handCell)->startWndRecord(3));

    // Wednesday 10:05 is quarter hour 40 of day 3; 10:20 is quarter hour 41.
    const QDateTime inside(QDate(2026, 12, 16), QTime(10, 5));
    const QDateTime outside(QDate(2026, 12, 16), QTime(10, 20));
    QDateTime now = inside;
    wall->setPlanClock([&] { return now; });
    auto records = [](ZQ_Camera* c) { return c->getStatus(CAMERA_STATUS_RECORD) == 1; };

    // The plan, made in the dialog as the title bar's plan button opens it: one quarter hour marked
    // with the mouse, saved as a new plan (the dialog closes), then put in force with Use.
    bool acted = false;
    onPlanDialog(&acted, [](ZQ_LocalPlanRecordDlg& dlg) {
        auto* grid = dlg.findChild<PlanRecordWgt*>("widget_planreocrdtime");
        grid->repaint();
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier,
                          PlanRecordWgt::slotRect(3, 40, grid->width(), grid->height()).center());
        press(dlg, "pushButton_New");
        dlg.findChild<QLineEdit*>("lineEdit_planrecord_name")->setText("Wednesday ten");
        press(dlg, "pushButton_save");
        EXPECT_FALSE(dlg.isVisible());
    });
    page.ShowLocalPlanRecordDlg();
    ASSERT_TRUE(acted);
    ASSERT_EQ(ui.lastTip(), "Saved Successfully!");
    acted = false;
    onPlanDialog(&acted, [](ZQ_LocalPlanRecordDlg& dlg) {
        clickPlanRow(dlg, "Wednesday ten");
        press(dlg, "pushButton_use");
    });
    page.ShowLocalPlanRecordDlg();
    ASSERT_TRUE(acted);
    ASSERT_EQ(dlgtest::sql("select set_value from tab_sys_setting where set_key='nPlanRecordID';"), "Wednesday ten");
    ASSERT_EQ(dlgtest::sql("select time_wed1 from tab_planrecord where name='Wednesday ten';"), "256");  // bit 8

    // Inside the quarter hour: a plan recording starts, in the camera's folder under the record
    // folder, and its file grows.
    wall->slot_checkPlanRecord();
    EXPECT_TRUE(records(byPlan));
    EXPECT_EQ(byPlan->getRecordType(), 1);
    EXPECT_EQ(byHand->getRecordType(), 3);
    EXPECT_TRUE(byPlan->getRecordDir().startsWith(recordDir)) << byPlan->getRecordDir().toStdString();
    ASSERT_TRUE(waitServing([&] { return planFiles(byPlan).size() == 1; }, 5000));
    const QString file = byPlan->getRecordDir() + "/" + planFiles(byPlan).first();
    EXPECT_TRUE(QRegularExpression("/P_\\d{4}-\\d\\d-\\d\\d__\\d\\d-\\d\\d-\\d\\d\\.mp4$").match(file).hasMatch())
        << file.toStdString();
    qint64 size = 0;
    ASSERT_TRUE(waitServing([&] { return (size = QFileInfo(file).size()) > 0; }, 10000));
    EXPECT_TRUE(waitServing([&] { return QFileInfo(file).size() > size; }, 10000)) << "the plan file does not grow";
    EXPECT_TRUE(planFiles(byHand).isEmpty());

    // Outside it: the next check stops the plan recording, the file is whole H.264 with a duration.
    now = outside;
    wall->slot_checkPlanRecord();
    EXPECT_FALSE(records(byPlan));
    EXPECT_TRUE(records(byHand));
    std::string codec;
    EXPECT_GT(fleet::videoFrames(file.toStdString(), &codec), 0);
    EXPECT_EQ(codec, "h264");
    EXPECT_GT(probedDuration(file), 0.0);

    // Inside again: recording by plan again; then the plan in force deleted through the dialog
    // stops it at once, and the recording by hand goes on.
    now = inside;
    wall->slot_checkPlanRecord();
    EXPECT_TRUE(records(byPlan));
    EXPECT_EQ(byPlan->getRecordType(), 1);
    ASSERT_TRUE(waitServing([&] { return planFiles(byPlan).size() == 2; }, 10000));
    ui.ui.boxAnswer = ZQ_UiServices::kOk;
    acted = false;
    onPlanDialog(&acted, [&](ZQ_LocalPlanRecordDlg& dlg) {
        clickPlanRow(dlg, "Wednesday ten");
        press(dlg, "pushButton_delete");
        // At once: before the dialog is even closed.
        EXPECT_FALSE(records(byPlan));
        EXPECT_TRUE(records(byHand));
    });
    page.ShowLocalPlanRecordDlg();
    ASSERT_TRUE(acted);
    EXPECT_EQ(ui.lastTip(), "Successfully deleted!");
    EXPECT_EQ(dlgtest::sql("select count(*) from tab_planrecord;"), "0");
    EXPECT_FALSE(records(byPlan));
    EXPECT_TRUE(records(byHand));
    EXPECT_EQ(byHand->getRecordType(), 3);
    // The next check finds no plan in force: nothing starts.
    wall->slot_checkPlanRecord();
    EXPECT_FALSE(records(byPlan));
    EXPECT_EQ(planFiles(byPlan).size(), 2);

    wall->cell(handCell)->stopWndRecord(3);
    EXPECT_FALSE(records(byHand));
    page.StopAllVideo();
}

}  // namespace
