/*
 * Packs a dragged camera into bytes and finds it again on the drop. The address travels as a plain
 * number; findCamera() goes through read() and returns a pointer taken from the caller's list, not
 * one made from the payload.
 */
#include "widgets/ZQ_DragPayload.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace ZQ_DragPayload {

QByteArray write(const QPixmap& pixmap, const QPoint& point, const ZQ_Camera* camera)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // This order is the format: read() must take the fields in the same sequence and with the same
    // types.
    out << pixmap << point << static_cast<qint64>(reinterpret_cast<std::uintptr_t>(camera));
    return bytes;
}

Contents read(const QByteArray& bytes)
{
    Contents c;
    QDataStream in(bytes);
    in >> c.pixmap;
    if (in.status() != QDataStream::Ok)
        return c;
    in >> c.point;
    if (in.status() != QDataStream::Ok)
        return c;
    qint64 address = 0;
    in >> address;
    if (in.status() != QDataStream::Ok)
        return c;
    c.address = address;
    c.ok = true;
    return c;
}

ZQ_Camera* findCamera(const QByteArray& bytes, const QList<ZQ_Camera*>& known)
{
    const Contents c = read(bytes);
    // A null camera is written as 0, so 0 stands for no camera.
    if (!c.ok || c.address == 0)
        return nullptr;
    for (ZQ_Camera* camera : known) {
        // The same conversion as in write(), so equal pointers give equal numbers even where the
        // signed value is negative.
        if (camera != nullptr && static_cast<qint64>(reinterpret_cast<std::uintptr_t>(camera)) == c.address)
            return camera;
    }
    return nullptr;
}

ZQ_Camera* findCamera(const QMimeData* data, const QObject* dragSource, const QList<ZQ_Camera*>& known)
{
    if (data == nullptr || dragSource == nullptr || !data->hasFormat(QLatin1String(kMimeType)))
        return nullptr;
    return findCamera(data->data(QLatin1String(kMimeType)), known);
}

}  // namespace ZQ_DragPayload
