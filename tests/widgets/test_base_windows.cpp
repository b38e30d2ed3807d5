// The base window and dialog classes and the skin registry: hit test and cursors, frameless
// resize, registration across construction and destruction, skin repaint, key handling, the
// white background, the screen-lock guard and the tip bubble.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "WidgetTestEnv.h"
#include "core_app/RecordingUi.h"
#include "widgets/CCustomizedDlg.h"
#include "widgets/CCustomizedWidget.h"
#include "widgets/CMainWindowSkinManager.h"
#include "widgets/WCustomTipWgt.h"

namespace {

// One registry serves the whole process, so entries and the skin set by one test are still there
// for the next.
CMainWindowSkinManager* skins() { return CMainWindowSkinManager::Instance(); }

// A page that counts its skin notices and remembers their order across pages.
struct CountingPage : CCustomizedWidget {
    // Without a list the page only counts. The list is borrowed and has to outlive the page's
    // notices.
    explicit CountingPage(std::vector<CountingPage*>* order = nullptr) : m_order(order) {}
    void styleChange() override
    {
        ++styleChanges;
        if (m_order != nullptr)
            m_order->push_back(this);
    }
    int styleChanges = 0;
    std::vector<CountingPage*>* m_order;
};

// A point in window coordinates and the region expected there. The table gives 0 top, 1 bottom, 2
// left, 3 right, 4 top left, 5 top right, 6 bottom left, 7 bottom right and 8 for the inside.
// Boundary pixels belong to the edge strips but not to the corners: (8, 0) is top, (0, 8) is left,
// and (8, 8), on both boundaries, goes to left. Likewise (91, 41) is right and (92, 42) is the
// corner.
struct Hit { int x, y, region; };

// A 100 x 50 window with 8-pixel strips: the right strip starts at x 91, the bottom one at y 41.
const Hit kHits[] = {
    {0, 0, 4},   {0, 8, 2},   {8, 8, 2},   {9, 9, 8},   {8, 0, 0},   {50, 0, 0},  {50, 8, 0},
    {50, 49, 1}, {50, 41, 1}, {0, 41, 2},  {0, 42, 6},  {0, 49, 6},  {99, 0, 5},  {91, 8, 3},
    {99, 25, 3}, {91, 41, 3}, {92, 42, 7}, {99, 49, 7}, {50, 25, 8}, {90, 40, 8},
};

TEST(BaseWindows, HitTestRegionsOfWidgetAndDialog)
{
    // Widget and dialog run through the same table, so a change in the hit test of one that the
    // other does not follow shows up here.
    CCustomizedWidget w;
    CCustomizedDlg d;
    w.resize(100, 50);
    d.resize(100, 50);
    for (const Hit& h : kHits) {
        QPoint p(h.x, h.y);
        EXPECT_EQ(w.calculateHitAction(p), h.region) << "widget at " << h.x << "," << h.y;
        EXPECT_EQ(d.calculateHitAction(p), h.region) << "dialog at " << h.x << "," << h.y;
    }
}

TEST(BaseWindows, CursorOfEachRegion)
{
    // Indexed by region code. Opposite corners share a diagonal: 4 and 7 use one shape, 5 and 6
    // the other.
    const Qt::CursorShape kShapes[] = {Qt::SizeVerCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,
                                       Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                       Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
    QWidget window;
    QWidget& w = *new QWidget(&window);  // a child: unsetting its cursor clears the attribute
    for (int region = 0; region < 8; ++region) {
        ZQ_FramelessFrame::applyCursor(&w, region);
        EXPECT_TRUE(w.testAttribute(Qt::WA_SetCursor)) << region;
        EXPECT_EQ(w.cursor().shape(), kShapes[region]) << region;
    }
    // Region 8, the inside, takes the cursor away again instead of setting an arrow.
    ZQ_FramelessFrame::applyCursor(&w, 8);
    EXPECT_FALSE(w.testAttribute(Qt::WA_SetCursor));
}

// At x 3 and y 20 the point lies in the left strip and clear of both corners, so region 2 is
// expected.
TEST(BaseWindows, MousePressStoresPointAndRegion)
{
    CCustomizedWidget w;
    w.resize(100, 50);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 20));
    EXPECT_EQ(w.pressPoint(), QPoint(3, 20));
    EXPECT_EQ(w.hitRegion(), 2);
}

// Resize by the left edge and by a corner, the minimum width held and calcuSize consulted.
struct SizingPage : CCustomizedWidget {
    // Records its arguments and leaves both references as they are, so the geometries checked
    // below come from the resize code alone.
    void calcuSize(int& width, int& height, bool growing) override
    {
        calls.push_back({width, height, growing});
    }
    struct Call { int w, h; bool growing; };
    std::vector<Call> calls;
};

// The local position is worked out from where the window is at this moment. Build each event after
// the previous resize, or it would carry a stale local point. The button is NoButton because a
// move is caused by none; held buttons go in the other argument.
QMouseEvent moveAt(QWidget& w, QPoint global, Qt::MouseButtons buttons)
{
    return QMouseEvent(QEvent::MouseMove, w.mapFromGlobal(global), global,
                       Qt::NoButton, buttons, Qt::NoModifier);
}

TEST(BaseWindows, FramelessResizeKeepsTheOppositeEdge)
{
    SizingPage w;
    w.setGeometry(100, 100, 200, 100);  // right edge 299, bottom 199
    w.setMinimumResize(50, 40);

    // A move without buttons picks the edge that the following drag will pull. Global x 101 is
    // local x 1, inside the left strip.
    QMouseEvent hover = moveAt(w, QPoint(101, 150), Qt::NoButton);
    w.moveResize(&hover);
    EXPECT_EQ(w.hitRegion(), 2);
    EXPECT_EQ(w.cursor().shape(), Qt::SizeHorCursor);

    // The left edge follows the pointer to 90 while the right one stays at 299, giving 299 - 90 +
    // 1 = 210 pixels.
    QMouseEvent drag = moveAt(w, QPoint(90, 150), Qt::LeftButton);
    w.moveResize(&drag);
    EXPECT_EQ(w.geometry(), QRect(90, 100, 210, 100));
    ASSERT_EQ(w.calls.size(), 1u);
    EXPECT_TRUE(w.calls[0].growing);

    QMouseEvent shrink = moveAt(w, QPoint(290, 150), Qt::LeftButton);
    w.moveResize(&shrink);  // 10 wide would be below the minimum of 50
    // The width is held at 50 and the right edge still stays at 299, so the left edge stops at 299
    // - 50 + 1 = 250 and not under the pointer at 290.
    EXPECT_EQ(w.geometry(), QRect(250, 100, 50, 100));
    ASSERT_EQ(w.calls.size(), 2u);
    EXPECT_FALSE(w.calls[1].growing);

    // Another move without buttons switches from the left edge to the bottom right corner. The
    // window now ends at 299 and 199, so the point is (298, 198).
    QMouseEvent corner = moveAt(w, QPoint(w.geometry().right() - 1, w.geometry().bottom() - 1), Qt::NoButton);
    w.moveResize(&corner);
    EXPECT_EQ(w.hitRegion(), 7);
    QMouseEvent pull = moveAt(w, QPoint(320, 230), Qt::LeftButton);
    w.moveResize(&pull);
    // Now the top left corner stays put: 320 - 250 + 1 = 71 wide and 230 - 100 + 1 = 131 high.
    EXPECT_EQ(w.geometry(), QRect(250, 100, 71, 131));
    EXPECT_TRUE(w.calls.back().growing);
}

TEST(SkinRegistry, RegistrationFollowsLifetimeWithoutDuplicates)
{
    // Sizes are compared with those at the start, since the shared registry may already hold other
    // windows.
    const int widgetsBefore = skins()->registeredWidgets().size();
    const int dlgsBefore = skins()->registeredDlgs().size();
    auto page = std::make_unique<CCustomizedWidget>();
    auto dlg = std::make_unique<CCustomizedDlg>();
    EXPECT_EQ(skins()->registeredWidgets().count(page.get()), 1);
    EXPECT_EQ(skins()->registeredDlgs().count(dlg.get()), 1);
    // New entries go to the end, which gives the notification order checked in the colour skin
    // test.
    EXPECT_EQ(skins()->registeredWidgets().last(), page.get());

    // The constructors have already registered both objects, so appending them again must not add
    // a second entry. Null pointers are to be ignored.
    skins()->AppendWidget(page.get());
    skins()->AppendDlg(dlg.get());
    skins()->AppendWidget(nullptr);
    skins()->AppendDlg(nullptr);
    skins()->AppendMenu(nullptr);
    EXPECT_EQ(skins()->registeredWidgets().count(page.get()), 1);
    EXPECT_EQ(skins()->registeredDlgs().count(dlg.get()), 1);
    EXPECT_EQ(skins()->registeredWidgets().size(), widgetsBefore + 1);

    // Kept only as a value to search for; the object behind it is destroyed on the next line and
    // the pointer must not be followed.
    CCustomizedWidget* gone = page.get();
    page.reset();
    dlg.reset();
    EXPECT_FALSE(skins()->registeredWidgets().contains(gone));
    EXPECT_EQ(skins()->registeredWidgets().size(), widgetsBefore);
    EXPECT_EQ(skins()->registeredDlgs().size(), dlgsBefore);

    skins()->RemoveWidget(gone);  // not listed: ignored
    skins()->RemoveWidget(nullptr);
    EXPECT_EQ(skins()->registeredWidgets().size(), widgetsBefore);
}

// Pixels are read at (20, 15), the middle of a 40 x 30 window, well away from the outline at the
// top and left. grab() renders the windows without showing them.
TEST(SkinRegistry, ColourSkinRepaintsAndNotifiesEachWidgetOnce)
{
    std::vector<CountingPage*> order;
    CountingPage a(&order), b(&order);
    a.resize(40, 30);
    b.resize(40, 30);
    CCustomizedDlg dlg;
    dlg.resize(40, 30);

    skins()->SetSkinProperty(QColor(200, 30, 40));
    EXPECT_EQ(a.styleChanges, 1);
    EXPECT_EQ(b.styleChanges, 1);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &a);  // registration order
    EXPECT_EQ(order[1], &b);
    EXPECT_EQ(a.grab().toImage().pixelColor(20, 15), QColor(200, 30, 40));
    EXPECT_EQ(dlg.grab().toImage().pixelColor(20, 15), QColor(200, 30, 40));

    // The picture is only 4 x 4, yet its colour has to reach the middle of the window.
    QPixmap tile(4, 4);
    tile.fill(QColor(10, 120, 10));
    skins()->SetSkinProperty(tile);
    EXPECT_EQ(a.grab().toImage().pixelColor(20, 15), QColor(10, 120, 10));

    skins()->SetSkinProperty(QVariant(5));  // neither colour nor picture: white stays
    // Three notices by now, for the colour, the picture and the number: a value that cannot be
    // painted is still announced.
    EXPECT_EQ(a.styleChanges, 3);
    EXPECT_EQ(a.grab().toImage().pixelColor(20, 15), QColor(Qt::white));
    // The registry outlives this test, so it is left with an invalid value and not with the
    // number.
    skins()->SetSkinProperty(QVariant());
}

TEST(SkinRegistry, WhiteBackgroundWithTopLeftOutline)
{
    CCustomizedWidget w;
    CCustomizedDlg d;
    for (QWidget* win : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&d)}) {
        win->resize(40, 30);
        // The expected outline colour is read from the window's own palette, so the test does not
        // depend on the desktop's colours.
        const QColor outline = win->palette().color(win->foregroundRole());
        const QImage img = win->grab().toImage();
        EXPECT_EQ(img.pixelColor(0, 0), outline);
        EXPECT_EQ(img.pixelColor(20, 0), outline);
        EXPECT_EQ(img.pixelColor(0, 15), outline);
        EXPECT_EQ(img.pixelColor(20, 15), QColor(Qt::white));
        EXPECT_EQ(img.pixelColor(39, 15), QColor(Qt::white));  // right outline falls outside
        EXPECT_EQ(img.pixelColor(20, 29), QColor(Qt::white));  // so does the bottom one
    }
}

// Paths are put together with the platform's separator. The widget's getters must agree with the
// registry for images and with the application manager for styles and language.
TEST(SkinRegistry, FoldersOfStyleOne)
{
    const QString sep = QDir::separator();
    EXPECT_EQ(skins()->GetStyleType(), 1);
    EXPECT_TRUE(skins()->GetImageFolderPath().endsWith("image" + sep + "1"));
    EXPECT_EQ(skins()->GetImageFolderPath(), ZQ_Utils::GetResFolderPath() + sep + "image" + sep + "1");
    EXPECT_EQ(skins()->GetStyleFolderPath(), ZQ_Utils::GetResFolderPath() + sep + "style" + sep + "1");
    EXPECT_EQ(skins()->GetLanguageFolderPath(), ZQ_Utils::GetResFolderPath() + sep + "language" + sep + "1");
    CCustomizedWidget w;
    EXPECT_EQ(w.getImageDir(), skins()->GetImageFolderPath());
    EXPECT_EQ(w.getStyleDir(), ZQ_AppManager::getStyleDir());
    EXPECT_EQ(w.getLanguageDir(), ZQ_AppManager::getLanguageDir());
}

TEST(BaseWindows, EscapeLeavesDialogOpenAndReturnPressesNoButton)
{
    CCustomizedDlg dlg;
    auto* edit = new QLineEdit(&dlg);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dlg);
    // In a plain QDialog, Return in the line edit would press this default button and Escape would
    // reject the dialog. The default is set so that the zero clicks below mean something.
    ok->setDefault(true);
    auto* box = new QVBoxLayout(&dlg);
    box->addWidget(edit);
    box->addWidget(ok);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    QSignalSpy rejected(&dlg, &QDialog::rejected);
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.show();
    // Focus and key delivery are only dependable once the window is on screen; the assertion ends
    // the test if it never gets there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    // Escape is sent once through the focused child and once straight to the dialog, as the two
    // reach it by different ways.
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(rejected.count(), 0);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(dlg.isVisible());
}

// Escape stops at the base widget; other keys go on to the parent.
struct KeyRecorder : QWidget {
    // The base handler is not called, so a recorded key goes no further.
    void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
    std::vector<int> keys;
};

TEST(BaseWindows, EscapeIsSwallowedOtherKeysPropagate)
{
    KeyRecorder parent;
    auto* page = new CCustomizedWidget(&parent);
    page->setFocusPolicy(Qt::StrongFocus);
    QTest::keyClick(page, Qt::Key_Escape);
    QTest::keyClick(page, Qt::Key_A);
    // Both keys were sent to the page, but only A arrives at the parent. The size is asserted
    // first because the next line reads element 0.
    ASSERT_EQ(parent.keys.size(), 1u);
    EXPECT_EQ(parent.keys[0], Qt::Key_A);
}

TEST(BaseWindows, LockGuardAsksForLoginOnlyWhileLocked)
{
    RecordingUi ui;
    // The application manager is shared and ui is a local object, so the earlier services are put
    // back at the end; otherwise the manager would keep a dangling pointer. The checks in between
    // are EXPECTs, which carry on after a failure, so the restoring line is still reached.
    ZQ_UiServices* before = ZQ_AppManager::Instance()->uiServices();
    ZQ_AppManager::Instance()->setUiServices(&ui);
    CCustomizedWidget page;

    ZQ_AppManager::Instance()->setScreenLocked(false);
    EXPECT_FALSE(page.isLockedScreen());
    EXPECT_EQ(ui.loginShown, 0);

    ZQ_AppManager::Instance()->setScreenLocked(true);
    EXPECT_TRUE(page.isLockedScreen());
    EXPECT_EQ(ui.loginShown, 1);
    // Each query while locked asks for the login again, so the count rises with every call and not
    // just once per lock.
    EXPECT_TRUE(page.isLockedScreen());
    EXPECT_EQ(ui.loginShown, 2);

    ZQ_AppManager::Instance()->setScreenLocked(false);
    EXPECT_FALSE(page.isLockedScreen());
    EXPECT_EQ(ui.loginShown, 2);
    // The guard shows the login and nothing else: no tip and no message box.
    EXPECT_TRUE(ui.tips.empty());
    EXPECT_TRUE(ui.boxes.empty());
    ZQ_AppManager::Instance()->setUiServices(before);
}

TEST(BaseWindows, TipBubbleKeepsFirstTextsAndGoesOnTimeout)
{
    CCustomizedWidget page;
    page.resize(300, 200);
    page.hideTip();  // none yet: nothing happens
    EXPECT_EQ(page.tipWidget(), nullptr);

    page.showTip("Title", "Content", "Detail", false, 0);
    // Valid only while the bubble exists. After the wait below the page has none, so the pointer
    // is not used there any more.
    WCustomTipWgt* tip = page.tipWidget();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->parentWidget(), &page);
    EXPECT_EQ(tip->titleLabel()->text(), "Title");
    EXPECT_EQ(tip->contentLabel()->text(), "Content");
    EXPECT_EQ(tip->detailLabel()->text(), "Detail");

    // A second call while a bubble is up keeps the same object and its first texts. The 50 passed
    // here is short enough for the wait that follows to see the bubble go.
    page.showTip("Other", "Texts", "Here", true, 50);
    EXPECT_EQ(page.tipWidget(), tip);
    EXPECT_EQ(tip->contentLabel()->text(), "Content");

    EXPECT_TRUE(widgettest::waitFor([&] { return page.tipWidget() == nullptr; }));
    // Called directly, as a late timeout would, to show that the slot copes with a bubble that is
    // already gone.
    page.slot_timeOutForHideTip();  // again, with none: nothing happens
    EXPECT_EQ(page.tipWidget(), nullptr);
}

}  // namespace
