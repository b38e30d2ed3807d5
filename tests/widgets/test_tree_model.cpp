// The tree model over indented text: parsing tables, and every change watched by Qt's model tester.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "WidgetTestEnv.h"
#include "widgets/TreeModel.h"

namespace {

// The tree as text: "A|x" per row (columns joined by "|", an invalid value as "~"), children in
// brackets.
QString dump(const QAbstractItemModel& m, const QModelIndex& parent = QModelIndex())
{
    QStringList rows;
    for (int r = 0; r < m.rowCount(parent); ++r) {
        QStringList cols;
        for (int c = 0; c < m.columnCount(parent); ++c) {
            const QVariant v = m.data(m.index(r, c, parent), Qt::DisplayRole);
            cols << (v.isValid() ? v.toString() : QStringLiteral("~"));
        }
        QString row = cols.join(QLatin1Char('|'));
        const QModelIndex child = m.index(r, 0, parent);
        if (m.rowCount(child) > 0)
            row += QLatin1Char('[') + dump(m, child) + QLatin1Char(']');
        rows << row;
    }
    return rows.join(QLatin1Char(' '));
}

// Turns what Qt's model tester reports (warnings of category qt.modeltest) into test failures.
class TesterWatch {
public:
    TesterWatch() { s_previous = qInstallMessageHandler(&TesterWatch::handle); }
    ~TesterWatch() { qInstallMessageHandler(s_previous); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        if (ctx.category != nullptr && qstrcmp(ctx.category, "qt.modeltest") == 0 && type >= QtWarningMsg)
            ADD_FAILURE() << "model tester: " << msg.toStdString();
        else if (s_previous != nullptr)
            s_previous(type, ctx, msg);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

const QStringList kHeaders = {QStringLiteral("Name"), QStringLiteral("Value")};

TEST(TreeModel, ParsingTable)
{
    struct Case {
        const char* what;
        const char* text;
        const char* tree;
    };
    const Case cases[] = {
        {"the example", "A\t1\n  B\t2\n  C\t3\nD\t4", "A|1[B|2 C|3] D|4"},
        {"empty text", "", ""},
        {"blank lines", "\n   \n\t\n\r\n", ""},
        {"CRLF line ends", "A\t1\r\n  B\t2\r\n  C\t3\r\nD\t4\r\n", "A|1[B|2 C|3] D|4"},
        {"tabs as indentation", "A\t1\n\t\tB\t2", "A|1 B|2"},
        {"extra columns dropped", "A\t1\t2\t3", "A|1"},
        {"missing columns empty", "A\nB\t\t\t2", "A|~ B|2"},
        {"first line indented is top level", "   A\n   B\n   C", "A|~[B|~ C|~]"},
        {"at most one level deeper", "A\n      B\n        C", "A|~[B|~[C|~]]"},
        {"between two levels joins the shallower", "A\n    B\n        C\n      D\nE",
         "A|~[B|~[C|~] D|~] E|~"},
        {"back out to the top", "A\n  B\n    C\nD", "A|~[B|~[C|~]] D|~"},
        {"trailing spaces and tabs", "A\t1 \t \n  B\t2\t\t", "A|1[B|2]"},
        {"blank line inside keeps the stacks", "A\n  B\n\n  C", "A|~[B|~ C|~]"},
    };
    for (const Case& c : cases) {
        TreeModel m(kHeaders, QString::fromUtf8(c.text));
        TesterWatch watch;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
        EXPECT_EQ(dump(m), QString::fromUtf8(c.tree)) << c.what;
        EXPECT_EQ(m.columnCount(), 2) << c.what;
    }
}

TEST(TreeModel, HeadersAndIndexes)
{
    TreeModel m(kHeaders, QStringLiteral("A\t1\n  B\t2"));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_FALSE(m.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(m.headerData(5, Qt::Horizontal).isValid());
    const QModelIndex a1 = m.index(0, 1);
    EXPECT_FALSE(m.index(0, 0, a1).isValid());  // parent in column 1
    EXPECT_EQ(m.rowCount(a1), 0);               // children hang below column 0 only
    EXPECT_EQ(m.rowCount(m.index(0, 0)), 1);
    EXPECT_FALSE(m.index(3, 0).isValid());
    const QModelIndex b = m.index(0, 0, m.index(0, 0));
    EXPECT_EQ(m.parent(b), m.index(0, 0));
    EXPECT_FALSE(m.parent(m.index(0, 0)).isValid());
    EXPECT_EQ(m.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_TRUE(m.flags(b) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.data(b, Qt::DecorationRole).isValid());
    EXPECT_EQ(m.data(b, Qt::EditRole).toString(), "B");
}

TEST(TreeModel, SetDataAndHeader)
{
    TreeModel m(kHeaders, QStringLiteral("A\t1"));
    TesterWatch watch;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy header(&m, &QAbstractItemModel::headerDataChanged);
    EXPECT_FALSE(m.setData(m.index(0, 0), "x", Qt::DisplayRole));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(m.setData(m.index(0, 1), "x", Qt::EditRole));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), m.index(0, 1));
    EXPECT_TRUE(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), "x");
    EXPECT_FALSE(m.setHeaderData(0, Qt::Vertical, "h"));
    EXPECT_FALSE(m.setHeaderData(0, Qt::Horizontal, "h", Qt::DisplayRole));
    EXPECT_FALSE(m.setHeaderData(2, Qt::Horizontal, "h"));
    EXPECT_TRUE(m.setHeaderData(1, Qt::Horizontal, "h"));
    EXPECT_EQ(header.count(), 1);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "h");
}

// Every structural change: its result, the tree after it and what the views were told. The model
// tester checks each announcement against the model.
TEST(TreeModel, InsertAndRemoveTable)
{
    enum Op { InsertRows, RemoveRows, InsertColumns, RemoveColumns };
    struct Case {
        const char* what;
        const char* text;
        Op op;
        int position, count;
        bool underA;  // parent index: the first row
        bool result;
        const char* tree;
        int announcements;
    };
    const char* base = "A\t1\n  B\t2\nC\t3";
    const Case cases[] = {
        {"insert rows at the end", base, InsertRows, 2, 2, false, true, "A|1[B|2] C|3 ~|~ ~|~", 1},
        {"insert rows under A", base, InsertRows, 0, 1, true, true, "A|1[~|~ B|2] C|3", 1},
        {"insert rows beyond the end", base, InsertRows, 3, 1, false, false, "A|1[B|2] C|3", 0},
        {"insert rows negative position", base, InsertRows, -1, 1, false, false, "A|1[B|2] C|3", 0},
        {"insert zero rows", base, InsertRows, 1, 0, false, true, "A|1[B|2] C|3", 0},
        {"insert negative rows", base, InsertRows, 1, -2, false, true, "A|1[B|2] C|3", 0},
        {"remove a row", base, RemoveRows, 0, 1, false, true, "C|3", 1},
        {"remove rows past the end", base, RemoveRows, 1, 2, false, false, "A|1[B|2] C|3", 0},
        {"remove zero rows", base, RemoveRows, 2, 0, false, true, "A|1[B|2] C|3", 0},
        {"remove negative rows", base, RemoveRows, 1, -1, false, true, "A|1[B|2] C|3", 0},
        {"insert a column", base, InsertColumns, 1, 1, false, true, "A|~|1[B|~|2] C|~|3", 1},
        {"insert columns past the end", base, InsertColumns, 3, 1, false, false, "A|1[B|2] C|3", 0},
        {"insert zero columns", base, InsertColumns, 2, 0, false, true, "A|1[B|2] C|3", 0},
        {"remove a column", base, RemoveColumns, 0, 1, false, true, "1[2] 3", 1},
        {"remove the last columns removes the rows", base, RemoveColumns, 0, 2, false, true, "", 2},
        {"remove the last columns without rows", "", RemoveColumns, 0, 2, false, true, "", 1},
        {"remove columns past the end", base, RemoveColumns, 1, 2, false, false, "A|1[B|2] C|3", 0},
        {"remove zero columns", base, RemoveColumns, 1, 0, false, true, "A|1[B|2] C|3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreeModel m(kHeaders, QString::fromUtf8(c.text));
        TesterWatch watch;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
        int told = 0;
        for (auto sig : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved,
                         &QAbstractItemModel::columnsAboutToBeInserted, &QAbstractItemModel::columnsAboutToBeRemoved})
            QObject::connect(&m, sig, &m, [&told](const QModelIndex&, int first, int last) {
                EXPECT_LE(first, last);
                ++told;
            });
        const QModelIndex parent = c.underA ? m.index(0, 0) : QModelIndex();
        bool result = false;
        switch (c.op) {
        case InsertRows: result = m.insertRows(c.position, c.count, parent); break;
        case RemoveRows: result = m.removeRows(c.position, c.count, parent); break;
        case InsertColumns: result = m.insertColumns(c.position, c.count, parent); break;
        case RemoveColumns: result = m.removeColumns(c.position, c.count, parent); break;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dump(m), QString::fromUtf8(c.tree));
        EXPECT_EQ(told, c.announcements);
    }
}

TEST(TreeItem, Operations)
{
    TreeItem root({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(root.childNumber(), 0);
    EXPECT_EQ(root.child(0), nullptr);
    EXPECT_EQ(root.child(-1), nullptr);
    EXPECT_TRUE(root.insertChildren(0, 3, 2));
    EXPECT_EQ(root.childCount(), 3);
    EXPECT_EQ(root.child(2)->childNumber(), 2);
    EXPECT_EQ(root.child(2)->parent(), &root);
    EXPECT_FALSE(root.child(0)->data(0).isValid());
    EXPECT_FALSE(root.data(2).isValid());
    EXPECT_FALSE(root.data(-1).isValid());
    EXPECT_FALSE(root.setData(2, 1));
    EXPECT_FALSE(root.insertChildren(4, 1, 2));
    EXPECT_TRUE(root.child(1)->insertChildren(0, 1, 2));
    EXPECT_TRUE(root.insertColumns(1, 2));
    EXPECT_EQ(root.columnCount(), 4);
    EXPECT_EQ(root.child(1)->child(0)->columnCount(), 4);
    EXPECT_FALSE(root.removeColumns(3, 2));
    EXPECT_TRUE(root.removeColumns(0, 3));
    EXPECT_EQ(root.data(0).toString(), "b");
    EXPECT_EQ(root.child(1)->child(0)->columnCount(), 1);
    EXPECT_FALSE(root.removeChildren(2, 2));
    EXPECT_TRUE(root.removeChildren(0, 2));
    EXPECT_EQ(root.childCount(), 1);
}

}  // namespace
