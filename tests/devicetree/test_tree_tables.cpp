// The device tree's ordering and bookkeeping from tables: top-level groups by id, newest child
// first, totals equal to child counts after every change, removal by device ID or by host and
// port, refresh of one sub-group, sub-group removal, and keys that do nothing.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "FormCheck.h"
#include "TreeTestSupport.h"
#include "WidgetTestEnv.h"
#include "devicetree/ZQ_DragIcon.h"
#include "ui_CDeviceTreeRow.h"

using treetest::Fleet;
using treetest::picture;

namespace {

// Runs the event loop until deleteLater'd row widgets are gone.
void settle()
{
    // Deferred deletes are sent by hand because processEvents does not deliver them when no outer
    // event loop is running; the null receiver covers the objects of every class. Without this
    // line the removed row widgets would still exist when a test looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

}  // namespace

// Adds the groups of a case one by one to an empty tree and then reads the tree from top to
// bottom. With ids 2, 1, 1 the second group goes above the first, and the third goes below its
// equal but still above 2, so the places hold the added groups 1, 2, 0.
TEST(DeviceTreeOrder, TopLevelGroupsByIdEqualIdsInArrivalOrder)
{
    struct Case {
        std::vector<int> ids;
        std::vector<int> shown;        // group ids top to bottom
        // Needed because ids alone cannot tell equal groups apart: for 4, 4, 4 the shown ids would
        // look right in whatever order the rows stood.
        std::vector<int> arrivalShown; // which added group (index in ids) sits at each place
    };
    const std::vector<Case> cases = {
        {{2, 1, 1}, {1, 1, 2}, {1, 2, 0}},
        {{1, 2}, {1, 2}, {0, 1}},
        {{7, 3, 5, 1}, {1, 3, 5, 7}, {3, 1, 2, 0}},
        {{4, 4, 4}, {4, 4, 4}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        // The fleet is declared before the tree, so at the end of each case the tree is destroyed
        // first, while the fleet that made its groups still exists. The tests below keep the same
        // order.
        Fleet fleet;
        CDeviceTree tree;
        std::vector<ZQ_GroupInfo*> added;
        for (int id : c.ids) {
            added.push_back(fleet.group(id, 0));
            CGroupRowWgt* row = tree.onGroupAdded(added.back());
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->total(), 0);
            EXPECT_FALSE(tree.topLevelItem(tree.topLevelItemCount() - 1)->flags() & Qt::ItemIsDragEnabled);
        }
        // Must be an ASSERT: the loop below runs to the tree's own count and indexes the expected
        // lists with it, so a surplus item would read past their end.
        ASSERT_EQ(tree.topLevelItemCount(), int(c.shown.size()));
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            CGroupRowWgt* row = tree.groupRowOf(tree.topLevelItem(i));
            EXPECT_EQ(row->getGroupId(), c.shown[i]) << "place " << i;
            // Compares the group pointer, not the id, which is what proves the arrival order among
            // equal ids.
            EXPECT_EQ(row->getGroup(), added[c.arrivalShown[i]]) << "place " << i;
            EXPECT_EQ(tree.topLevelItem(i)->type(), CDeviceTree::GroupItemType);
        }
    }
}

// One step of a table: what to do, and the tree's picture afterwards.
struct Step {
    // Printed when the picture differs, to name the step that failed.
    std::string what;
    std::function<void()> act;
    // Written as id(total)[children], top to bottom, with devices by name. In "1(2)[6(0)[] 5(0)[]]
    // 2(0)[]" group 1 has a total of 2 and shows sub-group 6 above sub-group 5, both empty,
    // followed by group 2 with nothing in it.
    QString picture;
};

// Runs one long script on a single tree. Each step starts from what the one before it left, so
// steps cannot be reordered or dropped without rewriting the later pictures, and one wrong step
// usually makes the following ones fail too.
TEST(DeviceTreeOrder, NewestChildFirstAndTotalsFollowEveryChange)
{
    Fleet fleet;
    CDeviceTree tree;
    // The second argument is 0 for the groups placed at the top level and otherwise the id of the
    // top-level group that the sub-group is placed under below.
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    ZQ_GroupInfo* ip = fleet.group(2, 0);
    ZQ_GroupInfo* a = fleet.group(5, 1, "A");
    ZQ_GroupInfo* b = fleet.group(6, 1, "B");
    ZQ_GroupInfo* c = fleet.group(7, 2, "C");
    ZQ_Camera* cam1 = fleet.camera(a, "cam1", "ABCD-000001-XYZAB");
    ZQ_Camera* cam2 = fleet.camera(a, "cam2", "ABCD-000002-XYZAB");
    ZQ_Camera* cam3 = fleet.camera(b, "cam3", "ABCD-000003-XYZAB");
    // Of these three cameras, ip80 and ip81 share a host, while ip81 and other share a port. Only
    // a match on both host and port can therefore remove ip81 and leave its two neighbours.
    ZQ_Camera* ip80 = fleet.camera(c, "ip80", "192.168.1.20", 80);
    ZQ_Camera* ip81 = fleet.camera(c, "ip81", "192.168.1.20", 81);
    ZQ_Camera* other = fleet.camera(c, "other", "192.168.1.21", 81);

    // The actions capture the groups, cameras and tree by reference, so the table must stay in
    // their scope. A step that should change nothing repeats the picture before it: the device ID
    // in lower case leaves cam1 in place, so the match respects letter case, and a known host with
    // an unused port removes nothing.
    const std::vector<Step> steps = {
        {"groups 2, 1", [&] { tree.onGroupAdded(ip); tree.onGroupAdded(p2p); }, "1(0)[] 2(0)[]"},
        {"sub-group A", [&] { tree.onGroupAddedToFatherGroup(a, 1); }, "1(1)[5(0)[]] 2(0)[]"},
        {"sub-group B after A shows first", [&] { tree.onGroupAddedToFatherGroup(b, 1); },
         "1(2)[6(0)[] 5(0)[]] 2(0)[]"},
        {"sub-group under a missing top", [&] { EXPECT_EQ(tree.onGroupAddedToFatherGroup(c, 9), nullptr); },
         "1(2)[6(0)[] 5(0)[]] 2(0)[]"},
        {"sub-group C", [&] { tree.onGroupAddedToFatherGroup(c, 2); }, "1(2)[6(0)[] 5(0)[]] 2(1)[7(0)[]]"},
        {"devices 1, 2 in A", [&] { tree.onAddedRowToGroup(cam1, a); tree.onAddedRowToGroup(cam2, a); },
         "1(2)[6(0)[] 5(2)[cam2 cam1]] 2(1)[7(0)[]]"},
        {"device 3 in B", [&] { tree.onAddedRowToGroup(cam3, b); },
         "1(2)[6(1)[cam3] 5(2)[cam2 cam1]] 2(1)[7(0)[]]"},
        {"same host, three rows",
         [&] { tree.onAddedRowToGroup(ip80, c); tree.onAddedRowToGroup(ip81, c); tree.onAddedRowToGroup(other, c); },
         "1(2)[6(1)[cam3] 5(2)[cam2 cam1]] 2(1)[7(3)[other ip81 ip80]]"},
        {"device into a sub-group not in the tree",
         [&] {
             // This group is created but never added to the tree. cam1 already has a row in A, so
             // the unchanged picture also shows that the refused call neither moves that row nor
             // changes A's total of 2.
             ZQ_GroupInfo* missing = fleet.group(8, 1);
             EXPECT_EQ(tree.onAddedRowToGroup(cam1, missing), nullptr);
         },
         "1(2)[6(1)[cam3] 5(2)[cam2 cam1]] 2(1)[7(3)[other ip81 ip80]]"},
        {"remove host .20 port 81 only", [&] { tree.onDeviceRemoved(ip81); },
         "1(2)[6(1)[cam3] 5(2)[cam2 cam1]] 2(1)[7(2)[other ip80]]"},
        {"remove by host and a port no device has", [&] { tree.onDeviceRemovedByIPPort("192.168.1.20", 82); },
         "1(2)[6(1)[cam3] 5(2)[cam2 cam1]] 2(1)[7(2)[other ip80]]"},
        {"remove by device ID in other letter case", [&] { tree.onDeviceRemovedByDID("abcd-000001-xyzab"); },
         "1(2)[6(1)[cam3] 5(2)[cam2 cam1]] 2(1)[7(2)[other ip80]]"},
        {"remove by empty texts",
         [&] { tree.onDeviceRemovedByDID(""); tree.onDeviceRemovedByIPPort("", 80); tree.onDeviceRemoved(nullptr); },
         "1(2)[6(1)[cam3] 5(2)[cam2 cam1]] 2(1)[7(2)[other ip80]]"},
        {"remove cam1 by device ID", [&] { tree.onDeviceRemovedByDID("ABCD-000001-XYZAB"); },
         "1(2)[6(1)[cam3] 5(1)[cam2]] 2(1)[7(2)[other ip80]]"},
        {"remove sub-group B with its device", [&] { tree.onGroupRemoved(b); },
         "1(1)[5(1)[cam2]] 2(1)[7(2)[other ip80]]"},
        {"remove a group that has no item", [&] { tree.onGroupRemoved(b); tree.onGroupRemoved(static_cast<ZQ_GroupInfo*>(nullptr)); },
         "1(1)[5(1)[cam2]] 2(1)[7(2)[other ip80]]"},
        {"sub-group D after removal goes first", [&] { tree.onGroupAddedToFatherGroup(fleet.group(9, 1, "D"), 1); },
         "1(2)[9(0)[] 5(1)[cam2]] 2(1)[7(2)[other ip80]]"},
    };
    for (const Step& s : steps) {
        s.act();
        // Lets the deferred deletion of removed rows and other queued work finish, so the picture
        // shows a settled tree and nothing is carried over into the next step.
        settle();
        EXPECT_EQ(picture(&tree), s.picture) << s.what;
    }
}

// Removes a sub-group from the middle of the list, where a mistake in position would show. Ids 5
// to 8 arrive in that order and stand as 8, 7, 6, 5; taking out 6 with its two devices must leave
// 8, 7, 5 and lower the parent's total from 4 to 3.
TEST(DeviceTreeOrder, RemovingASubGroupTakesItsRowsAndKeepsTheOthersOrder)
{
    Fleet fleet;
    CDeviceTree tree;
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    std::vector<ZQ_GroupInfo*> subs;
    for (int id : {5, 6, 7, 8})
        subs.push_back(fleet.group(id, 1));
    tree.onGroupAdded(p2p);
    for (ZQ_GroupInfo* g : subs)
        tree.onGroupAddedToFatherGroup(g, 1);
    ZQ_Camera* x = fleet.camera(subs[1], "x", "ABCD-000010-XYZAB");
    ZQ_Camera* y = fleet.camera(subs[1], "y", "ABCD-000011-XYZAB");
    ZQ_Camera* z = fleet.camera(subs[2], "z", "ABCD-000012-XYZAB");
    // A QPointer turns null when its widget is destroyed, so it can be tested after the removal,
    // when a plain pointer would dangle.
    QPointer<CDeviceTreeRow> rx = tree.onAddedRowToGroup(x, subs[1]);
    QPointer<CDeviceTreeRow> ry = tree.onAddedRowToGroup(y, subs[1]);
    tree.onAddedRowToGroup(z, subs[2]);
    ASSERT_EQ(picture(&tree), "1(4)[8(0)[] 7(1)[z] 6(2)[y x] 5(0)[]]");

    tree.onGroupRemoved(subs[1]);
    // The null checks below depend on this call, because the row widgets are deleted later and not
    // inside onGroupRemoved.
    settle();
    EXPECT_EQ(picture(&tree), "1(3)[8(0)[] 7(1)[z] 5(0)[]]");
    EXPECT_TRUE(rx.isNull());
    EXPECT_TRUE(ry.isNull());
    EXPECT_EQ(tree.getDeviceItem(x), nullptr);
    EXPECT_NE(tree.getDeviceItem(z), nullptr);
}

// Detects a redraw by writing into the name labels a text that no camera has. A redraw puts the
// camera's name back, so a label that still reads "marked" was not touched.
TEST(DeviceTreeOrder, RefreshTouchesOnlyTheCamerasSubGroupAndNothingForOneNotInTheTree)
{
    Fleet fleet;
    CDeviceTree tree;
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    ZQ_GroupInfo* a = fleet.group(5, 1);
    ZQ_GroupInfo* b = fleet.group(6, 1);
    ZQ_GroupInfo* absent = fleet.group(7, 1);
    tree.onGroupAdded(p2p);
    tree.onGroupAddedToFatherGroup(a, 1);
    tree.onGroupAddedToFatherGroup(b, 1);
    CDeviceTreeRow* ra1 = tree.onAddedRowToGroup(fleet.camera(a, "a1", "ABCD-000021-XYZAB"), a);
    CDeviceTreeRow* ra2 = tree.onAddedRowToGroup(fleet.camera(a, "a2", "ABCD-000022-XYZAB"), a);
    CDeviceTreeRow* rb = tree.onAddedRowToGroup(fleet.camera(b, "b1", "ABCD-000023-XYZAB"), b);
    // Its group is never added to the tree, so there is no sub-group to refresh for it.
    ZQ_Camera* outsider = fleet.camera(absent, "o", "ABCD-000024-XYZAB");
    // Has to run before the labels are marked, or the pending redraw could overwrite the marks
    // later and look like an unwanted refresh.
    QApplication::processEvents();  // the rows' first queued redraw
    for (CDeviceTreeRow* r : {ra1, ra2, rb})
        r->form()->label_name->setText("marked");

    tree.onUpdateDevice(outsider);
    tree.onUpdateDevice(nullptr);
    for (CDeviceTreeRow* r : {ra1, ra2, rb})
        EXPECT_EQ(r->form()->label_name->text(), "marked");

    // The labels are read straight after this call without running the event loop, so the refresh
    // has to happen inside the call and not be queued.
    tree.onUpdateDevice(ra1->getCamera());  // every row of sub-group 5 redraws, not only a1's
    EXPECT_EQ(ra1->form()->label_name->text(), "a1");
    EXPECT_EQ(ra2->form()->label_name->text(), "a2");
    EXPECT_EQ(rb->form()->label_name->text(), "marked");
}

// Puts one device under each top-level group and reaches the same items by different keys. Lookups
// that find nothing must return null, not a near match.
TEST(DeviceTreeOrder, LookupsByCameraDidHostPortAndGroup)
{
    Fleet fleet;
    CDeviceTree tree;
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    ZQ_GroupInfo* ip = fleet.group(2, 0);
    ZQ_GroupInfo* d3 = fleet.group(3, 1);
    ZQ_GroupInfo* d4 = fleet.group(4, 2);
    for (ZQ_GroupInfo* g : {p2p, ip})
        tree.onGroupAdded(g);
    tree.onGroupAddedToFatherGroup(d3, 1);
    tree.onGroupAddedToFatherGroup(d4, 2);
    ZQ_Camera* p = fleet.camera(d3, "p", "ABCD-000031-XYZAB");
    ZQ_Camera* i = fleet.camera(d4, "i", "10.0.0.5", 8080);
    tree.onAddedRowToGroup(p, d3);
    tree.onAddedRowToGroup(i, d4);

    EXPECT_EQ(tree.getCameraByItem(tree.getDeviceItem(p)), p);
    EXPECT_EQ(tree.getDeviceRowItem(i)->getCamera(), i);
    EXPECT_EQ(tree.getDeviceItem(QString("ABCD-000031-XYZAB")), tree.getDeviceItem(p));
    // The text is also the beginning of p's ID, so a search by prefix would wrongly find a row
    // here.
    EXPECT_EQ(tree.getDeviceItem(QString("ABCD-0000")), nullptr);  // fewer than 10 characters
    EXPECT_EQ(tree.getDeviceItem("10.0.0.5", 8080), tree.getDeviceItem(i));
    // The host is right and only the port differs, so the host alone is not enough for a match.
    EXPECT_EQ(tree.getDeviceItem("10.0.0.5", 80), nullptr);
    EXPECT_EQ(tree.getP2PGroupItem(), tree.topLevelItem(0));
    EXPECT_EQ(tree.getIPGroupItem(), tree.topLevelItem(1));
    EXPECT_EQ(tree.getGroupRowItem(3)->getGroup(), d3);
    // The item returned is the one of sub-group 4, placed under top-level group 2, and not the
    // top-level item that getIPGroupItem gives.
    EXPECT_EQ(tree.groupRowOf(tree.getDefaultIPGroupItem())->getGroup(), d4);
    EXPECT_EQ(tree.getGroupItem(42), nullptr);
    EXPECT_EQ(tree.getCameraByItem(nullptr), nullptr);
    // A group's item carries no camera, so callers may pass any item of the tree and must expect
    // null.
    EXPECT_EQ(tree.getCameraByItem(tree.topLevelItem(0)), nullptr);
}

// Sends the keys that a plain tree view uses to move, collapse, search, edit or activate, and
// checks after each one that the current item and the expanded state are unchanged. The picture at
// the end also covers rows being removed or reordered.
TEST(DeviceTreeOrder, KeysDoNothing)
{
    Fleet fleet;
    CDeviceTree tree;
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    ZQ_GroupInfo* a = fleet.group(5, 1);
    ZQ_GroupInfo* b = fleet.group(6, 1);
    tree.onGroupAdded(p2p);
    tree.onGroupAddedToFatherGroup(a, 1);
    tree.onGroupAddedToFatherGroup(b, 1);
    tree.onAddedRowToGroup(fleet.camera(a, "a1", "ABCD-000041-XYZAB"), a);
    tree.resize(300, 400);
    tree.show();
    // Everything starts expanded so that a key that collapses, such as Left or Minus, would have a
    // visible effect.
    tree.expandAll();
    // Child 1 is sub-group 5, because sub-group 6 was added later and stands first. It has a
    // neighbour above and a device below, so both moving and collapsing are possible from here.
    QTreeWidgetItem* current = tree.topLevelItem(0)->child(1);
    tree.setCurrentItem(current);
    tree.setFocus();
    const QString before = picture(&tree);
    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                    Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return, Qt::Key_Asterisk, Qt::Key_Minus, Qt::Key_A,
                    Qt::Key_F2, Qt::Key_Delete}) {
        // The list holds plain ints, and the cast back picks the overload of keyClick that takes a
        // key and not the one that takes a character.
        QTest::keyClick(&tree, Qt::Key(key));
        EXPECT_EQ(tree.currentItem(), current) << "key " << key;
        EXPECT_TRUE(tree.topLevelItem(0)->isExpanded()) << "key " << key;
        EXPECT_TRUE(current->isExpanded()) << "key " << key;
    }
    EXPECT_EQ(picture(&tree), before);
}

TEST(DeviceTreeOrder, RowsHaveTheirSizeHintsAndNoDragFlagsOnParents)
{
    Fleet fleet;
    CDeviceTree tree;
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    ZQ_GroupInfo* a = fleet.group(5, 1);
    tree.onGroupAdded(p2p);
    tree.onGroupAddedToFatherGroup(a, 1);
    tree.onAddedRowToGroup(fleet.camera(a, "a1", "ABCD-000051-XYZAB"), a);
    QTreeWidgetItem* top = tree.topLevelItem(0);
    QTreeWidgetItem* sub = top->child(0);
    QTreeWidgetItem* dev = sub->child(0);
    // The hints of 40 and 50 equal the heights that the group row and the device row have in the
    // form test below, so item and widget must be changed together. The width is only nominal.
    EXPECT_EQ(sub->sizeHint(0), QSize(1, 40));
    EXPECT_EQ(dev->sizeHint(0), QSize(1, 50));
    EXPECT_FALSE(top->flags() & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(sub->flags() & Qt::ItemIsDragEnabled);
    EXPECT_EQ(dev->type(), CDeviceTree::DeviceItemType);
    EXPECT_FALSE(tree.acceptDrops());
    EXPECT_FALSE(tree.dragEnabled());
    EXPECT_TRUE(tree.isHeaderHidden());
    EXPECT_EQ(tree.selectionMode(), QAbstractItemView::SingleSelection);
}

// Checks the generated form on a bare widget first, then a real device row and a group row built
// on top of such parts, including their style sheets and pictures.
TEST(DeviceRowForm, BuiltAsDescribed)
{
    QWidget plain;
    Ui::CDeviceTreeRow form;
    form.setupUi(&plain);
    // The columns are object name, class, parent, size limits, the layout that holds the object,
    // and its text or layout settings. For example, frame is a child of CDeviceTreeRow, at most 40
    // wide, and sits in horizontalLayout.
    const std::vector<formcheck::Row> rows = {
        {"CDeviceTreeRow", "QWidget", "", "min -x40", "", "Form"},
        {"horizontalLayout_2", "QHBoxLayout", "CDeviceTreeRow", "", "", "spacing=0;margins=0,0,0,0"},
        {"horizontalLayout", "QHBoxLayout", "horizontalLayout_2", "", "horizontalLayout_2", "spacing=1"},
        {"frame", "QFrame", "CDeviceTreeRow", "max 40x-", "horizontalLayout", ""},
        {"horizontalLayout_3", "QHBoxLayout", "frame", "", "", "spacing=1;margins=0,0,0,0"},
        {"label_Icon", "QLabel", "frame", "fixed 40x40", "horizontalLayout_3", "(empty)"},
        {"verticalLayout", "QVBoxLayout", "horizontalLayout", "", "horizontalLayout", ""},
        {"label_name", "QLabel", "CDeviceTreeRow", "", "verticalLayout", ""},
        {"label_status", "QLabel", "CDeviceTreeRow", "", "verticalLayout", ""},
        {"label_detail", "QLabel", "CDeviceTreeRow", "", "verticalLayout", ""},
    };
    // The differences are joined into one text, so an empty result means that the form matches and
    // a failure prints all the reported differences at once.
    EXPECT_EQ(formcheck::check(&plain, rows).join("\n"), "");
    // This is the size of the bare form; the finished row further down is 50 high.
    EXPECT_EQ(plain.size(), QSize(365, 94));
    EXPECT_TRUE(plain.styleSheet().isEmpty());
    auto* frame = plain.findChild<QFrame*>("frame");
    EXPECT_EQ(frame->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(frame->frameShadow(), QFrame::Raised);

    // The row replaces the placeholder texts at once and lays its thumbnail over the icon label.
    Fleet fleet;
    ZQ_Camera* cam = fleet.camera(fleet.group(3, 1), "Porch", "ABCD-000081-XYZAB");
    CDeviceTreeRow row(cam);
    // Runs the row's queued first redraw, which fills in the labels checked next.
    QApplication::processEvents();
    EXPECT_EQ(row.form()->label_name->text(), "Porch");
    EXPECT_EQ(row.form()->label_detail->text(), "ABCD-000081-XYZAB");
    // Compared through the same lookup that turns a status value into text, so the check holds for
    // whatever status the new camera reports.
    EXPECT_EQ(row.form()->label_status->text(), ZQ_AppManager::GetDeviceStatusStringByValue(row.connectStatus()));
    EXPECT_EQ(row.form()->label_status->styleSheet(), "color:rgb(139,139,76);font-size:10px;");
    EXPECT_EQ(row.height(), 50);
    // The thumbnail is 40 high in a row of 50, and (50 - 40) / 2 = 5 gives the top offset that
    // centres it.
    EXPECT_EQ(row.dragIcon()->geometry(), QRect(0, 5, 40, 40));
    // The thumbnail learns its camera from the tree's setCamera right after construction.
    EXPECT_EQ(row.dragIcon()->m_pCamera, nullptr);
    row.setCamera(cam);
    EXPECT_EQ(row.dragIcon()->m_pCamera, cam);
    EXPECT_TRUE(row.styleSheet().contains("label_detail")) << "device_row_item.css not applied";
    // A camera with no picture of its own yet shows the default device picture.
    const QImage fallback(ZQ_AppManager::getImageDir() + "/icon_default_device.png");
    // Stops here if the picture did not load, since a null image has size 0x0 and the comparison
    // below would then say nothing about the default picture.
    ASSERT_EQ(fallback.size(), QSize(160, 120));
    // Both sides are converted to one format because images that differ in format can compare as
    // unequal even when their pixels look the same.
    EXPECT_EQ(cam->getDeviceImage().convertToFormat(QImage::Format_RGB32), fallback.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(row.dragIcon()->pixmap(Qt::ReturnByValue).isNull());

    CGroupRowWgt group(fleet.group(12, 1, "Shed"), nullptr);
    EXPECT_EQ(group.height(), 40);
    EXPECT_EQ(group.objectName(), "CGroupRowWgt");
    EXPECT_TRUE(group.styleSheet().contains("m_pTextEdit")) << "group_row_item.css not applied";
    // Only the start and the file name are checked, because the folder between them depends on
    // where the images are found.
    EXPECT_TRUE(group.saveButton()->styleSheet().startsWith("border-image: url(")) << group.saveButton()->styleSheet().toStdString();
    EXPECT_TRUE(group.saveButton()->styleSheet().contains("icon_ok.png"));
    group.setSaveButtonSelected(true);
    EXPECT_TRUE(group.saveButton()->styleSheet().contains("icon_checked_pressed.png"));
    {
        // Without the image folder the pictures come from the built-in resources.
        widgettest::ResRemoved away;
        ASSERT_TRUE(away.ok());
        // The button's style sheet is written again by this call, so it must come after the folder
        // is gone for the built-in path to appear.
        group.setSaveButtonSelected(false);
        EXPECT_EQ(group.saveButton()->styleSheet(), "border-image: url(:/html/images/icon_ok.png); ");
    }
}

// Removal of a top-level group through its item differs from removal of a sub-group through its
// record: the devices are kept and move to the remaining top-level group, while the group and its
// sub-group disappear.
TEST(DeviceTreeOrder, DirectDeviceRowsAndATopLevelGroupRemovedWithItsDevicesMoved)
{
    Fleet fleet;
    CDeviceTree tree;
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    ZQ_GroupInfo* ip = fleet.group(2, 0);
    ZQ_GroupInfo* sub = fleet.group(5, 2);
    tree.onGroupAdded(p2p);
    tree.onGroupAdded(ip);
    tree.onGroupAddedToFatherGroup(sub, 2);
    tree.onAddedRowToGroup(fleet.camera(sub, "i1", "10.0.0.1", 80), sub);
    tree.onAddedRowToGroup(fleet.camera(sub, "i2", "10.0.0.2", 80), sub);
    // The camera belongs directly to top-level group 1, so its row stands there without a
    // sub-group between. The next camera's group 9 was never added to the tree, so it gets no row.
    EXPECT_NE(tree.onDeviceAdded(fleet.camera(p2p, "p", "ABCD-000091-XYZAB")), nullptr);
    EXPECT_EQ(tree.onDeviceAdded(fleet.camera(fleet.group(9, 0), "lost", "ABCD-000092-XYZAB")), nullptr);
    EXPECT_EQ(picture(&tree), "1(1)[p] 2(1)[5(2)[i2 i1]]");

    tree.onGroupRemoved(tree.topLevelItem(1));
    settle();
    // The total becomes 1 + 2 = 3. The order fits taking i2 and then i1 from the old list and
    // putting each at the front: p, then i2 p, then i1 i2 p.
    EXPECT_EQ(picture(&tree), "1(3)[i1 i2 p]");
    // The cast chooses between the overloads for an item and for a group record; a bare nullptr
    // would be ambiguous.
    tree.onGroupRemoved(static_cast<QTreeWidgetItem*>(nullptr));
    EXPECT_EQ(picture(&tree), "1(3)[i1 i2 p]");
}
