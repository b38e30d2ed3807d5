#include "playback/ZQ_RecordTable.h"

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

}  // namespace ZQ_RecordTable
