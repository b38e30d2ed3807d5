// The cell's top bar and resolution button, and the three skeleton widgets, on the offscreen
// platform: the form, the arrows' signals, the texts and icon, the style file, the menu opening
// above its button and closing with it, and skeletons that answer 0 or null and raise nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "FormCheck.h"
#include "WidgetTestEnv.h"
#include "core/app/ZQ_AppManager.h"
#include "liveview/ZQ_CameraMonitor.h"
#include "liveview/ZQ_MenuButton.h"
#include "liveview/ZQ_MonitorTopWgt.h"
#include "liveview/ZQ_SDVideoManagerWnd.h"
#include "liveview/ZQ_SDVideoPlayer.h"

namespace {

// Looks a widget up by object name at any depth. EXPECT_NE records a wrong name but lets the test
// go on with null, so callers that use the result at once rely on the name being in the form.
template <class T>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Walks the form in three passes: the named widgets and layouts through the table, the order of
// rows and spacers through the layout items, then what is visible at start-up.
TEST(TopBar, FormAsDesigned)
{
    ZQ_MonitorTopWgt bar;
    // Spacers have no object name and are not QObjects, so no row can list them; they are checked
    // through the layouts' items further down.
    const std::vector<formcheck::Row> rows = {
        {"ZQ_MonitorTopWgt", "ZQ_MonitorTopWgt", "", "400x321", "", "Form"},
        {"verticalLayout", "QVBoxLayout", "ZQ_MonitorTopWgt", "", "", "spacing=1;margins=1,1,1,1"},
        {"horizontalLayout_3", "QHBoxLayout", "", "", "verticalLayout", ""},
        {"horizontalLayout", "QHBoxLayout", "", "", "horizontalLayout_3", ""},
        {"label_topIcon", "QLabel", "ZQ_MonitorTopWgt", "fixed 15x15", "horizontalLayout", "(empty)"},
        {"label_topLeft", "QLabel", "ZQ_MonitorTopWgt", "", "horizontalLayout", "(empty)"},
        {"btnUP", "QPushButton", "ZQ_MonitorTopWgt", "fixed 30x30", "horizontalLayout_3", "(empty)"},
        {"horizontalLayout_2", "QHBoxLayout", "", "", "horizontalLayout_3", ""},
        {"label_top_right1", "QLabel", "ZQ_MonitorTopWgt", "", "horizontalLayout_2", "(empty)"},
        {"label_top_right2", "QLabel", "ZQ_MonitorTopWgt", "", "horizontalLayout_2", "(empty)"},
        {"horizontalLayout_5", "QHBoxLayout", "", "", "verticalLayout", ""},
        {"btnLeft", "QPushButton", "ZQ_MonitorTopWgt", "fixed 30x30", "horizontalLayout_5", "(empty)"},
        {"btnRight", "QPushButton", "ZQ_MonitorTopWgt", "fixed 30x30", "horizontalLayout_5", "(empty)"},
        {"horizontalLayout_4", "QHBoxLayout", "", "", "verticalLayout", ""},
        {"label_bottom_left", "QLabel", "ZQ_MonitorTopWgt", "", "horizontalLayout_4", "(empty)"},
        {"btnDown", "QPushButton", "ZQ_MonitorTopWgt", "fixed 30x30", "horizontalLayout_4", "(empty)"},
        {"label_bottom_right", "QLabel", "ZQ_MonitorTopWgt", "", "horizontalLayout_4", "(empty)"},
    };
    // Joining the result and comparing it with an empty string makes a failure print each reported
    // difference instead of just a count.
    EXPECT_EQ(formcheck::check(&bar, rows).join("\n"), "");
    // Rows from top to bottom: top row, spacer, middle row, spacer, bottom row.
    auto* outer = bar.findChild<QLayout*>("verticalLayout");
    // The count is asserted first because itemAt() returns null past the end, and the lines below
    // follow its result without a check.
    ASSERT_EQ(outer->count(), 5);
    EXPECT_EQ(outer->itemAt(0)->layout()->objectName(), "horizontalLayout_3");
    ASSERT_NE(outer->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(outer->itemAt(1)->spacerItem()->sizeHint(), QSize(20, 106));
    EXPECT_EQ(outer->itemAt(2)->layout()->objectName(), "horizontalLayout_5");
    // The spacers differ by one pixel, 106 above the middle row and 105 below it, so swapping the
    // two would fail here.
    EXPECT_EQ(outer->itemAt(3)->spacerItem()->sizeHint(), QSize(20, 105));
    EXPECT_EQ(outer->itemAt(4)->layout()->objectName(), "horizontalLayout_4");
    auto* middle = bar.findChild<QLayout*>("horizontalLayout_5");
    ASSERT_EQ(middle->count(), 3);
    EXPECT_EQ(middle->itemAt(1)->spacerItem()->sizeHint(), QSize(40, 20));
    // Start-up state: icon, arrows and the first right label hidden; the frame-rate text on the right.
    bar.show();
    // isVisible() is true only when the ancestors are shown too. Without the show() above, these
    // checks would pass for nothing and the ones for the visible labels would fail.
    for (const char* hidden : {"label_topIcon", "btnUP", "btnDown", "btnLeft", "btnRight", "label_top_right1"})
        EXPECT_FALSE(child<QWidget>(bar, hidden)->isVisible()) << hidden;
    for (const char* shown : {"label_topLeft", "label_top_right2", "label_bottom_left", "label_bottom_right"})
        EXPECT_TRUE(child<QWidget>(bar, shown)->isVisible()) << shown;
    // Masking with AlignRight tests the horizontal bit alone and leaves the label's vertical
    // alignment free.
    EXPECT_TRUE(child<QLabel>(bar, "label_top_right2")->alignment() & Qt::AlignRight);
}

// Expects one press signal when the mouse button goes down and one release signal when it comes
// up, both with the arrow's code: 0 up, 1 down, 2 left, 3 right.
TEST(TopBar, ArrowsRaisePressThenReleaseWithTheirCode)
{
    ZQ_MonitorTopWgt bar;
    bar.resize(400, 321);
    bar.show();
    // The arrows start hidden, so they have to be switched on before the mouse can press them.
    bar.showPTZ(true);
    struct Case { const char* button; int code; };
    const Case cases[] = {{"btnUP", 0}, {"btnDown", 1}, {"btnLeft", 2}, {"btnRight", 3}};
    for (const Case& c : cases) {
        auto* btn = child<QPushButton>(bar, c.button);
        ASSERT_TRUE(btn->isVisible()) << c.button;
        // New spies for each arrow start at 0, so the counts below belong to this button alone.
        QSignalSpy pressed(&bar, &ZQ_MonitorTopWgt::sig_buttonPressed);
        QSignalSpy released(&bar, &ZQ_MonitorTopWgt::sig_buttonReleased);
        // Press and release are sent separately, not as one click, so that the state in between
        // can be checked.
        QTest::mousePress(btn, Qt::LeftButton);
        ASSERT_EQ(pressed.count(), 1) << c.button;
        EXPECT_EQ(pressed.at(0).at(0).toInt(), c.code) << c.button;
        EXPECT_EQ(released.count(), 0) << c.button;  // held: no release yet
        QTest::mouseRelease(btn, Qt::LeftButton);
        ASSERT_EQ(released.count(), 1) << c.button;
        EXPECT_EQ(released.at(0).at(0).toInt(), c.code) << c.button;
        EXPECT_EQ(pressed.count(), 1) << c.button;
    }
    bar.showPTZ(false);
    for (const Case& c : cases)
        EXPECT_FALSE(child<QPushButton>(bar, c.button)->isVisible()) << c.button;
}

TEST(TopBar, TextsIconAndClear)
{
    ZQ_MonitorTopWgt bar;
    bar.show();
    bar.setCameraName("Front door");
    bar.setFPSInfo("N=1/1,P,FPS:25");
    EXPECT_EQ(child<QLabel>(bar, "label_topLeft")->text(), "Front door");
    EXPECT_EQ(child<QLabel>(bar, "label_top_right2")->text(), "N=1/1,P,FPS:25");

    // The source is deliberately not square: fitted into 15x15 with its aspect kept, 64x40 would
    // come out only about 9 high, so the size check below tells the two kinds of scaling apart.
    QPixmap big(64, 40);
    big.fill(Qt::red);
    bar.setIcon(big);
    bar.showIcon(true);
    auto* icon = child<QLabel>(bar, "label_topIcon");
    EXPECT_TRUE(icon->isVisible());
    ASSERT_FALSE(icon->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(icon->pixmap(Qt::ReturnByValue).size(), QSize(15, 15));  // the label's size, the aspect ignored
    bar.showIcon(false);
    EXPECT_FALSE(icon->isVisible());

    bar.showIcon(true);
    // These three labels have had no text so far. Filling them, and showing the icon again, makes
    // sure that the empty texts and hidden icon below are the work of clearUIText().
    for (const char* name : {"label_bottom_left", "label_bottom_right", "label_top_right1"})
        child<QLabel>(bar, name)->setText("x");
    bar.clearUIText();
    for (const char* name : {"label_topLeft", "label_top_right1", "label_top_right2", "label_bottom_left",
                             "label_bottom_right"})
        EXPECT_EQ(child<QLabel>(bar, name)->text(), "") << name;
    EXPECT_FALSE(icon->isVisible());  // a visible recording icon goes too

    bar.setIconStyle("background: red;");
    EXPECT_EQ(icon->styleSheet(), "background: red;");
}

TEST(TopBar, StyleFileGivesTheArrowsTheirPictures)
{
    ZQ_MonitorTopWgt bar;
    const QString sheet = bar.styleSheet();
    ASSERT_FALSE(sheet.isEmpty()) << "videomonitor_topbar.css not applied";
    EXPECT_FALSE(sheet.contains("APP_EXCUTE_DIR___"));
    for (const char* pic : {"ptz_up", "ptz_down", "ptz_left", "ptz_right"}) {
        for (const QString& name : {QString(pic) + ".png", QString(pic) + "_pressed.png"}) {
            // The search includes the extension, so "ptz_up.png" cannot match inside
            // "ptz_up_pressed.png".
            const int at = sheet.indexOf(name);
            ASSERT_GE(at, 0) << name.toStdString();
            // The url's folder is the image folder, and the picture is there as a 30 x 30 PNG.
            const int open = sheet.lastIndexOf("url(", at) + 4;
            // Cuts out the text from just after "url(" to the end of the file name. For
            // "url(/img/ptz_up.png)" at index 0, open is 4, at is 9 and the name has 10
            // characters, so 15 are taken: "/img/ptz_up.png". The url must be unquoted, or the
            // quote would become part of the path.
            const QString path = sheet.mid(open, at + name.size() - open);
            // A file that is missing or unreadable loads as a null image of size 0x0, so this one
            // comparison covers existence and size.
            EXPECT_EQ(QImage(path).size(), QSize(30, 30)) << path.toStdString();
        }
    }
}

// A control bar: the button at the top of its row (y 0) or lower down; either way the menu's
// bottom edge sits on the button's top edge and their left edges meet.
TEST(MenuButton, OpensAboveItselfAndPassesTheChoiceOn)
{
    // The spy stores signal arguments as QVariants; registering the pointer type lets it keep the
    // action and value<QAction*>() read it back.
    qRegisterMetaType<QAction*>();
    for (int y : {0, 40}) {
        QWidget bar;
        bar.setGeometry(200, 400, 300, 120);
        // The bar owns the button and the button owns the menu, so both go when bar leaves scope
        // at the end of each pass.
        auto* btn = new ZQ_MenuButton("HD", &bar);
        btn->setGeometry(50, y, 45, 30);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        QMenu* menu = btn->findChild<QMenu*>("menu_video_quality");
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->parent(), btn);
        QAction* hd = btn->addMenuItem("HD");
        QAction* sd = btn->addMenuItem("SD");
        EXPECT_EQ(menu->actions(), (QList<QAction*>{hd, sd}));

        QTest::mouseClick(btn, Qt::LeftButton);
        ASSERT_TRUE(widgettest::waitFor([&] { return menu->isVisible(); })) << "y " << y;
        const QPoint top = btn->mapToGlobal(QPoint(0, 0));
        // QRect::bottom() is top + height - 1, the last row inside the menu. A menu 60 high that
        // starts at 340 has its bottom at 399, and 399 + 1 meets a button whose top is at 400.
        EXPECT_EQ(menu->geometry().bottom() + 1, top.y()) << "y " << y;
        EXPECT_EQ(menu->geometry().left(), top.x()) << "y " << y;

        QSignalSpy chosen(btn, &ZQ_MenuButton::triggered);
        // trigger() fires the action without a click in the popup and does not itself close it,
        // hence the explicit hide() afterwards.
        sd->trigger();
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.at(0).at(0).value<QAction*>(), sd);
        menu->hide();

        btn->clearAction();
        EXPECT_TRUE(menu->actions().isEmpty());
    }
}

// With no items the menu's height comes from its frame alone, yet its bottom edge must still meet
// the button's top.
TEST(MenuButton, EmptyMenuStillOpensAboveAndHidingTheButtonClosesIt)
{
    QWidget bar;
    bar.setGeometry(200, 400, 300, 60);
    auto* btn = new ZQ_MenuButton("", &bar);
    btn->setGeometry(10, 0, 45, 30);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QMenu* menu = btn->findChild<QMenu*>("menu_video_quality");
    btn->OnClicked();
    ASSERT_TRUE(widgettest::waitFor([&] { return menu->isVisible(); }));
    EXPECT_EQ(menu->geometry().bottom() + 1, btn->mapToGlobal(QPoint(0, 0)).y());

    btn->hide();
    // Checked with no wait, so the menu has to close within the hide() call itself.
    EXPECT_FALSE(menu->isVisible());

    // Hidden with its window too.
    btn->show();
    btn->addMenuItem("SD");
    btn->OnClicked();
    ASSERT_TRUE(widgettest::waitFor([&] { return menu->isVisible(); }));
    // Here hide() is never called on the button; it merely receives a hide event as a child of the
    // window, and that must close the menu as well.
    bar.hide();
    EXPECT_FALSE(menu->isVisible());
}

TEST(MenuButton, AddedActionJoinsTheMenu)
{
    ZQ_MenuButton btn("x");
    // Declared after btn, its parent, so it is destroyed first and removes itself from btn's
    // children; in the opposite case btn would try to delete a stack object.
    QAction own("own", &btn);
    btn.addMenuAction(&own);
    EXPECT_EQ(btn.menu()->actions(), (QList<QAction*>{&own}));
    QSignalSpy chosen(&btn, &ZQ_MenuButton::triggered);
    own.trigger();
    EXPECT_EQ(chosen.count(), 1);
}

// Every signal of a widget's own class, spied at once.
std::vector<std::unique_ptr<QSignalSpy>> spyAll(QObject* obj)
{
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* mo = obj->metaObject();
    // methodOffset() is the index of the first method the class itself declares, so signals
    // inherited from QWidget and QObject are left out.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        if (mo->method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(obj, ("2" + mo->method(i).methodSignature()).constData()));
    return spies;
}

TEST(Skeletons, EmptyWidgetsHaveNoSignalsSlotsOrChildren)
{
    ZQ_CameraMonitor monitor;
    ZQ_SDVideoManagerWnd manager;
    for (QWidget* w : {static_cast<QWidget*>(&monitor), static_cast<QWidget*>(&manager)}) {
        const QMetaObject* mo = w->metaObject();
        // Equal numbers mean that the class adds no signal, slot or invokable method to those it
        // inherits.
        EXPECT_EQ(mo->methodCount(), mo->methodOffset()) << mo->className();
        EXPECT_TRUE(w->children().isEmpty()) << mo->className();
    }
    QWidget parent;
    ZQ_CameraMonitor inside(&parent);
    EXPECT_EQ(inside.parentWidget(), &parent);
}

TEST(Skeletons, SdPlayerAnswersZeroOrNullAndRaisesNothing)
{
    ZQ_SDVideoPlayer player(7);
    // The spies are attached before the first call, so the zero counts at the end cover everything
    // the test does to the player.
    const auto spies = spyAll(&player);
    ASSERT_EQ(spies.size(), 3u);  // sig_mousePressed, sig_mouseReleased, sig_doubleClicked

    EXPECT_EQ(player.getCamera(), nullptr);
    // The pointer only has to be non-null: it does not point to a camera, so setCamera() must not
    // follow it.
    player.setCamera(reinterpret_cast<ZQ_Camera*>(&player));  // kept nowhere
    EXPECT_EQ(player.getCamera(), nullptr);
    EXPECT_EQ(player.startVideo(), 0);
    EXPECT_EQ(player.stopVideo(), 0);
    EXPECT_EQ(player.startAudio(), 0);
    EXPECT_EQ(player.stopAuido(), 0);
    EXPECT_EQ(player.snapOnePicture(), 0);
    player.loadControlBar();
    player.loadLayout();
    player.initData();
    player.initUI();
    player.clearResource();
    player.changeBordColor(true);

    // Its slots, reached the way the camera's signals would reach them.
    const char bytes[8] = {};
    player.slot_btnPlayVideoClicked();
    player.slot_btnAudioClicked();
    player.slot_btnSnapPictureClicked();
    player.slot_btnMiddlePlayClicked();
    player.slot_recevieStreamCallBack("DID", bytes, 8, nullptr);
    player.slot_recevieMsgCallBack("DID", 256, bytes, 4, nullptr);
    player.slot_recevieEventCallBack("DID", 1, bytes, 8, nullptr);
    player.slot_deviceStatusChange("DID", 12, 1, nullptr);
    player.slot_receiveOneVideoFrame("DID", 0, bytes, 8, 2, 2, 0, nullptr);
    player.slot_getOneImage("DID", bytes, 8, nullptr);
    player.slot_cameraConnectStatusChanged("DID", 1, nullptr);
    player.slot_hideCtrlBar();

    // The mouse and window events it swallows.
    player.resize(200, 150);
    player.show();
    // The player has to be on screen for the input, and for repaint(), which does nothing on a
    // hidden widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
    QTest::mousePress(&player, Qt::LeftButton);
    QTest::mouseRelease(&player, Qt::LeftButton);
    QTest::mouseDClick(&player, Qt::LeftButton);
    QTest::mouseMove(&player, QPoint(20, 20));
    player.repaint();
    player.resize(300, 200);
    player.hide();
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
    // Checked last, so it also shows that loadControlBar(), loadLayout() and initUI() left no
    // child widget or layout behind.
    EXPECT_TRUE(player.children().isEmpty());
}

}  // namespace
