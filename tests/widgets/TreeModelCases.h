/*
 * Feeds indented text to a model type given as template argument and checks what the model then
 * reports through the plain QAbstractItemModel interface. The two table runners build a fresh
 * model per case, attach the model tester, and compare the tree as dump() writes it with the text
 * stored in the table. Header, index and single-cell rules are checked by direct calls on small
 * fixed trees instead. A model type fits when it can be built from a header list and a text and
 * has the usual editing calls. Its user calls the run templates from inside a test body.
 */
#pragma once
// The cases of the tree models over indented text (the toolkit's TreeModel and the models built on
// it), as tables every such model runs through: the parsing rules, headers and indexes, edits and
// every structural change with its result, the tree after it and what the views were told. Each
// model runs under Qt's model tester in its fatal mode, so a change announced wrongly ends the
// test program there.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

namespace treecases {

// The tree as text: "A|x" per row (columns joined by "|", an invalid value as "~"), children in
// brackets.
inline QString dump(const QAbstractItemModel& m, const QModelIndex& parent = QModelIndex())
{
    // An invalid parent means the top level. Row and column counts are asked for each parent anew,
    // so the text reflects what the model says at that level.
    QStringList rows;
    for (int r = 0; r < m.rowCount(parent); ++r) {
        QStringList cols;
        for (int c = 0; c < m.columnCount(parent); ++c) {
            const QVariant v = m.data(m.index(r, c, parent), Qt::DisplayRole);
            // An empty string would leave nothing between the bars, so the "~" keeps a missing
            // value apart from an empty one.
            cols << (v.isValid() ? v.toString() : QStringLiteral("~"));
        }
        QString row = cols.join(QLatin1Char('|'));
        const QModelIndex child = m.index(r, 0, parent);
        // Children are looked up under column 0. A row without children gets no brackets, and this
        // is also where the recursion ends.
        if (m.rowCount(child) > 0)
            row += QLatin1Char('[') + dump(m, child) + QLatin1Char(']');
        rows << row;
    }
    // A model without rows gives the empty string, which is what the tables expect for empty text.
    return rows.join(QLatin1Char(' '));
}

// Two headers fix the column count at two. That is why the parse table expects "A\t1\t2\t3" to
// keep only "A|1" and a lone "A" to become "A|~".
inline const QStringList& headers()
{
    static const QStringList h = {QStringLiteral("Name"), QStringLiteral("Value")};
    return h;
}

// One input text with the dump() output expected for it; the first field only labels a failure.
struct ParseCase {
    const char* what;
    const char* text;
    const char* tree;
};

// Depth comes from leading spaces compared with the lines above. With indents 0, 4, 8, 6, 0 for A,
// B, C, D, E, the 6 lies between B and C, so D becomes a sibling of B. Leading tabs do not indent,
// and a run of tabs counts as one separator, so an empty column cannot be written between two
// filled ones. The first line is top level whatever its indent, which makes an equally indented
// second line its child.
inline const std::vector<ParseCase>& parseCases()
{
    static const std::vector<ParseCase> cases = {
        {"the example", "A\t1\n  B\t2\n  C\t3\nD\t4", "A|1[B|2 C|3] D|4"},
        {"one child between two top rows", "x\t1\n  y\t2\nz", "x|1[y|2] z|~"},
        {"empty text", "", ""},
        {"blank lines", "\n   \n\t\n\r\n", ""},
        {"CRLF line ends", "A\t1\r\n  B\t2\r\n  C\t3\r\nD\t4\r\n", "A|1[B|2 C|3] D|4"},
        {"tabs as indentation", "A\t1\n\t\tB\t2", "A|1 B|2"},
        {"a run of tabs separates like one", "a\t\tb", "a|b"},
        {"extra columns dropped", "A\t1\t2\t3", "A|1"},
        {"missing columns empty", "A\nB\t\t\t2", "A|~ B|2"},
        {"first line indented is top level", "   A\n   B\n   C", "A|~[B|~ C|~]"},
        {"at most one level deeper", "A\n      B\n        C", "A|~[B|~[C|~]]"},
        {"between two levels joins the shallower", "A\n    B\n        C\n      D\nE", "A|~[B|~[C|~] D|~] E|~"},
        {"indented by 4, then by 2: top level", "A\n    B\n  C", "A|~[B|~] C|~"},
        {"back out two levels to the top", "A\n  B\n    C\nD", "A|~[B|~[C|~]] D|~"},
        {"trailing spaces and tabs", "A\t1 \t \n  B\t2\t\t", "A|1[B|2]"},
        {"blank line inside keeps the stacks", "A\n  B\n\n  C", "A|~[B|~ C|~]"},
        {"three tabs and CR LF, four spaces", "Admin\r\n    admin\t\t\t1\r\nUser\r\n    user\t\t\t2\r\n",
         "Admin|~[admin|1] User|~[user|2]"},
    };
    return cases;
}

template <class Model>
void runParseCases()
{
    for (const ParseCase& c : parseCases()) {
        SCOPED_TRACE(c.what);
        Model m(headers(), QString::fromUtf8(c.text));
        // The tester checks the model when it is built and again on the model's signals. Declared
        // after the model, it is destroyed before it.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(dump(m), QString::fromUtf8(c.tree));
        // Holds for empty text and for lines with more or fewer columns too, because the headers
        // decide the count.
        EXPECT_EQ(m.columnCount(), 2);
        EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Name");
        EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Value");
    }
}

// The tree is A with the single child B, the smallest one that has both a top row and a nested
// row.
template <class Model>
void runHeadersAndIndexes()
{
    Model m(headers(), QStringLiteral("A\t1\n  B\t2"));
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_FALSE(m.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
    EXPECT_FALSE(m.headerData(5, Qt::Horizontal).isValid());
    const QModelIndex a1 = m.index(0, 1);
    EXPECT_FALSE(m.index(0, 0, a1).isValid());  // parent in column 1
    EXPECT_EQ(m.rowCount(a1), 0);               // children hang below column 0 only
    EXPECT_EQ(m.rowCount(m.index(0, 0)), 1);
    EXPECT_FALSE(m.index(3, 0).isValid());
    EXPECT_FALSE(m.index(-1, 0).isValid());
    const QModelIndex b = m.index(0, 0, m.index(0, 0));
    // The parent index has to come back in column 0 to compare equal, matching the rule that
    // children hang there.
    EXPECT_EQ(m.parent(b), m.index(0, 0));
    EXPECT_FALSE(m.parent(m.index(0, 0)).isValid());
    EXPECT_FALSE(m.parent(QModelIndex()).isValid());
    EXPECT_EQ(m.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_TRUE(m.flags(b) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.data(b, Qt::DecorationRole).isValid());
    EXPECT_FALSE(m.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_EQ(m.data(b, Qt::EditRole).toString(), "B");
}

template <class Model>
void runSetDataAndHeader()
{
    Model m(headers(), QStringLiteral("A\t1"));
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy header(&m, &QAbstractItemModel::headerDataChanged);
    // Only the edit role may write. A refused write must leave the value alone and send no signal.
    EXPECT_FALSE(m.setData(m.index(0, 0), "x", Qt::DisplayRole));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::DisplayRole).toString(), "A");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(m.setData(m.index(0, 1), "x", Qt::EditRole));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), m.index(0, 1));
    // By Qt's convention an empty role list means that every role may have changed, so display and
    // edit are both covered.
    EXPECT_TRUE(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), "x");
    EXPECT_FALSE(m.setHeaderData(0, Qt::Vertical, "h"));
    EXPECT_FALSE(m.setHeaderData(0, Qt::Horizontal, "h", Qt::DisplayRole));
    EXPECT_FALSE(m.setHeaderData(2, Qt::Horizontal, "h"));
    EXPECT_FALSE(m.setHeaderData(-1, Qt::Horizontal, "h"));
    EXPECT_TRUE(m.setHeaderData(1, Qt::Horizontal, "h"));
    // One signal in total shows that the four refused calls before it announced nothing.
    EXPECT_EQ(header.count(), 1);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "h");
}

enum Op { InsertRows, RemoveRows, InsertColumns, RemoveColumns };

// One structural change on a fresh model: the call, its return value, the dump() afterwards and
// the number of announced ranges. Inserting two rows in one call counts as one announcement.
struct ChangeCase {
    const char* what;
    const char* text;
    Op op;
    int position, count;
    bool underA;  // parent index: the first row
    bool result;
    const char* tree;
    int announcements;
};

// The base has two top rows and two columns. Inserting at 2 appends and is allowed, while 3 is
// refused. Removing two from position 1 would reach index 2 and is refused as a whole, not
// shortened. A count of zero or less succeeds without any change or announcement. Removing both
// columns also takes the rows away, hence two announcements, but only one when there were no rows.
inline const std::vector<ChangeCase>& changeCases()
{
    static const char* base = "A\t1\n  B\t2\nC\t3";
    static const std::vector<ChangeCase> cases = {
        {"insert rows at the end", base, InsertRows, 2, 2, false, true, "A|1[B|2] C|3 ~|~ ~|~", 1},
        {"insert rows under A", base, InsertRows, 0, 1, true, true, "A|1[~|~ B|2] C|3", 1},
        {"insert rows beyond the end", base, InsertRows, 3, 1, false, false, "A|1[B|2] C|3", 0},
        {"insert rows negative position", base, InsertRows, -1, 1, false, false, "A|1[B|2] C|3", 0},
        {"insert zero rows", base, InsertRows, 1, 0, false, true, "A|1[B|2] C|3", 0},
        {"insert negative rows", base, InsertRows, 1, -2, false, true, "A|1[B|2] C|3", 0},
        {"remove a row", base, RemoveRows, 0, 1, false, true, "C|3", 1},
        {"remove a child row", base, RemoveRows, 0, 1, true, true, "A|1 C|3", 1},
        {"remove rows past the end", base, RemoveRows, 1, 2, false, false, "A|1[B|2] C|3", 0},
        {"remove rows negative position", base, RemoveRows, -1, 1, false, false, "A|1[B|2] C|3", 0},
        {"remove zero rows", base, RemoveRows, 2, 0, false, true, "A|1[B|2] C|3", 0},
        {"remove negative rows", base, RemoveRows, 1, -1, false, true, "A|1[B|2] C|3", 0},
        {"insert a column", base, InsertColumns, 1, 1, false, true, "A|~|1[B|~|2] C|~|3", 1},
        {"insert columns past the end", base, InsertColumns, 3, 1, false, false, "A|1[B|2] C|3", 0},
        {"insert columns negative position", base, InsertColumns, -1, 1, false, false, "A|1[B|2] C|3", 0},
        {"insert zero columns", base, InsertColumns, 2, 0, false, true, "A|1[B|2] C|3", 0},
        {"insert negative columns", base, InsertColumns, 0, -3, false, true, "A|1[B|2] C|3", 0},
        {"remove a column", base, RemoveColumns, 0, 1, false, true, "1[2] 3", 1},
        {"remove the last columns removes the rows", base, RemoveColumns, 0, 2, false, true, "", 2},
        {"remove the last columns without rows", "", RemoveColumns, 0, 2, false, true, "", 1},
        {"remove columns past the end", base, RemoveColumns, 1, 2, false, false, "A|1[B|2] C|3", 0},
        {"remove columns negative position", base, RemoveColumns, -1, 1, false, false, "A|1[B|2] C|3", 0},
        {"remove zero columns", base, RemoveColumns, 1, 0, false, true, "A|1[B|2] C|3", 0},
        {"remove negative columns", base, RemoveColumns, 0, -1, false, true, "A|1[B|2] C|3", 0},
    };
    return cases;
}

template <class Model>
void runChangeCases()
{
    for (const ChangeCase& c : changeCases()) {
        SCOPED_TRACE(c.what);
        Model m(headers(), QString::fromUtf8(c.text));
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
        int told = 0;
        // The four signals share one signature, so one counter serves them all, and an unexpected
        // kind of announcement also spoils the count.
        for (auto sig : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved,
                         &QAbstractItemModel::columnsAboutToBeInserted, &QAbstractItemModel::columnsAboutToBeRemoved})
            QObject::connect(&m, sig, &m, [&told](const QModelIndex&, int first, int last) {
                // An empty range would arrive with last below first, for example 1 to 0 for zero
                // rows at position 1.
                EXPECT_LE(first, last);
                ++told;
            });
        // Taken right before the change and used for that one call, as a plain index is not kept
        // valid across structural changes.
        const QModelIndex parent = c.underA ? m.index(0, 0) : QModelIndex();
        bool result = false;
        switch (c.op) {
        case InsertRows: result = m.insertRows(c.position, c.count, parent); break;
        case RemoveRows: result = m.removeRows(c.position, c.count, parent); break;
        case InsertColumns: result = m.insertColumns(c.position, c.count, parent); break;
        case RemoveColumns: result = m.removeColumns(c.position, c.count, parent); break;
        }
        EXPECT_EQ(result, c.result);
        // Compared for refused calls as well, to show that they leave the tree untouched.
        EXPECT_EQ(dump(m), QString::fromUtf8(c.tree));
        EXPECT_EQ(told, c.announcements);
    }
}

}  // namespace treecases
