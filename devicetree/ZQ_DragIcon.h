#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class ZQ_Camera;
class QMimeData;

// The thumbnail of a device row, from which the camera is dragged onto a video cell. It starts
// the drag itself with a "Drag-Icon" payload (widgets/ZQ_DragPayload.h) and swallows its presses
// and releases, so they reach neither the row nor the tree.
class ZQ_DragIcon : public QLabel {
    Q_OBJECT
public:
    ZQ_DragIcon(const QPixmap& pixmap, QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& pixmap) { setPixmap(pixmap); }

    // The camera a drop carries, when the drag came from a thumbnail of this process and names one
    // of the device manager's cameras; null for everything else.
    static ZQ_Camera* cameraOfDrop(const QMimeData* data, const QObject* dragSource);

    // Written by the device row whenever it reloads; not owned. Null once the camera is destroyed,
    // so a drag started after its device was deleted names no camera.
    QPointer<ZQ_Camera> m_pCamera;
    QPoint pressPoint() const { return m_pressPoint; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_pressPoint;
};
