// Spreadsheet export: every file passes xmllint and reads back, through an XML parser, as the rows
// and cells that were given.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "SmallTmpfs.h"
#include "WidgetTestEnv.h"
#include "widgets/ExcelHelper.h"

namespace {

// What readBack() found in a workbook. Counts and widths stay text, so a missing attribute shows
// as an empty string and not as 0. The title and header rows are in rows too, ahead of the data.
struct Sheet {
    QString name;
    QString expandedRows;
    QString expandedColumns;
    QStringList columnWidths;
    QList<QStringList> rows;
    bool ok = false;
};

// Walks the document once and fills the sheet from start tags. A file that cannot be opened
// returns with ok still false, the same as one that does not parse.
Sheet readBack(const QString& path)
{
    Sheet sheet;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return sheet;
    // Elements and attributes are matched by namespace and not by prefix, so the ss: spelling does
    // not matter and same-named elements of other namespaces are passed over.
    const QString ns = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.namespaceUri() != ns)
            continue;
        if (xml.name() == QLatin1String("Worksheet")) {
            sheet.name = xml.attributes().value(ns, "Name").toString();
        } else if (xml.name() == QLatin1String("Table")) {
            sheet.expandedRows = xml.attributes().value(ns, "ExpandedRowCount").toString();
            sheet.expandedColumns = xml.attributes().value(ns, "ExpandedColumnCount").toString();
        } else if (xml.name() == QLatin1String("Column")) {
            sheet.columnWidths << xml.attributes().value(ns, "Width").toString();
        } else if (xml.name() == QLatin1String("Row")) {
            // Each Row opens a new list and the Data elements after it add to the last one, so a
            // row without cells still counts as a row.
            sheet.rows.append(QStringList());
        } else if (xml.name() == QLatin1String("Data")) {
            // Needs a Row before it, since last() may not be called on an empty list.
            // readElementText() also moves the reader past the closing tag.
            sheet.rows.last() << xml.readElementText();
        }
    }
    // A parse error ends the loop as well, because atEnd() turns true on it. Only hasError() tells
    // a complete document from a broken or cut one.
    sheet.ok = !xml.hasError();
    return sheet;
}

// False also when xmllint cannot be started or takes more than 20 seconds. In those cases why is
// left untouched, so a failure with no message points at the tool and not at the document.
bool xmllintPasses(const QString& path, QString* why)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {"--noout", path});
    if (!p.waitForFinished(20000))
        return false;
    *why = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The two arrays run in parallel, one entry a column. Their length travels separately as the 3 in
// the calls below, so a new column means changing that too.
QString names[] = {QStringLiteral("Device"), QStringLiteral("Time"), QStringLiteral("Event")};
int widths[] = {120, 90, 200};

TEST(ExcelExport, RowsAndCellsReadBack)
{
    struct Case {
        const char* what;
        QString title;
        QStringList content;
        QList<QStringList> dataRows;
    };
    // XML 1.0 does not allow 0x01, 0x1F, a lone surrogate or 0xFFFE, while tab, newline and the
    // emoji are legal. The emoji is itself a surrogate pair in UTF-16, so a filter that dropped
    // every surrogate would lose it. The literal is split because a hex escape takes in all hex
    // digits after it: \x01b would be a single character.
    const QString ctrl = QString::fromUtf8("a\x01" "b\x1f" "c\td\ne") + QChar(0xD800) + QStringLiteral("f")
                         + QChar(0xFFFE) + QString::fromUtf8("\xF0\x9F\x98\x80");
    // Cells are cut at each semicolon and empty ones are kept: "a;b;" gives three cells and ""
    // gives one empty cell. Five parts give five cells although the sheet has three columns.
    const std::vector<Case> cases = {
        {"empty list", "Log", {}, {}},
        {"plain rows", "Log", {"cam1;12:00;motion", "cam2;12:01;disk"},
         {{"cam1", "12:00", "motion"}, {"cam2", "12:01", "disk"}}},
        {"repeated separators", "Log", {"a;;c"}, {{"a", "", "c"}}},
        {"trailing separator", "Log", {"a;b;"}, {{"a", "b", ""}}},
        {"empty entry", "Log", {""}, {{""}}},
        {"more parts than columns", "Log", {"1;2;3;4;5"}, {{"1", "2", "3", "4", "5"}}},
        {"markup characters", "A & B <log> \"q\" 'x'", {"x&y;<b>;\"q\" > 'z'"},
         {{"x&y", "<b>", "\"q\" > 'z'"}}},
        {"control characters dropped", "T\x07itle", {ctrl},
         {{QStringLiteral("abc\td\ne") + QStringLiteral("f") + QString::fromUtf8("\xF0\x9F\x98\x80")}}},
        {"non-ASCII", QString::fromUtf8("Журнал 日志"), {QString::fromUtf8("Küche;門口")},
         {{QString::fromUtf8("Küche"), QString::fromUtf8("門口")}}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes to the same path, so from the second on the export must also replace a
        // file that is already there.
        const QString path = dir.filePath(QStringLiteral("out.xls"));
        ExcelHelper helper;
        helper.ToExcel(path, QStringLiteral("Sheet <1> & \"x\""), c.title, names, widths, 3, c.content);
        QString why;
        EXPECT_TRUE(xmllintPasses(path, &why)) << why.toStdString();
        const Sheet s = readBack(path);
        // Fatal, because the checks below index into rows, which may be short after a failed
        // parse.
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.name, QStringLiteral("Sheet <1> & \"x\""));
        EXPECT_EQ(s.expandedColumns, "3");
        // Two more than the entries, for the title and header rows. An empty list therefore still
        // gives "2".
        EXPECT_EQ(s.expandedRows, QString::number(c.content.size() + 2));
        EXPECT_EQ(s.columnWidths, (QStringList{"120", "90", "200"}));
        ASSERT_EQ(s.rows.size(), c.dataRows.size() + 2);
        QString title = c.title;
        // Takes the bell character out of the expected title of the one case that has it. For the
        // others it changes nothing.
        title.remove(QChar(0x07));
        EXPECT_EQ(s.rows.at(0), QStringList{title});
        EXPECT_EQ(s.rows.at(1), (QStringList{"Device", "Time", "Event"}));
        for (int i = 0; i < c.dataRows.size(); ++i)
            EXPECT_EQ(s.rows.at(i + 2), c.dataRows.at(i)) << i;
    }
}

TEST(ExcelExport, FixedParts)
{
    const QString doc = ExcelHelper::buildDocument("S", "T", names, widths, 3, {"a"});
    EXPECT_TRUE(doc.startsWith("<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"));
    // The title cell covers itself and two more, which makes the three columns passed in.
    EXPECT_TRUE(doc.contains("ss:MergeAcross=\"2\" ss:StyleID=\"s64\""));
    EXPECT_TRUE(doc.contains("<Version>11.6360</Version>"));
    EXPECT_TRUE(doc.contains("ss:DefaultColumnWidth=\"54\" ss:DefaultRowHeight=\"18\""));
    EXPECT_TRUE(doc.contains("<Row ss:AutoFitHeight=\"0\" ss:Height=\"26.25\">"));
    EXPECT_EQ(doc.count("ss:LineStyle=\"Continuous\" ss:Weight=\"1\""), 4);
}

// With null arrays the column count of 3 is not used: no Column elements, a count of 0 and no
// reading through the pointers. The data cells are written all the same.
TEST(ExcelExport, NoColumnArraysMeansNoColumns)
{
    const QString doc = ExcelHelper::buildDocument("S", "T", nullptr, nullptr, 3, {"a;b"});
    EXPECT_TRUE(doc.contains("ss:ExpandedColumnCount=\"0\""));
    EXPECT_FALSE(doc.contains("<Column "));
    EXPECT_TRUE(doc.contains("<Data ss:Type=\"String\">b</Data>"));
}

TEST(ExcelExport, MissingFolderWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/out.xls"));
    ExcelHelper().ToExcel(path, "S", "T", names, widths, 3, {"a;b;c"});
    EXPECT_FALSE(QFile::exists(path));
    // The export does not create missing parents, not even the first one.
    EXPECT_FALSE(QDir(dir.filePath("no")).exists());
}

// A write that cannot finish leaves the older workbook whole: the folder is a 16 KiB tmpfs that the
// new, larger workbook does not fit in.
TEST(ExcelExport, FailedWriteKeepsTheOldWorkbook)
{
    QTemporaryDir dir;
    const QString mnt = dir.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(mnt));
    // Declared after dir, so it is destroyed before dir deletes the folder tree that holds the
    // mount point.
    SmallTmpfs tmpfs(mnt);
    if (!tmpfs.mounted)
        LV_SKIP_OR_FAIL("cannot mount a small tmpfs (needs root)");

    const QString path = mnt + QStringLiteral("/out.xls");
    ExcelHelper().ToExcel(path, "S", "Old", names, widths, 3, {"1;2;3"});
    QByteArray before;
    {
        // The inner block closes the file before the next export replaces it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before = f.readAll();
    }
    ASSERT_FALSE(before.isEmpty());
    QStringList big;
    // About 50 KB of bare text before any markup, against 16 KiB of room.
    for (int i = 0; i < 2000; ++i)
        big << QStringLiteral("row %1;some text;more text").arg(i);
    ExcelHelper().ToExcel(path, "S", "New", names, widths, 3, big);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up here.
    EXPECT_EQ(QDir(mnt).entryList(QDir::Files | QDir::Hidden), QStringList{"out.xls"});
    // A write that fits replaces it whole.
    ExcelHelper().ToExcel(path, "S", "New", names, widths, 3, {"4;5;6"});
    // This also shows that the failed write gave its space back, as the small tmpfs has to hold
    // the old and the new workbook for a moment if the new one is written beside it.
    EXPECT_EQ(readBack(path).rows.at(0), QStringList{"New"});
    EXPECT_EQ(QDir(mnt).entryList(QDir::Files | QDir::Hidden), QStringList{"out.xls"});
}

}  // namespace
