#pragma once

#include <QString>
#include <QWidget>

class QEvent;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidgetItem;
class ZQ_GroupInfo;

// The row that draws one group item of the device tree: the group's name (the built-in groups 1
// to 4 in the current language whatever the database holds), fold and unfold of its item on a
// left press, the group menu on a right press (through signalRButtonClicked) and an in-place
// rename page that writes the new name through the device manager.
//
// Neither the group nor the item is owned: the device manager keeps the group, the tree the item.
// User-interface thread only.
class CGroupRowWgt : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;
    static constexpr const char* kStyleFile = "group_row_item.css";

    CGroupRowWgt(ZQ_GroupInfo* group, QTreeWidgetItem* item, QWidget* parent = nullptr);

    ZQ_GroupInfo* getGroup() const { return m_pGroup; }
    int getGroupId() const { return m_nGroupId; }
    QString getGroupName() const { return m_sGroupName; }
    void setGroupName(const QString& name) { m_sGroupName = name; }
    QTreeWidgetItem* getTreeItem() const { return m_pItem; }

    int total() const { return m_nTotal; }
    void setTotal(int total);
    void removeOne();
    void addAlive(int alive);

    // Whether setEditMode may switch pages. Starts true so that a newly added user group can be
    // opened in rename mode straight away.
    void setEnableEdit(bool enable) { m_bEnableEdit = enable; }
    bool isEditEnabled() const { return m_bEnableEdit; }
    // The rename page (edit) or the name page; the built-in groups stay on the name page.
    void setEditMode(bool edit);
    bool isEditing() const;
    void setSaveButtonSelected(bool selected);
    void swapExpended();
    bool isExpendedFlag() const { return m_bExpended; }

    void setCurrentFont(const QFont& font);
    void setCurrentStyle(const QString& style);
    void initData() {}

    // The name the row shows: the translated name of a built-in group, else the stored name.
    QString shownName() const;
    QLineEdit* nameEdit() const { return m_pTextEdit; }
    QPushButton* saveButton() const { return m_pBtnSave; }
    QLabel* nameLabel() const { return m_pText; }

signals:
    void signalRButtonClicked(CGroupRowWgt* widget);
    void signalLButtonClicked(CGroupRowWgt* widget);
    void signalGroupInfoEditFinished(CGroupRowWgt* widget);
    void sig_update();
    void sig_leftPressed(ZQ_GroupInfo* group, void* pUser);
    void sig_rightPressed(ZQ_GroupInfo* group, void* pUser);
    void sig_leftReleased(ZQ_GroupInfo* group, void* pUser);
    void sig_rightReleased(ZQ_GroupInfo* group, void* pUser);
    void sig_leftDoubleClicked(ZQ_GroupInfo* group, void* pUser);
    void sig_rightDoubleClicked(ZQ_GroupInfo* group, void* pUser);
    void sig_doubleClicked(ZQ_GroupInfo* group, void* pUser);

public slots:
    void slot_clicked();
    void slot_btnArrowClicked();
    void slot_btnSaveClicked();
    void slot_showTip(const QString& sMsg);
    void retranslateTheUI();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void updateUIText();

    QHBoxLayout* m_pLayout = nullptr;
    QLabel* m_pText = nullptr;       // "m_text"
    QLabel* m_pCountText = nullptr;  // hidden
    bool m_bExpended = true;
    QTreeWidgetItem* m_pItem = nullptr;
    int m_nTotal = 0;
    int m_nAlive = 0;
    QString m_sGroupName;
    int m_nGroupId = 0;
    ZQ_GroupInfo* m_pGroup = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QLineEdit* m_pTextEdit = nullptr;       // "m_pTextEdit"
    QWidget* m_pTextBgWgt1 = nullptr;       // name page
    QWidget* m_pTextBgWgt2 = nullptr;       // rename page
    QPushButton* m_pBtnSave = nullptr;      // "m_pBtnSave"
    bool m_bEnableEdit = true;
};
