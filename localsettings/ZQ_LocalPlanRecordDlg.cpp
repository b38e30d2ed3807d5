/*
 * Lists the weekly recording plans of the database and lets the user create, edit, activate and
 * delete them. Row i of the table shows entry i of the plan list, whose pointers lead to the
 * database manager's cached plans, so list and table have to change together. A click copies a
 * plan's week into the grid, and Save reads the grid back and writes it to the database. The
 * chosen index, -1 for none, and the new-plan flag decide whether Save inserts or updates. The
 * plan in force is known by its name, held in a system setting.
 */
#include "localsettings/ZQ_LocalPlanRecordDlg.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QHeaderView>

#include "core/app/ZQ_AppManager.h"
#include "core/app/ZQ_UiServices.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_PlanRecordInfo.h"
#include "core/utils/ZQ_Utils.h"
#include "ui_ZQ_LocalPlanRecordDlg.h"
#include "widgets/PlanRecordWgt.h"
#include "widgets/ZQ_LivePage.h"

namespace {
enum Column { StatusColumn = 0, NameColumn = 1, CreateTimeColumn = 2 };
constexpr int kWords = ZQ_PlanRecordInfo::kWordCount;
// Plan and grid exchange their weeks word by word under the same index, so a differing count would
// read or write past one of the arrays.
static_assert(kWords == sizeof(PlanRecordWgt::m_nWeekMask) / sizeof(int32_t), "one week format");

// Holds the live grid's plan check off while a plan changes and turns it on again on every way
// out, so that no refused or failed save leaves plan recording stopped for good.
class PlanCheckPause {
public:
    // The flag is a plain bool and not a counter: the end of an inner pause would switch the check
    // on while an outer one still runs, so pauses must not be nested.
    explicit PlanCheckPause(ZQ_DBManager* db) : m_db(db) { m_db->m_bPlanCheckEnabled = false; }
    ~PlanCheckPause() { m_db->m_bPlanCheckEnabled = true; }
    PlanCheckPause(const PlanCheckPause&) = delete;
    PlanCheckPause& operator=(const PlanCheckPause&) = delete;

private:
    ZQ_DBManager* m_db;
};
}  // namespace

ZQ_LocalPlanRecordDlg::ZQ_LocalPlanRecordDlg(QWidget* parent) : QDialog(parent), ui(new Ui::ZQ_LocalPlanRecordDlg)
{
    ui->setupUi(this);
    // Rows come before headers: the reload clears the model, and clear() drops the header labels
    // too, so initUI() has to follow it.
    reloadAllRecordInfo();
    initUI();
    connectSlots();
    setTheStyleSheet();
}

ZQ_LocalPlanRecordDlg::~ZQ_LocalPlanRecordDlg() = default;

void ZQ_LocalPlanRecordDlg::reloadAllRecordInfo()
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    // Read before the rows are built, because each row compares its plan's name with it to decide
    // on the star.
    m_strActiveName = db->GetSettingVaule(QString::fromLatin1(ZQ_SettingKey::PlanRecordID));
    m_model.clear();
    m_listPlans = db->GetAllPlanRecord(false);
    for (int i = 0; i < m_listPlans.size(); ++i)
        slot_updateOneRecordInfoToTableView(i, m_listPlans.at(i));
}

void ZQ_LocalPlanRecordDlg::initUI()
{
    m_model.setColumnCount(3);
    m_model.setHorizontalHeaderLabels({tr("status"), tr("Record name"), tr("Create time")});
    QTableView* table = ui->tableView_planreocrd;
    // The model goes in before the column width is set, since the view has no columns to size
    // until then.
    table->setModel(&m_model);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnWidth(StatusColumn, 40);
    setWindowTitle(tr("Record Setting"));
}

void ZQ_LocalPlanRecordDlg::connectSlots()
{
    // The buttons act when the mouse goes down.
    connect(ui->pushButton_reset, &QPushButton::pressed, this, &ZQ_LocalPlanRecordDlg::slot_btnResetClicked);
    connect(ui->pushButton_New, &QPushButton::pressed, this, &ZQ_LocalPlanRecordDlg::slot_btnNewClicked);
    connect(ui->pushButton_selectAll, &QPushButton::pressed, this, &ZQ_LocalPlanRecordDlg::slot_btnSelectAllClicked);
    connect(ui->pushButton_save, &QPushButton::pressed, this, &ZQ_LocalPlanRecordDlg::slot_btnSaveClicked);
    connect(ui->pushButton_delete, &QPushButton::pressed, this, &ZQ_LocalPlanRecordDlg::slot_btnDeleteClicked);
    connect(ui->pushButton_use, &QPushButton::pressed, this, &ZQ_LocalPlanRecordDlg::slot_btnUseClicked);
    connect(ui->tableView_planreocrd, &QTableView::clicked, this,
            &ZQ_LocalPlanRecordDlg::slot_SingleClickedRecordTableItem);
    connect(ui->tableView_planreocrd, &QTableView::doubleClicked, this,
            &ZQ_LocalPlanRecordDlg::slot_DoubleClickedRecordTableItem);
}

void ZQ_LocalPlanRecordDlg::setTheStyleSheet()
{
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("localplanrecord_dlg.css"), true);
}

void ZQ_LocalPlanRecordDlg::slot_updateOneRecordInfoToTableView(int nIndex, const ZQ_PlanRecordInfo* plan)
{
    // setItem() deletes the item it replaces and adds rows when the index lies past the end, so
    // this method serves both to refresh a row and to append one.
    m_model.setItem(nIndex, StatusColumn,
                    new QStandardItem(plan->name == m_strActiveName ? QStringLiteral("*") : QString()));
    m_model.setItem(nIndex, NameColumn, new QStandardItem(plan->name));
    m_model.setItem(nIndex, CreateTimeColumn, new QStandardItem(plan->create_time));
}

void ZQ_LocalPlanRecordDlg::clearRowMark()
{
    for (int row = 0; row < m_model.rowCount(); ++row)
        if (QStandardItem* item = m_model.item(row, StatusColumn))
            item->setText(QString());
}

void ZQ_LocalPlanRecordDlg::markRow(int row)
{
    clearRowMark();
    ui->tableView_planreocrd->selectRow(row);
    if (QStandardItem* item = m_model.item(row, StatusColumn))
        item->setText(QStringLiteral("*"));
}

void ZQ_LocalPlanRecordDlg::retranslateTheUI()
{
    ui->retranslateUi(this);
}

void ZQ_LocalPlanRecordDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateTheUI();
    QWidget::changeEvent(event);
}

void ZQ_LocalPlanRecordDlg::showWeekInGrid(const ZQ_PlanRecordInfo& plan)
{
    PlanRecordWgt* grid = ui->widget_planreocrdtime;
    // The mask is the exchange area between plan and grid: it is filled before setData() here, and
    // read after getData() in takeWeekFromGrid().
    for (int i = 0; i < kWords; ++i)
        grid->m_nWeekMask[i] = plan.word(i);
    grid->setData();
}

// The parameter is a reference to an array of exactly 21 words, so a caller's array of kWords
// compiles only while kWords is 21.
void ZQ_LocalPlanRecordDlg::takeWeekFromGrid(int32_t (&words)[21])
{
    PlanRecordWgt* grid = ui->widget_planreocrdtime;
    grid->getData();
    for (int i = 0; i < kWords; ++i)
        words[i] = grid->m_nWeekMask[i];
}

void ZQ_LocalPlanRecordDlg::slot_SingleClickedRecordTableItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (index.row() >= m_listPlans.size()) {
        m_nChoosedIndex = -1;
        return;
    }
    const ZQ_PlanRecordInfo* plan = m_listPlans.at(index.row());
    m_strCurName = plan->name;
    ui->lineEdit_planrecord_name->setText(m_strCurName);
    showWeekInGrid(*plan);
    // Choosing a row overrides a new plan in the making: the index is no longer -1, so Save
    // updates this row even if New was pressed before.
    m_nChoosedIndex = index.row();
}

void ZQ_LocalPlanRecordDlg::slot_btnNewClicked()
{
    // The grid keeps what it shows: a new plan starts from it.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh:mm:ss"));
    // Name and create time come from one reading of the clock and therefore agree. Nothing is
    // stored until Save.
    m_strCurName = tr("New") + now;
    m_strCreateTime = now;
    ui->lineEdit_planrecord_name->setText(m_strCurName);
    m_nChoosedIndex = -1;
    m_bNewPlan = true;
}

void ZQ_LocalPlanRecordDlg::slot_btnSelectAllClicked()
{
    ui->widget_planreocrdtime->selectAll(true);
}

void ZQ_LocalPlanRecordDlg::slot_btnResetClicked()
{
    ui->widget_planreocrdtime->selectAll(false);
}

void ZQ_LocalPlanRecordDlg::slot_btnSaveClicked()
{
    // Taken as typed: blanks are a name.
    m_strCurName = ui->lineEdit_planrecord_name->text();
    if (m_strCurName.isEmpty()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("File name invalid!"));
        return;
    }
    int32_t words[kWords];
    takeWeekFromGrid(words);
    // Inserting needs both the flag and index -1. After New the pair is true and -1, which
    // inserts; a click on row 2 then makes it true and 2, which updates row 2. With the flag off
    // and index -1, as after a refused insert, neither branch applies and the user is asked to
    // choose.
    if (m_bNewPlan && m_nChoosedIndex == -1) {
        saveNewPlan(words);
        return;
    }
    if (m_nChoosedIndex >= 0 && m_nChoosedIndex < m_listPlans.size()) {
        saveChosenPlan(words);
        return;
    }
    ZQ_AppManager::Instance()->showTipDlg(tr("Please choose one item!"));
}

void ZQ_LocalPlanRecordDlg::saveNewPlan(const int32_t (&words)[21])
{
    // New-plan mode ends with this save, whatever comes of it.
    m_bNewPlan = false;
    ZQ_DBManager* db = ZQ_AppManager::Db();
    if (db->IsExistPlanRecord(m_strCurName)) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Failed to save for the same record exists!"));
        return;
    }
    ZQ_PlanRecordInfo record;
    record.name = m_strCurName;
    for (int i = 0; i < kWords; ++i)
        record.setWord(i, words[i]);
    record.create_time = m_strCreateTime;
    // The count is taken before the insert to prove that the cache grew by exactly one, say from 4
    // to 5. Only then is last() known to be the new plan.
    const int cached = db->GetAllPlanRecord(false).size();
    if (!db->InsertOnePlanRecord(&record) || db->GetAllPlanRecord(false).size() != cached + 1) {
        m_nChoosedIndex = -1;
        ZQ_AppManager::Instance()->showTipDlg(tr("Save failed!"));
        return;
    }
    // The manager keeps its own copy, with the row id; that copy is the one the list holds.
    ZQ_PlanRecordInfo* plan = db->GetAllPlanRecord(false).last();
    m_listPlans.append(plan);
    // The list grew first, so its last index is also the first free table row: with 5 plans the
    // new one goes to row 4.
    const int row = m_listPlans.size() - 1;
    slot_updateOneRecordInfoToTableView(row, plan);
    ui->tableView_planreocrd->selectRow(row);
    ui->lineEdit_planrecord_name->setText(plan->name);
    showWeekInGrid(*plan);
    ZQ_AppManager::Instance()->showTipDlg(tr("Saved Successfully!"));
    m_nChoosedIndex = row;
    close();
}

void ZQ_LocalPlanRecordDlg::saveChosenPlan(const int32_t (&words)[21])
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    const PlanCheckPause pause(db);
    ZQ_PlanRecordInfo* plan = m_listPlans.at(m_nChoosedIndex);
    // The plan check looks the plan in force up by name: two plans of one name would hide one.
    for (const ZQ_PlanRecordInfo* other : db->GetAllPlanRecord(false)) {
        // Pointers are compared first so that the plan does not count as its own duplicate when it
        // is saved under an unchanged name. This works because the list holds the manager's own
        // objects.
        if (other != plan && other->name == m_strCurName) {
            ZQ_AppManager::Instance()->showTipDlg(tr("Failed to save for the same record exists!"));
            return;
        }
    }
    // The cached plan changes only once the database holds the change.
    ZQ_PlanRecordInfo changed = *plan;
    // Starting from a copy keeps the fields that are not edited here, such as the create time;
    // only the name and the week words are replaced.
    changed.name = m_strCurName;
    for (int i = 0; i < kWords; ++i)
        changed.setWord(i, words[i]);
    // Worked out before the cached plan is overwritten, because afterwards both names are equal
    // and a rename could no longer be seen.
    const bool renamesPlanInForce = plan->name == m_strActiveName && changed.name != plan->name;
    // The row is written first, then the setting. If plan A in force becomes B and the setting
    // cannot be changed, the row is written again from the cached plan, which still says A, and
    // the save counts as failed.
    bool saved = db->UpdatePlanRecord(&changed);
    if (saved && renamesPlanInForce
        && !db->UpdateSysSettingValue(QString::fromLatin1(ZQ_SettingKey::PlanRecordID), changed.name)) {
        // The setting still names the old plan: the row goes back to it, so the plan stays in force.
        if (!db->UpdatePlanRecord(plan))
            qWarning("ZQ_LocalPlanRecordDlg: the plan row could not be put back after the setting failed");
        saved = false;
    }
    if (!saved) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Save Failed!!"));
        return;
    }
    *plan = changed;
    if (renamesPlanInForce)
        m_strActiveName = changed.name;
    // The star is worked out anew from m_strActiveName, so a renamed plan in force keeps it only
    // because that name was updated first.
    slot_updateOneRecordInfoToTableView(m_nChoosedIndex, plan);
    ZQ_AppManager::Instance()->showTipDlg(tr("Save Succeed!!"));
}

void ZQ_LocalPlanRecordDlg::slot_btnUseClicked()
{
    if (m_nChoosedIndex < 0 || m_nChoosedIndex >= m_listPlans.size()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Please choose one item!"));
        return;
    }
    // The setting stores the name and not the row, so the choice survives rows moving up after a
    // delete.
    const QString name = m_listPlans.at(m_nChoosedIndex)->name;
    if (!ZQ_AppManager::Db()->UpdateSysSettingValue(QString::fromLatin1(ZQ_SettingKey::PlanRecordID), name)) {
        // The plan in force did not change: no mark that says otherwise.
        ZQ_AppManager::Instance()->showTipDlg(tr("Save failed!"));
        return;
    }
    m_strActiveName = name;
    markRow(m_nChoosedIndex);
}

void ZQ_LocalPlanRecordDlg::slot_btnDeleteClicked()
{
    if (m_nChoosedIndex < 0 || m_nChoosedIndex >= m_listPlans.size()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Please choose one item!!"));
        return;
    }
    // Any answer other than OK leaves the plan untouched.
    if (ZQ_AppManager::ShowMessageBoxQuesion(tr("Are you sure to delete the information?")) != ZQ_UiServices::kOk)
        return;
    ZQ_DBManager* db = ZQ_AppManager::Db();
    ZQ_PlanRecordInfo* plan = m_listPlans.at(m_nChoosedIndex);
    // The grid's periodic check reads the plan list; it waits while the plan goes.
    db->m_bPlanCheckEnabled = false;
    const bool deleted = db->DeletePlanRecord(plan);  // destroys the plan object
    db->m_bPlanCheckEnabled = true;
    if (!deleted) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Delete failed!"));
        return;
    }
    // Runs only after a successful delete, and whichever plan was deleted, in force or not.
    ZQ_LivePage::call("stopAllPlanRecord()", nullptr);
    // removeAt() drops the pointer without following it, as its object is already gone. List and
    // table lose the same index, which keeps them aligned.
    m_listPlans.removeAt(m_nChoosedIndex);
    m_model.removeRow(m_nChoosedIndex);
    // The rows below have moved up: after row 1 of 3 goes, the former row 2 is row 1. The old
    // index would now mean a different plan, so the user has to choose again.
    m_nChoosedIndex = -1;
    ZQ_AppManager::Instance()->showTipDlg(tr("Successfully deleted!"));
}
