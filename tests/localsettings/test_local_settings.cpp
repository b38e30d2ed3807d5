// The recording-plan dialog and the local-settings page against the test's copy of the installed
// database: the plans it holds with the plan in force marked, "Use" writing nPlanRecordID, "Delete"
// with its question, the plan check held off around it and the live page told; and the page
// reading its settings and installing the stored language (the pseudo-translation as French).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "PlanTestSupport.h"
#include "PseudoTranslation.h"
#include "enrolment/DialogTestSupport.h"
#include "enrolment/LivePageProbe.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_PlanRecordInfo.h"
#include "localsettings/ZQ_LocalPlanRecordDlg.h"
#include "localsettings/ZQ_LocalSetWnd.h"

namespace {

using dlgtest::sql;

QTableView* table(QWidget& dlg)
{
    return dlg.findChild<QTableView*>("tableView_planreocrd");
}

// Status, name and create time of every row.
std::vector<std::string> rows(QWidget& dlg)
{
    std::vector<std::string> out;
    QAbstractItemModel* m = table(dlg)->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out.push_back(m->index(r, 0).data().toString().toStdString() + "|" + m->index(r, 1).data().toString().toStdString()
                      + "|" + m->index(r, 2).data().toString().toStdString());
    return out;
}

void clickRow(QWidget& dlg, int row)
{
    QTableView* t = table(dlg);
    const QRect r = t->visualRect(t->model()->index(row, 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void press(QWidget& dlg, const char* button)
{
    QTest::mousePress(dlg.findChild<QPushButton*>(button), Qt::LeftButton);
}

class PlanDialog : public ::testing::Test {
protected:
    void SetUp() override { plantest::seedTwoPlans(); }
    dlgtest::RecordedUi ui;
    LivePageProbe page;
};

TEST_F(PlanDialog, ShowsTheStoredPlansWithThePlanInForceMarked)
{
    ZQ_LocalPlanRecordDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Record Setting");
    EXPECT_EQ(rows(dlg), (std::vector<std::string>{"|Weekdays|2026-01-05_08:00:00", "*|Nights|2026-01-06_20:30:00"}));
    QAbstractItemModel* m = table(dlg)->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "status");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Record name");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Create time");
    EXPECT_EQ(dlg.chosenIndex(), -1);
    EXPECT_TRUE(table(dlg)->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(table(dlg)->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(PlanDialog, UsePutsTheChosenPlanInForce)
{
    ZQ_LocalPlanRecordDlg dlg;
    dlg.resize(954, 461);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    press(dlg, "pushButton_use");
    EXPECT_EQ(ui.lastTip(), "Please choose one item!");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='nPlanRecordID';"), "Nights");

    clickRow(dlg, 0);
    EXPECT_EQ(dlg.chosenIndex(), 0);
    ui.ui.tips.clear();
    press(dlg, "pushButton_use");
    EXPECT_TRUE(ui.ui.tips.empty());
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='nPlanRecordID';"), "Weekdays");
    EXPECT_EQ(ZQ_AppManager::getCurPlanRecordName(), "Weekdays");
    EXPECT_EQ(rows(dlg), (std::vector<std::string>{"*|Weekdays|2026-01-05_08:00:00", "|Nights|2026-01-06_20:30:00"}));
    EXPECT_EQ(page.planStops, 0);

    // A setting the database refuses to write changes neither the plan in force nor the mark.
    ASSERT_EQ(sql("create trigger refuse_setting before update on tab_sys_setting "
                  "begin select raise(abort, 'refused'); end;"), "");
    clickRow(dlg, 1);
    press(dlg, "pushButton_use");
    EXPECT_EQ(ui.lastTip(), "Save failed!");
    EXPECT_EQ(rows(dlg)[0].substr(0, 1), "*");
    EXPECT_EQ(dlg.activeName(), "Weekdays");
    ASSERT_EQ(sql("drop trigger refuse_setting;"), "");
}

TEST_F(PlanDialog, DeleteAsksHoldsThePlanCheckAndTellsTheLivePage)
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    ZQ_LocalPlanRecordDlg dlg;
    dlg.resize(954, 461);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    press(dlg, "pushButton_delete");
    EXPECT_EQ(ui.lastTip(), "Please choose one item!!");

    clickRow(dlg, 1);
    ui.ui.boxAnswer = ZQ_UiServices::kCancel;
    press(dlg, "pushButton_delete");
    ASSERT_EQ(ui.ui.boxes.size(), 1u);
    EXPECT_EQ(ui.ui.boxes[0].text, "Are you sure to delete the information?");
    EXPECT_EQ(sql("select count(*) from tab_planrecord;"), "2");
    EXPECT_EQ(page.planStops, 0);

    // Refused by the database: the plan stays, the plan check runs again, no recording stops.
    ASSERT_EQ(sql("create trigger refuse_plan before delete on tab_planrecord "
                  "begin select raise(abort, 'refused'); end;"), "");
    ui.ui.boxAnswer = ZQ_UiServices::kOk;
    press(dlg, "pushButton_delete");
    EXPECT_EQ(ui.lastTip(), "Delete failed!");
    EXPECT_EQ(sql("select count(*) from tab_planrecord;"), "2");
    EXPECT_EQ(rows(dlg).size(), 2u);
    EXPECT_TRUE(db->m_bPlanCheckEnabled);
    EXPECT_EQ(page.planStops, 0);
    ASSERT_EQ(sql("drop trigger refuse_plan;"), "");

    // The plan in force goes: its row and its object, the plan check is on again, and the live
    // page stops the plan recordings.
    press(dlg, "pushButton_delete");
    EXPECT_EQ(sql("select name from tab_planrecord;"), "Weekdays");
    EXPECT_EQ(rows(dlg), (std::vector<std::string>{"|Weekdays|2026-01-05_08:00:00"}));
    EXPECT_EQ(db->GetPlanRecord(QString("Nights")), nullptr);
    EXPECT_TRUE(db->m_bPlanCheckEnabled);
    EXPECT_EQ(page.planStops, 1);
    EXPECT_EQ(dlg.chosenIndex(), -1);
}

// Counts the language-change events a window gets.
class LanguageWatch : public QWidget {
public:
    int changes = 0;

protected:
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(e);
    }
};

TEST(LocalSetWnd, ReadsItsSettingsAndInstallsTheStoredLanguage)
{
    constexpr int kFrench = 2;  // language_french.qm, the stored LanguageType below
    dlgtest::RecordedUi ui;
    // The pseudo-translation, as the French file of the program's language folder.
    QString why;
    ASSERT_TRUE(pseudotr::install(kFrench, &why)) << why.toStdString();
    ZQ_DBManager* db = ZQ_AppManager::Db();
    namespace K = ZQ_SettingKey;
    struct Setting { const char* key; const char* value; };
    const Setting settings[] = {
        {K::AutoRunning, "1"}, {K::AutoConnectTime, "25"}, {K::AutoPlay, "1"}, {K::NeedLogin, "0"},
        {K::LoginName, "keeper"}, {K::LanguageType, "2"}, {K::RecordDir, "/srv/records"},
        {K::RecordFileTimeLength, "30"}, {K::RewriteWhenLessDisk, "0"}, {K::RewriteWhenLessDiskValue, "x7"},
        {K::StopWhenLessDisk, "1"}, {K::StopWhenLessDiskValue, "9"},
    };
    for (const Setting& s : settings)
        ASSERT_TRUE(db->UpdateSysSettingValue(s.key, s.value)) << s.key;

    LanguageWatch watch;
    ASSERT_EQ(QCoreApplication::translate("ZQ_AppManager", "French"), "French");
    ZQ_LocalSetWnd page;
    EXPECT_EQ(QCoreApplication::translate("ZQ_AppManager", "French"), pseudotr::of("French"));
    QCoreApplication::processEvents();
    EXPECT_GE(watch.changes, 1);
    EXPECT_TRUE(page.isAutoRunning());
    EXPECT_EQ(page.autoConnectTime(), 25);
    EXPECT_TRUE(page.isAutoPlay());
    EXPECT_FALSE(page.isNeedLogin());
    EXPECT_EQ(page.loginName(), "keeper");
    EXPECT_EQ(page.languageType(), 2);
    EXPECT_EQ(page.recordDir(), "/srv/records");
    EXPECT_EQ(page.recordFileTimeLength(), 30);
    EXPECT_EQ(page.rewriteWhenLessDisk(), 0);
    EXPECT_EQ(page.rewriteWhenLessDiskValue(), 0);  // no number
    EXPECT_EQ(page.stopWhenLessDisk(), 1);
    EXPECT_EQ(page.stopWhenLessDiskValue(), 9);
    // It writes nothing.
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='nPlanRecord_RecordRewriteWhenLessDiskValue';"), "x7");

    // Back to English: the source texts again.
    ASSERT_TRUE(db->UpdateSysSettingValue(K::LanguageType, "1"));
    ZQ_LocalSetWnd english;
    EXPECT_EQ(QCoreApplication::translate("ZQ_AppManager", "French"), "French");
}

}  // namespace
