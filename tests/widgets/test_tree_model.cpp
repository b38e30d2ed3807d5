// The tree model over indented text: the tables of every such model, and its node on its own.
#include <gtest/gtest.h>

#include "WidgetTestEnv.h"
#include "widgets/TreeModel.h"
#include "widgets/TreeModelCases.h"

namespace {

// The tables every tree model over indented text passes (the user tree model runs them as well).
TEST(TreeModel, ParsingTable) { treecases::runParseCases<TreeModel>(); }
TEST(TreeModel, HeadersAndIndexes) { treecases::runHeadersAndIndexes<TreeModel>(); }
TEST(TreeModel, SetDataAndHeader) { treecases::runSetDataAndHeader<TreeModel>(); }
TEST(TreeModel, InsertAndRemoveTable) { treecases::runChangeCases<TreeModel>(); }

// The parser on its own: below any item, with the column count it is given.
TEST(TreeModel, ParserBelowAnyItem)
{
    TreeItem root({QStringLiteral("a")});
    appendIndentedRows(&root, {QStringLiteral("x\ty"), QStringLiteral("  z")}, 3);
    ASSERT_EQ(root.childCount(), 1);
    EXPECT_EQ(root.child(0)->columnCount(), 3);
    EXPECT_EQ(root.child(0)->data(1).toString(), "y");
    EXPECT_EQ(root.child(0)->child(0)->data(0).toString(), "z");
    appendIndentedRows(nullptr, {QStringLiteral("x")}, 1);  // nothing to append to: nothing happens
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
