#pragma once
// The dialog "Local Record Player": the player view beside the list of one day's recordings. The
// local recording list builds it for one use, hands it the day's files and the index of the one
// it starts, and runs it modally; closing it destroys the view and its engine. Previous and next
// walk the list. User-interface thread only.
#include <QDialog>
#include <QFileInfo>
#include <QList>

#include <memory>

namespace Ui {
class ZQ_MP4PlayDlg;
}
class QTableWidgetItem;
class ZQ_MP4PlayerWnd;

class ZQ_MP4PlayDlg : public QDialog {
    Q_OBJECT
public:
    explicit ZQ_MP4PlayDlg(QWidget* parent = nullptr);
    ~ZQ_MP4PlayDlg() override;

    void setDataSource(const QList<QFileInfo>& files);
    void setCurrentSelectIndex(int index);
    int currentSelectIndex() const { return m_nCurrentIndex; }
    bool StartVideo(const char* path);
    bool StartVideoByFile(const QFileInfo& file);
    void StopVideo();
    void removeAllFiles();
    ZQ_MP4PlayerWnd* playerWnd() const;

public slots:
    void slot_btnPreClicked();
    void slot_btnNextClicked();
    void slot_tableItemClicked(QTableWidgetItem* item);
    void slot_tableItemDoubleClicked(QTableWidgetItem* item);
    void slot_updateLanguage();
    bool updateTableWidget(bool bSelect);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initTable();

    std::unique_ptr<Ui::ZQ_MP4PlayDlg> ui;
    QList<QFileInfo> m_files;
    int m_nCurrentIndex = 0;
};
