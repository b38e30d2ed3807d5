#pragma once
// The snapshot browser: the PNG snapshots of one device folder for one day, as a one-column table
// of thumbnails with check marks. A click toggles a row's mark, Select All marks every row (and
// stays in force for later rebuilds), Delete removes the marked files after asking, and a double
// click opens the picture dialog on that row with the day's other pictures to browse.
//
// Thumbnails are read scaled on worker threads (ZQ_ThumbnailLoader) and set on their rows as they
// arrive; a rebuild of rows already seen takes them from the loader's cache. User-interface thread
// only.

#include <QFileInfo>
#include <QMultiHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class CPictureViewer;
}
class QAction;
class QTableWidgetItem;
class ZQ_ThumbnailLoader;

class CPictureViewer : public QWidget {
    Q_OBJECT
public:
    // The thumbnails' size and the table's icon size.
    static constexpr int kIconWidth = 96;
    static constexpr int kIconHeight = 54;

    explicit CPictureViewer(QWidget* parent = nullptr);
    ~CPictureViewer() override;

    int getSelectCount();
    QStringList getSelectFileNames();
    bool loadAllFiles();
    QList<QFileInfo> getFiles(const QString& day);
    void updateTableWidget(bool bChecked);
    void addImages(const QString& directory);

    // For tests and the page: the lists, the loader and the six actions.
    const QList<QFileInfo>& folderList() const { return m_allFiles; }
    const QList<QFileInfo>& dayList() const { return m_dayFiles; }
    int currentRow() const { return m_nCurrentRow; }
    QString currentFolder() const { return m_sCurrentDir; }
    ZQ_ThumbnailLoader* thumbnails() const { return m_pThumbnails; }
    // Rows still waiting for their thumbnail.
    int pendingIcons() const { return m_nPendingIcons; }
    QList<QAction*> allActions() const;
    Ui::CPictureViewer* form() const { return ui.get(); }

signals:
    // Every row of the table shows its thumbnail (or stays empty for a picture that cannot be read).
    void sig_iconsComplete();

public slots:
    void slot_loadImages(const QString& directory, const QString& day);
    void slot_loadImagesByPath(const QString& directory);
    void slot_updateTable(const QString& day);
    void slot_clearTable();
    void slot_showBigImageDlg();
    void slot_tableItemClicked(QTableWidgetItem* item);
    void slot_tableItemDoubleClicked(QTableWidgetItem* item);
    void slot_btnClearClicked();
    void slot_btnDeleteClicked();
    void slot_checkBoxSelectAllClicked(bool bChecked);
    void slot_updateLanguage();
    void removeAllImages();
    void slot_showImagePath() {}
    void slot_deleteImage() {}
    void addSampleImages();
    void addOtherImages();
    void loadImages(const QStringList& fileNames);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupTable();
    void createActions();
    void slot_thumbnailReady(const QString& path, const QPixmap& pixmap);
    // The row's icon from the cache, or the row noted as waiting for its thumbnail.
    void attachThumbnail(QTableWidgetItem* item, int row, const QString& path);

    std::unique_ptr<Ui::CPictureViewer> ui;
    QAction* m_pAddSampleAction = nullptr;  // children of this widget
    QAction* m_pAddOtherAction = nullptr;
    QAction* m_pRemoveAllAction = nullptr;
    QAction* m_pShowFinderAction = nullptr;
    QAction* m_pShowBigAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    QList<QFileInfo> m_allFiles;  // every picture of the current folder, newest first
    QList<QFileInfo> m_dayFiles;  // the current day's entries: row i shows entry i
    QString m_sCurrentDir;
    int m_nCurrentRow = 0;
    bool m_bSelectAll = false;
    QString m_sCurrentDay;
    bool m_bFirstOtherImages = true;
    ZQ_ThumbnailLoader* m_pThumbnails = nullptr;  // child of this widget
    int m_nPendingIcons = 0;
    QMultiHash<QString, int> m_rowsWaiting;  // path -> rows still without their thumbnail
};
