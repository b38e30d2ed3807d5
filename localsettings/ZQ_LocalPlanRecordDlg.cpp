#include "localsettings/ZQ_LocalPlanRecordDlg.h"

#include <QDir>
#include <QHeaderView>

#include "core/app/ZQ_AppManager.h"
#include "core/app/ZQ_UiServices.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_PlanRecordInfo.h"
#include "core/utils/ZQ_Utils.h"
#include "ui_ZQ_LocalPlanRecordDlg.h"
#include "widgets/ZQ_LivePage.h"

namespace {
enum Column { StatusColumn = 0, NameColumn = 1, CreateTimeColumn = 2 };
}  // namespace

ZQ_LocalPlanRecordDlg::ZQ_LocalPlanRecordDlg(QWidget* parent) : QDialog(parent), ui(new Ui::ZQ_LocalPlanRecordDlg)
{
    ui->setupUi(this);
    reloadAllRecordInfo();
    initUI();
    connectSlots();
    setTheStyleSheet();
}

ZQ_LocalPlanRecordDlg::~ZQ_LocalPlanRecordDlg() = default;

void ZQ_LocalPlanRecordDlg::reloadAllRecordInfo()
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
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

void ZQ_LocalPlanRecordDlg::slot_SingleClickedRecordTableItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_nChoosedIndex = index.row() < m_listPlans.size() ? index.row() : -1;
}

void ZQ_LocalPlanRecordDlg::slot_btnUseClicked()
{
    if (m_nChoosedIndex < 0 || m_nChoosedIndex >= m_listPlans.size()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Please choose one item!"));
        return;
    }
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
    ZQ_LivePage::call("stopAllPlanRecord()", nullptr);
    m_listPlans.removeAt(m_nChoosedIndex);
    m_model.removeRow(m_nChoosedIndex);
    m_nChoosedIndex = -1;
}
