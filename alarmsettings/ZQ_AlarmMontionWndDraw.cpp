/*
 * Lets the user place numbered motion areas over a camera picture and converts them between camera
 * frame pixels and editor pixels. resizeWnd() stores a rectangle in frame pixels and placeArea()
 * scales it onto the label of the same index; a release goes the other way, is corrected into the
 * editor, stored and sent out by sig_wndRectChanged. The stored frame rectangles are the reference
 * from which labels are placed again when the editor changes size. setVideoSize() has to come
 * before resizeWnd(), which drops rectangles while the frame size is unknown.
 */
#include "alarmsettings/ZQ_AlarmMontionWndDraw.h"

#include <QDebug>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// v * num / den in 64 bits, truncated towards zero, kept within int.
int scaleEdge(int v, int num, int den)
{
    // den must not be 0; the callers check their sizes with canMap() first. 101 * 640 / 1920 gives
    // 33, the fraction being dropped.
    const int64_t r = int64_t(v) * int64_t(num) / int64_t(den);
    return int(std::clamp<int64_t>(r, INT_MIN, INT_MAX));
}

}  // namespace

ZQ_AlarmMontionWndDraw::ZQ_AlarmMontionWndDraw(QWidget* parent, Qt::WindowFlags f) : QWidget(parent, f)
{
    // Index i means the same area in m_areas, in m_areaRects and in the label's signals; the
    // number shown is i + 1.
    for (int i = 0; i < kAreaCount; ++i) {
        auto* label = new ZQ_AlarmLabel(i, this);
        label->setText(QString::number(i + 1));
        connect(label, &ZQ_AlarmLabel::sig_clicked, this, &ZQ_AlarmMontionWndDraw::slot_wndClicked);
        connect(label, &ZQ_AlarmLabel::sig_released, this, &ZQ_AlarmMontionWndDraw::slot_wndreleased);
        m_areas.append(label);
        auto* info = new ZQRectInfo();
        info->setLabelRect(label->rect());
        m_areaRects.append(info);
    }
}

// The labels are children of the editor and are deleted by Qt; the rectangle records have no
// parent and are deleted here.
ZQ_AlarmMontionWndDraw::~ZQ_AlarmMontionWndDraw() { qDeleteAll(m_areaRects); }

ZQ_AlarmLabel* ZQ_AlarmMontionWndDraw::area(int index) const
{
    return index >= 0 && index < m_areas.size() ? m_areas[index] : nullptr;
}

const ZQRectInfo* ZQ_AlarmMontionWndDraw::areaRect(int index) const
{
    return index >= 0 && index < m_areaRects.size() ? m_areaRects[index] : nullptr;
}

bool ZQ_AlarmMontionWndDraw::canMap(const QSize& frame, const QSize& editor)
{
    return frame.width() > 0 && frame.height() > 0 && editor.width() > 0 && editor.height() > 0;
}

// Scales the inclusive edges, not the width. With a frame 1920 wide and an editor 640 wide, left
// 300 becomes 100; right 2500 is first cut to 1919 and becomes 639, the editor's last column.
QRect ZQ_AlarmMontionWndDraw::frameToEditor(const QRect& frameRect, const QSize& frame, const QSize& editor)
{
    const int wf = frame.width(), hf = frame.height(), we = editor.width(), he = editor.height();
    if (!canMap(frame, editor))
        return QRect();
    // The camera's numbers are kept inside its frame; an edge before the opposite one leaves an
    // area of no width or height.
    const int left = std::clamp(frameRect.left(), 0, wf - 1);
    const int top = std::clamp(frameRect.top(), 0, hf - 1);
    // QRect counts its right edge as inside, so right = left - 1 is a width of 0, the smallest
    // this allows.
    const int right = std::max(std::clamp(frameRect.right(), 0, wf - 1), left - 1);
    const int bottom = std::max(std::clamp(frameRect.bottom(), 0, hf - 1), top - 1);
    return QRect(QPoint(scaleEdge(left, we, wf), scaleEdge(top, he, hf)),
                 QPoint(scaleEdge(right, we, wf), scaleEdge(bottom, he, hf)));
}

// Does not clamp, so the caller passes an area already corrected into the editor. Truncation makes
// the way back inexact: in a 640 wide editor, right 639 becomes 1917 of a 1920 wide frame.
QRect ZQ_AlarmMontionWndDraw::editorToFrame(const QRect& editorRect, const QSize& frame, const QSize& editor)
{
    const int wf = frame.width(), hf = frame.height(), we = editor.width(), he = editor.height();
    if (!canMap(frame, editor))
        return QRect();
    return QRect(QPoint(scaleEdge(editorRect.left(), wf, we), scaleEdge(editorRect.top(), hf, he)),
                 QPoint(scaleEdge(editorRect.right(), wf, we), scaleEdge(editorRect.bottom(), hf, he)));
}

QRect ZQ_AlarmMontionWndDraw::correctIntoEditor(const QRect& area, const QSize& editor)
{
    const QRect inside(0, 0, editor.width(), editor.height());
    // An editor without a size gives nothing to correct against, and an area already inside keeps
    // its exact place.
    if (inside.isEmpty() || inside.contains(area))
        return area;
    const int we = inside.width(), he = inside.height();
    if (area.right() < 0 || area.left() >= we || area.bottom() < 0 || area.top() >= he) {
        // Wholly outside: no corner rule can bring it back with a size. It comes back as it was,
        // to the nearest place inside (no larger than the editor).
        const int w = std::clamp(area.width(), 0, we);
        const int h = std::clamp(area.height(), 0, he);
        // In a 640 wide editor, an area 100 wide at left 700 comes back at left 540, its width
        // unchanged.
        return QRect(std::clamp(area.left(), 0, we - w), std::clamp(area.top(), 0, he - h), w, h);
    }
    QRect r = area;
    // Only the first corner found outside is moved, to the editor's matching corner, while the
    // opposite corner stays. An area from (-20, 50) to (79, 149) becomes (0, 0) to (79, 149), so
    // its top changes as well.
    if (!inside.contains(r.topLeft()))
        r.setTopLeft(inside.topLeft());
    else if (!inside.contains(r.bottomLeft()))
        r.setBottomLeft(inside.bottomLeft());
    else if (!inside.contains(r.topRight()))
        r.setTopRight(inside.topRight());
    else if (!inside.contains(r.bottomRight()))
        r.setBottomRight(inside.bottomRight());
    // An edge the corner left outside is cut at the editor's edge: the area stays on the picture.
    r.setLeft(std::max(r.left(), 0));
    r.setTop(std::max(r.top(), 0));
    // In a 640 wide editor, an area from -20 to 700 got its left edge from the corner step and has
    // its right edge cut to 639 here.
    r.setRight(std::min(r.right(), we - 1));
    r.setBottom(std::min(r.bottom(), he - 1));
    return r;
}

// Stores the picture without repainting; slot_updateImage() does both.
void ZQ_AlarmMontionWndDraw::SetBgImage(const QImage& img) { m_picture.set(img); }

void ZQ_AlarmMontionWndDraw::slot_updateImage(const QImage& img)
{
    SetBgImage(img);
    update();
}

void ZQ_AlarmMontionWndDraw::slot_clearAllColor()
{
    for (ZQ_AlarmLabel* label : m_areas)
        label->setSelected(false);
}

int ZQ_AlarmMontionWndDraw::getSelectIndex() const
{
    for (int i = 0; i < m_areas.size(); ++i)
        if (m_areas[i]->isSelected())
            return i;
    // With no area selected the answer is 0, the same as for the first area.
    return 0;
}

ZQ_AlarmLabel* ZQ_AlarmMontionWndDraw::getSelectLabel() const
{
    for (ZQ_AlarmLabel* label : m_areas)
        if (label->isSelected())
            return label;
    return m_areas.last();
}

void ZQ_AlarmMontionWndDraw::showWnd(int index, bool bShow)
{
    if (ZQ_AlarmLabel* label = area(index))
        label->setVisible(bShow);
}

void ZQ_AlarmMontionWndDraw::resizeWnd(int index, QRect rect)
{
    if (index < 0 || index >= kAreaCount || m_nFrameWidth <= 0 || m_nFrameHeight <= 0)
        return;
    // Stored before placing, so a rectangle that arrives while the editor has no size is not lost:
    // resizeEvent() places it later.
    m_areaRects[index]->setFrameRect(rect);
    placeArea(index);
    qDebug() << "motion area" << index << rect << "editor" << size() << "frame" << videoSize();
}

void ZQ_AlarmMontionWndDraw::resizeWnd(int index, int x, int y, int w, int h)
{
    // x + w - 1 in 64 bits: the edges are kept inside the frame afterwards anyway.
    const auto edge = [](int from, int length) {
        // Turns a start and a length into the inclusive last pixel: 10 and 100 give 109, and a
        // length of 0 gives the pixel before the start.
        return int(std::clamp<int64_t>(int64_t(from) + int64_t(length) - 1, INT_MIN, INT_MAX));
    };
    resizeWnd(index, QRect(QPoint(x, y), QPoint(edge(x, w), edge(y, h))));
}

void ZQ_AlarmMontionWndDraw::placeArea(int index)
{
    const ZQRectInfo* info = m_areaRects[index];
    // The constructor fills each record from the label's own rectangle, which is not in frame
    // pixels and must not be scaled.
    if (!info->framePixels())
        return;
    if (!canMap(videoSize(), size()))
        return;  // no frame size, or the editor has no size yet: placed when it gets one
    m_areas[index]->setGeometry(frameToEditor(info->rect(), videoSize(), size()));
}

// Moves no label; the new size takes effect at the next resizeWnd() or resize of the editor.
void ZQ_AlarmMontionWndDraw::setVideoSize(int w, int h)
{
    m_nFrameWidth = w;
    m_nFrameHeight = h;
}

void ZQ_AlarmMontionWndDraw::slot_updateRect() {}

void ZQ_AlarmMontionWndDraw::slot_getRect() {}

void ZQ_AlarmMontionWndDraw::slot_wndreleased(int index, void* pUser)
{
    auto* label = static_cast<ZQ_AlarmLabel*>(pUser);
    // pUser arrives as a bare pointer, so it is accepted only if it is the label stored under this
    // index.
    if (label == nullptr || index < 0 || index >= kAreaCount || m_areas[index] != label)
        return;
    if (width() <= 0 || height() <= 0)
        return;
    // Runs on every release, so even a click without a drag reports the area again.
    const QRect corrected = correctIntoEditor(label->geometry(), size());
    if (corrected != label->geometry())
        label->setGeometry(corrected);
    if (!canMap(videoSize(), size()))
        return;
    const QRect inFrame = editorToFrame(corrected, videoSize(), size());
    // Kept, so that the area stays where the user put it when the editor changes size.
    m_areaRects[index]->setFrameRect(inFrame);
    emit sig_wndRectChanged(index, inFrame);
}

void ZQ_AlarmMontionWndDraw::slot_wndClicked(int index, void* /*pUser*/)
{
    // Selecting one area deselects the others, so at most one is outlined as selected.
    for (int i = 0; i < m_areas.size(); ++i)
        m_areas[i]->setSelected(i == index);
}

void ZQ_AlarmMontionWndDraw::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(120, 152, 181), 4));
    painter.drawRect(0, 0, width() - 2, height() - 2);
    const QImage& fitted = m_picture.fittedTo(size());
    // Centres the picture: one of 640 x 360 in an editor of 640 x 400 starts at y 20. It is drawn
    // after the outline and covers it where they meet.
    if (!fitted.isNull())
        painter.drawImage((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted);
}

void ZQ_AlarmMontionWndDraw::resizeEvent(QResizeEvent* event)
{
    update();
    // Places the labels from the stored frame rectangles, not from their present geometry, so
    // rounding does not build up over repeated resizes.
    for (int i = 0; i < kAreaCount; ++i)
        placeArea(i);
    QWidget::resizeEvent(event);
}

// A press on the bare picture changes no selection; selecting is left to the labels' signals.
void ZQ_AlarmMontionWndDraw::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void ZQ_AlarmMontionWndDraw::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void ZQ_AlarmMontionWndDraw::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
void ZQ_AlarmMontionWndDraw::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void ZQ_AlarmMontionWndDraw::enterEvent(QEvent* event) { QWidget::enterEvent(event); }
void ZQ_AlarmMontionWndDraw::leaveEvent(QEvent* event) { QWidget::leaveEvent(event); }
void ZQ_AlarmMontionWndDraw::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
void ZQ_AlarmMontionWndDraw::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
void ZQ_AlarmMontionWndDraw::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }
void ZQ_AlarmMontionWndDraw::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
