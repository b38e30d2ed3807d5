#include "liveview/ZQImage.h"

#include <QMutexLocker>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QtEndian>

#include <cstdint>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <vector>

#include "ui_ZQImage.h"

ZQ_PictureLabel::ZQ_PictureLabel(QWidget* parent) : QLabel(parent) {}

void ZQ_PictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull() || !text().isEmpty() || picture.size() != size() * picture.devicePixelRatio()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

ZQImage::ZQImage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ZQImage>())
{
    ui->setupUi(this);
    // The label covers the page, placed by hand at each resize with a fixed size: a new pixmap
    // then asks no layout to run again (a setPixmap with every frame would), and a pixmap never
    // makes the label (and the cell) grow.
    layout()->removeWidget(ui->label_image);
    ui->label_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->label_image->setGeometry(rect());
    ui->label_image->setFixedSize(size());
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

namespace {

constexpr int kPrefetchRows = 3;

// One target row's run of pixels [0, n) whose sources are followed by another pixel in their row,
// each read as one 32-bit load (r g b and the next pixel's first byte).
void scaleRowScalar(const uchar* row, const int* columns, int n, QRgb* target)
{
    for (int x = 0; x < n; ++x) {
        const quint32 v = qFromLittleEndian<quint32>(row + columns[x]);  // r g b .
        target[x] = 0xff000000u | ((v & 0xffu) << 16) | (v & 0xff00u) | ((v >> 16) & 0xffu);
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define LV_SCALE_AVX2 1
// The same, eight pixels at a time: one gather of eight 32-bit loads, one byte shuffle per lane.
__attribute__((target("avx2"))) void scaleRowAvx2(const uchar* row, const int* columns, int n, QRgb* target)
{
    const __m256i order = _mm256_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1, 2, 1, 0, -1, 6,
                                           5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
    const __m256i alpha = _mm256_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i offsets = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns + x));
        const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row), offsets, 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x),
                            _mm256_or_si256(_mm256_shuffle_epi8(v, order), alpha));
    }
    scaleRowScalar(row, columns + x, n - x, target + x);
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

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
    // Byte offset of the source pixel of each target column, the centre of the target pixel
    // mapped back.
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
    auto scaleRow = scaleRowScalar;
#ifdef LV_SCALE_AVX2
    if (hasAvx2())
        scaleRow = scaleRowAvx2;
#endif
    const uchar* src = source.constBits();
    const qsizetype srcStride = source.bytesPerLine();
    uchar* dst = out->bits();
    const qsizetype dstStride = out->bytesPerLine();
    auto sourceRow = [&](int y) { return int((int64_t(2 * y + 1) * sh) / (2 * int64_t(dh))); };
    for (int y = 0; y < dh; ++y) {
        const uchar* row = src + sourceRow(y) * srcStride;
#if defined(__GNUC__) || defined(__clang__)
        // A frame comes from the camera's worker, cold for this thread: the rows a few target rows
        // ahead are asked for now, so reading a row does not wait for memory.
        if (y + kPrefetchRows < dh) {
            const uchar* ahead = src + sourceRow(y + kPrefetchRows) * srcStride;
            for (int b = 0; b < rowBytes; b += 64)
                __builtin_prefetch(ahead + b);
        }
#endif
        auto* target = reinterpret_cast<QRgb*>(dst + y * dstStride);
        scaleRow(row, columns.data(), wide, target);
        for (int x = wide; x < dw; ++x) {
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
    // The label lets go of the last picture first, so the next is scaled into the same pixels
    // (one picture of the label's size per page stays in the cache, not two).
    if (m_scaled.size() == size)
        label->setPixmap(QPixmap());
    if (ZQ_ScaleRgb888ToRgb32(m_image, size, &m_scaled)) {
        // The pixmap shares the scaled picture's pixels (same format): no copy.
        show(QPixmap::fromImage(m_scaled));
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
    ui->label_image->setFixedSize(size());
    ui->label_image->move(0, 0);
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
