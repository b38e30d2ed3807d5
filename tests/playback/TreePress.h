#pragma once
// Presses a device row of a device tree through its window, as the platform delivers a real press.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidgetItem>

#include "WidgetTestEnv.h"
#include "devicetree/CDeviceTree.h"

namespace treetest {

inline void pressRow(CDeviceTree* tree, ZQ_Camera* camera)
{
    QTreeWidgetItem* item = tree->getDeviceItem(camera);
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    QWidget* row = tree->itemWidget(item, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(widgettest::waitFor([&] { return row->isVisible() && row->width() > 50; }));
    const QPoint at = row->mapTo(row->window(), QPoint(row->width() / 2, row->height() / 2));
    QTest::mousePress(row->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(row->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace treetest
