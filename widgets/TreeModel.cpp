#include "widgets/TreeModel.h"

TreeModel::TreeModel(const QStringList& headers, const QString& data, QObject* parent)
    : QAbstractItemModel(parent)
{
    QVector<QVariant> rootData;
    for (const QString& header : headers)
        rootData << header;
    m_rootItem = new TreeItem(rootData);
    setupModelData(data.split(QLatin1Char('\n')), m_rootItem);
}

TreeModel::~TreeModel() { delete m_rootItem; }

TreeItem* TreeModel::getItem(const QModelIndex& index) const
{
    if (index.isValid()) {
        auto* item = static_cast<TreeItem*>(index.internalPointer());
        if (item != nullptr)
            return item;
    }
    return m_rootItem;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    TreeItem* childItem = getItem(parent)->child(row);
    if (childItem != nullptr)
        return createIndex(row, column, childItem);
    return QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItem* parentItem = getItem(index)->parent();
    if (parentItem == nullptr || parentItem == m_rootItem)
        return QModelIndex();
    return createIndex(parentItem->childNumber(), 0, parentItem);
}

// Children hang below column 0 only. A parent of another column has no rows: index() gives no
// child for it, and a row count that said otherwise would promise views (and Qt's model checks)
// children they can never reach.
int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return getItem(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex&) const { return m_rootItem->columnCount(); }

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return getItem(index)->data(index.column());
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    if (!getItem(index)->setData(index.column(), value))
        return false;
    emit dataChanged(index, index, {});
    return true;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rootItem->data(section);
    return QVariant();
}

bool TreeModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (role != Qt::EditRole || orientation != Qt::Horizontal)
        return false;
    if (!m_rootItem->setData(section, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

// The four structural changes check their range first and tell the views only of a change that
// happens: a count of zero or less changes nothing, and an announcement of the range
// (position, position + count - 1) would then name its last before its first.
bool TreeModel::insertRows(int position, int rows, const QModelIndex& parent)
{
    TreeItem* parentItem = getItem(parent);
    if (position < 0 || position > parentItem->childCount())
        return false;
    if (rows <= 0)
        return parentItem->insertChildren(position, rows, m_rootItem->columnCount());
    beginInsertRows(parent, position, position + rows - 1);
    const bool ok = parentItem->insertChildren(position, rows, m_rootItem->columnCount());
    endInsertRows();
    return ok;
}

bool TreeModel::insertColumns(int position, int columns, const QModelIndex& parent)
{
    if (position < 0 || position > m_rootItem->columnCount())
        return false;
    if (columns <= 0)
        return m_rootItem->insertColumns(position, columns);
    beginInsertColumns(parent, position, position + columns - 1);
    const bool ok = m_rootItem->insertColumns(position, columns);
    endInsertColumns();
    return ok;
}

bool TreeModel::removeRows(int position, int rows, const QModelIndex& parent)
{
    TreeItem* parentItem = getItem(parent);
    if (position < 0 || position + rows > parentItem->childCount())
        return false;
    if (rows <= 0)
        return parentItem->removeChildren(position, rows);
    beginRemoveRows(parent, position, position + rows - 1);
    const bool ok = parentItem->removeChildren(position, rows);
    endRemoveRows();
    return ok;
}

bool TreeModel::removeColumns(int position, int columns, const QModelIndex& parent)
{
    if (position < 0 || position + columns > m_rootItem->columnCount())
        return false;
    if (columns <= 0)
        return m_rootItem->removeColumns(position, columns);
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool ok = m_rootItem->removeColumns(position, columns);
    endRemoveColumns();
    // Rows without any column are of no use: they go with the last column. A model without rows
    // announces no removal.
    if (m_rootItem->columnCount() == 0 && rowCount() > 0)
        removeRows(0, rowCount());
    return ok;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable | QAbstractItemModel::flags(index);
}

void TreeModel::setupModelData(const QStringList& lines, TreeItem* parent)
{
    appendIndentedRows(parent, lines, m_rootItem->columnCount());
}
