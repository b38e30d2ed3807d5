/*
 * Browses folders through one QFileSystemModel shared by a list view and a tree view on two pages
 * of a stacked widget. Opening an entry or going up appends a path to the history, while back and
 * forward only move the position through it. A double click reroots just its own view, so
 * listClick and detailClick bring the page they show to the current history entry. The menu
 * actions work on the chosen entry of the page shown, and copying only remembers the file until
 * paste reads it.
 */
#include "widgets/fileview.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QMenu>
#include <QSaveFile>

#include "core/app/ZQ_AppManager.h"
#include "ui_fileview.h"

fileview::fileview(QWidget* parent) : QWidget(parent), ui(new Ui::fileview)
{
    ui->setupUi(this);

    m_menu = new QMenu(this);
    const QIcon icon(QStringLiteral(":/images/menu/menu"));
    m_openAction = new QAction(icon, tr("Open"), this);
    m_copyAction = new QAction(icon, tr("Copy file"), this);
    m_pasteAction = new QAction(icon, tr("Parse"), this);
    m_delAction = new QAction(icon, tr("Delete"), this);
    m_menu->addAction(m_openAction);
    m_menu->addSeparator();
    m_menu->addAction(m_copyAction);
    m_menu->addAction(m_pasteAction);
    m_menu->addSeparator();
    m_menu->addAction(m_delAction);
    connect(m_openAction, &QAction::triggered, this, &fileview::triggeropenAction);
    connect(m_copyAction, &QAction::triggered, this, &fileview::triggercopyAction);
    connect(m_pasteAction, &QAction::triggered, this, &fileview::triggerpasteAction);
    connect(m_delAction, &QAction::triggered, this, &fileview::triggerdelAction);

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs | QDir::Drives);
    const QString recordDir = ZQ_AppManager::getSystemDefaultDocumentDir();
    m_model->setRootPath(recordDir);
    ui->listView->setModel(m_model);
    ui->listView->setRootIndex(m_model->index(recordDir));
    ui->listView->setViewMode(QListView::IconMode);
    // The start folder becomes history entry 1, so the first folder opened can be left again with
    // back.
    appendHistory(m_history, m_position, QDir(recordDir).absolutePath());
    ui->backButton->setEnabled(true);
    ui->forwardButton->setEnabled(false);
    // No root is set here, so the tree starts at the model's top; detailClick gives it the current
    // folder when its page is shown.
    ui->treeView->setModel(m_model);

    connect(ui->listView, &QAbstractItemView::doubleClicked, this, &fileview::listDoubleClick);
    connect(ui->treeView, &QAbstractItemView::doubleClicked, this, &fileview::treeDoubleClick);
    connect(ui->listButton, &QAbstractButton::clicked, this, &fileview::listClick);
    connect(ui->detailButton, &QAbstractButton::clicked, this, &fileview::detailClick);
    connect(ui->backButton, &QAbstractButton::clicked, this, &fileview::backClick);
    connect(ui->forwardButton, &QAbstractButton::clicked, this, &fileview::forwardClick);
    connect(ui->aheadButton, &QAbstractButton::clicked, this, &fileview::aheadClick);
    connect(ui->listView, &QAbstractItemView::pressed, this, &fileview::displayMenu);
    connect(ui->treeView, &QAbstractItemView::pressed, this, &fileview::displayMenu);
    connect(ui->closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &fileview::changeModel);
}

// Only the form needs deleting; the menu, its actions and the model are children of this widget
// and go with it.
fileview::~fileview() { delete ui; }

void fileview::appendHistory(QStringList& history, int& position, const QString& path)
{
    // Entries after the current one are dropped, as in a web browser: with A, B, C at position 1,
    // adding D leaves A, D at position 2.
    while (history.size() > position && position >= 0)
        history.removeLast();
    history.append(path);
    position = history.size();
}

void fileview::removeFirstHistory(QStringList& history, int& position)
{
    if (history.isEmpty())
        return;
    history.removeFirst();
    // Every entry moves down by one, so the position follows: A, B, C at 2 becomes B, C at 1,
    // still on B.
    --position;
}

void fileview::removeLastHistory(QStringList& history, int& position)
{
    if (history.isEmpty())
        return;
    history.removeLast();
    // Clamped only when the current entry was the one removed: A, B at 2 becomes A at 1.
    if (position > history.size())
        position = history.size();
}

QString fileview::listRoot() const { return m_model->filePath(ui->listView->rootIndex()); }
QString fileview::treeRoot() const { return m_model->filePath(ui->treeView->rootIndex()); }

QModelIndex fileview::chosenIndex() const
{
    return ui->stackedWidget->currentIndex() == 0 ? ui->listView->currentIndex() : ui->treeView->currentIndex();
}

void fileview::showRoot(const QString& path)
{
    // A path the model cannot find gives an invalid index, which shows the model's top. The
    // history is left to the callers.
    const QModelIndex index = m_model->index(path);
    ui->listView->setRootIndex(index);
    ui->treeView->setRootIndex(index);
}

void fileview::listDoubleClick(QModelIndex index)
{
    ui->listView->setRootIndex(index);
    appendHistory(m_history, m_position, m_model->filePath(index));
    ui->backButton->setEnabled(true);
    ui->forwardButton->setEnabled(false);
}

void fileview::treeDoubleClick(QModelIndex index)
{
    ui->treeView->setRootIndex(index);
    appendHistory(m_history, m_position, m_model->filePath(index));
    ui->backButton->setEnabled(true);
    ui->forwardButton->setEnabled(false);
}

void fileview::listClick()
{
    ui->stackedWidget->setCurrentIndex(0);
    // Positions count from one and the list from zero, hence the minus one; the check keeps at()
    // within the list.
    if (m_position >= 1 && m_position <= m_history.size())
        ui->listView->setRootIndex(m_model->index(m_history.at(m_position - 1)));
}

void fileview::detailClick()
{
    ui->stackedWidget->setCurrentIndex(1);
    if (m_position >= 1 && m_position <= m_history.size())
        ui->treeView->setRootIndex(m_model->index(m_history.at(m_position - 1)));
}

// A step back or forward goes to the nearest entry whose folder still exists; entries of folders
// deleted meanwhile are passed over.
void fileview::backClick()
{
    // With A, B, C at position 3 and B deleted, the target goes from 2 to 1 and A is shown. The
    // position itself stays put until a usable folder is found.
    int target = m_position - 1;
    while (target >= 1 && !QFileInfo(m_history.at(target - 1)).isDir())
        --target;
    if (m_position < 2 || target < 1) {
        ui->backButton->setEnabled(false);
        return;
    }
    m_position = target;
    showRoot(m_history.at(m_position - 1));
    ui->forwardButton->setEnabled(true);
}

void fileview::forwardClick()
{
    // The mirror of backClick: with A, B, C at position 1 and B deleted, the target goes from 2 to
    // 3. The last valid position equals the list's size.
    int target = m_position + 1;
    while (target <= m_history.size() && !QFileInfo(m_history.at(target - 1)).isDir())
        ++target;
    if (m_position >= m_history.size() || target > m_history.size()) {
        ui->forwardButton->setEnabled(false);
        return;
    }
    m_position = target;
    showRoot(m_history.at(m_position - 1));
    ui->backButton->setEnabled(true);
}

void fileview::aheadClick()
{
    const QModelIndex root =
        ui->stackedWidget->currentIndex() == 0 ? ui->listView->rootIndex() : ui->treeView->rootIndex();
    QDir dir(m_model->filePath(root));
    if (!dir.cdUp())
        return;  // already at the top
    const QString parent = dir.absolutePath();
    showRoot(parent);
    // Going up counts as a new step, so back returns to the folder just left and the forward
    // entries are dropped.
    appendHistory(m_history, m_position, parent);
    ui->backButton->setEnabled(true);
    ui->forwardButton->setEnabled(false);
}

void fileview::prepareMenu()
{
    const QModelIndex chosen = chosenIndex();
    // A folder offers Open, and paste while a copied file exists; anything else, an invalid index
    // included, gets copy and delete.
    if (chosen.isValid() && m_model->isDir(chosen)) {
        m_openAction->setVisible(true);
        m_copyAction->setVisible(false);
        m_delAction->setVisible(false);
        m_pasteAction->setVisible(m_copied.exists());
    } else {
        m_openAction->setVisible(false);
        m_pasteAction->setVisible(false);
        m_copyAction->setVisible(true);
        m_delAction->setVisible(true);
    }
}

void fileview::displayMenu()
{
    prepareMenu();
    // popup returns at once and the choice arrives later through triggered, so the action slots
    // ask chosenIndex themselves.
    m_menu->popup(QCursor::pos());
}

void fileview::triggeropenAction()
{
    const QModelIndex chosen = chosenIndex();
    // Goes through the double-click handlers so that history and buttons are updated the same way.
    if (ui->stackedWidget->currentIndex() == 0)
        listDoubleClick(chosen);
    else
        treeDoubleClick(chosen);
}

void fileview::triggercopyAction()
{
    // Only the file's path and details are kept; its contents are read at paste time.
    m_copied = m_model->fileInfo(chosenIndex());
    qDebug().noquote() << m_copied.absoluteFilePath();
}

bool fileview::copyReplacing(const QString& from, const QString& to)
{
    QFile src(from);
    if (!src.open(QIODevice::ReadOnly))
        return false;
    QSaveFile dst(to);
    if (!dst.open(QIODevice::WriteOnly))
        return false;
    // The fixed buffer keeps memory use flat whatever the file's size: 150 KB is read as 64, 64
    // and 22 KB, then a read of 0 ends the loop.
    char buf[64 * 1024];
    for (;;) {
        const qint64 n = src.read(buf, sizeof buf);
        if (n < 0)
            return false;  // the temporary file is dropped with dst
        if (n == 0)
            break;
        if (dst.write(buf, n) != n)
            return false;
    }
    if (!dst.commit())
        return false;
    // Done after the commit, since only then does the destination name hold the new file.
    QFile::setPermissions(to, src.permissions());
    return true;
}

void fileview::triggerpasteAction()
{
    // QFileInfo caches what it knows, so without the refresh a file deleted since the copy could
    // still seem to exist.
    m_copied.refresh();
    if (!m_copied.exists())
        return;
    const QFileInfo target = m_model->fileInfo(chosenIndex());
    if (target.absoluteFilePath() == m_copied.absoluteFilePath()) {
        qDebug() << "file exist";
        return;
    }
    if (!target.isDir()) {
        qDebug() << "not dir";
        return;
    }
    const QString dest = target.absoluteFilePath() + QLatin1Char('/') + m_copied.fileName();
    qDebug().noquote() << "paste file is " << dest;
    if (QFileInfo(dest).absoluteFilePath() == m_copied.absoluteFilePath())
        return;  // into its own folder: the file stays as it is
    // The old file at the destination is replaced only once the copy is complete, so a failed
    // copy leaves it in place.
    if (copyReplacing(m_copied.absoluteFilePath(), dest))
        qDebug() << "copy success";
    else
        qDebug() << "copy fail";
}

void fileview::triggerdelAction()
{
    qDebug() << "del file";
    // This deletes from the disk, and for a folder would take its contents too; prepareMenu hides
    // the action for folders.
    m_model->remove(chosenIndex());
}

void fileview::changeModel() {}

void fileview::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Sets the form's texts again after a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
