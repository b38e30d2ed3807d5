#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Writes a table of text as a one-sheet workbook in the XML spreadsheet format of 2003: a merged
// title row, a heading row and one row per content entry (cells joined by ";").
class ExcelHelper : public QObject {
    Q_OBJECT
public:
    explicit ExcelHelper(QObject* parent = nullptr);

    // Nothing is reported: a file that cannot be written leaves a diagnostic line only, and an
    // older file at the path stays whole (the workbook is written beside it and renamed over it).
    void ToExcel(QString fileName, QString sheetName, QString title, QString columnNames[],
                 int columnWidths[], int columnCount, QStringList content);

    // The document ToExcel writes, built in memory.
    static QString buildDocument(const QString& sheetName, const QString& title, const QString columnNames[],
                                 const int columnWidths[], int columnCount, const QStringList& content);
};
