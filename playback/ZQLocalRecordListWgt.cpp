/*
 * Recordings pass through three stages: slot_loadFilesByPath reads a folder into m_allFiles,
 * getFiles narrows that to m_dayFiles, and updateTableWidget turns those entries into rows.
 * Changing the day repeats only the last two stages, while a load or a deletion reads the folder
 * again. Folder and day are remembered so that the same view can be rebuilt after files were
 * deleted. Playback takes two routes: a double click runs a short-lived dialog that blocks until
 * closed, and slot_showPlayDlg reuses one kept dialog without blocking.
 */
#include "playback/ZQLocalRecordListWgt.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QUrl>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "playback/ZQMP4PlayerDlg.h"
#include "playback/ZQ_MP4PlayDlg.h"
#include "playback/ZQ_RecordTable.h"
#include "ui_ZQLocalRecordListWgt.h"

ZQLocalRecordListWgt::ZQLocalRecordListWgt(QWidget* parent) : QWidget(parent), ui(new Ui::ZQLocalRecordListWgt)
{
    ui->setupUi(this);
    m_allFiles.clear();
    m_dayFiles.clear();
    m_nCurrentRow = 0;
    m_bSelectAll = false;
    setupTable();
    createActions();
    ui->tableWidget->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->tableWidget->addAction(m_pShowFinderAction);
    ui->tableWidget->addAction(m_pPlayAction);
    ui->tableWidget->addAction(m_pDeleteAction);
    // Runs after setupUi and setupTable, since it sets texts on the widgets and the header they
    // prepare.
    slot_updateLanguage();
    ui->pushButton_clear->hide();
    connect(ui->pushButton_clear, &QPushButton::pressed, this, &ZQLocalRecordListWgt::slot_btnClearClicked);
    connect(ui->pushButton_delete, &QPushButton::pressed, this, &ZQLocalRecordListWgt::slot_btnDeleteClicked);
    connect(ui->checkBox_selectAll, &QCheckBox::clicked, this, &ZQLocalRecordListWgt::slot_checkBoxSelectAllClicked);
}

// Deleting the dialog here also takes it off the child list, so the QWidget destructor does not
// delete it again. The destructor is defined in this file because unique_ptr needs the complete Ui
// type to free it.
ZQLocalRecordListWgt::~ZQLocalRecordListWgt()
{
    delete m_pMP4PlayerDlg;
    m_pMP4PlayerDlg = nullptr;
    m_pCamera = nullptr;
}

void ZQLocalRecordListWgt::setupTable()
{
    QTableWidget* t = ui->tableWidget;
    ZQ_RecordTable::setupOneColumn(t, tr("Video"));
    connect(t, &QTableWidget::itemClicked, this, &ZQLocalRecordListWgt::slot_tableItemClicked);
    connect(t, &QTableWidget::itemDoubleClicked, this, &ZQLocalRecordListWgt::slot_tableItemDoubleClicked);
}

void ZQLocalRecordListWgt::createActions()
{
    m_pRemoveAllAction = new QAction(tr("&Remove All Images"), this);
    m_pRemoveAllAction->setShortcut(QKeySequence(tr("Ctrl+R")));
    connect(m_pRemoveAllAction, &QAction::triggered, this, &ZQLocalRecordListWgt::removeAllFiles);
    m_pShowFinderAction = new QAction(tr("Show Finder"), this);
    m_pShowFinderAction->setShortcut(QKeySequence(tr("Ctrl+F")));
    connect(m_pShowFinderAction, &QAction::triggered, this, &ZQLocalRecordListWgt::slot_showFilePath);
    m_pPlayAction = new QAction(tr("&Play"), this);
    connect(m_pPlayAction, &QAction::triggered, this, &ZQLocalRecordListWgt::slot_playMenuClicked);
    m_pDeleteAction = new QAction(tr("&Delete"), this);
    m_pDeleteAction->setShortcut(QKeySequence(tr("Ctrl+D")));
    connect(m_pDeleteAction, &QAction::triggered, this, &ZQLocalRecordListWgt::slot_deleteFile);
}

void ZQLocalRecordListWgt::slot_loadFiles(ZQ_Camera* camera, const QString& directory, const QString& day)
{
    // The camera is bound before the folder is read, because loadAllFiles asks it whether a
    // recording is running.
    m_pCamera = camera;
    slot_loadFilesByPath(directory);
    slot_updateTable(day);
}

void ZQLocalRecordListWgt::slot_loadFiles(const QString& directory, const QString& day)
{
    slot_loadFiles(m_pCamera.data(), directory, day);
}

void ZQLocalRecordListWgt::dropCamera(ZQ_Camera* camera)
{
    // The null test matters: once the bound camera is destroyed m_pCamera is null too, and a null
    // argument would then match and empty the list.
    if (camera == nullptr || camera != m_pCamera)
        return;
    m_pCamera = nullptr;
    // With no folder set, loadAllFiles returns false until another folder is loaded.
    m_sCurrentDir.clear();
    slot_clearTable();
}

void ZQLocalRecordListWgt::slot_clearTable()
{
    m_allFiles.clear();
    m_dayFiles.clear();
    ui->tableWidget->setRowCount(0);
}

void ZQLocalRecordListWgt::slot_loadFilesByPath(const QString& directory)
{
    // The lists are emptied before the folder is checked, so a missing folder shows no rows
    // instead of the previous folder's; m_sCurrentDir then keeps its old value.
    slot_clearTable();
    if (QDir(directory).exists()) {
        m_sCurrentDir = directory;
        loadAllFiles();
    }
}

bool ZQLocalRecordListWgt::loadAllFiles()
{
    QDir dir(m_sCurrentDir);
    // The empty name needs its own test, since QDir takes it as the working directory, which
    // exists. Returning before the clears leaves both lists as they were.
    if (m_sCurrentDir.isEmpty() || !dir.exists())
        return false;
    m_allFiles.clear();
    m_dayFiles.clear();
    m_allFiles = ZQ_RecordTable::listNewestFirst(m_sCurrentDir, QStringLiteral("*.mp4"));
    // The camera's recording is the newest file: it is not offered while it is being written.
    if (m_pCamera && !m_allFiles.isEmpty() && m_pCamera->getStatus(CAMERA_STATUS_RECORD) == 1)
        m_allFiles.removeFirst();
    m_dayFiles = m_allFiles;
    return true;
}

QList<QFileInfo> ZQLocalRecordListWgt::getFiles(const QString& day)
{
    // Filters from m_allFiles, not from the previous day's result, so days can be switched in any
    // order without reading the disk.
    m_dayFiles = ZQ_RecordTable::filesOfDay(m_allFiles, day, ZQ_RecordTable::DayPart::SecondHolds);
    return m_dayFiles;
}

bool ZQLocalRecordListWgt::updateTableWidget(bool bChecked)
{
    // Rows are rebuilt with one mark for all of them, so marks set by single clicks do not survive
    // a call.
    ZQ_RecordTable::fillRows(ui->tableWidget, m_dayFiles, tr("Directory"), bChecked);
    return true;
}

void ZQLocalRecordListWgt::slot_updateTable(const QString& day)
{
    m_sCurrentDay = day;
    // The filter comes first because the rows are filled from m_dayFiles. Passing m_bSelectAll
    // keeps Select All in force for the new day.
    getFiles(day);
    updateTableWidget(m_bSelectAll);
}

int ZQLocalRecordListWgt::getSelectCount()
{
    return ZQ_RecordTable::checkedCount(ui->tableWidget);
}

QStringList ZQLocalRecordListWgt::getSelectFileNames()
{
    return ZQ_RecordTable::checkedPaths(ui->tableWidget);
}

void ZQLocalRecordListWgt::slot_tableItemClicked(QTableWidgetItem* item)
{
    const int row = ZQ_RecordTable::toggleMark(item);
    // A negative result means no row was toggled, and the current row stays.
    if (row >= 0)
        m_nCurrentRow = row;
}

void ZQLocalRecordListWgt::slot_tableItemDoubleClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    m_nCurrentRow = item->row();
    const QString path = item->data(Qt::UserRole).toString();
    // One dialog per double click, no parent, run modally and destroyed when it closes.
    std::unique_ptr<ZQ_MP4PlayDlg> dlg(new ZQ_MP4PlayDlg(nullptr));
    // The row serves as the playlist index, which holds because row i shows m_dayFiles entry i.
    // Index and list are set before StartVideo, and the UTF-8 bytes of the path live only until
    // that call returns.
    dlg->setCurrentSelectIndex(m_nCurrentRow);
    dlg->setDataSource(m_dayFiles);
    dlg->StartVideo(path.toUtf8().constData());
    dlg->exec();
}

void ZQLocalRecordListWgt::slot_btnClearClicked()
{
    // Only the display is emptied: the files and both lists stay, so the next updateTableWidget
    // brings the rows back.
    ui->tableWidget->setRowCount(0);
}

void ZQLocalRecordListWgt::slot_btnDeleteClicked()
{
    if (!ZQ_RecordTable::deleteMarked(ui->tableWidget, m_sCurrentDir, tr("Please choose one item?"),
                                      tr("Are you sure to delete the selected items?")))
        return;
    // Both lists still name the deleted files, so the folder is read again and then narrowed to
    // the remembered day.
    slot_loadFilesByPath(m_sCurrentDir);
    slot_updateTable(m_sCurrentDay);
}

void ZQLocalRecordListWgt::slot_checkBoxSelectAllClicked(bool bChecked)
{
    m_bSelectAll = bChecked;
    updateTableWidget(bChecked);
}

void ZQLocalRecordListWgt::slot_updateLanguage()
{
    // Comes first because it resets the form's own texts, which the lines below then replace.
    ui->retranslateUi(this);
    ui->checkBox_selectAll->setText(tr("Select All"));
    ui->pushButton_clear->setText(tr("Clear All"));
    ui->pushButton_delete->setText(tr("Delete"));
    ui->tableWidget->setHorizontalHeaderLabels(QStringList() << tr("Video"));
}

void ZQLocalRecordListWgt::removeAllFiles()
{
    // Despite the name, no file is deleted; just the rows go.
    ui->tableWidget->setRowCount(0);
}

void ZQLocalRecordListWgt::slot_showFilePath() {}

void ZQLocalRecordListWgt::slot_playMenuClicked() {}

void ZQLocalRecordListWgt::slot_deleteFile() {}

void ZQLocalRecordListWgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        slot_updateLanguage();
    QWidget::changeEvent(event);
}

void ZQLocalRecordListWgt::slot_showPlayDlg(const QFileInfo& fileInfo)
{
    // The suffix is what follows the last dot: "a.b.MP4" passes, "a.mp4.tmp" is ignored.
    if (fileInfo.suffix().compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        return;
    slot_showPlayDlg(fileInfo.absoluteFilePath());
}

void ZQLocalRecordListWgt::slot_showPlayDlg(QString filepath)
{
    if (m_pMP4PlayerDlg == nullptr)
        m_pMP4PlayerDlg = new ZQMP4PlayerDlg(this);
    m_pMP4PlayerDlg->startPlay(QUrl::fromLocalFile(filepath));
    // Modality must be set before show(), as Qt does not apply a change to a window that is
    // already visible.
    m_pMP4PlayerDlg->setModal(true);
    m_pMP4PlayerDlg->show();
}
