#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>

#include <memory>

class ZQ_PlanRecordInfo;

namespace Ui {
class ZQ_LocalPlanRecordDlg;
}

// The dialog of the named weekly recording plans: a table of the plans the database manager holds
// ("*" marks the plan in force), "Use" to put the chosen plan in force (setting nPlanRecordID, which
// the live grid's 10-second check reads) and "Delete" to remove it. A deletion tells the live page
// (stopAllPlanRecord), so that no recording started by a plan outlives it.
//
// The live page builds it without parent, runs exec() and destroys it. The plans are the database
// manager's; the dialog frees none. User-interface thread only.
class ZQ_LocalPlanRecordDlg : public QDialog {
    Q_OBJECT
public:
    explicit ZQ_LocalPlanRecordDlg(QWidget* parent = nullptr);
    ~ZQ_LocalPlanRecordDlg() override;

    // The list index Use and Delete act on, or -1.
    int chosenIndex() const { return m_nChoosedIndex; }
    QString activeName() const { return m_strActiveName; }

public slots:
    void slot_btnDeleteClicked();
    void slot_btnUseClicked();
    void slot_SingleClickedRecordTableItem(const QModelIndex& index);
    void slot_DoubleClickedRecordTableItem(const QModelIndex& index) {}

private:
    void reloadAllRecordInfo();
    void initUI();
    void connectSlots();
    void setTheStyleSheet();
    void slot_updateOneRecordInfoToTableView(int nIndex, const ZQ_PlanRecordInfo* recordInfo);
    void clearRowMark();
    void markRow(int row);

    std::unique_ptr<Ui::ZQ_LocalPlanRecordDlg> ui;
    QList<ZQ_PlanRecordInfo*> m_listPlans;  // the database manager's; row i shows element i
    QStandardItemModel m_model;
    QString m_strActiveName;
    int m_nChoosedIndex = -1;
};
