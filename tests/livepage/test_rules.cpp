// The live page's and the wall's rules from tables: every layout code's cell rectangles, both
// automatic fits for 0 to 36 playing cameras, the device menu's entries by state, role and kind,
// the name of a new group, the address a device is browsed at, and the plan check's step.
#include <gtest/gtest.h>

#include <QRegion>

#include "core/records/ZQ_PlanRecordInfo.h"
#include "liveview/ZQ_GridLayout.h"
#include "liveview/ZQ_LivePageRules.h"

using namespace ZQ_GridLayout;
using namespace ZQ_LivePageRules;

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace {

QString str(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList strs(const QVector<QRect>& rects)
{
    QStringList out;
    for (const QRect& r : rects)
        out << str(r);
    return out;
}

}  // namespace

TEST(GridGeometry, OneBigLayoutOfEightViewsOnA1000By600Wall)
{
    const QStringList expect = {"0,0 750x450",                            // cell 0, big
                                "750,0 250x150", "750,150 250x150", "750,300 250x150",  // right column
                                "0,450 250x150", "250,450 250x150", "500,450 250x150", "750,450 250x150"};
    EXPECT_EQ(strs(cellRects(7, 1000, 600)), expect);
}

TEST(GridGeometry, FourViewsOn1001By601LeaveTheLastColumnAndRowUncovered)
{
    const QVector<QRect> rects = cellRects(4, 1001, 601);
    EXPECT_EQ(strs(rects), QStringList({"0,0 500x300", "500,0 500x300", "0,300 500x300", "500,300 500x300"}));
    QRegion covered;
    for (const QRect& r : rects)
        covered += r;
    EXPECT_FALSE(covered.contains(QPoint(1000, 10)));
    EXPECT_FALSE(covered.contains(QPoint(10, 600)));
    EXPECT_TRUE(covered.contains(QPoint(999, 599)));
}

TEST(GridGeometry, EveryCodeShowsItsLowestCellsWithoutOverlap)
{
    struct Case { int code; int side; int views; const char* first; const char* last; };
    const Case cases[] = {
        {1, 1, 1, "0,0 1200x720", "0,0 1200x720"},
        {4, 2, 4, "0,0 600x360", "600,360 600x360"},
        {5, 3, 6, "0,0 800x480", "800,480 400x240"},     // one big view in a 3 x 3 grid
        {7, 4, 8, "0,0 900x540", "900,540 300x180"},     // one big view in a 4 x 4 grid
        {8, 3, 9, "0,0 400x240", "800,480 400x240"},
        {16, 4, 16, "0,0 300x180", "900,540 300x180"},
        {25, 5, 25, "0,0 240x144", "960,576 240x144"},
        {36, 6, 36, "0,0 200x120", "1000,600 200x120"},
        {0, 6, 36, "0,0 200x120", "1000,600 200x120"},    // any other value is 6 x 6
        {12, 6, 36, "0,0 200x120", "1000,600 200x120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(gridSide(c.code), c.side);
        EXPECT_EQ(cellsOfLayout(c.code), c.views);
        const QVector<QRect> rects = cellRects(c.code, 1200, 720);
        ASSERT_EQ(rects.size(), c.views);
        EXPECT_EQ(str(rects.front()), c.first);
        EXPECT_EQ(str(rects.back()), c.last);
        QRegion covered;
        int area = 0;
        for (const QRect& r : rects) {
            EXPECT_TRUE(QRect(0, 0, 1200, 720).contains(r)) << str(r);
            EXPECT_FALSE(covered.intersects(r)) << str(r);
            covered += r;
            area += r.width() * r.height();
        }
        EXPECT_EQ(area, 1200 * 720);  // these sides divide evenly: the whole wall is covered
    }
    // Code 5 in order: big, right column from the top, bottom row from the left.
    EXPECT_EQ(strs(cellRects(5, 1200, 720)), QStringList({"0,0 800x480", "800,0 400x240", "800,240 400x240",
                                                          "0,480 400x240", "400,480 400x240", "800,480 400x240"}));
    // Row by row in the n x n grids.
    EXPECT_EQ(str(cellRects(8, 1200, 720)[5]), "800,240 400x240");
    EXPECT_TRUE(cellRects(16, 0, 720).isEmpty());
}

TEST(GridFits, BothFitsForEveryNumberOfPlayingCameras)
{
    // p: before adding a camera, for the playing cells.
    struct Case { int from, to, beforeAdding, forPlaying; };
    const Case cases[] = {
        {0, 0, 1, 1}, {1, 1, 4, 1}, {2, 3, 4, 4}, {4, 4, 5, 4}, {5, 5, 5, 5}, {6, 6, 7, 5},
        {7, 7, 7, 7}, {8, 8, 8, 7}, {9, 9, 16, 8}, {10, 15, 16, 16}, {16, 16, 25, 16},
        {17, 24, 25, 25},
        {25, 25, 36, 25},   // the 26th camera gets a cell the layout shows
        {26, 36, 36, 36},   // more than 25 playing: all 36 views
    };
    for (const Case& c : cases)
        for (int p = c.from; p <= c.to; ++p) {
            EXPECT_EQ(fitBeforeAdding(p), c.beforeAdding) << p;
            EXPECT_EQ(fitForPlaying(p), c.forPlaying) << p;
            // Whatever the fit, the cameras playing after the step are all shown.
            EXPECT_GE(cellsOfLayout(fitBeforeAdding(p)), std::min(p + 1, kCellCount)) << p;
            EXPECT_GE(cellsOfLayout(fitForPlaying(p)), std::min(p, kCellCount)) << p;
        }
}

TEST(DeviceMenu, EntriesByStateRoleAndKind)
{
    auto names = [](const QVector<MenuEntry>& entries) {
        QStringList out;
        for (const MenuEntry& e : entries)
            out << QString::fromLatin1(e.text) + ":" + QString::fromLatin1(e.icon).section('/', -1);
        return out.join(' ');
    };
    struct Case { bool connected; int role; bool video; bool p2p; const char* expect; };
    const Case cases[] = {
        {true, 1, false, false,
         "Disconnect:01.png Edit device:01.png Advanced settings:01.png Alarm settings:17.png Play:01.png Web browse:18.png"},
        {true, 1, true, true, "Disconnect:01.png Edit device:01.png Advanced settings:01.png Alarm settings:17.png Stop:01.png"},
        {true, 2, true, false, "Disconnect:01.png Edit device:01.png Stop:01.png Web browse:18.png"},   // operator
        {true, 3, false, true, "Disconnect:01.png Edit device:01.png Play:01.png"},                     // viewer
        {false, 1, false, true, "Connect:01.png Edit device:01.png"},
        {false, 1, true, false, "Connect:01.png Edit device:01.png Web browse:18.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(deviceMenuEntries(c.connected, c.role, c.video, c.p2p)), c.expect);
    // The entries carry their action; the menu never reads its texts back.
    const auto e = deviceMenuEntries(true, 1, false, false);
    EXPECT_EQ(e[0].action, DeviceAction::Disconnect);
    EXPECT_EQ(e[4].action, DeviceAction::Play);
    EXPECT_EQ(e[5].action, DeviceAction::WebBrowse);
    EXPECT_EQ(deviceMenuEntries(false, 0, false, true)[0].action, DeviceAction::Connect);
    EXPECT_EQ(deviceMenuEntries(true, 0, true, true)[2].action, DeviceAction::Stop);
}

TEST(GroupNames, FirstFreeNumberFromTheCountUpward)
{
    const QStringList builtIn = {"P2P", "IP", "Default", "Default IP"};
    struct Case { int count; QStringList names; const char* expect; };
    const Case cases[] = {
        {4, builtIn, "New Group(4)"},
        {5, builtIn + QStringList{"New Group(4)"}, "New Group(5)"},
        // New Group(4) and (5) were added, (4) deleted: the count names (5), which exists.
        {5, builtIn + QStringList{"New Group(5)"}, "New Group(6)"},
        {6, builtIn + QStringList{"New Group(6)", "New Group(7)"}, "New Group(8)"},
        {5, builtIn + QStringList{"new group(5)"}, "New Group(5)"},  // letter case counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(newGroupName("New Group", c.count, c.names), c.expect) << c.names.join(',').toStdString();
}

TEST(BrowseUrl, BuiltFromSchemeHostAndPort)
{
    struct Case { const char* host; int port; const char* expect; };  // "" = nothing opens
    const Case cases[] = {
        {"192.168.1.10", 80, "http://192.168.1.10:80"},
        {" 192.168.1.10 ", 8080, "http://192.168.1.10:8080"},
        {"cam-7.example.org", 81, "http://cam-7.example.org:81"},
        {"fe80::1", 8080, "http://[fe80::1]:8080"},
        {"camera", 65535, "http://camera:65535"},
        {"192.168.1.10", 0, ""},
        {"192.168.1.10", 70000, ""},
        {"", 80, ""},
        {"evil.example/steal?x=1", 80, ""},      // no path or query through the address
        {"admin:pw@192.168.1.10", 80, ""},       // no credentials
        {"javascript:alert(1)", 80, ""},         // no other scheme
        {"file:///etc/passwd", 80, ""},
        {"192.168.1.10#frag", 80, ""},
        {"two words", 80, ""},
        {"-bad.example", 80, ""},
        {"a..b", 80, ""},
        {"999.1.1.1", 80, ""},                   // digits and dots that are no address
    };
    for (const Case& c : cases) {
        const QUrl url = browseUrl(c.host, c.port);
        if (c.expect[0] == 0) {
            EXPECT_FALSE(url.isValid() && !url.isEmpty()) << c.host << " -> " << url.toString().toStdString();
            continue;
        }
        ASSERT_TRUE(url.isValid()) << c.host;
        EXPECT_EQ(url.toString(), c.expect) << c.host;
        EXPECT_EQ(url.scheme(), "http");
        EXPECT_TRUE(url.userInfo().isEmpty());
        EXPECT_TRUE(url.path().isEmpty());
    }
}

TEST(PlanCheck, StepOfOneCell)
{
    struct Case { bool need, playing, connected, recording; int type; PlanStep expect; };
    const Case cases[] = {
        {true, true, true, false, 3, PlanStep::StartPlanRecord},
        {true, true, true, true, 3, PlanStep::None},      // a hand recording runs: left alone
        {true, true, true, true, 1, PlanStep::None},
        {true, false, true, false, 3, PlanStep::None},    // not playing: never recorded by plan
        {true, true, false, false, 3, PlanStep::None},
        {false, true, true, true, 1, PlanStep::StopPlanRecord},
        {false, true, true, true, 3, PlanStep::None},     // by hand goes on
        {false, true, true, true, 2, PlanStep::None},     // alarm goes on
        {false, true, true, false, 1, PlanStep::None},
        {false, false, true, true, 1, PlanStep::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(planStepForCell(c.need, c.playing, c.connected, c.recording, c.type), c.expect)
            << c.need << c.playing << c.connected << c.recording << c.type;
}

TEST(PlanCheck, NeedFollowsTheSetClockAndTheAccessFlag)
{
    ZQ_PlanRecordInfo plan;
    plan.name = "weekdays";
    // Wednesday 10:00 to 10:29 (quarters 40 and 41).
    plan.set15MinutesFlag(3, 40, true);
    plan.set15MinutesFlag(3, 41, true);
    const QDateTime wed(QDate(2026, 12, 16), QTime(10, 0));  // a Wednesday
    ASSERT_EQ(wed.date().dayOfWeek(), 3);
    EXPECT_EQ(planNeedAt(true, &plan, wed), 1);
    EXPECT_EQ(planNeedAt(true, &plan, wed.addSecs(29 * 60 + 59)), 1);
    EXPECT_EQ(planNeedAt(true, &plan, wed.addSecs(30 * 60)), 0);
    EXPECT_EQ(planNeedAt(true, &plan, wed.addDays(1)), 0);
    EXPECT_EQ(planNeedAt(false, &plan, wed), -1);  // the plan dialog is changing plans
    EXPECT_EQ(planNeedAt(true, nullptr, wed), -1);
}
