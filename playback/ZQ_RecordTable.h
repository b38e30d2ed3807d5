#pragma once
// The one-column table of recordings that the local recording list and the player dialog share:
// a header, a default section of 90 stretched to the table's width, no row numbers.
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;

namespace ZQ_RecordTable {

void setupOneColumn(QTableWidget* table, const QString& header);

// The regular files of `directory` (no symbolic links, no hidden files) whose names match
// `pattern` in any letter case, newest modification first, equal times by name: the order of
// QDir::Time, with each file's time read once instead of at every comparison.
QList<QFileInfo> listNewestFirst(const QString& directory, const QString& pattern);

// The number of rows whose check mark is set.
int checkedCount(QTableWidget* table);
// The user-role paths of the checked rows, in table order.
QStringList checkedPaths(QTableWidget* table);
// A row of the list pattern: the base name, the path in the user role, the folder as tool tip,
// user-checkable and not editable, checked or not.
QTableWidgetItem* newFileItem(const QFileInfo& file, const QString& directoryLabel, bool checked);

}  // namespace ZQ_RecordTable
