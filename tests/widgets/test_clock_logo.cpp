// The title bar's clock, date and logo, with a time the test sets.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "FormCheck.h"
#include "WidgetTestEnv.h"
#include "widgets/DigitalClock.h"
#include "widgets/ZQ_LogWidget.h"
#include "widgets/ZQ_TimerWidget.h"

namespace {

// Sets the clocks' "now" for one test.
struct FixedNow {
    // Must be declared before the clock it serves: locals are destroyed in reverse order, so the
    // clock is gone before the source is taken away.
    explicit FixedNow(const QDateTime& t) : at(t)
    {
        // The lambda holds this and reads at on each call, so a test moves time on by assigning
        // now.at. No second setNowSource() is needed.
        DigitalClock::setNowSource([this] { return at; });
    }
    // Without this the static source would outlive the object, and a clock in a later test would
    // call into a destroyed FixedNow.
    ~FixedNow() { DigitalClock::setNowSource(nullptr); }
    QDateTime at;
};

// 42 is even, so hours and minutes are joined by a space. One second later, 43 is odd and the
// colon appears.
TEST(Clock, ColonShownOnOddSecondsOnly)
{
    FixedNow now(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 42)));
    DigitalClock clock;
    // Attached after construction, so the showTime() that the constructor runs is not counted. No
    // event loop runs here either, so the clock's own timer cannot add a tick: the two signals
    // come from the two calls below.
    QSignalSpy ticks(&clock, &DigitalClock::sig_timeout);
    clock.showTime();
    EXPECT_EQ(clock.shownText(), "09 05");
    now.at = now.at.addSecs(1);
    clock.showTime();
    EXPECT_EQ(clock.shownText(), "09:05");
    EXPECT_EQ(ticks.count(), 2);
}

TEST(Clock, BuiltAsDescribed)
{
    DigitalClock clock;
    EXPECT_EQ(clock.segmentStyle(), QLCDNumber::Filled);
    EXPECT_EQ(clock.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(clock.size(), QSize(150, 60));
    EXPECT_EQ(clock.windowTitle(), "Digital Clock");
    // Five places hold two digits of hour, the separator and two digits of minute.
    EXPECT_EQ(clock.digitCount(), 5);
    EXPECT_TRUE(clock.timer().isActive());
    EXPECT_EQ(clock.timer().interval(), 1000);
    EXPECT_FALSE(clock.shownText().isEmpty());  // one showTime() at construction
}

TEST(TimerWidget, FormAsDesigned)
{
    ZQ_TimerWidget w;
    const std::vector<formcheck::Row> rows = {
        {"ZQ_TimerWidget", "ZQ_TimerWidget", "", "221x130", "", "Form"},
        {"verticalLayout", "QVBoxLayout", "ZQ_TimerWidget", "", "", ""},
        {"widget", "DigitalClock", "ZQ_TimerWidget", "max -x80", "verticalLayout", ""},
        {"dateLabel", "QLabel", "ZQ_TimerWidget", "max -x22", "verticalLayout", ""},
    };
    // The check returns its complaints as a list. Joined and compared with an empty string, a
    // failure prints them all at once.
    EXPECT_EQ(formcheck::check(&w, rows).join("\n"), "");
    auto* date = w.findChild<QLabel*>("dateLabel");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->alignment(), Qt::AlignCenter);
    EXPECT_EQ(date->font().family(), "Microsoft YaHei");
    // 75 is QFont::Bold on the 0 to 99 scale of Qt 5.
    EXPECT_EQ(date->font().weight(), 75);
    EXPECT_EQ(date->styleSheet(),
              "\tfont-family:'Microsoft YaHei';\n\tfont-size:15px;\n\tfont-weight:bold;\n\tcolor:#ffffff;");
    w.setStyleSheet();  // the hook: nothing changes
    EXPECT_EQ(w.styleSheet(), "");
    w.setStyleSheet(QStringLiteral("QLabel { color: red; }"));  // QWidget's own
    EXPECT_EQ(w.styleSheet(), "QLabel { color: red; }");
}

TEST(TimerWidget, DateTurnsOverAtMidnight)
{
    // One second before midnight on the last day of February in a common year, so the next tick
    // has to change day and month together.
    FixedNow now(QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)));
    ZQ_TimerWidget w;
    EXPECT_EQ(w.dateText(), "2026-02-28");  // the designer's placeholder is gone at once
    now.at = QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0));
    w.clock()->showTime();  // the tick after midnight
    EXPECT_EQ(w.dateText(), "2026-03-01");
    EXPECT_EQ(w.clock()->shownText(), "00 00");
}

TEST(LogWidget, FormAsDesigned)
{
    ZQ_LogWidget w;
    const std::vector<formcheck::Row> rows = {
        {"ZQ_LogWidget", "ZQ_LogWidget", "", "277x71", "", "Form"},
        {"horizontalLayout", "QHBoxLayout", "ZQ_LogWidget", "", "", "spacing=0;margins=0,0,0,0"},
        {"label_log", "QLabel", "ZQ_LogWidget", "", "horizontalLayout", "(empty)"},
    };
    EXPECT_EQ(formcheck::check(&w, rows).join("\n"), "");
}

// An image whose width-to-height ratio is twice the laid-out label's (230 x 40).
TEST(LogWidget, LogoFillsTheWidthBeforeAndAfterLayout)
{
    QPixmap logo(460, 40);
    logo.fill(Qt::blue);
    QWidget bar;
    // Owned by bar through the parent link, so it is not deleted here.
    auto* w = new ZQ_LogWidget(&bar);
    w->setFixedSize(230, 40);
    QLabel* label = w->logLabel();
    // 100 x 30 is what Qt gives a child widget that nobody has sized. A logo set this early is
    // scaled to that width first.
    const QSize provisional = label->size();
    EXPECT_EQ(provisional, QSize(100, 30));  // no layout has run yet
    w->setLogImage(logo);
    ASSERT_FALSE(label->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).width(), 100);

    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The layout works through posted events, so the label gets its real size only while events
    // are processed.
    ASSERT_TRUE(widgettest::waitFor([&] { return label->size() == QSize(230, 40); }));
    ASSERT_FALSE(label->pixmap(Qt::ReturnByValue).isNull());
    // setLogImage() has not been called again, so the widget itself must have rescaled the logo
    // when its label grew. 460 x 40 brought down to a width of 230 is 230 x 20, which keeps the
    // ratio.
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), QSize(230, 20));  // the whole width, half the height

    w->setLogImage(logo);  // set again once laid out: the same
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), QSize(230, 20));
}

}  // namespace
