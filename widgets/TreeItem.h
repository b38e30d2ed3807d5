#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One node of an editable tree: column values, owned children and a non-owning parent link.
// Destroying an item destroys its children first.
class TreeItem {
public:
    explicit TreeItem(const QVector<QVariant>& data, TreeItem* parent = nullptr);
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    TreeItem* child(int number);
    int childCount() const;
    int childNumber() const;
    int columnCount() const;
    QVariant data(int column) const;
    bool setData(int column, const QVariant& value);
    bool insertChildren(int position, int count, int columns);
    bool removeChildren(int position, int count);
    bool insertColumns(int position, int columns);
    bool removeColumns(int position, int columns);
    TreeItem* parent();

private:
    QList<TreeItem*> m_childItems;
    QVector<QVariant> m_itemData;
    TreeItem* m_parentItem;
};

// Appends the rows of indented text below `parent`, each with `columns` columns: one row per line;
// the depth given by leading spaces (a tab is not indentation), at most one level deeper than the
// row before; blank lines skipped; columns separated by tabs (runs of tabs as one), parts beyond
// `columns` dropped. The text format of the tree models.
void appendIndentedRows(TreeItem* parent, const QStringList& lines, int columns);
