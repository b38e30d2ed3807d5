#pragma once
// The one-column table of files that the local recording list, the snapshot browser and the player
// dialog share: a header, a default section of 90 stretched to the table's width, no row numbers;
// a folder's files newest first, the day's entries as check-marked rows, and the Delete of the
// marked rows. User-interface thread only.
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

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

// Where a file name ("_"-separated parts) names its day: a snapshot's first part is the day
// ("20261217_103000.png"), a recording's second part holds it ("M_20261217103000.mp4").
enum class DayPart { FirstIs, SecondHolds };
// The entries of `files` of that day, in their order.
QList<QFileInfo> filesOfDay(const QList<QFileInfo>& files, const QString& day, DayPart where);

// The table's rows again: row i is newFileItem of files[i], handed to `each` (when given) before
// it is set.
void fillRows(QTableWidget* table, const QList<QFileInfo>& files, const QString& directoryLabel, bool checked,
              const std::function<void(QTableWidgetItem*, int row)>& each = nullptr);

// A clicked row's mark toggled: its row, -1 for no item.
int toggleMark(QTableWidgetItem* item);

// Delete of the marked rows: `noneTip` when no row is marked; otherwise, once the user answers
// `question` with OK, the marked files of `folder` are removed (one that cannot be removed stays).
// Whether files were removed, so the caller reads the folder again.
bool deleteMarked(QTableWidget* table, const QString& folder, const QString& noneTip, const QString& question);

}  // namespace ZQ_RecordTable
