#pragma once
// The modal "Local Picture" dialog: one snapshot at the window's size, "<<" and ">>" stepping
// through the day's other snapshots without wrapping. Created for one use with the day's list and
// the chosen index. User-interface thread only.

#include <QDialog>
#include <QFileInfo>
#include <QList>

#include <memory>

namespace Ui {
class ZQ_ShowBigImageDlg;
}

class ZQ_ShowBigImageDlg : public QDialog {
    Q_OBJECT
public:
    ZQ_ShowBigImageDlg(int index, QList<QFileInfo> list, QWidget* parent = nullptr);
    ~ZQ_ShowBigImageDlg() override;

    int currentIndex() const { return m_nCurrentIndex; }
    Ui::ZQ_ShowBigImageDlg* form() const { return ui.get(); }

public slots:
    void slot_btnPreClicked();
    void slot_btnNextClicked();
    void slot_btnSaveClicked() {}
    void slot_btnDeleteClicked() {}
    bool loadFile(const QString& fileName);

private:
    void initData();
    void initUI();
    void connectSlots();
    void showEntry();

    std::unique_ptr<Ui::ZQ_ShowBigImageDlg> ui;
    int m_nCurrentIndex = 0;
    QList<QFileInfo> m_list;  // copied at construction, never changed
};
