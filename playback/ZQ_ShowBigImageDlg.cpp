/*
 * Shows one picture of a fixed list at a time; m_nCurrentIndex says which, and the list itself
 * stays as it was given. The constructor sets up the form before anything else, since initData
 * already loads the first picture into it. The arrow slots then move the index and go through
 * showEntry to loadFile, which decodes on the calling thread, so the dialog waits for each
 * picture.
 */
#include "playback/ZQ_ShowBigImageDlg.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>

#include "core/app/ZQ_AppManager.h"
#include "ui_ZQ_ShowBigImageDlg.h"
#include "core/utils/ZQ_PictureLoader.h"

ZQ_ShowBigImageDlg::ZQ_ShowBigImageDlg(int index, QList<QFileInfo> list, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ZQ_ShowBigImageDlg)
    , m_nCurrentIndex(index)
    , m_list(list)
{
    ui->setupUi(this);
    initData();
    initUI();
    connectSlots();
}

ZQ_ShowBigImageDlg::~ZQ_ShowBigImageDlg() = default;

void ZQ_ShowBigImageDlg::initData()
{
    // With an index outside the list the dialog opens without a picture.
    if (m_nCurrentIndex >= 0 && m_nCurrentIndex < m_list.size())
        showEntry();
}

void ZQ_ShowBigImageDlg::initUI()
{
    setWindowTitle(tr("Local Picture"));
    // Both buttons are connected to slots with empty bodies, so if shown they would do nothing.
    ui->pushButton_delete->hide();
    ui->pushButton_save->hide();
}

void ZQ_ShowBigImageDlg::connectSlots()
{
    // pressed fires when the mouse button goes down, not on its release.
    connect(ui->pushButton_pre, &QPushButton::pressed, this, &ZQ_ShowBigImageDlg::slot_btnPreClicked);
    connect(ui->pushButton_next, &QPushButton::pressed, this, &ZQ_ShowBigImageDlg::slot_btnNextClicked);
    connect(ui->pushButton_save, &QPushButton::pressed, this, &ZQ_ShowBigImageDlg::slot_btnSaveClicked);
    connect(ui->pushButton_delete, &QPushButton::pressed, this, &ZQ_ShowBigImageDlg::slot_btnDeleteClicked);
}

void ZQ_ShowBigImageDlg::showEntry()
{
    // at() needs an index inside the list; the callers test it first.
    const QFileInfo& entry = m_list.at(m_nCurrentIndex);
    loadFile(entry.absoluteFilePath());
    ui->label_title->setText(entry.baseName());
}

bool ZQ_ShowBigImageDlg::loadFile(const QString& fileName)
{
    // The header's size is checked before anything is decoded: a crafted file cannot make us
    // allocate more than the loader's limit.
    QString error;
    const QImage image = ZQ_PictureLoader::loadUpright(fileName, ZQ_PictureLoader::kDefaultMaxPixels, &error);
    // Returning here leaves the image widget and its tool tip unchanged after a failed load.
    if (image.isNull()) {
        QMessageBox::information(this, QGuiApplication::applicationDisplayName(),
                                 tr("Cannot load %1: %2").arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    ui->widget_image->ShowImage(image);
    ui->label_image->setToolTip(tr("Opened \"%1\", %2x%3, Depth: %4")
                                    .arg(QDir::toNativeSeparators(fileName))
                                    .arg(image.width())
                                    .arg(image.height())
                                    .arg(image.depth()));
    return true;
}

void ZQ_ShowBigImageDlg::slot_btnPreClicked()
{
    if (m_nCurrentIndex == 0) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Current file is the first picture!"));
        return;
    }
    --m_nCurrentIndex;
    // This matters when the dialog was opened with an index past the end: 5 in a list of 3 steps
    // to 4 and shows nothing.
    if (m_nCurrentIndex >= 0 && m_nCurrentIndex < m_list.size())
        showEntry();
}

void ZQ_ShowBigImageDlg::slot_btnNextClicked()
{
    // With 3 pictures, index 1 moves on to 2, and index 2 gives the tip because 3 >= 3. An empty
    // list also ends here.
    if (m_nCurrentIndex + 1 >= m_list.size()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Current file is the last picture!"));
        return;
    }
    ++m_nCurrentIndex;
    if (m_nCurrentIndex >= 0)
        showEntry();
}
