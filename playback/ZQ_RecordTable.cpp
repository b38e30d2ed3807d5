/*
 * Fills a one-column table with a folder's files and acts on the rows the user has marked. The
 * functions keep no state of their own: each item carries its file's absolute path in the user
 * role and its mark in the check state. A listing runs from listNewestFirst through filesOfDay
 * into fillRows, and deleteMarked later reads the marks back through checkedCount and
 * checkedPaths. setupOneColumn comes first, because the rows are placed in column 0.
 */
#include "playback/ZQ_RecordTable.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QMessageBox>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <vector>

#include "core/app/ZQ_AppManager.h"

namespace ZQ_RecordTable {

void setupOneColumn(QTableWidget* table, const QString& header)
{
    table->setColumnCount(1);
    table->setHorizontalHeaderLabels(QStringList() << header);
    table->horizontalHeader()->setDefaultSectionSize(90);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
}

QList<QFileInfo> listNewestFirst(const QString& directory, const QString& pattern)
{
    // The time is held beside the file info so that the sort compares fixed values; std::sort
    // needs an ordering that cannot change while it runs.
    struct Entry {
        qint64 modified;
        QFileInfo info;
    };
    std::vector<Entry> entries;
    QDirIterator it(directory, QStringList() << pattern, QDir::Files | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        entries.push_back({fi.lastModified().toMSecsSinceEpoch(), fi});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Times 1000 (z), 2000 (b), 1000 (a) come out as b, a, z. Names are unique within one
        // folder, so the order is the same at every listing.
        if (a.modified != b.modified)
            return a.modified > b.modified;
        return a.info.fileName() < b.info.fileName();
    });
    QList<QFileInfo> out;
    out.reserve(int(entries.size()));
    for (const Entry& e : entries)
        out.append(e.info);
    return out;
}

int checkedCount(QTableWidget* table)
{
    int n = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        // The condition adds 1 or 0; a row without an item counts as unmarked.
        n += item && item->checkState() == Qt::Checked;
    }
    return n;
}

QStringList checkedPaths(QTableWidget* table)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            out << item->data(Qt::UserRole).toString();
    }
    return out;
}

QTableWidgetItem* newFileItem(const QFileInfo& file, const QString& directoryLabel, bool checked)
{
    // baseName stops at the first dot, so "a.b.mp4" shows as "a". The text cannot lead back to the
    // file, which is why the full path goes into the user role.
    auto* item = new QTableWidgetItem(file.baseName());
    item->setData(Qt::UserRole, file.absoluteFilePath());
    item->setToolTip(directoryLabel + ":" + QDir::toNativeSeparators(file.absolutePath()));
    item->setFlags((item->flags() & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

QList<QFileInfo> filesOfDay(const QList<QFileInfo>& files, const QString& day, DayPart where)
{
    QList<QFileInfo> out;
    for (const QFileInfo& file : files) {
        // Keeping empty parts holds the positions: "_x.mp4" has an empty first part and "x.mp4" as
        // its second. A name without "_" is one part, so first() has an element.
        const QStringList parts = file.fileName().split(QLatin1Char('_'), Qt::KeepEmptyParts);
        // "20261217.png" is not of day "20261217" under FirstIs, since its first part still has
        // the suffix.
        const bool ofDay = where == DayPart::FirstIs ? parts.first() == day
                                                     : parts.size() > 1 && parts.at(1).contains(day, Qt::CaseSensitive);
        if (ofDay)
            out.append(file);
    }
    return out;
}

void fillRows(QTableWidget* table, const QList<QFileInfo>& files, const QString& directoryLabel, bool checked,
              const std::function<void(QTableWidgetItem*, int)>& each)
{
    table->setUpdatesEnabled(false);
    // Dropping to zero rows deletes the old items, and their marks with them, before the new rows
    // are made.
    table->setRowCount(0);
    table->setRowCount(files.size());
    for (int row = 0; row < files.size(); ++row) {
        QTableWidgetItem* item = newFileItem(files.at(row), directoryLabel, checked);
        // The item is not in the table yet, so changes made here raise no itemChanged signal, and
        // item->row() is not usable; hence the row argument.
        if (each)
            each(item, row);
        // From here the table owns the item.
        table->setItem(row, 0, item);
    }
    table->setUpdatesEnabled(true);
}

int toggleMark(QTableWidgetItem* item)
{
    if (!item)
        return -1;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return item->row();
}

bool deleteMarked(QTableWidget* table, const QString& folder, const QString& noneTip, const QString& question)
{
    if (checkedCount(table) == 0) {
        ZQ_AppManager::Instance()->showTipDlg(noneTip);
        return false;
    }
    // Closing the box or any answer other than OK leaves the files alone.
    if (ZQ_AppManager::ShowMessageBoxQuesion(question) != QMessageBox::Ok)
        return false;
    QDir dir(folder);
    for (const QString& path : checkedPaths(table))
        dir.remove(path);  // a file that cannot be removed stays and comes back with the reload
    // The rows themselves are untouched; they match the folder again only after the caller's
    // reload.
    return true;
}

}  // namespace ZQ_RecordTable
