/*
 * Keeps the latest frame and a state number, and paints them as one bordered tile. Writers store a
 * value and then ask for a repaint; paintEvent later picks up whatever is newest, so frames that
 * arrive between two repaints replace each other and are not queued.
 */
#include "liveview/ZQ_VideoMonitorWidget.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>

#include "core/app/ZQ_AppManager.h"

ZQ_VideoMonitorWidget::ZQ_VideoMonitorWidget(QWidget* parent) : QWidget(parent) {}

ZQ_VideoMonitorWidget::~ZQ_VideoMonitorWidget() = default;

void ZQ_VideoMonitorWidget::setFrameImage(const QImage& image)
{
    // The deep copy is made before locking, so a painter waits only for the assignment and not for
    // the pixels.
    const QImage owned = image.copy();
    {
        QMutexLocker lock(&m_frameMutex);
        m_frame = owned;
    }
    // update() belongs to the user-interface thread; from elsewhere it is queued there.
    QMetaObject::invokeMethod(this, "update", Qt::AutoConnection);
}

void ZQ_VideoMonitorWidget::setState(int state)
{
    // The state is stored before the repaint is requested, so the paint that follows sees it.
    m_nState.store(state);
    QMetaObject::invokeMethod(this, "update", Qt::AutoConnection);
}

void ZQ_VideoMonitorWidget::setSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void ZQ_VideoMonitorWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const int state = m_nState.load();
    // Any state but 1 paints black. The fill stops one pixel short at the right and bottom: in a
    // 100 x 80 tile it covers x 0 to 98, and the border line takes x 99.
    if (state != 1)
        painter.fillRect(QRect(0, 0, width() - 1, height() - 1), Qt::black);
    else if (ZQ_AppManager::Instance()->isAllowRGB())
        drawImage(painter);
    // Drawn last, or the black fill and the frame would cover the border.
    drawBordLine(painter);
}

void ZQ_VideoMonitorWidget::drawImage(QPainter& painter)
{
    QImage frame;
    {
        QMutexLocker lock(&m_frameMutex);
        // Assigning a QImage shares its pixels, so the lock is brief. The scaling below works on
        // this reference even if setFrameImage replaces m_frame meanwhile.
        frame = m_frame;
    }
    painter.fillRect(rect(), Qt::black);
    if (frame.isNull() || width() <= 0 || height() <= 0)
        return;
    // Wider than the tile: full width, bars above and below; else full height, bars at the sides.
    const bool wider = double(frame.width()) / frame.height() > double(width()) / height();
    // A 1920 x 1080 frame in a 400 x 400 tile has ratio 1.78 against 1, so it becomes 400 x 225
    // and is drawn from y = (400 - 225) / 2 = 87.
    const QImage scaled = wider ? frame.scaledToWidth(width(), Qt::FastTransformation)
                                : frame.scaledToHeight(height(), Qt::FastTransformation);
    painter.drawImage(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

void ZQ_VideoMonitorWidget::drawBordLine(QPainter& painter)
{
    QPen pen(m_bSelected ? QColor(Qt::yellow) : QColor(Qt::darkGray));
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

void ZQ_VideoMonitorWidget::enterEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

// QWidget's own mouse handlers ignore the event, which lets it go on to the parent widget.
void ZQ_VideoMonitorWidget::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void ZQ_VideoMonitorWidget::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void ZQ_VideoMonitorWidget::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
void ZQ_VideoMonitorWidget::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void ZQ_VideoMonitorWidget::leaveEvent(QEvent* event) { QWidget::leaveEvent(event); }
void ZQ_VideoMonitorWidget::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }
void ZQ_VideoMonitorWidget::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
void ZQ_VideoMonitorWidget::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
void ZQ_VideoMonitorWidget::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }
void ZQ_VideoMonitorWidget::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
