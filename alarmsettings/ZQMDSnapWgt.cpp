/*
 * Turns a left-button drag into a rectangle for the selected slot. Press stores the start point, a
 * move during the drag redraws the outline on a fresh copy of the screen grab, and release tests
 * the result with accepts() before storing it in both arrays and emitting the signal. paintEvent()
 * records the size of the picture it shows and accepts() measures against that size, so the limits
 * are those of the last paint. Rectangles are in widget coordinates.
 */
#include "alarmsettings/ZQMDSnapWgt.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>

#include "core/app/ZQ_AppManager.h"

// Without mouse tracking, move events would arrive only while a button is held, and the cursor
// could not change on hovering.
ZQMDSnapWgt::ZQMDSnapWgt(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

ZQMDSnapWgt::~ZQMDSnapWgt() = default;

void ZQMDSnapWgt::setCurDrawRectIndex(int index)
{
    // An index outside 0 to 3 is ignored, so m_nCurIndex stays a valid subscript for the methods
    // that use it unchecked.
    if (index >= 0 && index < kRectCount)
        m_nCurIndex = index;
}

void ZQMDSnapWgt::setCurDrawRectIndexEnable(int index, bool enable)
{
    if (index >= 0 && index < kRectCount)
        m_shown[index] = enable;
}

void ZQMDSnapWgt::getData() { m_keptRects[m_nCurIndex] = m_rects[m_nCurIndex]; }

void ZQMDSnapWgt::setData() { m_rects[m_nCurIndex] = m_keptRects[m_nCurIndex]; }

QRect ZQMDSnapWgt::rectAt(int index) const { return index >= 0 && index < kRectCount ? m_rects[index] : QRect(); }

QRect ZQMDSnapWgt::keptRectAt(int index) const
{
    return index >= 0 && index < kRectCount ? m_keptRects[index] : QRect();
}

void ZQMDSnapWgt::paint(QPixmap& pixmap)
{
    // An empty grab (no screen to grab) has nothing to draw on.
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        painter.drawRect(QRect(m_pressPoint, m_currentPoint));
    }
    update();
}

void ZQMDSnapWgt::save()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("choose file path"), QDir::currentPath(),
                                                      tr("Image (*.jpg *.png *.bmp)"));
    if (path.isEmpty())
        return;
    // The rectangle as drawn may run up or to the left of its press point.
    m_savedGrab = grab(m_drawnRect.normalized());
    if (!m_savedGrab.save(path))
        ZQ_AppManager::ShowMessageBoxError(tr("The picture could not be saved to %1").arg(path));
}

bool ZQMDSnapWgt::accepts(const QPoint& press, const QRect& drawn) const
{
    // With an 800 x 600 widget and a 640 x 480 picture the press must lie beyond x = 80 and y =
    // 60, and the drawing must be at most 639 wide and 479 high.
    return press.x() > (width() - m_nPictureWidth) / 2 && press.y() > (height() - m_nPictureHeight) / 2
           && drawn.width() < m_nPictureWidth && drawn.height() < m_nPictureHeight;
}

void ZQMDSnapWgt::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDrawing = true;
        m_pressPoint = event->localPos().toPoint();
    }
}

void ZQMDSnapWgt::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (m_bDrawing) {
        // Starting again from the plain grab wipes the outline of the previous move; painting
        // detaches the shared pixmap, so m_screenGrab stays unmarked.
        m_workingCopy = m_screenGrab;
        m_currentPoint = at;
        paint(m_workingCopy);
        return;
    }
    setCursor(m_drawnRect.contains(at) ? Qt::SizeAllCursor : Qt::CrossCursor);
}

void ZQMDSnapWgt::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDrawing = false;
    m_currentPoint = event->localPos().toPoint();
    // Set before the check, so a refused drawing still becomes the area for save() and the cursor,
    // while the slot keeps its old rectangle.
    m_drawnRect = QRect(m_pressPoint, m_currentPoint);
    if (!accepts(m_pressPoint, m_drawnRect))
        return;
    m_rects[m_nCurIndex] = m_drawnRect;
    paint(m_workingCopy);
    m_keptRects[m_nCurIndex] = m_drawnRect;
    emit sig_saveOnePic(m_workingCopy, m_drawnRect);
}

void ZQMDSnapWgt::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        // The rectangle is null until the first release, so Space does nothing before that.
        if (!m_drawnRect.isNull())
            save();
    } else if (event->key() == Qt::Key_Escape) {
        close();
    }
}

void ZQMDSnapWgt::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage& fitted = m_picture.fittedTo(size());
    if (!fitted.isNull())
        painter.drawImage((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted);
    m_nPictureWidth = fitted.width();
    m_nPictureHeight = fitted.height();
    painter.setPen(QPen(Qt::red));
    for (int i = 0; i < kRectCount; ++i) {
        if (!m_shown[i])
            continue;
        painter.drawRect(m_rects[i]);
        painter.drawText(m_rects[i].topLeft(), QString::number(i + 1));
    }
    // Ends painting on the widget before the base handler runs, as a widget takes one active
    // painter at a time.
    painter.end();
    QWidget::paintEvent(event);
}

void ZQMDSnapWgt::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    if (m_drawnRect.contains(event->pos()))
        menu.addAction(tr("Save  &S"), this, &ZQMDSnapWgt::save);
    menu.addAction(tr("Quit  &Q"));
    menu.exec(event->globalPos());
}

void ZQMDSnapWgt::showEvent(QShowEvent* event)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    m_screenGrab = screen != nullptr ? screen->grabWindow(0) : QPixmap();
    // A release without a move paints on this copy as it is, so it has to hold the grab from the
    // start.
    m_workingCopy = m_screenGrab;
    setCursor(Qt::CrossCursor);
    QWidget::showEvent(event);
}
