#pragma once
// The one-column table of recordings that the local recording list and the player dialog share:
// a header, a default section of 90 stretched to the table's width, no row numbers.
#include <QString>

class QTableWidget;

namespace ZQ_RecordTable {

void setupOneColumn(QTableWidget* table, const QString& header);

}  // namespace ZQ_RecordTable
