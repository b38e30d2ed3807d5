#pragma once

#include <QMimeData>
#include <QPointer>
#include <QStringList>

#include "camera/ZQ_Camera.h"

class QTreeWidgetItem;

// Drag data for a whole tree item, format "ItemMimeData". Only the tree's performDragToPlay,
// which no window calls, creates one. The camera is held in a QPointer: a drop after the camera's
// device was deleted carries none.
class TreeItemMimeData : public QMimeData {
    Q_OBJECT
public:
    static constexpr const char* kFormat = "ItemMimeData";

    TreeItemMimeData() = default;

    void setDragData(const QString& format, QTreeWidgetItem* item, ZQ_Camera* camera);
    QTreeWidgetItem* dragItem() const { return m_pItem; }
    ZQ_Camera* camera() const { return m_pCamera.data(); }

    QStringList formats() const override { return m_formats; }

protected:
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;

private:
    QPointer<ZQ_Camera> m_pCamera;
    QTreeWidgetItem* m_pItem = nullptr;
    QStringList m_formats;
};
