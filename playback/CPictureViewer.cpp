/*
 * Shows a folder's PNG pictures for one day as checkable thumbnail rows and reacts to marking,
 * deleting and opening them. slot_loadImages lists the folder into m_allFiles, narrows it to
 * m_dayFiles and rebuilds the table. During the rebuild attachThumbnail gives a row its icon at
 * once or notes it in m_rowsWaiting, and slot_thumbnailReady settles the noted rows later.
 * m_nPendingIcons counts those rows, and sig_iconsComplete goes out when a rebuild leaves none
 * waiting or a reply settles the last one.
 */
#include "playback/CPictureViewer.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>

#include "core/app/ZQ_AppManager.h"
#include "playback/ZQ_RecordTable.h"
#include "playback/ZQ_ShowBigImageDlg.h"
#include "playback/ZQ_ThumbnailLoader.h"
#include "ui_CPictureViewer.h"

CPictureViewer::CPictureViewer(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CPictureViewer)
{
    ui->setupUi(this);
    m_nCurrentRow = 0;
    m_bSelectAll = false;
    m_pThumbnails = new ZQ_ThumbnailLoader(QSize(kIconWidth, kIconHeight), 64LL << 20, this);
    connect(m_pThumbnails, &ZQ_ThumbnailLoader::sig_thumbnailReady, this, &CPictureViewer::slot_thumbnailReady);
    setupTable();
    createActions();
    // With this policy Qt builds the context menu from the actions added to the table, in the
    // order they are added.
    ui->tableWidget->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->tableWidget->addAction(m_pShowFinderAction);
    ui->tableWidget->addAction(m_pShowBigAction);
    ui->tableWidget->addAction(m_pDeleteAction);
    ui->pushButton_clear->hide();
    connect(ui->pushButton_clear, &QPushButton::pressed, this, &CPictureViewer::slot_btnClearClicked);
    connect(ui->pushButton_delete, &QPushButton::pressed, this, &CPictureViewer::slot_btnDeleteClicked);
    connect(ui->checkBox_selectAll, &QCheckBox::clicked, this, &CPictureViewer::slot_checkBoxSelectAllClicked);
    ui->comboBox_showMode->hide();
    // Comes after setupTable, because header labels reach only columns that already exist.
    slot_updateLanguage();
}

// Defined here because the header only forward-declares Ui::CPictureViewer, and unique_ptr needs
// the complete type to delete it.
CPictureViewer::~CPictureViewer() = default;

void CPictureViewer::setupTable()
{
    QTableWidget* t = ui->tableWidget;
    ZQ_RecordTable::setupOneColumn(t, tr("Picture"));
    t->setIconSize(QSize(kIconWidth, kIconHeight));
    // 54 + 6 gives rows of 60 pixels, so neighbouring thumbnails do not touch.
    t->verticalHeader()->setDefaultSectionSize(kIconHeight + 6);
    connect(t, &QTableWidget::itemClicked, this, &CPictureViewer::slot_tableItemClicked);
    connect(t, &QTableWidget::itemDoubleClicked, this, &CPictureViewer::slot_tableItemDoubleClicked);
}

void CPictureViewer::createActions()
{
    m_pAddOtherAction = new QAction(tr("&Add Images..."), this);
    m_pAddOtherAction->setShortcut(QKeySequence::Open);
    connect(m_pAddOtherAction, &QAction::triggered, this, &CPictureViewer::addOtherImages);
    m_pAddSampleAction = new QAction(tr("Add &Sample Images..."), this);
    m_pAddSampleAction->setShortcut(QKeySequence(tr("Ctrl+A")));
    connect(m_pAddSampleAction, &QAction::triggered, this, &CPictureViewer::addSampleImages);
    m_pRemoveAllAction = new QAction(tr("&Remove All Images"), this);
    m_pRemoveAllAction->setShortcut(QKeySequence(tr("Ctrl+R")));
    connect(m_pRemoveAllAction, &QAction::triggered, this, &CPictureViewer::removeAllImages);
    m_pShowFinderAction = new QAction(tr("Show Finder"), this);
    m_pShowFinderAction->setShortcut(QKeySequence(tr("Ctrl+F")));
    connect(m_pShowFinderAction, &QAction::triggered, this, &CPictureViewer::slot_showImagePath);
    m_pShowBigAction = new QAction(tr("&Show Big..."), this);
    connect(m_pShowBigAction, &QAction::triggered, this, &CPictureViewer::slot_showBigImageDlg);
    m_pDeleteAction = new QAction(tr("&Delete"), this);
    m_pDeleteAction->setShortcut(QKeySequence(tr("Ctrl+D")));
    connect(m_pDeleteAction, &QAction::triggered, this, &CPictureViewer::slot_deleteImage);
}

QList<QAction*> CPictureViewer::allActions() const
{
    return {m_pAddOtherAction,   m_pAddSampleAction, m_pRemoveAllAction,
            m_pShowFinderAction, m_pShowBigAction,   m_pDeleteAction};
}

// The order matters: the first call replaces m_allFiles, which the second one filters by day.
void CPictureViewer::slot_loadImages(const QString& directory, const QString& day)
{
    slot_loadImagesByPath(directory);
    slot_updateTable(day);
}

void CPictureViewer::slot_clearTable()
{
    m_allFiles.clear();
    m_dayFiles.clear();
    removeAllImages();
}

// Clears before it checks the folder, so an empty or missing directory leaves both lists and the
// table empty.
void CPictureViewer::slot_loadImagesByPath(const QString& directory)
{
    slot_clearTable();
    if (!directory.isEmpty() && QDir(directory).exists()) {
        m_sCurrentDir = directory;
        loadAllFiles();
    }
}

// Returns false with both lists empty when the folder is unset or gone. On success m_dayFiles
// holds the whole folder until getFiles narrows it. The table is not touched.
bool CPictureViewer::loadAllFiles()
{
    m_allFiles.clear();
    m_dayFiles.clear();
    QDir dir(m_sCurrentDir);
    if (m_sCurrentDir.isEmpty() || !dir.exists())
        return false;
    // Newest first; a day folder can hold thousands of snapshots, so each time is read once.
    m_allFiles = ZQ_RecordTable::listNewestFirst(m_sCurrentDir, QStringLiteral("*.png"));
    m_dayFiles = m_allFiles;
    return true;
}

// Filters the full list rather than the previous day's, so changing the day needs no new folder
// scan. It replaces m_dayFiles, so updateTableWidget must follow to keep row i on entry i.
QList<QFileInfo> CPictureViewer::getFiles(const QString& day)
{
    m_dayFiles = ZQ_RecordTable::filesOfDay(m_allFiles, day, ZQ_RecordTable::DayPart::FirstIs);
    return m_dayFiles;
}

// Rows, waiting notes and the counter are reset together; a thumbnail that arrives afterwards
// finds no note and is ignored. The file lists stay.
void CPictureViewer::removeAllImages()
{
    ui->tableWidget->setRowCount(0);
    m_rowsWaiting.clear();
    m_nPendingIcons = 0;
}

// The counter starts at zero and rises through the callback as rows are filled. With 5 rows of
// which 3 are cached it ends at 2, and the signal is left to slot_thumbnailReady.
void CPictureViewer::updateTableWidget(bool bChecked)
{
    removeAllImages();
    // Reads queued for an earlier table are dropped; this table asks again for what it lacks.
    m_pThumbnails->cancelPending();
    ZQ_RecordTable::fillRows(ui->tableWidget, m_dayFiles, tr("Directory"), bChecked,
                             [this](QTableWidgetItem* item, int row) {
                                 attachThumbnail(item, row, item->data(Qt::UserRole).toString());
                             });
    if (m_nPendingIcons == 0)
        emit sig_iconsComplete();
}

// A found but null pixmap means the row stays without an icon and is not waited for. Otherwise the
// row is noted under its path: one path on rows 2 and 5 makes two entries and adds 2 to the
// counter.
void CPictureViewer::attachThumbnail(QTableWidgetItem* item, int row, const QString& path)
{
    bool found = false;
    const QPixmap thumb = m_pThumbnails->request(path, &found);
    if (found) {
        if (!thumb.isNull())
            item->setIcon(QIcon(thumb));
        return;
    }
    m_rowsWaiting.insert(path, row);
    ++m_nPendingIcons;
}

void CPictureViewer::slot_thumbnailReady(const QString& path, const QPixmap& pixmap)
{
    const QList<int> rows = m_rowsWaiting.values(path);
    // No row waits for this path, for instance after a rebuild, so the counter and the signal must
    // stay as they are.
    if (rows.isEmpty())
        return;
    // Forgotten before the counter drops, so a second reply for the same path cannot count these
    // rows twice.
    m_rowsWaiting.remove(path);
    for (int row : rows) {
        QTableWidgetItem* item = ui->tableWidget->item(row, 0);
        // The path is compared because the row number was noted earlier. The counter drops even
        // for a null pixmap or a missing item, or completion would never be reported.
        if (item && !pixmap.isNull() && item->data(Qt::UserRole).toString() == path)
            item->setIcon(QIcon(pixmap));
        --m_nPendingIcons;
    }
    if (m_nPendingIcons == 0)
        emit sig_iconsComplete();
}

void CPictureViewer::slot_updateTable(const QString& day)
{
    m_sCurrentDay = day;
    getFiles(day);
    updateTableWidget(m_bSelectAll);
}

int CPictureViewer::getSelectCount()
{
    return ZQ_RecordTable::checkedCount(ui->tableWidget);
}

QStringList CPictureViewer::getSelectFileNames()
{
    return ZQ_RecordTable::checkedPaths(ui->tableWidget);
}

void CPictureViewer::slot_showBigImageDlg()
{
    // One dialog per use, no parent, run modally and destroyed when it closes.
    std::unique_ptr<ZQ_ShowBigImageDlg> dlg(new ZQ_ShowBigImageDlg(m_nCurrentRow, m_dayFiles, nullptr));
    dlg->exec();
}

void CPictureViewer::slot_tableItemClicked(QTableWidgetItem* item)
{
    // A negative result means no row was toggled, and the current row is kept.
    const int row = ZQ_RecordTable::toggleMark(item);
    if (row >= 0)
        m_nCurrentRow = row;
}

void CPictureViewer::slot_tableItemDoubleClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    m_nCurrentRow = item->row();
    slot_showBigImageDlg();
}

void CPictureViewer::slot_btnClearClicked()
{
    removeAllImages();
}

void CPictureViewer::slot_btnDeleteClicked()
{
    if (!ZQ_RecordTable::deleteMarked(ui->tableWidget, m_sCurrentDir, tr("Please choose one item?"),
                                      tr("Are you sure to delete the selected items?")))
        return;
    m_allFiles.clear();
    m_dayFiles.clear();
    // The slot receives m_sCurrentDir by reference and clears the table first, so slot_clearTable
    // must not empty that member or the reload would see no folder.
    slot_loadImagesByPath(m_sCurrentDir);
    slot_updateTable(m_sCurrentDay);
}

// Rebuilds all rows, so marks set one by one are replaced by the new common state.
void CPictureViewer::slot_checkBoxSelectAllClicked(bool bChecked)
{
    m_bSelectAll = bChecked;
    updateTableWidget(bChecked);
}

void CPictureViewer::slot_updateLanguage()
{
    // Must come first, since it rewrites the form's own texts and would overwrite those set below.
    ui->retranslateUi(this);
    ui->checkBox_selectAll->setText(tr("Select All"));
    ui->pushButton_clear->setText(tr("Clear All"));
    ui->pushButton_delete->setText(tr("Delete"));
    ui->tableWidget->setHorizontalHeaderLabels(QStringList() << tr("Picture"));
}

void CPictureViewer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        slot_updateLanguage();
    QWidget::changeEvent(event);
}

void CPictureViewer::addSampleImages()
{
    addImages(ZQ_AppManager::getSystemDefaultDocumentDir());
}

void CPictureViewer::addOtherImages()
{
    QString start;
    if (m_bFirstOtherImages) {
        // Cleared before the dialog opens, so a cancelled first use counts too. Later calls pass
        // an empty path and leave the starting folder to QFileDialog.
        m_bFirstOtherImages = false;
        const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
        start = pictures.isEmpty() ? QString() : pictures.first();
    }
    addImages(start);
}

void CPictureViewer::addImages(const QString& directory)
{
    QFileDialog dialog(this, tr("Open Images"), directory);
    QStringList mimeTypes;
    for (const QByteArray& type : QImageReader::supportedMimeTypes())
        mimeTypes.append(QLatin1String(type));
    mimeTypes.sort();
    dialog.setMimeTypeFilters(mimeTypes);
    // Takes effect only once the filter list is set.
    dialog.selectMimeTypeFilter(QStringLiteral("image/png"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() == QDialog::Accepted)
        loadImages(dialog.selectedFiles());
}

// Appends to the table only; neither file list records these rows, so the next updateTableWidget
// drops them.
void CPictureViewer::loadImages(const QStringList& fileNames)
{
    QTableWidget* t = ui->tableWidget;
    for (const QString& path : fileNames) {
        const QFileInfo fi(path);
        const int row = t->rowCount();
        t->insertRow(row);
        auto* item = new QTableWidgetItem(fi.baseName());
        item->setData(Qt::UserRole, path);
        item->setFlags((item->flags() & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        const QString hiDpi = fi.absolutePath() + QLatin1Char('/') + fi.baseName() + QStringLiteral("@2x.") + fi.suffix();
        // An unreadable picture gives an invalid size, shown as -1x-1.
        const QSize size = QImageReader(path).size();
        item->setToolTip(tr("Directory: %1\nFile: %2\nFile@2x: %3\nSize: %4x%5")
                             .arg(QDir::toNativeSeparators(fi.absolutePath()), fi.fileName(),
                                  QFileInfo::exists(hiDpi) ? QFileInfo(hiDpi).fileName() : tr("<None>"))
                             .arg(size.width())
                             .arg(size.height()));
        attachThumbnail(item, row, path);
        // The table owns the item from here on.
        t->setItem(row, 0, item);
    }
}
