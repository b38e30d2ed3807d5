/*
 * Stores one picture and, at paint time, asks placement for the largest centred rectangle that
 * keeps its proportions.
 */
#include "playback/ZQBigImage.h"

#include <QPainter>

#include <cmath>

ZQBigImage::ZQBigImage(QWidget* parent)
    : QWidget(parent)
{
}

bool ZQBigImage::ShowImage(const QImage& image)
{
    m_image = image;
    update();
    return true;
}

QRect ZQBigImage::placement(const QSize& picture, const QSize& area)
{
    if (picture.isEmpty() || area.isEmpty())
        return QRect();
    const double w = picture.width();
    const double h = picture.height();
    // The tighter side sets the scale: 1920x1080 in 800x600 compares 1.78 with 1.33, so the width
    // decides and the result is 800x450 at (0, 75).
    const double factor = w / h > double(area.width()) / area.height() ? area.width() / w : area.height() / h;
    const int sw = int(std::lround(w * factor));
    const int sh = int(std::lround(h * factor));
    return QRect((area.width() - sw) / 2, (area.height() - sh) / 2, sw, sh);
}

void ZQBigImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect r = placement(m_image.size(), size());
    // Besides an empty picture or widget, this skips a picture so thin that its scaled side rounds
    // to 0.
    if (!r.isEmpty())
        painter.drawImage(r.topLeft(), m_image.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.end();
    QWidget::paintEvent(event);
}
