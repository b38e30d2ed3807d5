/*
 * Holds a tree in which each item owns its children and keeps its own row of values. Reads outside
 * the range give null or an empty QVariant, and changes outside it return false and leave the item
 * as it was. Column changes run down through the whole subtree, while child changes affect one
 * level. appendIndentedRows() builds such a tree from text through the same insert and set
 * methods.
 */
#include "widgets/TreeItem.h"

TreeItem::TreeItem(const QVector<QVariant>& data, TreeItem* parent) : m_itemData(data), m_parentItem(parent) {}

// The item does not take itself out of its parent's list, so a child must go through
// removeChildren(); a direct delete would leave the parent a dangling pointer.
TreeItem::~TreeItem() { qDeleteAll(m_childItems); }

TreeItem* TreeItem::child(int number)
{
    if (number < 0 || number >= m_childItems.size())
        return nullptr;
    return m_childItems.at(number);
}

int TreeItem::childCount() const { return m_childItems.size(); }

// Searches the parent's list, so the cost grows with the number of siblings. An item without a
// parent gives 0.
int TreeItem::childNumber() const
{
    if (m_parentItem != nullptr)
        return m_parentItem->m_childItems.indexOf(const_cast<TreeItem*>(this));
    return 0;
}

int TreeItem::columnCount() const { return m_itemData.size(); }

QVariant TreeItem::data(int column) const
{
    if (column < 0 || column >= m_itemData.size())
        return QVariant();
    return m_itemData.at(column);
}

bool TreeItem::setData(int column, const QVariant& value)
{
    if (column < 0 || column >= m_itemData.size())
        return false;
    m_itemData[column] = value;
    return true;
}

bool TreeItem::insertChildren(int position, int count, int columns)
{
    if (position < 0 || position > m_childItems.size())
        return false;
    // A position equal to the child count appends. A count of zero or less adds nothing and still
    // returns true.
    for (int row = 0; row < count; ++row) {
        QVector<QVariant> data(columns > 0 ? columns : 0);
        m_childItems.insert(position, new TreeItem(data, this));
    }
    return true;
}

bool TreeItem::removeChildren(int position, int count)
{
    if (position < 0 || position + count > m_childItems.size())
        return false;
    for (int row = 0; row < count; ++row)
        delete m_childItems.takeAt(position);
    return true;
}

bool TreeItem::insertColumns(int position, int columns)
{
    if (position < 0 || position > m_itemData.size())
        return false;
    for (int column = 0; column < columns; ++column)
        m_itemData.insert(position, QVariant());
    for (TreeItem* child : qAsConst(m_childItems))
        child->insertColumns(position, columns);
    return true;
}

bool TreeItem::removeColumns(int position, int columns)
{
    if (position < 0 || position + columns > m_itemData.size())
        return false;
    for (int column = 0; column < columns; ++column)
        m_itemData.remove(position);
    for (TreeItem* child : qAsConst(m_childItems))
        child->removeColumns(position, columns);
    return true;
}

TreeItem* TreeItem::parent() { return m_parentItem; }

void appendIndentedRows(TreeItem* parent, const QStringList& lines, int columns)
{
    if (parent == nullptr)
        return;
    // Two parallel stacks: the open parents and the indentation at which each one's children
    // start. Indentations 0, 4, 4, 2 give A, then B and C below A; for D, 2 < 4 closes A's level
    // and D becomes a sibling of A.
    QList<TreeItem*> parents;
    QList<int> indentations;
    parents << parent;
    indentations << 0;

    for (const QString& line : lines) {
        int position = 0;
        while (position < line.length() && line.at(position) == QLatin1Char(' '))
            ++position;
        const QString lineData = line.mid(position).trimmed();
        if (lineData.isEmpty())
            continue;
        const QStringList columnStrings = lineData.split(QLatin1Char('\t'), Qt::SkipEmptyParts);

        if (position > indentations.last()) {
            // Without an earlier row there is nothing to hang the line under, so an indented first
            // line stays at the top level.
            if (parents.last()->childCount() > 0) {
                parents << parents.last()->child(parents.last()->childCount() - 1);
                indentations << position;
            }
        } else {
            while (position < indentations.last() && parents.count() > 1) {
                parents.pop_back();
                indentations.pop_back();
            }
        }

        TreeItem* target = parents.last();
        target->insertChildren(target->childCount(), 1, columns);
        TreeItem* row = target->child(target->childCount() - 1);
        for (int column = 0; column < columnStrings.size() && column < columns; ++column)
            row->setData(column, columnStrings[column]);
    }
}
