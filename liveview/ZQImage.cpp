#include "liveview/ZQImage.h"

#include <QMutexLocker>
#include <QLabel>
#include <QPixmap>
#include <QtEndian>

#include <cstdint>
#include <vector>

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

bool ZQ_ScaleRgb888ToRgb32(const QImage& source, const QSize& size, QImage* out)
{
    if (source.isNull() || source.format() != QImage::Format_RGB888 || size.isEmpty())
        return false;
    const int sw = source.width();
    const int sh = source.height();
    const int dw = size.width();
    const int dh = size.height();
    if (out->size() != size || out->format() != QImage::Format_RGB32 || !out->isDetached())
        *out = QImage(size, QImage::Format_RGB32);
    if (out->isNull())
        return false;  // no memory for it
    // Source column of each target column, the centre of the target pixel mapped back.
    std::vector<int> columns(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x)
        columns[static_cast<size_t>(x)] = int((int64_t(2 * x + 1) * sw) / (2 * int64_t(dw))) * 3;
    // A pixel followed by another in its row is read as one 32-bit load (its three bytes and the
    // next pixel's first); the target columns from `wide` on read the row's last pixel, byte by
    // byte, so no read passes the end of a row's pixels.
    const int rowBytes = sw * 3;
    int wide = dw;
    while (wide > 0 && columns[static_cast<size_t>(wide - 1)] + 4 > rowBytes)
        --wide;
    const uchar* src = source.constBits();
    const qsizetype srcStride = source.bytesPerLine();
    for (int y = 0; y < dh; ++y) {
        const int sy = int((int64_t(2 * y + 1) * sh) / (2 * int64_t(dh)));
        const uchar* row = src + sy * srcStride;
        auto* target = reinterpret_cast<QRgb*>(out->scanLine(y));
        int x = 0;
        for (; x < wide; ++x) {
            const quint32 v = qFromLittleEndian<quint32>(row + columns[static_cast<size_t>(x)]);  // r g b .
            target[x] = 0xff000000u | ((v & 0xffu) << 16) | (v & 0xff00u) | ((v >> 16) & 0xffu);
        }
        for (; x < dw; ++x) {
            const uchar* p = row + columns[static_cast<size_t>(x)];
            target[x] = qRgb(p[0], p[1], p[2]);
        }
    }
    return true;
}

void ZQImage::slot_showImage(QImage& img)
{
    // copy() owns its pixels even when img only wraps the caller's frame buffer.
    showFrame(img.copy());
}

void ZQImage::showFrame(const QImage& frame)
{
    QMutexLocker lock(&m_mutex);
    m_image = frame;
    showKept();
}

void ZQImage::showKept()
{
    QLabel* label = ui->label_image;
    // A picture of the label's size covers every pixel of it: while one is shown, nothing under
    // the label (its own background, the pages and the cell) is painted for each frame.
    auto show = [label](const QPixmap& pixmap) {
        label->setAttribute(Qt::WA_OpaquePaintEvent, !pixmap.isNull() && pixmap.size() == label->size());
        label->setPixmap(pixmap);
    };
    if (m_image.isNull()) {
        show(QPixmap());
        return;
    }
    const QSize size = label->size();
    QImage& scaled = m_scaled[m_nextScaled];
    if (ZQ_ScaleRgb888ToRgb32(m_image, size, &scaled)) {
        m_nextScaled = 1 - m_nextScaled;
        // The pixmap shares the scaled picture's pixels (same format): no copy.
        show(QPixmap::fromImage(scaled));
        return;
    }
    if (size.isEmpty()) {
        show(QPixmap());  // nothing to show it on yet; a resize shows it again
        return;
    }
    show(QPixmap::fromImage(m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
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
    {
        QMutexLocker lock(&m_mutex);
        showKept();
    }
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
