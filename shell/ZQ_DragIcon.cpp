#include "shell/ZQ_DragIcon.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "camera/ZQ_DeviceManger.h"
#include "core/records/ZQ_GroupInfo.h"
#include "widgets/ZQ_DragPayload.h"

namespace {

// Every camera the device manager files under a group: the only cameras a row can show, and so
// the only ones a drop may name.
QList<ZQ_Camera*> knownCameras()
{
    QList<ZQ_Camera*> all;
    for (ZQ_GroupInfo* group : ZQ_DeviceManger::instance()->getAllGroup()) {
        if (group != nullptr)
            all += group->cameras;
    }
    return all;
}

}  // namespace

ZQ_DragIcon::ZQ_DragIcon(const QPixmap& pixmap, QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setPixmap(pixmap);
}

ZQ_Camera* ZQ_DragIcon::cameraOfDrop(const QMimeData* data, const QObject* dragSource)
{
    return ZQ_DragPayload::findCamera(data, dragSource, knownCameras());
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
    mime->setData(QLatin1String(ZQ_DragPayload::kMimeType), ZQ_DragPayload::write(shown, event->pos(), m_pCamera));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setHotSpot(event->pos());
    if (!shown.isNull())
        drag->setPixmap(shown.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    hide();
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // However the drag ended, the thumbnail comes back: it is the row's only drag handle, and a
    // cell that took the camera does not own the row's picture.
    show();
}
