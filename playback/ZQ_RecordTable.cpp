#include "playback/ZQ_RecordTable.h"

#include <QDir>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace ZQ_RecordTable {

void setupOneColumn(QTableWidget* table, const QString& header)
{
    table->setColumnCount(1);
    table->setHorizontalHeaderLabels(QStringList() << header);
    table->horizontalHeader()->setDefaultSectionSize(90);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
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
