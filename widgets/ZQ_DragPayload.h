#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QPoint>

#include <cstdint>

class QMimeData;
class ZQ_Camera;

// The "Drag-Icon" payload that carries a camera from a device row's thumbnail to a video cell:
// a big-endian QDataStream holding the pixmap, the pointer position in the icon when the drag
// started, and the camera's object address as a signed 64-bit integer.
//
// The address only means something inside the process that wrote it, and only while that camera
// lives. So the one reader never turns the number into a pointer: it compares it with the
// addresses of the cameras the caller knows (the device manager's) and hands back the matching
// pointer from that list, or null. One writer and one reader exist so the icon and the cell cannot
// drift apart.
namespace ZQ_DragPayload {

inline constexpr const char* kMimeType = "Drag-Icon";

QByteArray write(const QPixmap& pixmap, const QPoint& point, const ZQ_Camera* camera);

struct Contents {
    bool ok = false;  // all three fields were read whole
    QPixmap pixmap;
    QPoint point;
    qint64 address = 0;
};

// Reads the three fields, checking the stream after each; a short or garbled payload answers
// ok == false with whatever was read before the fault.
Contents read(const QByteArray& bytes);

// The camera of `known` whose address the payload holds; null for a payload that does not read
// whole, for 0 and for any number that is not one of them.
ZQ_Camera* findCamera(const QByteArray& bytes, const QList<ZQ_Camera*>& known);

// The same for a drop: null unless the data holds the "Drag-Icon" format and the drop names a
// source widget of this process (Qt gives no source for a drag from another program, whose
// numbers say nothing about our objects).
ZQ_Camera* findCamera(const QMimeData* data, const QObject* dragSource, const QList<ZQ_Camera*>& known);

}  // namespace ZQ_DragPayload
