// The video wall with 36 camsim cameras (P2P, in this test's own network namespace), on a display
// of its own: growth as cameras are played one by one (the codes each fit gives, each camera in
// the lowest cell that does not play, the 26th in code 36), screenshots of the eight layouts,
// drags with the mouse (move, swap with the pictures following, same cell, outside, enlarged),
// double-click enlarging, a resize while enlarged, and the plan check against a plan in the
// database with a clock the test sets.
#include <gtest/gtest.h>

#include <QDir>
#include <QHBoxLayout>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "LiveFleet.h"
#include "core/records/ZQ_PlanRecordInfo.h"
#include "liveview/ZQ_GridLayout.h"
#include "liveview/ZQ_MutiVideoWnd.h"
#include "liveview/ZQ_RGBVideoPlayer.h"

namespace {

using fleet::waitServing;
using livetest::centre;
using livetest::isBlue;
using livetest::isRed;

const bool gInNamespace = p2ptest::enterNamespace(141);
constexpr int kCameras = 36;

// One fleet for the whole program: camera 0 sends red, camera 1 blue, the others FFmpeg's test
// card.
class WallFleet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        s_fleet = new fleet::Fleet(141);
        if (!s_fleet->start())
            return;
        const std::string red = s_fleet->file("red.h264"), blue = s_fleet->file("blue.h264"),
                          card = s_fleet->file("card.h264");
        if (!livetest::makeColourClip(red, "red") || !livetest::makeColourClip(blue, "blue")
            || !fleet::makeClip(card))
            return;
        s_recordDir = QString::fromStdString(s_fleet->file("records"));
        livetest::setRecordDir(s_recordDir);
        for (int i = 0; i < kCameras; ++i) {
            s_fleet->setVideo(i == 0 ? red : i == 1 ? blue : card);
            const fleet::Camsim* c = s_fleet->addP2P(livetest::did(i));
            if (c == nullptr)
                return;
            ZQ_Camera* camera = livetest::addCamera(*c, QString("Cam %1").arg(i));
            if (camera == nullptr)
                return;
            s_cameras.append(camera);
        }
        waitServing([] { return connectedCount() == kCameras; }, 90000);
    }
    static void TearDownTestSuite()
    {
        // The cameras stay with the program's device manager; the cameras' devices go.
        delete s_fleet;
        s_fleet = nullptr;
    }
    static int connectedCount()
    {
        int n = 0;
        for (ZQ_Camera* c : s_cameras)
            n += c->isConnectOK() ? 1 : 0;
        return n;
    }
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        LV_REQUIRE_DISPLAY();
        ASSERT_EQ(s_cameras.size(), kCameras) << "camsim fleet did not start";
        // A camera the test before stopped may still be connecting again (seconds under
        // ThreadSanitizer on a busy machine); the wait ends as soon as the fleet is back.
        ASSERT_TRUE(waitServing([] { return connectedCount() == kCameras; }, 60000))
            << connectedCount() << " of " << kCameras << " connected";
        // The wall sits in a window as on the page: a child whose geometry a layout sets.
        m_host = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(m_host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_wall = new ZQ_MutiVideoWnd(m_host.get());
        layout->addWidget(m_wall);
        m_host->resize(1200, 720);
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
        ASSERT_EQ(m_wall->size(), QSize(1200, 720));
    }
    void TearDown() override
    {
        if (m_wall != nullptr) {
            m_wall->stopAllVideo();
            waitServing([] {
                for (ZQ_Camera* c : s_cameras)
                    if (c->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1)
                        return false;
                return true;
            }, 10000);
        }
        m_host.reset();
        m_wall = nullptr;
    }

    // Waits until every shown cell drew a new frame. Under ThreadSanitizer on a busy machine the
    // first pictures after a play came 7 to 11 s later, and over 15 s at times: until then the
    // test's thread, which also makes the cells' OpenGL contexts and shaders, took no frame and the
    // cameras dropped them all. Later frames came within 0.2 s. The bound is for a wall that draws
    // nothing at all.
    bool freshFrames(int timeoutMs = 60000)
    {
        QMap<int, int> before;
        for (int i = 0; i < kCameras; ++i)
            if (m_wall->cell(i)->isVisible() && m_wall->cell(i)->getCamera() != nullptr)
                before[i] = m_wall->cell(i)->framesDrawn();
        return waitServing([&] {
            for (auto it = before.begin(); it != before.end(); ++it)
                if (m_wall->cell(it.key())->framesDrawn() <= it.value())
                    return false;
            return true;
        }, timeoutMs);
    }
    // What the shown cells hold, for a failed wait on their pictures: each cell's camera, frames
    // drawn, the camera's live video state, connection and frames it dropped.
    std::string cellReport() const
    {
        std::string out;
        for (int i = 0; i < kCameras; ++i) {
            ZQ_RGBVideoPlayer* cell = m_wall->cell(i);
            ZQ_Camera* c = cell->getCamera();
            if (!cell->isVisible() || c == nullptr)
                continue;
            out += "cell " + std::to_string(i) + ": " + c->getDeviceInfo().name.toStdString() + " drew "
                   + std::to_string(cell->framesDrawn()) + ", live video "
                   + std::to_string(c->getStatus(CAMERA_STATUS_LIVE_VIDEO)) + ", connected "
                   + std::to_string(c->isConnectOK()) + ", dropped " + std::to_string(c->droppedFrameCount()) + "\n";
        }
        return out;
    }
    // A point of the cell, in the window's coordinates.
    QPoint at(int cell, QPoint offset = QPoint()) const
    {
        const QRect g = m_wall->cell(cell)->geometry();
        return m_wall->mapTo(m_host.get(), g.center() + offset);
    }
    void drag(QPoint from, QPoint to)
    {
        QWindow* w = m_host->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(w, from + QPoint(2, 2));
        QTest::mouseMove(w, (from + to) / 2);
        QTest::mouseMove(w, to);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
        QApplication::processEvents();
    }
    QString holders() const
    {
        QStringList out;
        for (int i = 0; i < 4; ++i) {
            ZQ_Camera* c = m_wall->cell(i)->getCamera();
            out << (c == nullptr ? QString("-") : c->getDeviceInfo().name.mid(4))
                       + (m_wall->isCellPlaying(i) ? "*" : "");
        }
        return out.join(' ');
    }

    static inline fleet::Fleet* s_fleet = nullptr;
    static inline QList<ZQ_Camera*> s_cameras;
    static inline QString s_recordDir;
    std::unique_ptr<QWidget> m_host;
    ZQ_MutiVideoWnd* m_wall = nullptr;
};

TEST_F(WallFleet, GrowsOneCameraAtATimeUpToThirtySixViews)
{
    EXPECT_EQ(m_wall->layoutCode(), 1);
    EXPECT_EQ(m_wall->planCheckInterval(), 10000);
    QStringList codes;
    for (int k = 0; k < kCameras; ++k) {
        ASSERT_TRUE(m_wall->playVideo(s_cameras[k])) << k;
        codes << QString::number(m_wall->layoutCode());
        EXPECT_EQ(m_wall->layoutCode(), ZQ_GridLayout::fitBeforeAdding(k)) << k;
        EXPECT_EQ(m_wall->cellIndexOf(s_cameras[k]), k);
        EXPECT_TRUE(m_wall->cell(k)->isVisible()) << "camera " << k << " plays in a hidden cell";
        EXPECT_EQ(m_wall->playingCellCount(), k + 1);
    }
    EXPECT_EQ(codes.join(','), "1,4,4,4,5,5,7,7,8,16,16,16,16,16,16,16,25,25,25,25,25,25,25,25,25,"
                               "36,36,36,36,36,36,36,36,36,36,36");
    // Every camera plays (its worker reports it) in the cell it was given.
    EXPECT_TRUE(waitServing([&] {
        for (int k = 0; k < kCameras; ++k)
            if (s_cameras[k]->getStatus(CAMERA_STATUS_LIVE_VIDEO) != 1)
                return false;
        return true;
    }, 20000));
    // Playing a playing camera answers false and changes nothing.
    EXPECT_FALSE(m_wall->playVideo(s_cameras[3]));
    EXPECT_EQ(m_wall->cellIndexOf(s_cameras[3]), 3);
    EXPECT_FALSE(m_wall->playVideo(nullptr));

    // Screenshots of the eight layouts with the cameras' pictures.
    for (int code : {1, 4, 5, 7, 8, 16, 25, 36}) {
        m_wall->swichWnd(code);
        EXPECT_EQ(m_wall->cellsOfLayout(), ZQ_GridLayout::cellsOfLayout(code));
        EXPECT_TRUE(freshFrames()) << code;
        EXPECT_TRUE(widgettest::saveShot(m_host.get(), QString("layout_%1_views").arg(m_wall->cellsOfLayout())));
    }

    // A connected camera held by a cell that does not play restarts there, the layout unchanged.
    m_wall->swichWnd(36);
    ASSERT_GE(s_cameras[7]->stopVideo(), 1);
    ASSERT_TRUE(waitServing([] { return s_cameras[7]->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 0; }, 5000));
    EXPECT_EQ(m_wall->cell(7)->getCamera(), s_cameras[7]);
    EXPECT_TRUE(m_wall->playVideo(s_cameras[7]));
    EXPECT_EQ(m_wall->cellIndexOf(s_cameras[7]), 7);
    EXPECT_EQ(m_wall->layoutCode(), 36);
    EXPECT_TRUE(m_wall->isCellPlaying(7));

    // A stopped camera leaves its cell empty; played again it takes the lowest cell not playing.
    m_wall->stopVideo(s_cameras[5]);
    EXPECT_EQ(m_wall->cell(5)->getCamera(), nullptr);
    m_wall->stopVideo(s_cameras[20]);
    EXPECT_TRUE(m_wall->playVideo(s_cameras[20]));
    EXPECT_EQ(m_wall->cellIndexOf(s_cameras[20]), 5);
}

TEST_F(WallFleet, CamerasPlayedBackToBackEachGetACell)
{
    // Play all hands the cameras over one after another, before any worker reports running: each
    // still takes a cell of its own (none replaces the camera started a moment before).
    QList<ZQ_Camera*> six = s_cameras.mid(0, 6);
    m_wall->startVideos(six);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(m_wall->cellIndexOf(six[k]), k);
    EXPECT_EQ(m_wall->layoutCode(), 5);
    EXPECT_EQ(m_wall->playingCellCount(), 6);
    EXPECT_TRUE(waitServing([&] {
        for (ZQ_Camera* c : six)
            if (c->getStatus(CAMERA_STATUS_LIVE_VIDEO) != 1)
                return false;
        return true;
    }, 10000));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(m_wall->cellIndexOf(six[k]), k);
    EXPECT_EQ(m_wall->playingCellCount(), 6);
}

TEST_F(WallFleet, DraggingMovesOrSwapsAndPicturesFollow)
{
    ZQ_Camera* red = s_cameras[0];
    ZQ_Camera* blue = s_cameras[1];
    ASSERT_TRUE(m_wall->playVideo(red));
    ASSERT_TRUE(m_wall->playVideo(blue));
    ASSERT_EQ(m_wall->layoutCode(), 4);
    ASSERT_TRUE(freshFrames()) << cellReport();
    EXPECT_TRUE(isRed(centre(m_wall->cell(0)))) << centre(m_wall->cell(0)).name().toStdString();
    EXPECT_TRUE(isBlue(centre(m_wall->cell(1)))) << centre(m_wall->cell(1)).name().toStdString();
    EXPECT_EQ(holders(), "0* 1* - -");

    // Onto an empty cell: the camera moves and plays there.
    drag(at(0), at(2));
    EXPECT_EQ(holders(), "- 1* 0* -");
    ASSERT_TRUE(freshFrames()) << cellReport();
    EXPECT_TRUE(isRed(centre(m_wall->cell(2))));

    // Onto a playing cell: the two swap, both keep playing, and the pictures follow.
    drag(at(2), at(1));
    EXPECT_EQ(holders(), "- 0* 1* -");
    ASSERT_TRUE(freshFrames()) << cellReport();
    EXPECT_TRUE(isRed(centre(m_wall->cell(1)))) << centre(m_wall->cell(1)).name().toStdString();
    EXPECT_TRUE(isBlue(centre(m_wall->cell(2)))) << centre(m_wall->cell(2)).name().toStdString();
    EXPECT_TRUE(widgettest::saveShot(m_host.get(), "swapped"));

    // Onto the same cell, from an empty cell, or a short move: nothing.
    drag(at(1), at(1, QPoint(20, 10)));
    drag(at(0), at(3));
    QTest::mousePress(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, at(1));
    QTest::mouseMove(m_host->windowHandle(), at(1, QPoint(1, 1)));
    QTest::mouseRelease(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, at(1, QPoint(1, 1)));
    EXPECT_EQ(holders(), "- 0* 1* -");

    // From or to outside every cell of the layout: the last column of a 1001-wide wall.
    m_host->resize(1001, 601);
    ASSERT_TRUE(waitServing([&] { return m_wall->width() == 1001; }, 3000));
    const QPoint outside = m_wall->mapTo(m_host.get(), QPoint(1000, 300));
    drag(outside, at(3));
    drag(at(1), outside);
    EXPECT_EQ(holders(), "- 0* 1* -");

    // Double-click enlarges a cell; a drag then does nothing; double-click again refits.
    QTest::mouseDClick(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, at(2));
    ASSERT_TRUE(m_wall->isEnlarged());
    EXPECT_EQ(m_wall->layoutCode(), 1);
    EXPECT_EQ(m_wall->cell(2)->geometry(), QRect(0, 0, 1001, 601));
    EXPECT_FALSE(m_wall->cell(1)->isVisible());
    drag(at(2, QPoint(-200, -100)), at(2, QPoint(200, 100)));
    EXPECT_EQ(holders(), "- 0* 1* -");
    // A resize keeps the enlarged cell over the whole wall (not cell 0).
    m_host->resize(1100, 660);
    ASSERT_TRUE(waitServing([&] { return m_wall->width() == 1100; }, 3000));
    EXPECT_TRUE(m_wall->isEnlarged());
    EXPECT_EQ(m_wall->cell(2)->geometry(), QRect(0, 0, 1100, 660));
    EXPECT_TRUE(m_wall->cell(2)->isVisible());
    EXPECT_FALSE(m_wall->cell(0)->isVisible());
    QTest::mouseDClick(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, at(2));
    EXPECT_FALSE(m_wall->isEnlarged());
    EXPECT_EQ(m_wall->layoutCode(), 4);  // two playing
    EXPECT_EQ(m_wall->cell(1)->geometry(), QRect(550, 0, 550, 330));

    // Code 1 with one playing camera after a double-click pair.
    m_wall->stopVideo(blue);
    QTest::mouseDClick(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, at(1));
    ASSERT_TRUE(m_wall->isEnlarged());
    QTest::mouseDClick(m_host->windowHandle(), Qt::LeftButton, Qt::NoModifier, at(1));
    EXPECT_EQ(m_wall->layoutCode(), 1);
    EXPECT_FALSE(m_wall->isEnlarged());
}

TEST_F(WallFleet, FullScreenCoversTheScreenAndRefitsOnReturn)
{
    ASSERT_TRUE(m_wall->playVideo(s_cameras[0]));
    ASSERT_TRUE(m_wall->playVideo(s_cameras[1]));
    ASSERT_TRUE(m_wall->playVideo(s_cameras[2]));
    m_wall->swichWnd(16);
    const QRect screen = m_host->screen()->geometry();
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Escape" : "right double-click");
        m_wall->showFullScreen(true);
        ASSERT_TRUE(waitServing([&] { return m_wall->isWindow() && m_wall->geometry() == screen; }, 5000))
            << m_wall->geometry().width() << "x" << m_wall->geometry().height();
        EXPECT_TRUE(m_wall->isFullScreenWall());
        EXPECT_EQ(m_wall->cell(0)->geometry().width(), screen.width() / ZQ_GridLayout::gridSide(m_wall->layoutCode()));
        QSignalSpy quit(m_wall, &ZQ_MutiVideoWnd::sig_quitFullScreen);
        if (way == 0)
            QTest::keyClick(m_wall, Qt::Key_Escape);
        else
            QTest::mouseDClick(m_wall->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_TRUE(waitServing([&] { return !m_wall->isWindow() && m_wall->size() == QSize(1200, 720); }, 5000));
        EXPECT_EQ(quit.count(), 1);
        EXPECT_EQ(m_wall->layoutCode(), 4);  // refitted to the three playing cells
        EXPECT_EQ(m_wall->cell(1)->geometry(), QRect(600, 0, 600, 360));
    }
    // Entering from an enlarged cell refits first.
    m_wall->slot_doubleClicked(1);
    ASSERT_TRUE(m_wall->isEnlarged());
    m_wall->showFullScreen(true);
    EXPECT_FALSE(m_wall->isEnlarged());
    EXPECT_EQ(m_wall->layoutCode(), 4);
    m_wall->showFullScreen(false);
    ASSERT_TRUE(waitServing([&] { return !m_wall->isWindow(); }, 5000));
}

TEST_F(WallFleet, PlanCheckStartsAndStopsPlanRecordingsOnly)
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    ZQ_PlanRecordInfo plan;
    plan.name = "lv-grid-plan";
    for (int q = 0; q < 96; ++q)
        plan.set15MinutesFlag(3, q, true);  // every Wednesday
    ASSERT_TRUE(db->InsertOnePlanRecord(&plan));
    ASSERT_TRUE(db->UpdateSysSettingValue("nPlanRecordID", "lv-grid-plan"));
    db->m_bPlanCheckEnabled = true;
    const QDateTime wednesday(QDate(2026, 12, 16), QTime(10, 0));
    const QDateTime thursday = wednesday.addDays(1);
    QDateTime now = thursday;
    m_wall->setPlanClock([&] { return now; });

    ZQ_Camera* a = s_cameras[0];
    ZQ_Camera* b = s_cameras[1];
    ZQ_Camera* c = s_cameras[2];
    ASSERT_TRUE(m_wall->playVideo(a));
    ASSERT_TRUE(m_wall->playVideo(b));
    ASSERT_TRUE(freshFrames()) << cellReport();
    // Camera b records by hand.
    ASSERT_TRUE(m_wall->cell(1)->startWndRecord(3));
    auto records = [](ZQ_Camera* cam) { return cam->getStatus(CAMERA_STATUS_RECORD) == 1; };
    auto planFiles = [](ZQ_Camera* cam) {
        return QDir(cam->getRecordDir()).entryList({"P_*"}, QDir::Files).size();
    };

    // Inside the plan: one check starts a plan recording in every playing cell not recording.
    now = wednesday;
    m_wall->slot_checkPlanRecord();
    EXPECT_TRUE(records(a));
    EXPECT_EQ(a->getRecordType(), 1);
    EXPECT_EQ(b->getRecordType(), 3);
    EXPECT_TRUE(waitServing([&] { return planFiles(a) == 1; }, 5000)) << a->getRecordDir().toStdString();
    EXPECT_EQ(planFiles(b), 0);
    EXPECT_EQ(planFiles(c), 0);  // not playing: never recorded by plan

    // A cell that starts playing begins at the next check of the timer itself.
    ASSERT_TRUE(m_wall->playVideo(c));
    EXPECT_TRUE(waitServing([&] { return records(c); }, ZQ_MutiVideoWnd::kPlanCheckMs + 3000));
    EXPECT_EQ(c->getRecordType(), 1);

    // Outside: plan recordings stop, the hand recording goes on.
    now = thursday;
    m_wall->slot_checkPlanRecord();
    EXPECT_FALSE(records(a));
    EXPECT_FALSE(records(c));
    EXPECT_TRUE(records(b));
    EXPECT_EQ(b->getRecordType(), 3);

    // A clear plan-access flag: the check does nothing.
    db->m_bPlanCheckEnabled = false;
    now = wednesday;
    m_wall->slot_checkPlanRecord();
    EXPECT_FALSE(records(a));
    db->m_bPlanCheckEnabled = true;
    m_wall->slot_checkPlanRecord();
    EXPECT_TRUE(records(a));
    EXPECT_TRUE(records(c));

    // Stopping all plan recordings leaves the one by hand.
    m_wall->stopAllPlanRecord();
    EXPECT_FALSE(records(a));
    EXPECT_FALSE(records(c));
    EXPECT_TRUE(records(b));
    EXPECT_TRUE(m_wall->isHasCameraRecording());
    m_wall->cell(1)->stopWndRecord(3);
    EXPECT_FALSE(m_wall->isHasCameraRecording());
    EXPECT_TRUE(db->DeletePlanRecordByName("lv-grid-plan"));
}

}  // namespace
