#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>

#include <cstdint>
#include <memory>

class ZQ_PlanRecordInfo;

namespace Ui {
class ZQ_LocalPlanRecordDlg;
}

// The dialog of the named weekly recording plans: a table of the plans the database manager holds
// ("*" marks the plan in force), a name field and the week grid to make a new plan ("New", then
// "Save") or change the chosen one ("Save"), "Use" to put the chosen plan in force (setting
// nPlanRecordID, which the live grid's 10-second check reads) and "Delete" to remove it. A deletion
// tells the live page (stopAllPlanRecord), so that no recording started by a plan outlives it.
//
// Plan names stay unique: the live grid finds the plan in force by its name. Renaming the plan in
// force renames it in nPlanRecordID too, so that it stays in force.
//
// The live page builds it without parent, runs exec() and destroys it. The plans are the database
// manager's; the dialog frees none. User-interface thread only.
class ZQ_LocalPlanRecordDlg : public QDialog {
    Q_OBJECT
public:
    explicit ZQ_LocalPlanRecordDlg(QWidget* parent = nullptr);
    ~ZQ_LocalPlanRecordDlg() override;

    // The list index Save, Use and Delete act on, or -1.
    int chosenIndex() const { return m_nChoosedIndex; }
    QString activeName() const { return m_strActiveName; }
    // Set by New; the next Save with no plan chosen stores a new plan and clears it.
    bool isNewPlan() const { return m_bNewPlan; }

public slots:
    void slot_btnResetClicked();
    void slot_btnNewClicked();
    void slot_btnDeleteClicked();
    void slot_btnSelectAllClicked();
    void slot_btnSaveClicked();
    void slot_btnUseClicked();
    void slot_SingleClickedRecordTableItem(const QModelIndex& index);
    void slot_DoubleClickedRecordTableItem(const QModelIndex& index) {}

protected:
    void changeEvent(QEvent* event) override;

private:
    void reloadAllRecordInfo();
    void initUI();
    void connectSlots();
    void setTheStyleSheet();
    void slot_updateOneRecordInfoToTableView(int nIndex, const ZQ_PlanRecordInfo* recordInfo);
    void clearRowMark();
    void markRow(int row);
    void retranslateTheUI();
    // The 21 words of a week, moved whole between a plan and the grid.
    void showWeekInGrid(const ZQ_PlanRecordInfo& plan);
    void takeWeekFromGrid(int32_t (&words)[21]);
    void saveNewPlan(const int32_t (&words)[21]);
    void saveChosenPlan(const int32_t (&words)[21]);

    std::unique_ptr<Ui::ZQ_LocalPlanRecordDlg> ui;
    QList<ZQ_PlanRecordInfo*> m_listPlans;  // the database manager's; row i shows element i
    QString m_strCurName;     // last taken from the name field or from a plan
    QString m_strCreateTime;  // of the new plan, set by New
    QStandardItemModel m_model;
    QString m_strActiveName;
    int m_nChoosedIndex = -1;
    bool m_bNewPlan = false;
};
