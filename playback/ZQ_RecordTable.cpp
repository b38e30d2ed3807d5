#include "playback/ZQ_RecordTable.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <vector>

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
    auto* item = new QTableWidgetItem(file.baseName());
    item->setData(Qt::UserRole, file.absoluteFilePath());
    item->setToolTip(directoryLabel + ":" + QDir::toNativeSeparators(file.absolutePath()));
    item->setFlags((item->flags() & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace ZQ_RecordTable
