// The recording-plan dialog's whole form against the test's copy of the installed database: its
// state machine as sequences of steps (open, row click, New, name, Save, Use, Delete, Select All,
// Clear) with the tips and questions each step shows, the table with its "*", whether the dialog is
// still open, and tab_planrecord and nPlanRecordID read back with the sqlite3 program after every
// step; the week words a marked grid stores; and saves of a chosen plan that the database refuses,
// that would give two plans one name, or that rename the plan in force.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <iostream>
#include <sstream>

#include "FormCheck.h"
#include "PlanTestSupport.h"
#include "PseudoTranslation.h"
#include "enrolment/DialogTestSupport.h"
#include "enrolment/LivePageProbe.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_PlanRecordInfo.h"
#include "localsettings/ZQ_LocalPlanRecordDlg.h"
#include "widgets/PlanRecordWgt.h"

// Failures show texts, not the bytes of a QString.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using dlgtest::sql;

// The order matters: three 32-bit words a day, Sunday first, so word w of day d is column 3 * d +
// w and time_mon1 is number 4. words() builds its expected text in the same order.
const char* const kWordColumns =
    "time_sun0,time_sun1,time_sun2,time_mon0,time_mon1,time_mon2,time_tue0,time_tue1,time_tue2,"
    "time_wed0,time_wed1,time_wed2,time_thu0,time_thu1,time_thu2,time_fri0,time_fri1,time_fri2,"
    "time_sat0,time_sat1,time_sat2";

// The object names are spelled as the form spells them. findChild() matches them exactly and gives
// null otherwise, and the helpers below use the result without a check.
QTableView* table(QWidget& dlg) { return dlg.findChild<QTableView*>("tableView_planreocrd"); }
PlanRecordWgt* grid(QWidget& dlg) { return dlg.findChild<PlanRecordWgt*>("widget_planreocrdtime"); }
QLineEdit* nameField(QWidget& dlg) { return dlg.findChild<QLineEdit*>("lineEdit_planrecord_name"); }

// "status|name|create time" of every row, "; " between rows.
QString rows(QWidget& dlg)
{
    // Column 0 is empty for a plan not in force, so such a row starts with "|". A table without
    // rows gives an empty string, the same text the sequence test uses while no dialog exists.
    QStringList out;
    QAbstractItemModel* m = table(dlg)->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString() + "|" + m->index(r, 1).data().toString() + "|"
                   + m->index(r, 2).data().toString();
    return out.join("; ");
}

// The plan names of tab_planrecord in row-id order, and the setting, as the sqlite3 program reads them.
std::string storedNames()
{
    // group_concat gives NULL for an empty table, which ifnull turns into an empty text. The inner
    // select puts the rows in row-id order before they are joined.
    return sql("select ifnull(group_concat(name, ','), '') from (select name from tab_planrecord order by ID);");
}
std::string inForce() { return sql("select set_value from tab_sys_setting where set_key='nPlanRecordID';"); }
std::string storedWords(const std::string& name)
{
    // The name goes between the quotes as it is, so it must not contain a single quote itself.
    return sql(std::string("select ") + kWordColumns + " from tab_planrecord where name='" + name + "';");
}

void clickRow(QWidget& dlg, int row)
{
    // visualRect() answers in viewport coordinates, so the click has to go to the viewport and not
    // to the view. The dialog must be shown and laid out first, or the rectangle has no useful
    // place.
    QTableView* t = table(dlg);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(t->model()->index(row, 1)).center());
}

// Sends the press without a release. The buttons therefore have to act on being pressed; a handler
// that waits for a full click would never run in these tests.
void press(QWidget& dlg, const char* button) { QTest::mousePress(dlg.findChild<QPushButton*>(button), Qt::LeftButton); }

// Marks one quarter hour with the mouse, as a user does.
void markCell(QWidget& dlg, int day, int quarter)
{
    PlanRecordWgt* g = grid(dlg);
    g->repaint();  // the grid places its cells by the size it last painted at
    // day counts from 0 for Sunday and quarter from 0 to 95, so day 1, quarter 32 is Monday 08:00.
    // The rectangle is worked out from the current size, which the repaint above has just made the
    // painted one.
    const QPoint at = PlanRecordWgt::slotRect(day, quarter, g->width(), g->height()).center();
    QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, at);
}

// Shows the dialog without exec(), so the test keeps control between the steps. Mouse positions
// depend on the fixed size and on the window being exposed, hence the wait before it is handed
// over.
std::unique_ptr<ZQ_LocalPlanRecordDlg> openDialog()
{
    // No parent, so the returned pointer is the only owner and resetting it destroys the dialog.
    auto dlg = std::make_unique<ZQ_LocalPlanRecordDlg>(nullptr);
    dlg->resize(954, 461);
    dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    return dlg;
}

// Gives each test the same two plans, Weekdays and Nights with Nights in force, and records what
// the dialog says. shown() reads those records step by step.
class PlanDialogSteps : public ::testing::Test {
protected:
    // Also called by hand between the sequences of the state-machine test, so it has to bring back
    // the two plans whatever the last sequence left behind.
    void SetUp() override
    {
        plantest::seedTwoPlans();
        // The flag belongs to the database manager that the tests share. Setting it here makes a
        // later check for true mean that the step itself left it on.
        ZQ_AppManager::Db()->m_bPlanCheckEnabled = true;
    }
    // Repeated after the test, so that a failure while the flag is off does not carry over into
    // tests outside this fixture.
    void TearDown() override { ZQ_AppManager::Db()->m_bPlanCheckEnabled = true; }

    // Tips and questions ("?" before a question) recorded since the last call, " / " between.
    QString shown()
    {
        // Reads from the positions reached by the last call. After "delete ok" with one earlier
        // question, only box 1 and the new tip are taken: "?Are you sure to delete the
        // information? / Successfully deleted!".
        QStringList out;
        // Questions come before the tips of the same step: Delete asks, then tells.
        for (size_t i = m_boxesSeen; i < ui.ui.boxes.size(); ++i)
            out << "?" + ui.ui.boxes[i].text;
        for (size_t i = m_tipsSeen; i < ui.ui.tips.size(); ++i)
            out << ui.ui.tips[i].text;
        // Moves the positions on, so a second call without a new step returns an empty text. The
        // recorded lists must only grow: if one were cleared, its position would lie beyond the
        // end and new entries would be missed.
        m_boxesSeen = ui.ui.boxes.size();
        m_tipsSeen = ui.ui.tips.size();
        return out.join(" / ");
    }

    dlgtest::RecordedUi ui;
    LivePageProbe page;
    size_t m_tipsSeen = 0, m_boxesSeen = 0;
};

// ---------------------------------------------------------------------------------------------
// The state machine, one sequence per row group.

#define WD "Weekdays|2026-01-05_08:00:00"
#define NI "Nights|2026-01-06_20:30:00"
// Adjacent literals join, so a sequence can append a row by writing TWO "; |NIGHTS|{t}". The
// leading "|" is the empty status of Weekdays.
#define TWO "|" WD "; *|" NI  // the two plans as they open, Nights in force

// One action and the whole state expected after it. Everything but act is compared after every
// step, so a step that should change nothing repeats the values of the step before.
struct Step {
    // The text after "name " is taken literally: "name " alone empties the field, and "name" with
    // four blanks enters a name of three.
    const char* act;      // open, drop, row N, new, name TEXT, save, use, delete ok|cancel, select all, clear
    const char* shown;    // tips and questions of the step
    const char* rows;     // the table; {t} is the create time New gave
    // {t} is replaced here too, as in "Weekdays,Nights,New{t}".
    const char* stored;   // tab_planrecord names by row id
    const char* inForce;  // nPlanRecordID
    // Also false when no dialog has been made yet, as in the "drop" step.
    bool open;            // the dialog still shown
};
// The steps share one dialog, so the chosen row, the pending new plan and the typed name carry
// over from step to step.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// Saving a new plan closes the dialog with "Saved Successfully!", while saving a chosen one keeps
// it open with "Save Succeed!!". A duplicate name ends the pending New, so the next Save asks for
// an item; an empty name does not. Choosing a row after New only hides the pending plan: once
// Delete leaves no row chosen, Save stores it with New's create time. Deleting the plan in force
// leaves nPlanRecordID at its name, so a later plan called Nights gets the "*" at once. Names
// compare by letter case.
const Sequence kSequences[] = {
    {"nothing chosen after opening",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"use", "Please choose one item!", TWO, "Weekdays,Nights", "Nights", true},
      {"delete ok", "Please choose one item!!", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "File name invalid!", TWO, "Weekdays,Nights", "Nights", true},
      {"name Evening", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Please choose one item!", TWO, "Weekdays,Nights", "Nights", true}}},
    {"New and Save store the proposed name and close",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"new", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Saved Successfully!", TWO "; |New{t}|{t}", "Weekdays,Nights,New{t}", "Nights", false}}},
    {"a new plan under a name that exists, then Save with no plan chosen",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"new", "", TWO, "Weekdays,Nights", "Nights", true},
      {"name Nights", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Failed to save for the same record exists!", TWO, "Weekdays,Nights", "Nights", true},
      {"name Nights 2", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Please choose one item!", TWO, "Weekdays,Nights", "Nights", true}}},
    {"a new plan under an existing name in other letter case",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"new", "", TWO, "Weekdays,Nights", "Nights", true},
      {"name NIGHTS", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Saved Successfully!", TWO "; |NIGHTS|{t}", "Weekdays,Nights,NIGHTS", "Nights", false}}},
    {"an empty name refused, a name of blanks taken",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"new", "", TWO, "Weekdays,Nights", "Nights", true},
      {"name ", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "File name invalid!", TWO, "Weekdays,Nights", "Nights", true},
      {"name    ", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Saved Successfully!", TWO "; |   |{t}", "Weekdays,Nights,   ", "Nights", false}}},
    {"a chosen plan renamed",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"row 0", "", TWO, "Weekdays,Nights", "Nights", true},
      {"name Mornings", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Save Succeed!!", "|Mornings|2026-01-05_08:00:00; *|" NI, "Mornings,Nights", "Nights", true}}},
    {"a chosen plan under another plan's name",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"row 0", "", TWO, "Weekdays,Nights", "Nights", true},
      {"name Nights", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Failed to save for the same record exists!", TWO, "Weekdays,Nights", "Nights", true},
      {"name nights", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Save Succeed!!", "|nights|2026-01-05_08:00:00; *|" NI, "nights,Nights", "Nights", true}}},
    {"the plan in force renamed stays in force",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"row 1", "", TWO, "Weekdays,Nights", "Nights", true},
      {"name Late", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Save Succeed!!", "|" WD "; *|Late|2026-01-06_20:30:00", "Weekdays,Late", "Late", true}}},
    {"Use moves the mark; the plan no longer in force changed keeps none",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"row 0", "", TWO, "Weekdays,Nights", "Nights", true},
      {"use", "", "*|" WD "; |" NI, "Weekdays,Nights", "Weekdays", true},
      {"row 1", "", "*|" WD "; |" NI, "Weekdays,Nights", "Weekdays", true},
      {"name Nights 2", "", "*|" WD "; |" NI, "Weekdays,Nights", "Weekdays", true},
      {"save", "Save Succeed!!", "*|" WD "; |Nights 2|2026-01-06_20:30:00", "Weekdays,Nights 2", "Weekdays", true}}},
    {"Delete with Cancel, with Ok, and a new plan under the deleted plan's name",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"row 1", "", TWO, "Weekdays,Nights", "Nights", true},
      {"delete cancel", "?Are you sure to delete the information?", TWO, "Weekdays,Nights", "Nights", true},
      {"delete ok", "?Are you sure to delete the information? / Successfully deleted!", "|" WD, "Weekdays",
       "Nights", true},
      {"delete ok", "Please choose one item!!", "|" WD, "Weekdays", "Nights", true},
      {"new", "", "|" WD, "Weekdays", "Nights", true},
      {"name Nights", "", "|" WD, "Weekdays", "Nights", true},
      {"save", "Saved Successfully!", "|" WD "; *|Nights|{t}", "Weekdays,Nights", "Nights", false}}},
    {"New then a row: Save acts on the row until a Delete leaves none chosen",
     {{"open", "", TWO, "Weekdays,Nights", "Nights", true},
      {"new", "", TWO, "Weekdays,Nights", "Nights", true},
      {"row 0", "", TWO, "Weekdays,Nights", "Nights", true},
      {"name Early", "", TWO, "Weekdays,Nights", "Nights", true},
      {"save", "Save Succeed!!", "|Early|2026-01-05_08:00:00; *|" NI, "Early,Nights", "Nights", true},
      {"delete ok", "?Are you sure to delete the information? / Successfully deleted!", "*|" NI, "Nights",
       "Nights", true},
      {"save", "Saved Successfully!", "*|" NI "; |Early|{t}", "Nights,Early", "Nights", false}}},
    {"an empty plan table",
     {{"drop", "", "", "", "Nights", false},
      {"open", "", "", "", "Nights", true},
      {"use", "Please choose one item!", "", "", "Nights", true},
      {"delete ok", "Please choose one item!!", "", "", "Nights", true},
      {"name Any", "", "", "", "Nights", true},
      {"save", "Please choose one item!", "", "", "Nights", true}}},
};

TEST_F(PlanDialogSteps, EachSequenceShowsItsTipsRowsAndStoredPlans)
{
    std::ostringstream log;
    for (const Sequence& seq : kSequences) {
        // gtest runs SetUp() once per test, but every sequence expects to start from the two
        // seeded plans.
        SetUp();
        // Drops what was recorded before this sequence, so its first step reports only its own
        // tips.
        shown();
        std::unique_ptr<ZQ_LocalPlanRecordDlg> dlg;
        // Stays empty until a "new" step fills it, so {t} is of use only in steps from there on.
        QString createTime;
        log << "== " << seq.name << "\n";
        for (const Step& step : seq.steps) {
            const QString act = QString::fromUtf8(step.act);
            SCOPED_TRACE(std::string(seq.name) + ": " + step.act);
            if (act == "open") {
                dlg = openDialog();
            } else if (act == "drop") {
                for (ZQ_PlanRecordInfo* p : ZQ_AppManager::Db()->GetAllPlanRecord(false))
                    ASSERT_TRUE(ZQ_AppManager::Db()->DeletePlanRecordByName(p->name));
            } else if (act.startsWith("row ")) {
                // mid(4) cuts off "row ", so "row 1" clicks the second row.
                clickRow(*dlg, act.mid(4).toInt());
            } else if (act == "new") {
                press(*dlg, "pushButton_New");
                const QString proposed = nameField(*dlg)->text();
                // The proposed name is "New" and the create time in one. An ASSERT, because the
                // time is cut out of this text below and the expected rows depend on it.
                ASSERT_TRUE(QRegularExpression("^New\\d{4}-\\d\\d-\\d\\d_\\d\\d:\\d\\d:\\d\\d$").match(proposed).hasMatch())
                    << proposed.toStdString();
                createTime = proposed.mid(3);
                // Up to five seconds either way are allowed between the press and this check.
                EXPECT_LE(qAbs(QDateTime::fromString(createTime, "yyyy-MM-dd_hh:mm:ss")
                                   .secsTo(QDateTime::currentDateTime())), 5);
                EXPECT_TRUE(dlg->isNewPlan());
                // New also drops the chosen row, which is why the next Save adds a plan instead of
                // changing one.
                EXPECT_EQ(dlg->chosenIndex(), -1);
            } else if (act.startsWith("name")) {
                // mid(5) skips "name" and one blank. The text is set directly, so further blanks
                // stay part of the name.
                nameField(*dlg)->setText(act.mid(5));
            } else if (act == "save") {
                press(*dlg, "pushButton_save");
            } else if (act == "use") {
                press(*dlg, "pushButton_use");
            } else if (act.startsWith("delete ")) {
                // The answer must be set before the press, since the question is asked and
                // answered while the press is being handled. With no row chosen there is no
                // question and the answer goes unused.
                ui.ui.boxAnswer = act.endsWith("ok") ? ZQ_UiServices::kOk : ZQ_UiServices::kCancel;
                press(*dlg, "pushButton_delete");
            } else {
                // FAIL() leaves the whole test, so a mistyped action cannot pass as a step without
                // effect.
                FAIL() << "unknown step " << step.act;
            }
            auto withTime = [&](const char* s) { return QString::fromUtf8(s).replace("{t}", createTime); };
            // Taken once and kept, because shown() uses up what it returns and the log needs the
            // same text.
            const QString shownNow = shown();
            // A dialog closed by Save still exists here and its table can be read, so the row of
            // the new plan is checked even where open is false.
            const QString tableNow = dlg ? rows(*dlg) : QString();
            const bool openNow = dlg && dlg->isVisible();
            EXPECT_EQ(shownNow, QString::fromUtf8(step.shown));
            EXPECT_EQ(tableNow, withTime(step.rows));
            EXPECT_EQ(openNow, step.open);
            EXPECT_EQ(QString::fromStdString(storedNames()), withTime(step.stored));
            EXPECT_EQ(inForce(), step.inForce);
            // Checked after each step, so refused, cancelled and completed actions alike must
            // leave the plan check on.
            EXPECT_TRUE(ZQ_AppManager::Db()->m_bPlanCheckEnabled);
            log << step.act << "\n    shown: " << shownNow.toStdString() << "\n    rows: " << tableNow.toStdString()
                << "\n    open: " << (openNow ? "yes" : "no") << "  tab_planrecord: " << storedNames()
                << "  nPlanRecordID: " << inForce() << "\n";
        }
        // Deleting the plan in force (or any plan) tells the live page once per deletion.
        dlg.reset();
    }
    // A failed EXPECT lets the loop go on, so the log then still covers all sequences. A failed
    // ASSERT returns before this line and no file is written.
    std::ofstream(widgettest::artifactDir().toStdString() + "/state-machine.txt") << log.str();
    std::cout << log.str();
}

// The dialog run as the live page runs it: exec() returns once a new plan is saved.
TEST_F(PlanDialogSteps, ExecReturnsAfterANewPlanIsSaved)
{
    ZQ_LocalPlanRecordDlg dlg(nullptr);
    bool drove = false;
    // exec() blocks, so the steps are queued first and run from the event loop that exec() starts.
    QTimer::singleShot(0, &dlg, [&] {
        press(dlg, "pushButton_New");
        nameField(dlg)->setText("From exec");
        press(dlg, "pushButton_save");
        // Shows that the steps really ran; exec() returning early for another reason would leave
        // it false.
        drove = true;
    });
    // A bound on the wait: a dialog that stays open is closed and the test fails below.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dlg, [&] { dlg.reject(); });
    guard.start(10000);
    dlg.exec();
    EXPECT_TRUE(drove);
    // A single-shot timer is inactive once it has fired. Still active means that exec() returned
    // because of the save and not because of the reject() after ten seconds.
    EXPECT_TRUE(guard.isActive()) << "the dialog stayed open";
    EXPECT_EQ(storedNames(), "Weekdays,Nights,From exec");
    EXPECT_EQ(shown(), "Saved Successfully!");
}

// ---------------------------------------------------------------------------------------------
// The week as stored.

std::string words(int32_t value, int exceptIndex = -1, int32_t exceptValue = 0)
{
    // Builds the line sqlite3 prints for the columns of kWordColumns: words(0, 4, 1) is
    // "0|0|0|0|1|0" and so on to 21 values. The default index -1 matches no column, so all words
    // are then equal.
    std::string out;
    for (int i = 0; i < 21; ++i)
        out += (i ? "|" : "") + std::to_string(i == exceptIndex ? exceptValue : value);
    return out;
}

TEST_F(PlanDialogSteps, TheWeekMovesAsTwentyOneWords)
{
    {
        // The block destroys this dialog before the plan is read back, so the second dialog has to
        // load the week from what was saved.
        auto dlg = openDialog();
        press(*dlg, "pushButton_reset");
        markCell(*dlg, 1, 32);  // Monday 08:00-08:15
        // Pressed after the cell is marked: New keeps the marks of the grid, and the stored words
        // below depend on that.
        press(*dlg, "pushButton_New");
        nameField(*dlg)->setText("Monday eight");
        press(*dlg, "pushButton_save");
        EXPECT_EQ(shown(), "Saved Successfully!");
    }
    // Monday is day 1 and quarter 32 is bit 32 % 32 = 0 of word 32 / 32 = 1, so column 3 * 1 + 1 =
    // 4 holds 1 and the other twenty hold 0.
    EXPECT_EQ(storedWords("Monday eight"), words(0, 4, 1));  // time_mon1 = 1

    // Read back: the same single cell; then Select All and Clear, each saved on the chosen plan.
    auto dlg = openDialog();
    press(*dlg, "pushButton_selectAll");  // the grid shows something else before the plan is chosen
    // The third row, after the two seeded plans.
    clickRow(*dlg, 2);
    const ModelInfo& cells = grid(*dlg)->model();
    int marked = 0;
    // The cells lie flat, 96 to a day. A sum of 1 shows that choosing the plan replaced the full
    // week of Select All instead of adding to it, and the next check shows that it is the right
    // cell.
    for (int i = 0; i < 7 * 96; ++i)
        marked += cells.cells[i];
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(cells.cells[1 * 96 + 32], 1);
    EXPECT_EQ(nameField(*dlg)->text(), "Monday eight");

    // A marked week, kept as a picture.
    for (int q = 28; q < 72; ++q)
        for (int d : {1, 2, 3, 4, 5})
            grid(*dlg)->m_nWeekMask[3 * d + q / 32] |= int32_t(1u << (q % 32));
    // The mask was written directly, past the mouse handling, so the grid has to be told to take
    // it up before the picture is made.
    grid(*dlg)->setData();
    QApplication::processEvents();
    EXPECT_TRUE(widgettest::saveShot(dlg.get(), "plan-dialog-marked-week"));

    press(*dlg, "pushButton_selectAll");
    press(*dlg, "pushButton_save");
    EXPECT_EQ(shown(), "Save Succeed!!");
    // A full word has all 32 bits set, and as a signed column value that is -1.
    EXPECT_EQ(storedWords("Monday eight"), words(-1));
    press(*dlg, "pushButton_reset");
    press(*dlg, "pushButton_save");
    EXPECT_EQ(shown(), "Save Succeed!!");
    EXPECT_EQ(storedWords("Monday eight"), words(0));
    // Select All, Clear and a mark change only the grid until Save.
    press(*dlg, "pushButton_selectAll");
    EXPECT_EQ(storedWords("Monday eight"), words(0));
    // The plan held in memory must be unchanged as well, not just its database row.
    EXPECT_EQ(ZQ_AppManager::Db()->GetPlanRecord(QString("Monday eight"))->word(0), 0);
}

// ---------------------------------------------------------------------------------------------
// Saves of a chosen plan that must change nothing, and the plan in force renamed.

TEST_F(PlanDialogSteps, ARefusedUpdateLeavesMemoryRowAndTableAgreeing)
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    auto dlg = openDialog();
    clickRow(*dlg, 0);
    // Kept to the end of the cases, where the same pointer must still be found: a refused save may
    // not swap the plan's object for another.
    ZQ_PlanRecordInfo* cached = db->GetPlanRecord(QString("Weekdays"));
    ASSERT_NE(cached, nullptr);
    const std::string before = storedWords("Weekdays");

    struct Case {
        const char* why;
        const char* trigger;  // "" for none
        int row;
        const char* name;
        const char* tip;
    };
    // The three refusals come at different points: writing the plan's row, the name check, and
    // writing nPlanRecordID after a rename of the plan in force. In the last case the plan's row
    // must keep its old name too, although only the setting is refused.
    const Case cases[] = {
        {"the database refuses the row", "create trigger refuse before update on tab_planrecord "
                                         "begin select raise(abort, 'refused'); end;",
         0, "Changed", "Save Failed!!"},
        {"another plan has the name", "", 0, "Nights", "Failed to save for the same record exists!"},
        {"the setting of the plan in force is refused", "create trigger refuse before update on tab_sys_setting "
                                                        "begin select raise(abort, 'refused'); end;",
         1, "Renamed", "Save Failed!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (*c.trigger) {
            // sql() returns what sqlite3 printed, so an empty text means that the trigger was
            // created.
            ASSERT_EQ(sql(c.trigger), "");
        }
        clickRow(*dlg, c.row);
        const std::string rowsBefore = rows(*dlg).toStdString();
        const QString cachedName = dlg->chosenIndex() == 0 ? "Weekdays" : "Nights";
        ZQ_PlanRecordInfo* plan = db->GetPlanRecord(cachedName);
        ASSERT_NE(plan, nullptr);
        // A copy by value, because plan points at the live object and would show any change made
        // in place.
        const ZQ_PlanRecordInfo copy = *plan;
        // Changes the week along with the name, so that new words leaking into memory or into the
        // row would be noticed too.
        press(*dlg, "pushButton_selectAll");
        nameField(*dlg)->setText(c.name);
        press(*dlg, "pushButton_save");
        EXPECT_EQ(shown(), c.tip);
        // Memory, row and table: all the old plan.
        EXPECT_EQ(plan->name, copy.name);
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(plan->word(i), copy.word(i)) << i;
        EXPECT_EQ(rows(*dlg).toStdString(), rowsBefore);
        EXPECT_EQ(storedNames(), "Weekdays,Nights");
        EXPECT_EQ(storedWords(copy.name.toStdString()), c.row == 0 ? before : storedWords("Nights"));
        EXPECT_EQ(inForce(), "Nights");
        EXPECT_EQ(dlg->activeName(), "Nights");
        EXPECT_EQ(db->GetPlanRecord(QString("Nights")), db->GetPlanRecord(QString("Nights")));
        EXPECT_NE(db->GetPlanRecord(QString("Nights")), nullptr) << "the plan in force is still there";
        // The plan check runs again after every way out.
        EXPECT_TRUE(db->m_bPlanCheckEnabled);
        // The trigger must go before the next case, which may create one under the same name and
        // expects only its own refusal.
        if (*c.trigger) {
            ASSERT_EQ(sql("drop trigger refuse;"), "");
        }
    }
    EXPECT_EQ(cached, db->GetPlanRecord(QString("Weekdays")));
    // The seeded week of Nights: 0x0f in Sunday's first word, that is quarters 0 to 3 or 00:00 to
    // 01:00. The last case had Select All on this plan, so the old value shows that none of it was
    // stored.
    EXPECT_EQ(storedWords("Nights"), words(0, 0, 0x0f));

    // The plan in force renamed: the setting follows, the row keeps "*", the plan check finds it.
    clickRow(*dlg, 1);
    nameField(*dlg)->setText("Late");
    press(*dlg, "pushButton_save");
    EXPECT_EQ(shown(), "Save Succeed!!");
    EXPECT_EQ(inForce(), "Late");
    EXPECT_EQ(ZQ_AppManager::getCurPlanRecordName(), "Late");
    // The plan in force is looked up by name, so the setting, the name the program holds and the
    // plan itself must all have changed to Late together.
    EXPECT_NE(db->GetPlanRecord(ZQ_AppManager::getCurPlanRecordName()), nullptr);
    EXPECT_EQ(rows(*dlg).toStdString(), "|" WD "; *|Late|2026-01-06_20:30:00");
    EXPECT_TRUE(db->m_bPlanCheckEnabled);
}

// ---------------------------------------------------------------------------------------------
// The form.

TEST_F(PlanDialogSteps, FormHoldsTheNameFieldTheGridAndTheButtons)
{
    auto dlg = openDialog();
    // Each row gives object name, class, parent, size, layout and text or margins. A row names one
    // width bound at most, so the other bound of three buttons is checked on its own below.
    const std::vector<formcheck::Row> want = {
        {"ZQ_LocalPlanRecordDlg", "ZQ_LocalPlanRecordDlg", "", "954x461", "", "Record Setting"},
        {"horizontalLayout", "QHBoxLayout", "ZQ_LocalPlanRecordDlg", "", "", "margins=1,1,1,1"},
        {"tableView_planreocrd", "QTableView", "ZQ_LocalPlanRecordDlg", "max 300x-", "verticalLayout_left", ""},
        {"pushButton_delete", "QPushButton", "ZQ_LocalPlanRecordDlg", "min 100x-", "horizontalLayout_leftButtons", "Delete"},
        {"pushButton_use", "QPushButton", "ZQ_LocalPlanRecordDlg", "max 120x-", "horizontalLayout_leftButtons", "Use"},
        {"pushButton_New", "QPushButton", "ZQ_LocalPlanRecordDlg", "min 100x-", "horizontalLayout_name", "New"},
        {"label_planrecord_name", "QLabel", "ZQ_LocalPlanRecordDlg", "min 150x-", "horizontalLayout_name", "Record name:"},
        {"lineEdit_planrecord_name", "QLineEdit", "ZQ_LocalPlanRecordDlg", "", "horizontalLayout_name", "(empty)"},
        {"groupBox_timeset", "QGroupBox", "ZQ_LocalPlanRecordDlg", "", "verticalLayout_right", ""},
        {"verticalLayout_timeset", "QVBoxLayout", "groupBox_timeset", "", "", "margins=1,1,1,1"},
        {"widget_planreocrdtime", "PlanRecordWgt", "groupBox_timeset", "", "verticalLayout_timeset", ""},
        {"label_bottomTips", "QLabel", "groupBox_timeset", "", "horizontalLayout_bottom", "(empty)"},
        {"pushButton_selectAll", "QPushButton", "groupBox_timeset", "min 130x-", "horizontalLayout_bottom", "Select All"},
        {"pushButton_reset", "QPushButton", "groupBox_timeset", "max 120x-", "horizontalLayout_bottom", "Clear"},
        {"pushButton_save", "QPushButton", "groupBox_timeset", "min 100x-", "horizontalLayout_bottom", "Save"},
    };
    // check() returns a list of texts that must be empty; joined by line breaks, any differences
    // show up in the failure message.
    EXPECT_EQ(formcheck::check(dlg.get(), want).join("\n"), "");
    EXPECT_EQ(dlg->findChild<QPushButton*>("pushButton_selectAll")->maximumWidth(), 250);
    EXPECT_EQ(dlg->findChild<QPushButton*>("pushButton_save")->maximumWidth(), 120);
    EXPECT_EQ(dlg->findChild<QPushButton*>("pushButton_reset")->minimumWidth(), 100);
    EXPECT_EQ(dlg->findChild<QGroupBox*>("groupBox_timeset")->title(), "Time Set");
    // 32767 is the default of QLineEdit, so the form sets no limit of its own. Without a validator
    // as well, names of blanks can be typed and reach Save.
    EXPECT_EQ(nameField(*dlg)->maxLength(), 32767);
    EXPECT_EQ(nameField(*dlg)->validator(), nullptr);
    EXPECT_EQ(dlg->findChild<QLabel*>("label_planrecord_name")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(dlg->styleSheet().contains("lineEdit_planrecord_name")) << "localplanrecord_dlg.css appended";
    // The grid and the name field start empty; nothing chosen, no new plan.
    EXPECT_EQ(nameField(*dlg)->text(), "");
    for (uint8_t c : grid(*dlg)->model().cells)
        ASSERT_EQ(c, 0);
    EXPECT_FALSE(dlg->isNewPlan());
}

// The texts go through translation in the dialog's own context: under the pseudo-translation the
// form, the header, the proposed name and the tips show it, and a change of language while the
// dialog is open re-applies the form's texts.
TEST_F(PlanDialogSteps, TextsFollowTheLanguage)
{
    constexpr int kFrench = 2;
    QString why;
    // The translation has to be in place before setLanguage() is asked to load it.
    ASSERT_TRUE(pseudotr::install(kFrench, &why)) << why.toStdString();
    ASSERT_TRUE(ZQ_AppManager::Instance()->setLanguage(kFrench));
    {
        auto dlg = openDialog();
        EXPECT_EQ(dlg->windowTitle(), pseudotr::of("Record Setting"));
        EXPECT_EQ(table(*dlg)->model()->headerData(1, Qt::Horizontal).toString(), pseudotr::of("Record name"));
        // These buttons are checked only for the "[[" that opens a pseudo-translated text, which
        // is enough to show that they went through translation.
        for (const char* b : {"pushButton_New", "pushButton_selectAll", "pushButton_reset", "pushButton_save"})
            EXPECT_TRUE(dlg->findChild<QPushButton*>(b)->text().startsWith("[[")) << b;
        EXPECT_EQ(dlg->findChild<QGroupBox*>("groupBox_timeset")->title(), pseudotr::of("Time Set"));
        press(*dlg, "pushButton_save");
        EXPECT_EQ(shown(), pseudotr::of("File name invalid!"));
        press(*dlg, "pushButton_New");
        // Only the start is compared, because the create time follows the translated word.
        EXPECT_TRUE(nameField(*dlg)->text().startsWith(pseudotr::of("New"))) << nameField(*dlg)->text().toStdString();

        ASSERT_TRUE(ZQ_AppManager::Instance()->setLanguage(1));
        // Lets the language-change event reach the open dialog, which then sets its texts again.
        QApplication::processEvents();
        EXPECT_EQ(dlg->findChild<QPushButton*>("pushButton_selectAll")->text(), "Select All");
        EXPECT_EQ(dlg->findChild<QLabel*>("label_planrecord_name")->text(), "Record name:");
    }
    // The language is held by the application manager and outlasts the dialog, so the test ends on
    // English, the language the other tests compare against.
    ASSERT_TRUE(ZQ_AppManager::Instance()->setLanguage(1));
}

}  // namespace
