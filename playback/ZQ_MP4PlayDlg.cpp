/*
 * Shows a list of files in a one-column table and plays them in an embedded player widget. The
 * table is filled in the order of m_files, so a row number is also an index into that list, and
 * m_nCurrentIndex ties the two together: table clicks set it, and the player's previous and next
 * buttons step it. Each switch made here stops the running video before starting the next.
 */
#include "playback/ZQ_MP4PlayDlg.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "core/app/ZQ_AppManager.h"
#include "playback/ZQ_MP4PlayerWnd.h"
#include "playback/ZQ_RecordTable.h"
#include "ui_ZQ_MP4PlayDlg.h"

ZQ_MP4PlayDlg::ZQ_MP4PlayDlg(QWidget* parent) : QDialog(parent), ui(new Ui::ZQ_MP4PlayDlg)
{
    ui->setupUi(this);
    m_nCurrentIndex = 0;
    initTable();
    // Replaces the whole set of window flags. Qt hides a widget when its flags change, so this
    // belongs before the dialog is shown.
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    connect(ui->widget_player, &ZQ_MP4PlayerWnd::sig_btnPreClicked, this, &ZQ_MP4PlayDlg::slot_btnPreClicked);
    connect(ui->widget_player, &ZQ_MP4PlayerWnd::sig_btnNextClicked, this, &ZQ_MP4PlayDlg::slot_btnNextClicked);
    setWindowTitle(tr("Local Record Player"));
}

ZQ_MP4PlayDlg::~ZQ_MP4PlayDlg() = default;

ZQ_MP4PlayerWnd* ZQ_MP4PlayDlg::playerWnd() const
{
    return ui->widget_player;
}

void ZQ_MP4PlayDlg::initTable()
{
    QTableWidget* t = ui->tableWidget;
    ZQ_RecordTable::setupOneColumn(t, tr("Video"));
    connect(t, &QTableWidget::itemClicked, this, &ZQ_MP4PlayDlg::slot_tableItemClicked);
    connect(t, &QTableWidget::itemDoubleClicked, this, &ZQ_MP4PlayDlg::slot_tableItemDoubleClicked);
}

// Leaves m_nCurrentIndex as it was; setCurrentSelectIndex sets it for the new list.
void ZQ_MP4PlayDlg::setDataSource(const QList<QFileInfo>& files)
{
    m_files = files;
    updateTableWidget(false);
}

// Stores the index unchecked, without starting playback or selecting a row. The button slots check
// the range; -1 makes Next play the first file.
void ZQ_MP4PlayDlg::setCurrentSelectIndex(int index)
{
    m_nCurrentIndex = index;
}

bool ZQ_MP4PlayDlg::updateTableWidget(bool)
{
    QTableWidget* t = ui->tableWidget;
    t->setRowCount(0);
    for (const QFileInfo& file : m_files) {
        const int row = t->rowCount();
        t->insertRow(row);
        auto* item = new QTableWidgetItem(file.baseName());
        // The double-click slot plays from this path, since the visible text is only the name up
        // to its first dot.
        item->setData(Qt::UserRole, file.absoluteFilePath());
        // Only a file that reads as a picture gets an icon; a recording does not.
        QImageReader reader(file.absoluteFilePath());
        const QImage picture = reader.canRead() ? reader.read() : QImage();
        if (!picture.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(picture)));
        const QString twice =
            file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + "@2x." + file.suffix();
        // For a file that is not a picture the image is null, and the size reads 0x0.
        item->setToolTip(tr("Directory: %1\nFile: %2\nFile@2x: %3\nSize: %4x%5")
                             .arg(QDir::toNativeSeparators(file.absolutePath()), file.fileName(),
                                  QFileInfo::exists(twice) ? QFileInfo(twice).fileName() : tr("<None>"))
                             .arg(picture.width())
                             .arg(picture.height()));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        t->setItem(row, 0, item);
    }
    return true;
}

void ZQ_MP4PlayDlg::removeAllFiles()
{
    ui->tableWidget->setRowCount(0);
}

bool ZQ_MP4PlayDlg::StartVideo(const char* path)
{
    return ui->widget_player->StartVideo(path);
}

bool ZQ_MP4PlayDlg::StartVideoByFile(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    if (path.isEmpty())
        return false;
    // The UTF-8 bytes are a temporary that lives only until this call returns.
    return ui->widget_player->StartVideo(path.toUtf8().constData());
}

void ZQ_MP4PlayDlg::StopVideo()
{
    ui->widget_player->StopVideo();
}

void ZQ_MP4PlayDlg::slot_btnPreClicked()
{
    // Index 0 has nothing before it, and an index outside the list is refused too; both show the
    // message and leave the current video alone.
    if (m_nCurrentIndex > 0 && m_nCurrentIndex < m_files.size()) {
        ui->widget_player->StopVideo();
        --m_nCurrentIndex;
        StartVideoByFile(m_files.at(m_nCurrentIndex));
    } else {
        ZQ_AppManager::ShowMessageBoxInfo(tr("Current is the first file!"));
    }
}

void ZQ_MP4PlayDlg::slot_btnNextClicked()
{
    // With three files, index 1 moves on to 2; at 2 the test 3 < 3 fails and the message appears.
    if (m_nCurrentIndex >= -1 && m_nCurrentIndex + 1 < m_files.size()) {
        ui->widget_player->StopVideo();
        ++m_nCurrentIndex;
        StartVideoByFile(m_files.at(m_nCurrentIndex));
    } else {
        ZQ_AppManager::ShowMessageBoxInfo(tr("Current is the last file!"));
    }
}

// A single click only moves the point from which Previous and Next continue; playback goes on.
void ZQ_MP4PlayDlg::slot_tableItemClicked(QTableWidgetItem* item)
{
    if (item)
        m_nCurrentIndex = item->row();
}

void ZQ_MP4PlayDlg::slot_tableItemDoubleClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    m_nCurrentIndex = item->row();
    ui->widget_player->StopVideo();
    ui->widget_player->StartVideo(item->data(Qt::UserRole).toString().toUtf8().constData());
}

void ZQ_MP4PlayDlg::slot_updateLanguage()
{
    // Renews only the texts held in the form; the column heading and the title are set in code and
    // have to be set again here.
    ui->retranslateUi(this);
    ui->tableWidget->setHorizontalHeaderLabels(QStringList() << tr("Video"));
    setWindowTitle(tr("Local Record Player"));
}

void ZQ_MP4PlayDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        slot_updateLanguage();
    QDialog::changeEvent(event);
}
