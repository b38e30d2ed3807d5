/*
 * Turns a table of strings into a one-sheet XML workbook and saves it. ToExcel has buildDocument
 * make the whole document in memory, encodes it and writes it in one call. buildDocument emits the
 * parts in document order: fixed header and styles, sheet and column widths, title row, heading
 * row, then the content rows. Text supplied by the caller passes through xmlText on its way in. No
 * state is kept between calls.
 */
#include "widgets/ExcelHelper.h"

#include <QDateTime>
#include <QDebug>
#include <QSaveFile>

namespace {

// Character data for the document: & < > and " escaped, and what XML 1.0 forbids dropped
// (control characters other than tab, line feed and carriage return, unpaired surrogates, and
// U+FFFE/U+FFFF), since a single one makes the whole workbook unreadable.
QString xmlText(const QString& in)
{
    QString out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        const QChar c = in.at(i);
        const ushort u = c.unicode();
        // Characters above U+FFFF take two QChars: U+1F600 is D83D followed by DE00. The pair is
        // copied together and i steps over its second half; a high half without a partner is
        // dropped by the continue.
        if (c.isHighSurrogate()) {
            if (i + 1 < in.size() && in.at(i + 1).isLowSurrogate()) {
                out.append(c);
                out.append(in.at(i + 1));
                ++i;
            }
            continue;
        }
        // Low halves of complete pairs were consumed above, so one that gets here has no partner.
        if (c.isLowSurrogate())
            continue;
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            continue;
        // Each input character is handled once, so the ampersand that an escape brings in is not
        // escaped again.
        switch (u) {
        case '&': out.append(QLatin1String("&amp;")); break;
        case '<': out.append(QLatin1String("&lt;")); break;
        case '>': out.append(QLatin1String("&gt;")); break;
        case '"': out.append(QLatin1String("&quot;")); break;
        default: out.append(c);
        }
    }
    return out;
}

}  // namespace

ExcelHelper::ExcelHelper(QObject* parent) : QObject(parent) {}

// Apart from the Created time, which is read from the clock, the result depends only on the
// arguments. Empty content is fine: the sheet then has just the title and heading rows.
QString ExcelHelper::buildDocument(const QString& sheetName, const QString& title, const QString columnNames[],
                                   const int columnWidths[], int columnCount, const QStringList& content)
{
    // The count says how many entries both arrays hold; without the arrays there are none to read.
    const int columns = columnCount > 0 && columnNames != nullptr && columnWidths != nullptr ? columnCount : 0;
    QStringList h;
    // Each arg call belongs to the literal directly before it, because a member call binds tighter
    // than the stream operator. A line inserted between the two would take the argument instead.
    h << QStringLiteral("<?xml version=\"1.0\"?>")
      << QStringLiteral("<?mso-application progid=\"Excel.Sheet\"?>")
      << QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"")
      << QStringLiteral(" xmlns:o=\"urn:schemas-microsoft-com:office:office\"")
      << QStringLiteral(" xmlns:x=\"urn:schemas-microsoft-com:office:excel\"")
      << QStringLiteral(" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"")
      << QStringLiteral(" xmlns:html=\"http://www.w3.org/TR/REC-html40\">")
      << QStringLiteral(" <DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">")
      << QStringLiteral("  <LastAuthor>Lumivant</LastAuthor>")
      << QStringLiteral("  <Created>%1</Created>")
             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
      << QStringLiteral("  <Version>11.6360</Version>")
      << QStringLiteral(" </DocumentProperties>")
      << QStringLiteral(" <OfficeDocumentSettings xmlns=\"urn:schemas-microsoft-com:office:office\">")
      << QStringLiteral("  <AllowPNG/>")
      << QStringLiteral(" </OfficeDocumentSettings>")
      << QStringLiteral(" <ExcelWorkbook xmlns=\"urn:schemas-microsoft-com:office:excel\">")
      << QStringLiteral("  <WindowHeight>9795</WindowHeight>")
      << QStringLiteral("  <WindowWidth>21435</WindowWidth>")
      << QStringLiteral("  <WindowTopX>120</WindowTopX>")
      << QStringLiteral("  <WindowTopY>75</WindowTopY>")
      << QStringLiteral("  <ProtectWindows>False</ProtectWindows>")
      << QStringLiteral(" </ExcelWorkbook>")
      << QStringLiteral(" <Styles>")
      << QStringLiteral("  <Style ss:ID=\"Default\" ss:Name=\"Normal\">")
      << QStringLiteral("   <Alignment ss:Vertical=\"Center\"/>")
      << QStringLiteral("   <Borders/>")
      << QStringLiteral("   <Font ss:FontName=\"%1\" x:CharSet=\"134\" ss:Size=\"11\" ss:Color=\"#000000\"/>")
             .arg(QString::fromUtf8("\xE5\xAE\x8B\xE4\xBD\x93"))
      << QStringLiteral("   <Interior/>")
      << QStringLiteral("   <NumberFormat/>")
      << QStringLiteral("   <Protection/>")
      << QStringLiteral("  </Style>")
      << QStringLiteral("  <Style ss:ID=\"s64\">")
      << QStringLiteral("   <Alignment ss:Horizontal=\"Center\" ss:Vertical=\"Center\"/>")
      << QStringLiteral("   <Font ss:FontName=\"%1\" x:CharSet=\"134\" ss:Size=\"14\" ss:Color=\"#000000\" ss:Bold=\"1\"/>")
             .arg(QString::fromUtf8("\xE5\xAE\x8B\xE4\xBD\x93"))
      << QStringLiteral("  </Style>")
      << QStringLiteral("  <Style ss:ID=\"s91\">")
      << QStringLiteral("   <Borders>");
    // Style s91 draws a thin line on all four sides. Heading and content cells refer to it by that
    // ID and the title cell to s64, so an ID changed here must change in the rows below too.
    for (const char* side : {"Bottom", "Left", "Right", "Top"})
        h << QStringLiteral("    <Border ss:Position=\"%1\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\"/>")
                 .arg(QLatin1String(side));
    // The sheet name sits inside a quoted attribute, which is why xmlText escapes quotes as well.
    // The row count is the content plus the title and heading rows, so 10 entries give 12; another
    // fixed row would need the 2 raised.
    h << QStringLiteral("   </Borders>")
      << QStringLiteral("  </Style>")
      << QStringLiteral(" </Styles>")
      << QStringLiteral(" <Worksheet ss:Name=\"%1\">").arg(xmlText(sheetName))
      << QStringLiteral("  <Table ss:ExpandedColumnCount=\"%1\" ss:ExpandedRowCount=\"%2\" x:FullColumns=\"1\"")
             .arg(columns)
             .arg(content.size() + 2)
      << QStringLiteral("   x:FullRows=\"1\" ss:DefaultColumnWidth=\"54\" ss:DefaultRowHeight=\"18\">");
    for (int i = 0; i < columns; ++i)
        h << QStringLiteral("   <Column ss:AutoFitWidth=\"0\" ss:Width=\"%1\"/>").arg(columnWidths[i]);
    // MergeAcross counts the extra cells to the right, so five columns give 4. The number is
    // filled in before the title, so a "%2" within the title is not taken for a placeholder.
    h << QStringLiteral("   <Row ss:AutoFitHeight=\"0\" ss:Height=\"26.25\">")
      << QStringLiteral("    <Cell ss:MergeAcross=\"%1\" ss:StyleID=\"s64\"><Data ss:Type=\"String\">%2</Data></Cell>")
             .arg(columns - 1)
             .arg(xmlText(title))
      << QStringLiteral("   </Row>")
      << QStringLiteral("   <Row ss:AutoFitHeight=\"0\">");
    for (int i = 0; i < columns; ++i)
        h << QStringLiteral("    <Cell ss:StyleID=\"s91\"><Data ss:Type=\"String\">%1</Data></Cell>")
                 .arg(xmlText(columnNames[i]));
    h << QStringLiteral("   </Row>");
    for (const QString& entry : content) {
        h << QStringLiteral("   <Row ss:AutoFitHeight=\"0\">");
        // Splitting comes before xmlText because the escapes themselves contain semicolons. Empty
        // parts are kept: "a;;c" gives three cells with the middle one empty, and an empty entry
        // gives a row of one empty cell.
        for (const QString& part : entry.split(QLatin1Char(';')))
            h << QStringLiteral("    <Cell ss:StyleID=\"s91\"><Data ss:Type=\"String\">%1</Data></Cell>")
                     .arg(xmlText(part));
        h << QStringLiteral("   </Row>");
    }
    h << QStringLiteral("  </Table>")
      << QStringLiteral("  <WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">")
      << QStringLiteral("   <PageSetup>")
      << QStringLiteral("    <Header x:Margin=\"0.3\"/>")
      << QStringLiteral("    <Footer x:Margin=\"0.3\"/>")
      << QStringLiteral("    <PageMargins x:Bottom=\"0.75\" x:Left=\"0.7\" x:Right=\"0.7\" x:Top=\"0.75\"/>")
      << QStringLiteral("   </PageSetup>")
      << QStringLiteral("   <Unsynced/>")
      << QStringLiteral("   <Selected/>")
      << QStringLiteral("   <ProtectObjects>False</ProtectObjects>")
      << QStringLiteral("   <ProtectScenarios>False</ProtectScenarios>")
      << QStringLiteral("  </WorksheetOptions>")
      << QStringLiteral(" </Worksheet>")
      << QStringLiteral("</Workbook>");
    // join puts breaks only between lines, so the last line gets its own here.
    return h.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ExcelHelper::ToExcel(QString fileName, QString sheetName, QString title, QString columnNames[],
                          int columnWidths[], int columnCount, QStringList content)
{
    // The XML declaration names no encoding, and readers then take the document as UTF-8, so the
    // bytes must be UTF-8.
    const QByteArray bytes = buildDocument(sheetName, title, columnNames, columnWidths, columnCount, content).toUtf8();
    // Written to a temporary file beside the target and renamed over it only when complete, so
    // a failed write never leaves a truncated workbook where an older one was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("ExcelHelper: cannot write %s", qPrintable(fileName));
        return;
    }
    // A short write skips commit, and a QSaveFile destroyed without commit discards its temporary
    // file. commit can fail as well, for example at the rename, and leads to the same warning.
    if (file.write(bytes) != bytes.size() || !file.commit())
        qWarning("ExcelHelper: writing %s failed", qPrintable(fileName));
}
