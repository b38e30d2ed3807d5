// Tip, wait and notice dialogs stepped tick by tick, the hub's shared tip, and the hub's message
// boxes answered by a closer that acts on the active modal window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "FormCheck.h"
#include "ModalCloser.h"
#include "SteppedTimers.h"
#include "WidgetTestEnv.h"
#include "ui_WTipsDialog.h"
#include "widgets/PMBWaitDialog.h"
#include "widgets/WCustomTipWgt.h"
#include "widgets/WTipsDialog.h"

namespace {

// Takes the tip, wait and notice windows through showing, counting and closing without waiting for
// real seconds: the tests call the tick slots by hand or move a stepped clock, then read labels,
// bars, counters and visibility. In both ticking dialogs a second start keeps the count already
// reached, which decides how long the later text stays. The hub holds one tip dialog and reuses it
// until told to drop it. Its message boxes block the caller, so a closer is set up before each
// call, answers the box and records what it saw for the checks that follow.
TEST(TipDialog, FormAsDesigned)
{
    WTipsDialog dlg;
    // Size and title of the form itself (the hub resizes its instance later).
    const std::vector<formcheck::Row> rows = {
        {"WTipsDialog", "WTipsDialog", "", "370x164", "", "Dialog"},
        {"horizontalLayout", "QHBoxLayout", "WTipsDialog", "", "", ""},
        {"stackedWidget", "QStackedWidget", "WTipsDialog", "", "horizontalLayout", ""},
        {"page_textShow", "QWidget", "stackedWidget", "", "", ""},
        {"horizontalLayout_2", "QHBoxLayout", "page_textShow", "", "", ""},
        {"label_tip_tipsContent", "QLabel", "page_textShow", "", "horizontalLayout_2", "(empty)"},
        {"page_circleProgress", "QWidget", "stackedWidget", "", "", ""},
        {"verticalLayout", "QVBoxLayout", "page_circleProgress", "", "", ""},
        {"label_circleprogress_topTitle", "QLabel", "page_circleProgress", "", "verticalLayout", "(empty)"},
        {"horizontalLayout_3", "QHBoxLayout", "verticalLayout", "", "verticalLayout", ""},
        {"label__circleprogress_centerIcon", "QLabel", "page_circleProgress", "fixed 50x50", "horizontalLayout_3", "(empty)"},
        {"label_circleprogress_bottom_tips", "QLabel", "page_circleProgress", "", "verticalLayout", "(empty)"},
        {"page_progress", "QWidget", "stackedWidget", "", "", ""},
        {"verticalLayout_3", "QVBoxLayout", "page_progress", "", "", ""},
        {"verticalLayout_2", "QVBoxLayout", "verticalLayout_3", "", "verticalLayout_3", ""},
        {"label_progress_top_title", "QLabel", "page_progress", "", "verticalLayout_2", "(empty)"},
        {"horizontalLayout_4", "QHBoxLayout", "verticalLayout_2", "", "verticalLayout_2", ""},
        {"label_progress_left", "QLabel", "page_progress", "min 40x-", "horizontalLayout_4", "(empty)"},
        {"progressBar_progress", "QProgressBar", "page_progress", "", "horizontalLayout_4", ""},
        {"label_progress_right", "QLabel", "page_progress", "min 40x-", "horizontalLayout_4", "(empty)"},
        {"label_progress_detail", "QLabel", "page_progress", "", "verticalLayout_2", "(empty)"},
        {"horizontalLayout_6", "QHBoxLayout", "verticalLayout_3", "", "verticalLayout_3", ""},
        {"horizontalLayout_5", "QHBoxLayout", "horizontalLayout_6", "", "horizontalLayout_6", ""},
        {"pushButton_progress_save", "QPushButton", "page_progress", "", "horizontalLayout_5", "save"},
        {"pushButton_progress_cancel", "QPushButton", "page_progress", "", "horizontalLayout_5", "cance"},
    };
    // The check yields one text per difference, so comparing the joined list with "" prints all of
    // them when the form deviates.
    EXPECT_EQ(formcheck::check(&dlg, rows).join("\n"), "");
    EXPECT_EQ(dlg.form()->stackedWidget->count(), 3);
    EXPECT_EQ(dlg.form()->stackedWidget->currentIndex(), 0);
    // No tick has run yet, so the bar still has the value the form gives it.
    EXPECT_EQ(dlg.form()->progressBar_progress->value(), 24);
    // Qt makes a dialog without parent a window of its own.
    EXPECT_EQ(dlg.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    EXPECT_NEAR(dlg.windowOpacity(), 0.7, 0.01);
    // The state before any notice: a limit of two ticks, none counted, the timer idle.
    EXPECT_EQ(dlg.limit(), 2);
    EXPECT_EQ(dlg.tickCount(), 0);
    EXPECT_FALSE(dlg.timer().isActive());
}

TEST(TipDialog, TwoTickNoticeClosesOnSecondTick)
{
    WTipsDialog dlg;
    EXPECT_TRUE(dlg.showTips("Saved", 2));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.timer().isActive());
    EXPECT_EQ(dlg.timer().interval(), 1000);
    EXPECT_EQ(dlg.form()->label_tip_tipsContent->text(), "Saved");
    // Nothing in this test runs the event loop, so the 1000 ms timer cannot fire by itself; each
    // direct call stands for one second.
    dlg.slot_timeOut();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.tickCount(), 1);
    dlg.slot_timeOut();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.timer().isActive());
    // The count goes back to 0 on closing, so the next notice gets its full time.
    EXPECT_EQ(dlg.tickCount(), 0);
}

TEST(TipDialog, SecondNoticeOneTickInClosesOnNextTick)
{
    WTipsDialog dlg;
    dlg.showTips("first", 2);
    dlg.slot_timeOut();
    dlg.showTips("second", 2);  // the count stays at 1
    EXPECT_EQ(dlg.tickCount(), 1);
    EXPECT_TRUE(dlg.timer().isActive());
    EXPECT_EQ(dlg.form()->label_tip_tipsContent->text(), "second");
    // This is tick 2 of the common count and meets the limit of 2, so "second" stays for one tick
    // and not for two.
    dlg.slot_timeOut();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.tickCount(), 0);
}

TEST(TipDialog, LimitBelowRunningCountStillCloses)
{
    WTipsDialog dlg;
    dlg.showTips("long", 5);
    dlg.slot_timeOut();
    dlg.slot_timeOut();
    dlg.slot_timeOut();
    dlg.showTips("short", 2);  // count 3 is already past 2
    // The count is beyond the limit here. Waiting for the two to be equal would miss the moment
    // and leave the dialog open.
    dlg.slot_timeOut();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.timer().isActive());
    EXPECT_EQ(dlg.tickCount(), 0);
}

TEST(TipDialog, ProgressPageCountsDown)
{
    WTipsDialog dlg;
    dlg.showProgress("Title", "Working", 10);
    EXPECT_EQ(dlg.form()->stackedWidget->currentIndex(), 2);
    EXPECT_EQ(dlg.title(), "Title");
    dlg.slot_timeOut();
    // One tick of ten has passed: the bar stands at 1, and 10 - 1 = 9 seconds remain for the label
    // and the tool tip.
    EXPECT_EQ(dlg.form()->progressBar_progress->value(), 1);
    EXPECT_EQ(dlg.form()->label_progress_right->text(), "(9 s)");
    EXPECT_EQ(dlg.form()->progressBar_progress->toolTip(), "Remain 9 seconds");
    // The message is also written to the label of the first page, although the progress page is
    // the one in front.
    EXPECT_EQ(dlg.form()->label_tip_tipsContent->text(), "Working");

    // The first notice has not closed, so this changes the page of a dialog that is already
    // running.
    dlg.showCircleProgress("T", "Circle", 3);
    EXPECT_EQ(dlg.form()->stackedWidget->currentIndex(), 1);
    EXPECT_EQ(dlg.form()->progressBar_progress->value(), 1);  // only the progress page moves it
}

TEST(HubTip, PlacedAtHalfTheMainWindowAndReused)
{
    QWidget mainWindow;
    mainWindow.setGeometry(10, 20, 1124, 700);  // right 1133, bottom 719
    // The services object is shared with other tests, so what is set here has to be undone at the
    // end.
    auto* services = widgettest::Env::services();
    services->setMainWindow(&mainWindow);

    ZQ_AppManager::Instance()->showTipDlg("Saved");
    WTipsDialog* tip = services->tipDialog();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_TRUE(tip->isModal());
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->size(), QSize(150, 70));
    // Half of the right and bottom edges, 566.5 and 359.5, rounded up. The tip's own size plays no
    // part: its top left corner lies at this point, not its middle.
    EXPECT_EQ(tip->pos(), QPoint(567, 360));
    EXPECT_EQ(tip->text(), "Saved");
    // The call names no duration, so this is the limit the hub's tip gets by default.
    EXPECT_EQ(tip->limit(), 2);

    tip->slot_timeOut();
    ZQ_AppManager::Instance()->showTipDlg("Again");
    // The second notice reuses the same dialog, and with it the count of the first.
    EXPECT_EQ(services->tipDialog(), tip);
    EXPECT_EQ(tip->text(), "Again");
    tip->slot_timeOut();  // the count was 1: this tick ends the second notice
    EXPECT_FALSE(tip->isVisible());
    // From here on the services hold no tip dialog, so the pointer above is not used again.
    services->hideTipDlg();
    EXPECT_EQ(services->tipDialog(), nullptr);
    // The main window is a local of this test; the services must let go of it before it is
    // destroyed.
    services->setMainWindow(nullptr);
}

TEST(WaitDialog, BuiltAsDescribed)
{
    PMBWaitDialog dlg;
    EXPECT_EQ(dlg.objectName(), "PMBWaitDialog");
    const Qt::WindowFlags flags = dlg.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Window));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dlg.progressBar()->objectName(), "m_ProgressBar");
    // 35 is the total before any Start() call; the bar's maximum and total() agree.
    EXPECT_EQ(dlg.progressBar()->maximum(), 35);
    EXPECT_EQ(dlg.progressBar()->minimumWidth(), 150);
    EXPECT_FALSE(dlg.progressBar()->isTextVisible());
    EXPECT_EQ(dlg.contentLabel()->objectName(), "m_lableContent");
    EXPECT_EQ(dlg.countdownLabel()->objectName(), "m_lableMsgBar");
    EXPECT_EQ(dlg.countdownLabel()->minimumWidth(), 60);
    EXPECT_EQ(dlg.countdownLabel()->maximumWidth(), 60);
    EXPECT_EQ(dlg.total(), 35);
    // The dialog starts without a close button; the two calls check that the hint can be switched
    // on and off again on the same dialog.
    dlg.SetHideCloseBtn(false);
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    dlg.SetHideCloseBtn(true);
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(WaitDialog, CountdownAndTooltipRunTogetherUntilClose)
{
    PMBWaitDialog dlg;
    dlg.SetText("Device is restarting");
    dlg.setModal(true);
    // Interval in milliseconds and number of ticks. At one tick per second the ticks left are also
    // the seconds left.
    dlg.Start(1000, 38);
    dlg.show();
    EXPECT_EQ(dlg.interval(), 1000);
    EXPECT_TRUE(dlg.isTicking());
    EXPECT_EQ(dlg.progressBar()->maximum(), 38);
    EXPECT_EQ(dlg.progressBar()->value(), 0);
    // Start() fills neither the label nor the tool tip; the first tick does.
    EXPECT_EQ(dlg.countdownLabel()->text(), "");
    EXPECT_EQ(dlg.progressBar()->toolTip(), "");

    dlg.slot_UpdateSlot();
    EXPECT_EQ(dlg.progressBar()->value(), 1);
    // 38 - 1 = 37. The label and the tool tip come from the same tick and must name the same
    // number.
    EXPECT_EQ(dlg.countdownLabel()->text(), "37 s");
    EXPECT_EQ(dlg.progressBar()->toolTip(), "Remain37seconds");
    // Runs ticks 2 to 33, which leaves 38 - 33 = 5 seconds.
    for (int tick = 2; tick <= 33; ++tick)
        dlg.slot_UpdateSlot();
    EXPECT_EQ(dlg.countdownLabel()->text(), "5 s");
    EXPECT_EQ(dlg.progressBar()->toolTip(), "Remain5seconds");
    // Runs ticks 34 to 37. One is still missing, so the dialog must stay open.
    for (int tick = 34; tick < 38; ++tick)
        dlg.slot_UpdateSlot();
    EXPECT_TRUE(dlg.isVisible());
    dlg.slot_UpdateSlot();  // the 38th
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.isTicking());
    // Closing leaves the bar full instead of setting it back to 0.
    EXPECT_EQ(dlg.progressBar()->value(), 38);
}

TEST(WaitDialog, StartKeepsTheRunningCount)
{
    PMBWaitDialog dlg;
    dlg.Start(1000, 38);
    for (int i = 0; i < 3; ++i)
        dlg.slot_UpdateSlot();
    // Interval, total and bar start anew, but the three ticks already counted stay.
    dlg.Start(500, 10);
    EXPECT_EQ(dlg.progressBar()->value(), 0);
    dlg.slot_UpdateSlot();
    EXPECT_EQ(dlg.tickCount(), 4);
    // The count goes from 3 to 4, so 10 - 4 = 6 seconds remain; a count begun anew would show 9.
    EXPECT_EQ(dlg.countdownLabel()->text(), "6 s");
    dlg.Stop();
    EXPECT_FALSE(dlg.isTicking());
}

TEST(NoticePanel, LayoutAndLabels)
{
    QWidget cell;
    WCustomTipWgt tip("", "", "", &cell);
    EXPECT_EQ(tip.objectName(), "WCustomTipWgt");
    const std::vector<formcheck::Row> rows = {
        {"m_pLabelTitle", "QLabel", "WCustomTipWgt", "", "", "(empty)"},
        {"m_pLabelContent", "QLabel", "WCustomTipWgt", "", "", "(empty)"},
        {"m_pLabelDetail", "QLabel", "WCustomTipWgt", "", "", "(empty)"},
    };
    EXPECT_EQ(formcheck::check(&tip, rows).join("\n"), "");
    auto* box = qobject_cast<QVBoxLayout*>(tip.layout());
    // Stops the test if the layout is of another kind, since the lines below use the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->spacing(), 2);
    EXPECT_EQ(box->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(box->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Positions in the vertical layout, so the panel reads title, content, detail from top to
    // bottom.
    EXPECT_EQ(box->indexOf(tip.titleLabel()), 0);
    EXPECT_EQ(box->indexOf(tip.contentLabel()), 1);
    EXPECT_EQ(box->indexOf(tip.detailLabel()), 2);
    EXPECT_EQ(tip.titleLabel()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(tip.contentLabel()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // The content line takes up spare width but keeps its own height.
    EXPECT_EQ(tip.contentLabel()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(tip.contentLabel()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The delay before any Show() call; each call below passes its own.
    EXPECT_EQ(tip.delay(), 1000);
}

TEST(NoticePanel, ClosesTwoSecondsAfterTheFirstShow)
{
    QWidget cell;
    cell.resize(320, 180);
    // Qt calls a child visible only while its parent is shown, so without this the visibility
    // checks on the panel would fail.
    cell.show();
    WCustomTipWgt tip("", "", "", &cell);
    tip.showTitle(false);
    tip.showDetail(false);
    lvtest::SteppedTimers timers;
    // Has to come before the first Show(), so that the closes are scheduled on the stepped clock
    // and not in real time.
    tip.setTimerSource(&timers);

    tip.Show("", "Connecting", 2000);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.contentLabel()->text(), "Connecting");
    // Show() sets texts but does not bring back the labels switched off above.
    EXPECT_TRUE(tip.titleLabel()->isHidden());
    EXPECT_TRUE(tip.detailLabel()->isHidden());
    timers.advanceTo(1000);
    // Changes the text at 1000 and adds a close at 3000, but does not put off the one due at 2000.
    // "Connected" is therefore seen for 1000 ms, not 2000.
    tip.Show("", "Connected", 2000);
    EXPECT_EQ(tip.contentLabel()->text(), "Connected");
    // One millisecond before the first close is due, to pin the moment from both sides.
    timers.advanceTo(1999);
    EXPECT_TRUE(tip.isVisible());
    timers.advanceTo(2000);
    EXPECT_FALSE(tip.isVisible());
    timers.advanceTo(3000);  // the second close finds it closed
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.delay(), 2000);
}

using modaltest::Action;
using modaltest::ModalCloser;

// These actions live at namespace scope because BoxCase refers to them without copying them.
const Action clickOk = modaltest::answer(QMessageBox::Ok);
const Action clickCancel = modaltest::answer(QMessageBox::Cancel);
const Action closeButton = modaltest::closeWindow();
const Action pressEscape = modaltest::pressKey(Qt::Key_Escape);

struct BoxCase {
    const char* what;
    // The three box functions share this signature, so one loop can run them all.
    int (*show)(const QString&);
    const Action& act;
    QMessageBox::Icon icon;
    bool withCancel;
    // The QMessageBox::StandardButton value as a number: 1024 (0x400) is Ok, 4194304 (0x400000) is
    // Cancel.
    int expected;
};

TEST(HubMessageBoxes, AnswersOfEachWayOut)
{
    // In the question box, Escape and the close button must give the same result as Cancel, so a
    // caller has only two answers to handle.
    const BoxCase cases[] = {
        {"question ok", &ZQ_AppManager::ShowMessageBoxQuesion, clickOk, QMessageBox::Question, true, 1024},
        {"question cancel", &ZQ_AppManager::ShowMessageBoxQuesion, clickCancel, QMessageBox::Question, true, 4194304},
        {"question close button", &ZQ_AppManager::ShowMessageBoxQuesion, closeButton, QMessageBox::Question, true, 4194304},
        {"question escape", &ZQ_AppManager::ShowMessageBoxQuesion, pressEscape, QMessageBox::Question, true, 4194304},
        {"info ok", &ZQ_AppManager::ShowMessageBoxInfo, clickOk, QMessageBox::Information, false, 1024},
        {"error ok", &ZQ_AppManager::ShowMessageBoxError, clickOk, QMessageBox::Critical, false, 1024},
    };
    for (const BoxCase& c : cases) {
        // Has to exist before the box opens, because the call below returns only after the box has
        // been closed.
        ModalCloser closer(c.act);
        const int result = c.show(QStringLiteral("Are you sure?"));
        const modaltest::Seen& seen = closer.first();
        // Without a box there is nothing recorded to compare, so the test ends here with the name
        // of the case.
        ASSERT_TRUE(closer.found()) << c.what << ": no message box appeared";
        EXPECT_EQ(seen.className, "QMessageBox") << c.what;
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_EQ(seen.title, "Tips") << c.what;
        EXPECT_EQ(seen.text, "Are you sure?") << c.what;
        EXPECT_EQ(seen.icon, c.icon) << c.what;
        EXPECT_EQ(seen.button(QMessageBox::Ok), "Ok") << c.what;
        // A button the box lacks reads as an empty text. Together with the number of buttons
        // below, this rules out any further ones.
        EXPECT_EQ(seen.button(QMessageBox::Cancel), c.withCancel ? "Cancel" : "") << c.what;
        EXPECT_EQ(seen.buttons.size(), c.withCancel ? 2u : 1u) << c.what;
        EXPECT_TRUE(seen.modal) << c.what;
        EXPECT_TRUE(seen.flags.testFlag(Qt::MSWindowsFixedSizeDialogHint)) << c.what;
        // The mask removes the hint bits and leaves the window type alone, which must be exactly
        // Qt::Dialog.
        EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Dialog) << c.what;
    }
}

TEST(HubMessageBoxes, AppIsRunningAsksWithTheQuestionBox)
{
    // The question box is the kind that has a Cancel button, so this action fits the box expected
    // here.
    ModalCloser closer(clickCancel);
    ZQ_AppManager::ShowAppIsRunningTip();
    ASSERT_TRUE(closer.found());
    EXPECT_EQ(closer.first().text, "This program is running already.");
    EXPECT_EQ(closer.first().icon, QMessageBox::Question);
}

}  // namespace
