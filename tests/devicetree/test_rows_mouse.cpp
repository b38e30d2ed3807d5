// Group and device rows: names of the built-in groups in the current language, the rename page
// and its save (checked in the database file with the sqlite3 program), and the mouse: what a
// double click on a device row gives on the row and on the tree, the group menu's right press,
// and the fold that a left press toggles.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "PseudoTranslation.h"
#include "TreeTestSupport.h"
#include "WidgetTestEnv.h"
#include "camera/ZQ_DeviceManger.h"
#include "widgets/WTipsDialog.h"

using treetest::Fleet;

namespace {

// The text the sqlite3 program prints for a query on the test's database.
QString sqlite(const QString& query)
{
    // A separate process reads the database file, so the tests see what was really written and not
    // what the manager holds in memory.
    QProcess p;
    p.start("sqlite3", {widgettest::Env::dir() + "/Data/db_lumivant.db", query});
    // Also false when the program could not be started. The text returned then equals no expected
    // name, so the comparison fails and shows the reason.
    if (!p.waitForFinished(10000))
        return "(sqlite3 did not finish)";
    // The program ends its output with a newline, which would spoil an exact comparison with a
    // name.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Returns an empty string while there is no dialog, so a comparison with an expected tip fails
// instead of crashing.
QString lastTip()
{
    WTipsDialog* tip = widgettest::Env::services()->tipDialog();
    return tip != nullptr ? tip->text() : QString();
}

constexpr int kGerman = 3;  // language_german.qm
constexpr int kEnglish = 1;

}  // namespace

TEST(GroupRow, BuiltInGroupsShowTheirNamesInTheCurrentLanguageWhateverTheDatabaseHolds)
{
    Fleet fleet;
    CDeviceTree tree;
    std::vector<CGroupRowWgt*> rows;
    // The stored names differ on purpose from the ones expected below: a label filled from the
    // group's own name would fail for ids 1 to 4. Groups 1 and 2 go in first because the others
    // are placed under them.
    rows.push_back(tree.onGroupAdded(fleet.group(1, 0, "stored one")));
    rows.push_back(tree.onGroupAdded(fleet.group(2, 0, "stored two")));
    rows.push_back(tree.onGroupAddedToFatherGroup(fleet.group(3, 1, "stored three"), 1));
    rows.push_back(tree.onGroupAddedToFatherGroup(fleet.group(4, 2, "stored four"), 2));
    // The counterpart to the built-in groups: id 9 is a user group, so its stored name is what the
    // row shows, in either language.
    rows.push_back(tree.onGroupAddedToFatherGroup(fleet.group(9, 1, "Garage"), 1));
    const QStringList english = {"P2P Device", "IP Device", "Default P2P Group", "Default IP Group", "Garage"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rows[i]->nameLabel()->text(), english[i]);
    QString why;
    // Installed before the switch, since the switch is what makes the rows fetch their names
    // again.
    ASSERT_TRUE(pseudotr::install(kGerman, &why)) << why.toStdString();
    ZQ_AppManager::Instance()->setLanguage(kGerman);
    // The language change reaches the rows on the next pass of the event loop.
    ASSERT_TRUE(widgettest::waitFor([&] { return rows[0]->nameLabel()->text() != english[0]; }));
    // Stops before index 4, the user group, which has no translation and is checked on its own.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i]->nameLabel()->text(), pseudotr::of(english[i]));
    EXPECT_EQ(rows[4]->nameLabel()->text(), "Garage");
    // Besides checking the way back, this restores the language for the tests after it, which
    // compare tips with English text.
    ZQ_AppManager::Instance()->setLanguage(kEnglish);
    ASSERT_TRUE(widgettest::waitFor([&] { return rows[0]->nameLabel()->text() == english[0]; }));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rows[i]->nameLabel()->text(), english[i]);
}

TEST(GroupRow, BuiltInGroupsNeverEnterTheRenamePageUserGroupsDo)
{
    Fleet fleet;
    // The ids cover both sides of the border: 4 is the last built-in group and 5 the first that
    // can be renamed.
    for (int id : {1, 2, 3, 4, 5, 17}) {
        CGroupRowWgt row(fleet.group(id, id <= 2 ? 0 : 1), nullptr);
        EXPECT_TRUE(row.isEditEnabled()) << id;  // a new group can be opened for renaming at once
        row.setEditMode(true);
        EXPECT_EQ(row.isEditing(), id > 4) << id;
        row.setEditMode(false);
        EXPECT_FALSE(row.isEditing()) << id;
        // Matters for ids 5 and 17, which could be edited a moment ago: with editing switched off,
        // the same call leaves them on the normal page. The built-in ids stay there either way.
        row.setEnableEdit(false);
        row.setEditMode(true);
        EXPECT_FALSE(row.isEditing()) << id;
    }
}

TEST(GroupRow, RenameWritesTheTableEmptyAndTakenNamesKeepTheOldOne)
{
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* porch = manager->addGroup("Porch", 1);
    ZQ_GroupInfo* yard = manager->addGroup("Yard", 1);
    ASSERT_NE(porch, nullptr);
    ASSERT_NE(yard, nullptr);
    // Selects by id because the name is what the test changes.
    const QString idQuery = QString("SELECT group_name FROM tab_group WHERE group_id = %1;").arg(porch->group_id);
    CDeviceTree tree;
    // The parent's row has to be in the tree before Porch can be added under group 1.
    tree.onGroupAdded(manager->getGroupInfo(1));
    CGroupRowWgt* row = tree.onGroupAddedToFatherGroup(porch, 1);
    QSignalSpy finished(&tree, &CDeviceTree::signalGroupEditFinished);

    struct Case {
        const char* typed;
        const char* tip;
        const char* shown;
        // Whether the tree reports the edit as finished. That is not the same as success: a
        // refused duplicate name also ends the edit, while an empty one does not.
        bool finishedSignal;
    };
    // The order matters, as all cases rename the same group. The three refused names come first
    // and must leave Porch in place. The accepted one comes last, since after it the old name
    // would no longer be the one to expect.
    const std::vector<Case> cases = {
        {"", "Please input valid group name!", "Porch", false},
        {"Yard", "Editing group infomation failed!", "Porch", true},
        {"Porch", "Editing group infomation failed!", "Porch", true},  // its own name is taken too
        {"Front door", "Successfully edit group infomation!", "Front door", true},
    };
    for (const Case& c : cases) {
        // Drops the signals of the case before, so the count below belongs to this case alone.
        finished.clear();
        // Reopens the rename page after a case that closed it. After the empty name the row is
        // still on that page, and the call must leave it there.
        row->setEditMode(true);
        ASSERT_TRUE(row->isEditing());
        row->nameEdit()->setText(c.typed);
        QTest::mousePress(row->saveButton(), Qt::LeftButton);
        QTest::mouseRelease(row->saveButton(), Qt::LeftButton);
        EXPECT_EQ(lastTip(), c.tip) << c.typed;
        EXPECT_EQ(row->nameLabel()->text(), c.shown) << c.typed;
        // The label, the group object and the table are compared separately. Typing Yard, for
        // example, must leave Porch in all three, so a refused name cannot linger in one of them.
        EXPECT_EQ(porch->group_name, c.shown) << c.typed;
        EXPECT_EQ(sqlite(idQuery), c.shown) << c.typed;
        EXPECT_EQ(finished.count(), c.finishedSignal ? 1 : 0) << c.typed;
        if (c.finishedSignal) {
            EXPECT_EQ(finished.at(0).at(0).value<CGroupRowWgt*>(), row);
        }
        EXPECT_EQ(row->isEditing(), *c.typed == '\0') << c.typed;  // an empty name stays on the rename page
    }
    // The group whose name was asked for keeps its own row unchanged.
    EXPECT_EQ(sqlite(QString("SELECT group_name FROM tab_group WHERE group_id = %1;").arg(yard->group_id)), "Yard");
    // The tip is modal: it would keep the mouse from the next tests' windows.
    widgettest::Env::services()->hideTipDlg();
}

namespace {

// Records the mouse signals of one row and of its tree as plain names in order of arrival, so a
// test can compare whole sequences. The connections capture this object's address and are not
// undone here: it must not be copied or moved, and must live as long as mouse events can still
// arrive.
struct DeviceSignals {
    DeviceSignals(CDeviceTreeRow* row, CDeviceTree* tree)
    {
        using Sig = void (CDeviceTreeRow::*)(ZQ_Camera*, void*);
        using TreeSig = void (CDeviceTree::*)(ZQ_Camera*, void*);
        // The six signals share one signature, so a table of member pointers and a loop can
        // connect them all.
        const std::vector<std::pair<Sig, const char*>> rowSigs = {
            {&CDeviceTreeRow::sig_leftPressed, "left press"},
            {&CDeviceTreeRow::sig_rightPressed, "right press"},
            {&CDeviceTreeRow::sig_leftReleased, "left release"},
            {&CDeviceTreeRow::sig_rightReleased, "right release"},
            {&CDeviceTreeRow::sig_leftDoubleClicked, "left double click"},
            {&CDeviceTreeRow::sig_rightDoubleClicked, "right double click"},
        };
        for (const auto& s : rowSigs) {
            // Copied into the lambda, because the loop's variables are gone by the time a signal
            // arrives.
            const std::string name = s.second;
            QObject::connect(row, s.first, [this, name](ZQ_Camera* c, void* u) {
                onRow.push_back(name);
                rowArgs.emplace_back(c, u);
            });
        }
        // The name sig_leftPressed_device is overloaded, so QOverload picks the version that takes
        // a camera and a pointer.
        const std::vector<std::pair<TreeSig, const char*>> treeSigs = {
            {QOverload<ZQ_Camera*, void*>::of(&CDeviceTree::sig_leftPressed_device), "left press"},
            {&CDeviceTree::sig_rightPressed_device, "right press"},
            {&CDeviceTree::sig_leftReleased_device, "left release"},
            {&CDeviceTree::sig_rightReleased_device, "right release"},
            {&CDeviceTree::sig_leftDoubleClicked_device, "left double click"},
            {&CDeviceTree::sig_rightDoubleClicked_device, "right double click"},
        };
        for (const auto& s : treeSigs) {
            const std::string name = s.second;
            QObject::connect(tree, s.first, [this, name](ZQ_Camera* c, void* u) {
                onTree.push_back(name);
                treeArgs.emplace_back(c, u);
            });
        }
    }
    std::vector<std::string> onRow, onTree;
    // Filled in step with the names: the arguments at an index belong to the signal at the same
    // index in onRow or onTree.
    std::vector<std::pair<ZQ_Camera*, void*>> rowArgs, treeArgs;
};

}  // namespace

TEST(DeviceRowMouse, DoubleClickReachesTheRowAndTheTreeInOrder)
{
    Fleet fleet;
    CDeviceTree tree;
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    ZQ_GroupInfo* a = fleet.group(5, 1);
    tree.onGroupAdded(p2p);
    tree.onGroupAddedToFatherGroup(a, 1);
    ZQ_Camera* cam = fleet.camera(a, "door", "ABCD-000061-XYZAB");
    CDeviceTreeRow* row = tree.onAddedRowToGroup(cam, a);
    tree.resize(320, 400);
    tree.show();
    // The device sits two levels down, and its row is not visible while a group above it is
    // folded.
    tree.expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    // The click point is computed from the row's size, so the layout must have given it its real
    // width first.
    ASSERT_TRUE(widgettest::waitFor([&] { return row->isVisible() && row->width() > 100; }));

    DeviceSignals seen(row, &tree);
    // Taken from QTreeWidget's own signals, to check that a click on the row's widget also reaches
    // the item that carries it.
    std::vector<QTreeWidgetItem*> pressed, doubled;
    QObject::connect(&tree, &QTreeWidget::itemPressed, [&](QTreeWidgetItem* i, int) { pressed.push_back(i); });
    QObject::connect(&tree, &QTreeWidget::itemDoubleClicked, [&](QTreeWidgetItem* i, int) { doubled.push_back(i); });
    QSignalSpy deviceClicked(&tree, &CDeviceTree::signalDeviceItemClicked);
    QSignalSpy deviceDoubled(&tree, &CDeviceTree::signalDeviceItemDoubleClicked);

    // Through the window, as the platform delivers it: on the text beside the thumbnail.
    const QPoint at = row->mapTo(tree.window(), QPoint(row->width() / 2, row->height() / 2));
    QTest::mouseDClick(tree.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);

    // The second half of a double click gives the double click signal and then another left press.
    // A handler for left presses therefore runs twice per double click, and the first time before
    // the double click is known.
    const std::vector<std::string> expected = {"left press", "left release", "left double click", "left press",
                                               "left release"};
    EXPECT_EQ(seen.onRow, expected);
    EXPECT_EQ(seen.onTree, expected);
    for (const auto& args : seen.treeArgs) {
        EXPECT_EQ(args.first, cam);
        // The untyped second argument is the row itself, so a receiver of the tree's signal can
        // get back to the widget.
        EXPECT_EQ(args.second, static_cast<void*>(row));
    }
    QTreeWidgetItem* item = tree.getDeviceItem(cam);
    // The number of item presses in a double click is left open. What is fixed is that there is at
    // least one, that the first names this camera's item, and that signalDeviceItemClicked comes
    // as often as itemPressed.
    ASSERT_GE(pressed.size(), 1u);
    EXPECT_EQ(pressed.front(), item);
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_EQ(doubled.front(), item);
    EXPECT_EQ(deviceClicked.count(), int(pressed.size()));
    ASSERT_EQ(deviceDoubled.count(), 1);
    EXPECT_EQ(deviceDoubled.at(0).at(0).value<CDeviceTreeRow*>(), row);
}

TEST(GroupRowMouse, RightPressOpensTheMenuLeftPressFoldsFromTheFirstPressAfterExpandAll)
{
    Fleet fleet;
    CDeviceTree tree;
    ZQ_GroupInfo* p2p = fleet.group(1, 0);
    ZQ_GroupInfo* a = fleet.group(5, 1);
    CGroupRowWgt* top = tree.onGroupAdded(p2p);
    CGroupRowWgt* sub = tree.onGroupAddedToFatherGroup(a, 1);
    tree.onAddedRowToGroup(fleet.camera(a, "a1", "ABCD-000071-XYZAB"), a);
    tree.resize(320, 400);
    tree.show();
    tree.expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    ASSERT_TRUE(widgettest::waitFor([&] { return sub->isVisible() && sub->width() > 100; }));

    QSignalSpy menu(&tree, &CDeviceTree::signalGroupRButtonClicked);
    QSignalSpy groupClicked(&tree, &CDeviceTree::signalGroupItemClicked);
    // Maps the row's centre to the window on each call, as folding can move rows between presses.
    // The release follows at once, so no button is still held when the next press comes.
    auto pressOn = [&](CGroupRowWgt* r, Qt::MouseButton b) {
        const QPoint at = r->mapTo(tree.window(), QPoint(r->width() / 2, r->height() / 2));
        QTest::mousePress(tree.window()->windowHandle(), b, Qt::NoModifier, at);
        QTest::mouseRelease(tree.window()->windowHandle(), b, Qt::NoModifier, at);
    };

    pressOn(sub, Qt::RightButton);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).value<CGroupRowWgt*>(), sub);
    // A right press must not fold the group. It must not flip the row's flag either, or the first
    // left press below would fold the item instead of leaving it expanded.
    EXPECT_TRUE(sub->getTreeItem()->isExpanded());

    // The row's flag is false after construction; expandAll does not touch it, so the first
    // left press sets the (already expanded) item expanded and the second folds it.
    const std::vector<bool> expandedAfter = {true, false, true};
    // Traced for the flag: false becomes true and the item stays open, true becomes false and it
    // folds, false becomes true and it opens again.
    for (bool want : expandedAfter) {
        pressOn(sub, Qt::LeftButton);
        EXPECT_EQ(sub->getTreeItem()->isExpanded(), want);
    }
    EXPECT_GE(groupClicked.count(), 1);
    // The parent row has a flag of its own, untouched by the presses on the sub-group, so it too
    // needs two presses to fold. It comes last because folding it hides the sub-group's row.
    pressOn(top, Qt::LeftButton);
    EXPECT_TRUE(top->getTreeItem()->isExpanded());
    pressOn(top, Qt::LeftButton);
    EXPECT_FALSE(top->getTreeItem()->isExpanded());
}
