// The message box and device list forms, checked object by object.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStackedWidget>

#include "FormCheck.h"
#include "WidgetTestEnv.h"
#include "widgets/CDeviceListWgt.h"
#include "widgets/WCustomMsgBox.h"

namespace {

TEST(Forms2, MessageBoxForm)
{
    WCustomMsgBox box;
    // Both pages are listed with the parent left empty, because a QStackedWidget is expected above
    // them and the order and number of pages are checked on the stack itself further down.
    const std::vector<formcheck::Row> rows = {
        {"WCustomMsgBox", "WCustomMsgBox", "", "514x219", "", "Dialog"},
        {"horizontalLayout", "QHBoxLayout", "WCustomMsgBox", "", "", ""},
        {"stackedWidget", "QStackedWidget", "WCustomMsgBox", "", "horizontalLayout", ""},
        {"page", "QWidget", "", "", "", ""},
        {"page_2", "QWidget", "", "", "", ""},
        {"widget", "QWidget", "page", "431x34", "", ""},
        {"horizontalLayout_3", "QHBoxLayout", "widget", "", "", "margins=0,0,0,0"},
        {"horizontalLayout_2", "QHBoxLayout", "horizontalLayout_3", "", "horizontalLayout_3", ""},
        {"pushButton", "QPushButton", "widget", "", "horizontalLayout_2", "Cancel"},
        {"pushButton_2", "QPushButton", "widget", "", "horizontalLayout_2", "OK"},
    };
    EXPECT_EQ(formcheck::check(&box, rows).join("\n"), "");
    auto* stack = box.findChild<QStackedWidget*>("stackedWidget");
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->count(), 2);
    EXPECT_EQ(stack->widget(0)->objectName(), "page");
    EXPECT_EQ(stack->widget(1)->objectName(), "page_2");
    // children() lists layouts as well as widgets, so the second page is completely bare.
    EXPECT_TRUE(stack->widget(1)->children().isEmpty());
    // No row gives this widget a layout: it sits on its page at a fixed place, so its position
    // needs a check of its own next to the size in the table.
    EXPECT_EQ(box.findChild<QWidget*>("widget")->pos(), QPoint(20, 150));
    // Cancel is left of OK in the inner row.
    auto* row = box.findChild<QLayout*>("horizontalLayout_2");
    // The table says which layout holds a button but not in what order, so the order is read from
    // the layout items.
    EXPECT_EQ(row->itemAt(0)->widget()->objectName(), "pushButton");
    EXPECT_EQ(row->itemAt(1)->widget()->objectName(), "pushButton_2");
    // Spacer, inner row, spacer.
    auto* outer = box.findChild<QLayout*>("horizontalLayout_3");
    // Spacers are layout items and not QObjects. They have no object name to look up and can only
    // be found by their index.
    ASSERT_EQ(outer->count(), 3);
    EXPECT_NE(outer->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(outer->itemAt(1)->layout(), row);
    EXPECT_NE(outer->itemAt(2)->spacerItem(), nullptr);
}

TEST(Forms2, DeviceListForm)
{
    CDeviceListWgt w;
    const std::vector<formcheck::Row> rows = {{"CDeviceListWgt", "CDeviceListWgt", "", "400x300", "", "Form"}};
    EXPECT_EQ(formcheck::check(&w, rows).join("\n"), "");
    // The search goes through all levels, so the form holds no widget at all besides itself.
    EXPECT_TRUE(w.findChildren<QWidget*>().isEmpty());
}

}  // namespace
