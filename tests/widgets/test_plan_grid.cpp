// The weekly schedule grid: its week words, geometry, painting and mouse drags.
#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <QMouseEvent>
#include <QTest>

#include "WidgetTestEnv.h"
#include "core/records/ZQ_PlanRecordInfo.h"
#include "widgets/PlanRecordWgt.h"

namespace {

// Names a day and a quarter hour of the week; in the grid's flat array the cell is day * 96 +
// quarter, with day 0 being Sunday.
struct Cell {
    int day;
    int quarter;
};

// A shown grid of the given size, painted once so that its paint rectangle is current.
std::unique_ptr<PlanRecordWgt> makeGrid(int w = 626, int h = 320)
{
    // The default 626 x 320 leaves no spare pixels: (626 - 50) / 96 gives slots 6 wide and (320 -
    // 40) / 7 gives 40 high, so cells start exactly at (50, 40).
    auto grid = std::make_unique<PlanRecordWgt>();
    grid->resize(w, h);
    grid->show();
    grid->grab();  // runs paintEvent, which takes the paint rectangle
    return grid;
}

// Lists the indices of the marked cells in the model, not in m_nWeekMask, so words written by hand
// show up here only after setData(). The order is ascending, which lets tests compare vectors
// directly.
std::vector<int> selectedCells(const PlanRecordWgt& g)
{
    std::vector<int> out;
    for (int i = 0; i < 672; ++i)
        if (g.model().cells[i] != 0)
            out.push_back(i);
    return out;
}

// Builds the expected indices for quarters fromQ to toQ, both included, on the day of each row.
// With days 1 and 2 and quarters 32 to 39 that is 128..135 and 224..231. Sorting makes the result
// match selectedCells() whatever the order of the rows.
std::vector<int> cellsOf(std::initializer_list<Cell> rows, int fromQ, int toQ)
{
    std::vector<int> out;
    for (const Cell& c : rows)
        for (int q = fromQ; q <= toQ; ++q)
            out.push_back(c.day * 96 + q);
    std::sort(out.begin(), out.end());
    return out;
}

// Adds one cell to an expected list and sorts again, because the lists are compared element by
// element.
std::vector<int> withCell(std::vector<int> v, int cell)
{
    v.push_back(cell);
    std::sort(v.begin(), v.end());
    return v;
}

// A move with the button held. QTest's own move only moves the cursor, which reaches no widget on
// the offscreen platform, so the move event is sent as the window system would deliver it.
void moveHeld(QWidget* w, Qt::MouseButton button, QPoint p)
{
    // A move is caused by no button, so the first button argument is NoButton; the held button
    // goes into the button state, where a drag handler can see it.
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Plays a whole drag: press, each move in turn, release. The points may lie outside the widget,
// which is how the drags past the right edge are made.
void drag(PlanRecordWgt* g, Qt::MouseButton button, QPoint from, const std::vector<QPoint>& moves, QPoint to)
{
    QTest::mousePress(g, button, Qt::NoModifier, from);
    for (const QPoint& p : moves)
        moveHeld(g, button, p);
    QTest::mouseRelease(g, button, Qt::NoModifier, to);
}

// selectAll() changes the cells and getData() turns them into words and day strings. 7 days of 96
// quarters are 672 bits, exactly 21 words of 32, so a full week has every word at -1 with no spare
// bits.
TEST(PlanGrid, SelectAllThenGetData)
{
    PlanRecordWgt g;
    g.selectAll(true);
    g.getData();
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(g.m_nWeekMask[i], -1) << i;
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(g.dayPlan(d), QString(96, QLatin1Char('1')));
    g.selectAll(false);
    g.getData();
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(g.m_nWeekMask[i], 0) << i;
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(g.dayPlan(d), QString(96, QLatin1Char('0')));
}

// The words change only when getData() is called: a value put in by hand survives selectAll(), and
// an untouched word keeps its initial 0.
TEST(PlanGrid, SelectAllWithoutGetDataLeavesMask)
{
    PlanRecordWgt g;
    g.m_nWeekMask[4] = 0x1234;
    g.selectAll(true);
    EXPECT_EQ(g.m_nWeekMask[4], 0x1234);
    EXPECT_EQ(g.m_nWeekMask[0], 0);
}

// Pins the bit order: bit b of word w is cell w * 32 + b, lowest bit first. Word 20 with only its
// top bit set gives 20 * 32 + 31 = 671, the last cell; word 3 with value 4 gives 3 * 32 + 2 = 98,
// Monday 00:30.
TEST(PlanGrid, SetDataCorners)
{
    struct Case {
        int word;
        int32_t value;
        int cell;
    };
    const Case cases[] = {{0, 1, 0}, {20, static_cast<int32_t>(0x80000000u), 671}, {3, 4, 96 + 2}};
    for (const Case& c : cases) {
        PlanRecordWgt g;
        g.m_nWeekMask[c.word] = c.value;
        g.setData();
        EXPECT_EQ(selectedCells(g), std::vector<int>{c.cell}) << c.word;
    }
}

// A bad day or quarter must be dropped rather than wrap into a neighbour: day 0, quarter 96 would
// otherwise land on Monday 00:00, since 0 * 96 + 96 is cell 96.
TEST(PlanGrid, FlagAccessorsIgnoreOutOfRange)
{
    PlanRecordWgt g;
    g.set15MinutesFlag(7, 0, true);
    g.set15MinutesFlag(-1, 0, true);
    g.set15MinutesFlag(0, 96, true);
    g.set15MinutesFlag(0, -1, true);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(g.m_nWeekMask[i], 0);
    EXPECT_FALSE(g.get15MinutesItemSelectedFlag(7, 0));
    EXPECT_FALSE(g.get15MinutesItemSelectedFlag(-1, 0));
    g.set15MinutesFlag(6, 95, true);
    EXPECT_TRUE(g.get15MinutesItemSelectedFlag(6, 95));
    // The flag goes straight into the words, with no getData() in between: day 6, quarter 95 is
    // word 6 * 3 + 2 = 20, bit 31.
    EXPECT_EQ(g.m_nWeekMask[20], static_cast<int32_t>(0x80000000u));
}

// The same 21 words in the grid and in a stored plan mean the same quarter hours, both ways.
TEST(PlanGrid, WordsRoundTripWithPlanRecord)
{
    // The fixed seed makes each run use the same words, so a failure can be repeated.
    QRandomGenerator rng(31);
    for (int round = 0; round < 20; ++round) {
        ZQ_PlanRecordInfo plan;
        PlanRecordWgt g;
        for (int i = 0; i < 21; ++i) {
            plan.setWord(i, static_cast<int32_t>(rng.generate()));
            g.m_nWeekMask[i] = plan.word(i);
        }
        g.setData();
        for (int d = 0; d < 7; ++d)
            for (int q = 0; q < 96; ++q)
                ASSERT_EQ(g.model().cells[d * 96 + q] != 0, plan.get15MinutesItemSelectedFlag(d, q)) << d << " " << q;
        // Clearing the words first proves that getData() rebuilds them from the cells; otherwise
        // the values set above would pass the check by themselves.
        std::fill(std::begin(g.m_nWeekMask), std::end(g.m_nWeekMask), 0);
        g.getData();
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(g.m_nWeekMask[i], plan.word(i)) << i;
        for (int d = 0; d < 7; ++d)
            for (int q = 0; q < 96; ++q)
                EXPECT_EQ(g.dayPlan(d).at(q) == QLatin1Char('1'), plan.get15MinutesItemSelectedFlag(d, q));
    }
}

// Slot sizes are whole pixels, and the width left over goes to the left margin. At 700 wide a slot
// is 650 / 96 = 6 pixels, so the 96 columns take 576 and start at 700 - 576 = 124. The corner
// points are inclusive: 50 to 55 is six pixels.
TEST(PlanGrid, Geometry)
{
    struct Case {
        int w, h, day, quarter;
        QRect slot;
    };
    const Case cases[] = {
        {626, 320, 0, 0, QRect(QPoint(50, 40), QPoint(55, 79))},
        {626, 320, 6, 95, QRect(QPoint(620, 280), QPoint(625, 319))},
        {700, 320, 0, 0, QRect(QPoint(124, 40), QPoint(129, 79))},
        {700, 320, 3, 95, QRect(QPoint(694, 160), QPoint(699, 199))},
        {145, 320, 0, 0, QRect()},  // (145 - 50) / 96 == 0
        {626, 46, 0, 0, QRect()},   // (46 - 40) / 7 == 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanRecordWgt::slotRect(c.day, c.quarter, c.w, c.h), c.slot) << c.w << "x" << c.h;
    // The smallest size with real slots: (146 - 50) / 96 and (47 - 40) / 7 are both 1.
    EXPECT_FALSE(PlanRecordWgt::slotRect(0, 0, 146, 47).isEmpty());
}

TEST(PlanGrid, PaintedCellsAre5By39At626By320)
{
    auto g = makeGrid();
    g->set15MinutesFlag(0, 20, true);  // Sunday 05:00, slot x 170..175, y 40..79, clear of the labels
    // The flag was set in the words; setData() carries it into the cells before the grid is
    // grabbed again.
    g->setData();
    const QImage img = g->grab().toImage();
    const QRgb green = QColor(Qt::green).rgb();
    const QRgb gray = QColor(Qt::gray).rgb();
    // Green up to x 174 and y 78; the slot's last column and row stay unpainted. The pixels next
    // to the 0.3-pixel lines are tinted by antialiasing, so the run is read inside them.
    for (int x = 171; x <= 174; ++x)
        EXPECT_EQ(img.pixel(x, 60), green) << x;
    for (int y = 42; y <= 77; ++y)
        EXPECT_EQ(img.pixel(172, y), green) << y;
    EXPECT_NE(img.pixel(175, 60), green);
    EXPECT_NE(img.pixel(172, 79), green);
    EXPECT_EQ(img.pixel(178, 60), gray);  // the next, clear cell
    EXPECT_EQ(img.pixel(172, 100), gray);  // the Monday cell below
    // Counting over the whole image also catches green painted elsewhere. The fill is at most 5 x
    // 39 = 195 pixels; the lower bound, 4 x 37 = 148, allows for a column and two rows tinted by
    // the lines.
    int greens = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            greens += img.pixel(x, y) == green ? 1 : 0;
    EXPECT_LE(greens, 5 * 39);
    EXPECT_GE(greens, 4 * 37);
}

// Left selects and right clears, each touching just the cell under the pointer. Starting the right
// click from a full week leaves 671 cells, so a click that cleared a neighbour as well would be
// noticed.
TEST(PlanGrid, ClickWritesOneCell)
{
    auto g = makeGrid();
    const QPoint at = PlanRecordWgt::slotRect(2, 10, 626, 320).center();
    QTest::mouseClick(g.get(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(selectedCells(*g), std::vector<int>{2 * 96 + 10});

    g->selectAll(true);
    QTest::mouseClick(g.get(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(selectedCells(*g).size(), 671u);
    EXPECT_EQ(g->model().cells[2 * 96 + 10], 0);
}

TEST(PlanGrid, ClickInMarginHitsNothing)
{
    auto g = makeGrid(700, 320);
    // At 700 x 320 the cells begin at x 124 and y 40, so (123, 300) and (300, 39) each miss by one
    // pixel. The click at (124, 40) afterwards hits the very first cell, which pins the border
    // from both sides.
    const QPoint points[] = {{80, 60}, {123, 300}, {300, 41 - 2}, {30, 100}};
    for (const QPoint& p : points)
        QTest::mouseClick(g.get(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_TRUE(selectedCells(*g).empty());
    QTest::mouseClick(g.get(), Qt::LeftButton, Qt::NoModifier, QPoint(124, 40));
    EXPECT_EQ(selectedCells(*g), std::vector<int>{0});
}

TEST(PlanGrid, Drags)
{
    const int W = 626, H = 320;
    auto slot = [&](int d, int q) { return PlanRecordWgt::slotRect(d, q, W, H); };
    struct Case {
        const char* what;
        bool startAllSelected;
        // Clicks made after the starting selection and before the drag. They matter because a
        // middle drag repeats what the last left or right press did, and selects on a new grid.
        std::vector<std::pair<Qt::MouseButton, QPoint>> clicksBefore;
        Qt::MouseButton button;
        QPoint from;
        std::vector<QPoint> moves;
        QPoint to;
        std::vector<int> expectChanged;  // cells that differ from the start
    };
    // Opposite outer corners, (242, 80) and (289, 159), so the drag spans its end slots
    // completely.
    const QPoint monday8 = slot(1, 32).topLeft();
    const QPoint tuesday945 = slot(2, 39).bottomRight();
    // A drag marks a rectangle, the same quarters on each day it spans, not one run through the
    // night: Monday 08:00 to Tuesday 09:45 is 2 x 8 = 16 cells. Cells written by a wider move stay
    // when the pointer comes back. Up to 98 pixels past the right edge the move counts as the last
    // column, quarter 95; from 99 on it is ignored.
    const std::vector<Case> cases = {
        {"left drag Monday 08:00 to Tuesday 09:45", false, {}, Qt::LeftButton, monday8, {tuesday945},
         tuesday945, cellsOf({{1, 0}, {2, 0}}, 32, 39)},
        {"same drag backwards", false, {}, Qt::LeftButton, tuesday945, {monday8}, monday8,
         cellsOf({{1, 0}, {2, 0}}, 32, 39)},
        {"right drag clears", true, {}, Qt::RightButton, monday8, {tuesday945}, tuesday945,
         cellsOf({{1, 0}, {2, 0}}, 32, 39)},
        {"shrinking keeps what was written", false, {}, Qt::LeftButton, monday8,
         {tuesday945, slot(1, 33).bottomRight()}, slot(1, 33).bottomRight(), cellsOf({{1, 0}, {2, 0}}, 32, 39)},
        {"run 98 px past the right edge", false, {}, Qt::LeftButton, slot(3, 90).topLeft(),
         {QPoint(W + 98, slot(3, 90).bottom())}, QPoint(W + 98, slot(3, 90).bottom()), cellsOf({{3, 0}}, 90, 95)},
        {"a move at +99 changes nothing", false, {}, Qt::LeftButton, slot(3, 90).topLeft(),
         {QPoint(W + 99, slot(3, 90).bottom())}, QPoint(W + 99, slot(3, 90).bottom()), {}},
        {"middle drag after a right press clears", true, {{Qt::RightButton, slot(6, 0).center()}},
         Qt::MiddleButton, monday8, {tuesday945}, tuesday945,
         withCell(cellsOf({{1, 0}, {2, 0}}, 32, 39), 6 * 96 + 0)},
        {"middle drag on a new grid selects", false, {}, Qt::MiddleButton, monday8, {tuesday945}, tuesday945,
         cellsOf({{1, 0}, {2, 0}}, 32, 39)},
        {"move above the active area does nothing", false, {}, Qt::LeftButton, monday8, {QPoint(300, 39)},
         QPoint(300, 39), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new grid for each case, since the button remembered from an earlier drag would change
        // what a middle drag does.
        auto g = makeGrid(W, H);
        g->selectAll(c.startAllSelected);
        for (const auto& click : c.clicksBefore)
            QTest::mouseClick(g.get(), click.first, Qt::NoModifier, click.second);
        drag(g.get(), c.button, c.from, c.moves, c.to);
        std::vector<int> changed;
        for (int i = 0; i < 672; ++i)
            if ((g->model().cells[i] != 0) != c.startAllSelected)
                changed.push_back(i);
        EXPECT_EQ(changed, c.expectChanged);
    }
}

// Under 146 x 47 the slots have no size: presses, drags and releases change nothing (and do not
// divide by zero finding a cell).
TEST(PlanGrid, ZeroSizeSlotsIgnoreTheMouse)
{
    // In turn: no slot width (95 / 96 is 0), no slot height (6 / 7 is 0), neither, and a widget
    // smaller than its own margins.
    const QSize sizes[] = {{145, 320}, {626, 46}, {60, 44}, {1, 1}};
    for (const QSize& s : sizes) {
        auto g = makeGrid(s.width(), s.height());
        drag(g.get(), Qt::LeftButton, QPoint(50, 40), {QPoint(s.width() + 50, s.height() + 50)},
             QPoint(s.width() - 2, s.height() - 2));
        QTest::mouseClick(g.get(), Qt::LeftButton, Qt::NoModifier, QPoint(s.width() / 2 + 50, 45));
        EXPECT_TRUE(selectedCells(*g).empty()) << s.width() << "x" << s.height();
    }
}

TEST(PlanGrid, ScreenshotOfAMarkedWeek)
{
    auto g = makeGrid();
    // Weekdays 08:00 to 18:00, weekend mornings.
    for (int d = 1; d <= 5; ++d)
        for (int q = 32; q < 72; ++q)
            g->set15MinutesFlag(d, q, true);
    // Quarters 36 to 47 are 09:00 to 12:00, on Sunday and Saturday.
    for (int d : {0, 6})
        for (int q = 36; q < 48; ++q)
            g->set15MinutesFlag(d, q, true);
    g->setData();
    EXPECT_TRUE(widgettest::saveShot(g.get(), "plan_grid_week"));
}

}  // namespace
