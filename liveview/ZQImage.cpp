#include "liveview/ZQImage.h"

#include <QMutexLocker>
#include <QPixmap>

#include "ui_ZQImage.h"

ZQImage::ZQImage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ZQImage>())
{
    ui->setupUi(this);
    // The label follows the page's size; a pixmap must never make it (and the cell) grow.
    ui->label_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->label_image->setMinimumSize(0, 0);
}

ZQImage::~ZQImage() = default;

QImage ZQImage::keptImage() const
{
    QMutexLocker lock(&m_mutex);
    return m_image;
}

QLabel* ZQImage::imageLabel() const
{
    return ui->label_image;
}

void ZQImage::slot_showImage(QImage& img)
{
    QMutexLocker lock(&m_mutex);
    // copy() owns its pixels even when img only wraps the caller's frame buffer.
    const QImage kept = img.copy();
    m_image = kept;
    if (kept.isNull()) {
        ui->label_image->setPixmap(QPixmap());
        return;
    }
    ui->label_image->setPixmap(
        QPixmap::fromImage(kept).scaled(ui->label_image->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool ZQImage::saveImage(QString path)
{
    const QImage image = keptImage();
    if (image.isNull())
        return false;
    return image.save(path);
}

void ZQImage::resizeEvent(QResizeEvent* event)
{
    QImage image = keptImage();
    slot_showImage(image);
    QWidget::resizeEvent(event);
}

void ZQImage::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void ZQImage::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void ZQImage::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
void ZQImage::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void ZQImage::enterEvent(QEvent* event) { QWidget::enterEvent(event); }
void ZQImage::leaveEvent(QEvent* event) { QWidget::leaveEvent(event); }
void ZQImage::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
void ZQImage::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
void ZQImage::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }
void ZQImage::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
