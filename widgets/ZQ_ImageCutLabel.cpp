/*
 * Lets the user pick a square part of a picture by dragging and wheeling a frame over it. The
 * picture is kept three times: the source for the result, a copy fitted to the bound for display,
 * and a darkened copy as the background. Painting puts the bright copy back inside the frame, and
 * getCutPixmap() maps the frame to source pixels. The frame is a child label created by the first
 * setPixmap(), so the handlers do nothing of their own before that.
 */
#include "widgets/ZQ_ImageCutLabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

ZQ_ImageCutLabel::ZQ_ImageCutLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

QRect ZQ_ImageCutLabel::displayRect() const
{
    // The picture sits in the middle of the label, matching the alignment set in the constructor;
    // painting and cutting both rely on this rectangle to line up with the background.
    const QSize s = m_display.size();
    return QRect((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
}

void ZQ_ImageCutLabel::setPixmap(const QPixmap& px, const QSize& sizeBound)
{
    m_source = px;
    // Only shrinks: a picture within the bound is shown at its own size.
    if (px.height() > sizeBound.height() || px.width() > sizeBound.width())
        m_display = px.scaled(sizeBound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        m_display = px;

    QImage dark = m_display.toImage();
    const int bytesPerLine = dark.bytesPerLine();
    // Halves each byte, so an 8-bit channel value of 200 becomes 100.
    for (int y = 0; y < dark.height(); ++y) {
        uchar* line = dark.scanLine(y);
        for (int i = 0; i < bytesPerLine; ++i)
            line[i] = static_cast<uchar>(line[i] >> 1);
    }
    m_darkened = QPixmap::fromImage(dark);
    QLabel::setPixmap(m_darkened);

    if (m_pLabelCut == nullptr) {
        m_pLabelCut = new QLabel(this);
        m_pLabelCut->setObjectName(QStringLiteral("_labelCut"));
        m_pLabelCut->setStyleSheet(QStringLiteral("#_labelCut {border:1px solid #0a7cca;}"));
        m_pLabelCut->setCursor(Qt::SizeAllCursor);
        m_pLabelCut->show();
    }
    const int s = std::min(sizeBound.width(), sizeBound.height());
    // The starting side is also the upper limit that wheelEvent() reads back through
    // maximumWidth().
    m_pLabelCut->setMaximumSize(s, s);
    m_pLabelCut->resize(s, s);
    m_pLabelCut->move((width() - s) / 2, (height() - s) / 2);
}

void ZQ_ImageCutLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_pLabelCut == nullptr || m_display.isNull())
        return;
    const QRect pic = displayRect();
    // The frame may reach beyond the picture, and only the overlap is brightened. In a 400 x 400
    // label, a 200 x 100 picture starts at (100, 150); a frame of side 160 at (120, 120) overlaps
    // it from (120, 150), which is (20, 0) in the picture.
    const QRect shown = pic.intersected(m_pLabelCut->geometry());
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(shown, m_display, shown.translated(-pic.topLeft()));
}

void ZQ_ImageCutLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_pLabelCut == nullptr)
        return;
    if (event->button() == Qt::LeftButton && m_pLabelCut->geometry().contains(event->pos()))
        m_dragOffset = event->pos() - m_pLabelCut->pos();
    else
        m_dragOffset = QPoint(0, 0);
}

void ZQ_ImageCutLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (m_pLabelCut == nullptr || m_dragOffset.isNull())
        return;
    QPoint p = event->pos() - m_dragOffset;
    // The outer max wins when the frame is larger than the label: the upper bound is then negative
    // and the position becomes 0.
    p.setX(std::max(0, std::min(p.x(), width() - m_pLabelCut->width())));
    p.setY(std::max(0, std::min(p.y(), height() - m_pLabelCut->height())));
    m_pLabelCut->move(p);
    update();
}

void ZQ_ImageCutLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (m_pLabelCut == nullptr)
        return;
    if (event->button() == Qt::LeftButton && m_pLabelCut->geometry().contains(event->pos()))
        m_dragOffset = QPoint(0, 0);
    emit signalCurrentPixmap(getCutPixmap());
}

void ZQ_ImageCutLabel::wheelEvent(QWheelEvent* event)
{
    QLabel::wheelEvent(event);
    if (m_pLabelCut == nullptr)
        return;
    // One wheel notch is 120 units and changes the side by 10 pixels. The integer division drops
    // anything less than a whole notch.
    const int step = 10 * (event->angleDelta().y() / 120);
    int side = m_pLabelCut->width() + step;
    if (side > m_pLabelCut->maximumWidth())
        side = m_pLabelCut->maximumWidth();
    if (side < 120)
        side = 120;
    // The top-left corner stays put and the side is cut to the room right of and below it, so the
    // frame remains square. This comes after the floor of 120 and can go below it: at x 200 in a
    // label 300 wide, the side is at most 100.
    const QPoint at = m_pLabelCut->pos();
    if (at.x() + side > width())
        side = width() - at.x();
    if (at.y() + side > height())
        side = height() - at.y();
    m_pLabelCut->resize(side, side);
    update();
}

QPixmap ZQ_ImageCutLabel::getCutPixmap() const
{
    if (m_display.isNull() || m_pLabelCut == nullptr)
        return QPixmap();
    const QRect pic = displayRect();
    const QRect frame = m_pLabelCut->geometry();
    const QRect i = pic.intersected(frame);
    // Source pixels per displayed pixel; one factor serves both axes because scaling kept the
    // aspect ratio. A source 800 wide shown at 400 gives 2, so a frame of side 120 cuts 240 x 240.
    const double k = double(m_source.width()) / m_display.width();
    const int fw = static_cast<int>(std::floor(frame.width() * k));
    const int fh = static_cast<int>(std::floor(frame.height() * k));
    // At least 1 x 1, since a pixmap with a zero side is null and cannot be painted on.
    QPixmap result(std::max(fw, 1), std::max(fh, 1));
    result.fill(Qt::transparent);
    // A frame wholly off the picture yields a transparent image of the frame's size.
    if (i.isEmpty())
        return result;
    const int pw = static_cast<int>(std::floor(i.width() * k));
    const int ph = static_cast<int>(std::floor(i.height() * k));
    const int sx = static_cast<int>(std::floor((i.x() - pic.x()) * k));
    const int sy = static_cast<int>(std::floor((i.y() - pic.y()) * k));
    QPixmap part(std::max(pw, 1), std::max(ph, 1));
    part.fill(Qt::transparent);
    {
        QPainter p(&part);
        // Source mode copies pixels with their alpha instead of blending them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(0, 0, m_source, sx, sy, pw, ph);
    }
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Places the part where the picture begins inside the frame: with factor 2 and a frame
    // starting 20 pixels left of the picture, it lands at x 40 and the strip before it stays
    // transparent.
    painter.drawPixmap(static_cast<int>(std::floor((i.x() - frame.x()) * k)),
                       static_cast<int>(std::floor((i.y() - frame.y()) * k)), part);
    return result;
}
