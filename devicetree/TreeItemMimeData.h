#pragma once

#include <QMimeData>
#include <QStringList>

class QTreeWidgetItem;
class ZQ_Camera;

// Drag data for a whole tree item, format "ItemMimeData". Only the tree's performDragToPlay,
// which no window calls, creates one.
class TreeItemMimeData : public QMimeData {
    Q_OBJECT
public:
    static constexpr const char* kFormat = "ItemMimeData";

    TreeItemMimeData() = default;

    void setDragData(const QString& format, QTreeWidgetItem* item, ZQ_Camera* camera);
    QTreeWidgetItem* dragItem() const { return m_pItem; }
    ZQ_Camera* camera() const { return m_pCamera; }

    QStringList formats() const override { return m_formats; }

protected:
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;

private:
    ZQ_Camera* m_pCamera = nullptr;
    QTreeWidgetItem* m_pItem = nullptr;
    QStringList m_formats;
};
