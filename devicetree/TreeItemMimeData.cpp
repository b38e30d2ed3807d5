/*
 * Stores one dragged tree item with its camera and answers the item's own format with whether an
 * item is set, not with data bytes.
 */
#include "devicetree/TreeItemMimeData.h"

#include "camera/ZQ_Camera.h"

void TreeItemMimeData::setDragData(const QString& format, QTreeWidgetItem* item, ZQ_Camera* camera)
{
    m_formats = QStringList{format};
    m_pItem = item;
    m_pCamera = camera;
}

QVariant TreeItemMimeData::retrieveData(const QString& mimeType, QVariant::Type type) const
{
    if (mimeType == QLatin1String(kFormat))
        return QVariant(m_pItem != nullptr);
    return QMimeData::retrieveData(mimeType, type);
}
