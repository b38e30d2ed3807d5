#include "devicetree/ZQ_DragIcon.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "widgets/ZQ_DragPayload.h"

ZQ_DragIcon::ZQ_DragIcon(const QPixmap& pixmap, QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setPixmap(pixmap);
}

ZQ_Camera* ZQ_DragIcon::cameraOfDrop(const QMimeData* data, const QObject* dragSource)
{
    return ZQ_DragPayload::findCamera(data, dragSource, ZQ_DeviceManger::instance()->getAllCamera());
}

void ZQ_DragIcon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPoint = event->pos();
}

void ZQ_DragIcon::mouseReleaseEvent(QMouseEvent*) {}

void ZQ_DragIcon::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    if ((event->pos() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    const QPixmap shown = pixmap(Qt::ReturnByValue);
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(ZQ_DragPayload::kMimeType), ZQ_DragPayload::write(shown, event->pos(), m_pCamera.data()));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setHotSpot(event->pos());
    if (!shown.isNull())
        drag->setPixmap(shown.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    hide();
    // The drag's event loop may see the row go (a page refilling its tree).
    QPointer<ZQ_DragIcon> alive(this);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    if (alive.isNull())
        return;
    // However the drag ended, the thumbnail comes back: it is the row's only drag handle, and a
    // cell that took the camera does not own the row's picture.
    show();
}
