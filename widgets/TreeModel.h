#pragma once

#include <QAbstractItemModel>
#include <QStringList>

#include "widgets/TreeItem.h"

// An editable tree model filled from indented text: one row per line, the depth given by leading
// spaces, columns separated by tabs. The header titles are the columns of an invisible root item.
class TreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    TreeModel(const QStringList& headers, const QString& data, QObject* parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int position, int columns, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int position, int columns, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setupModelData(const QStringList& lines, TreeItem* parent);
    TreeItem* getItem(const QModelIndex& index) const;

private:
    TreeItem* m_rootItem;
};
