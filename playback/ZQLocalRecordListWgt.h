#pragma once
// The local recording list: the MP4 recordings the program wrote for one device, filtered to one
// day, as a one-column table of check-marked rows. A click toggles a row's mark, Select All marks
// every row (and stays in force for later loads), Delete removes the marked files after asking,
// and a double click plays a recording in the player dialog with the day's list as its playlist.
// While the bound camera records, the newest file of the folder (the one being written) is left
// out. The camera is held in a QPointer and let go of by dropCamera when its device is deleted.
// User-interface thread only.
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "camera/ZQ_Camera.h"

namespace Ui {
class ZQLocalRecordListWgt;
}
class QAction;
class QTableWidgetItem;
class ZQMP4PlayerDlg;

class ZQLocalRecordListWgt : public QWidget {
    Q_OBJECT
public:
    explicit ZQLocalRecordListWgt(QWidget* parent = nullptr);
    ~ZQLocalRecordListWgt() override;

    int getSelectCount();
    QStringList getSelectFileNames();
    // Lists the current folder's "*.mp4" files (any letter case, regular files only), newest
    // first, leaving out the newest while the bound camera records. false when the folder is
    // missing (nothing changes then).
    bool loadAllFiles();
    // The folder list's entries whose name has the day in its second "_"-separated part.
    QList<QFileInfo> getFiles(const QString& day);
    bool updateTableWidget(bool bChecked);

    // For tests: the day list and the current row.
    const QList<QFileInfo>& dayList() const { return m_dayFiles; }
    int currentRow() const { return m_nCurrentRow; }
    QString currentFolder() const { return m_sCurrentDir; }
    ZQMP4PlayerDlg* mediaPlayerDlg() const { return m_pMP4PlayerDlg; }
    ZQ_Camera* camera() const { return m_pCamera.data(); }

    // The camera's device was deleted: when it is the bound one, the list lets go of it and
    // empties (its folder is no longer offered); any other camera is ignored.
    void dropCamera(ZQ_Camera* camera);

public slots:
    void slot_loadFiles(ZQ_Camera* camera, const QString& directory, const QString& day);
    void slot_loadFiles(const QString& directory, const QString& day);
    void slot_clearTable();
    void slot_loadFilesByPath(const QString& directory);
    void slot_updateTable(const QString& day);
    void slot_tableItemClicked(QTableWidgetItem* item);
    void slot_tableItemDoubleClicked(QTableWidgetItem* item);
    void slot_btnClearClicked();
    void slot_btnDeleteClicked();
    void slot_checkBoxSelectAllClicked(bool bChecked);
    void slot_updateLanguage();
    void removeAllFiles();
    // The context-menu entries: listed, with no behaviour of their own.
    void slot_showFilePath();
    void slot_playMenuClicked();
    void slot_deleteFile();
    // Play a file in the media-framework player dialog, made on first use and kept: an ".mp4"
    // file (any letter case) by its absolute path, or any path as given. The dialog is shown
    // modal without waiting.
    void slot_showPlayDlg(const QFileInfo& fileInfo);
    void slot_showPlayDlg(QString filepath);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupTable();
    void createActions();

    std::unique_ptr<Ui::ZQLocalRecordListWgt> ui;
    QAction* m_pRemoveAllAction = nullptr;  // children of this widget
    QAction* m_pShowFinderAction = nullptr;
    QAction* m_pPlayAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    QList<QFileInfo> m_allFiles;  // every recording of the current folder, newest first
    QList<QFileInfo> m_dayFiles;  // the current day's entries: row i shows entry i
    QString m_sCurrentDir;
    int m_nCurrentRow = 0;
    bool m_bSelectAll = false;
    QString m_sCurrentDay;
    QPointer<ZQ_Camera> m_pCamera;  // not owned
    ZQMP4PlayerDlg* m_pMP4PlayerDlg = nullptr;  // owned (a child), made on first use
};
