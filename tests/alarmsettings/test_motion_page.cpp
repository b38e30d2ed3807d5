// The motion detection page without a device behind its camera: the sensitivity rules, the
// series and resolution rules, the check boxes and coordinate labels, the pointer-over flag and
// the snapshot timer on the stepped clock, the snapshot replies (good, and pictures that must not
// show) delivered as the device library delivers them, the language change.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <climits>
#include <memory>
#include <thread>

#include "MotionPictures.h"
#include "PseudoTranslation.h"
#include "SteppedTimers.h"
#include "WidgetTestEnv.h"
#include "alarmsettings/ZQ_AS_MontionDetectWnd.h"
#include "alarmsettings/ZQ_AlarmMontionWndDraw.h"
#include "camera/CameraTestUtil.h"
#include "core/utils/ZQ_Utils.h"
#include "devicesdk/records/VXP2P_MsgIds.h"
#include "remotesettings/PageTestSupport.h"
#include "remotesettings/ZQ_SettingsFrame.h"

namespace {

using Page = ZQ_AS_MontionDetectWnd;
// The test camera is built with this id and deliver() sends it with each reply, so sender and page
// agree on the id unless a test passes another camera.
constexpr const char* kDid = "CAMERA-580001-MOTNA";

// Looks a widget up by its object name. A missing one fails the test with that name and the null
// still goes back to the caller, because gtest's ASSERT macros need a function that returns void.
template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Here n counts from 1 as in the object names, while area() and setArea() count from 0: combo 3
// belongs to area 2.
QComboBox* combo(Page* p, int n)
{
    // The temporary byte array lives until the end of this full expression, so the pointer from
    // constData() stays valid during the lookup.
    return child<QComboBox>(p, QStringLiteral("comboBox_p2p_wnd%1_sensitivity").arg(n).toLatin1().constData());
}
QCheckBox* check(Page* p, int n)
{
    return child<QCheckBox>(p, QStringLiteral("checkBox_p2p_wnd%1").arg(n).toLatin1().constData());
}
QLabel* rectLabel(Page* p, int n)
{
    return child<QLabel>(p, QStringLiteral("label_wnd%1_rect").arg(n).toLatin1().constData());
}

// A snapshot reply as the P2P library delivers it.
void deliver(camtest::TestCamera* cam, unsigned id, const QByteArray& bytes)
{
    // toStdString() copies by length, so zero bytes inside a JPEG do not cut the reply short.
    pagetest::deliver(cam, id, bytes.toStdString(), kDid);
}

using MotionPage = pagetest::PageTest;

TEST_F(MotionPage, SensitivityRules)
{
    Page page;
    struct Describe {
        int value;
        const char* text;
    };
    // The samples sit at the edges of the bands: 1 and 3 are High, 4 and 6 Middle, 7 and up Low.
    // Zero and negative values also read as Low, not as High.
    const Describe describes[] = {{INT_MIN, "Low"}, {-1, "Low"}, {0, "Low"},    {1, "High"}, {3, "High"},
                                  {4, "Middle"},    {6, "Middle"}, {7, "Low"}, {9, "Low"},  {INT_MAX, "Low"}};
    for (const Describe& d : describes)
        EXPECT_EQ(page.getSensitivityDescribe(d.value), d.text) << d.value;
    // High, Middle and Low stand for 1, 5 and 9. An index outside 0 to 2, such as the -1 of a
    // combo without a selection, falls back to 1.
    const int byIndex[][2] = {{-1, 1}, {0, 1}, {1, 5}, {2, 9}, {3, 1}, {INT_MAX, 1}};
    for (const auto& b : byIndex)
        EXPECT_EQ(page.getSensitivityValueByIndex(b[0]), b[1]) << b[0];

    // A loaded value under a combo already on High or Low: the combo shows the nearest entry and
    // the camera's own value goes back, whatever the combo showed before.
    struct Case {
        int loaded;
        int prior;  // combo index before the load: 0 High, 2 Low
        int back;
        const char* shown;
    };
    // Loaded 2 shows as High, whose own value is 1, yet 2 has to come back; loaded 0 shows as Low,
    // whose own value is 9, yet 0 has to come back. Each value runs under both prior indexes, so a
    // load that leaves the combo's index unchanged is covered as well as one that moves it.
    const Case cases[] = {
        {0, 0, 0, "Low"}, {2, 0, 2, "High"}, {5, 0, 5, "Middle"}, {7, 0, 7, "Low"}, {9, 0, 9, "Low"},
        {0, 2, 0, "Low"}, {2, 2, 2, "High"}, {5, 2, 5, "Middle"}, {7, 2, 7, "Low"}, {9, 2, 9, "Low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loaded " << c.loaded << " under " << c.prior);
        for (int n = 1; n <= 4; ++n)
            combo(&page, n)->setCurrentIndex(c.prior);
        // The order of an area's values is on, sensitivity, x, y, w, h.
        for (int i = 0; i < 4; ++i)
            page.setArea(i, {1, c.loaded, 0, 0, 10, 10});
        // A round trip: updateTheUI() puts the stored areas into the widgets, getUIInput() reads
        // the widgets back into the areas.
        page.updateTheUI();
        page.getUIInput();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(page.area(i).sensitivity, c.back) << "area " << i;
            EXPECT_EQ(combo(&page, i + 1)->currentText(), c.shown);
        }
    }
    // The user's pick gives 1, 5 or 9.
    combo(&page, 3)->setCurrentIndex(1);
    // The last case left 9 loaded and this combo on Low, so index 1 is a real change and its value
    // 5 replaces the loaded 9.
    page.getUIInput();
    EXPECT_EQ(page.area(2).sensitivity, 5);
}

TEST_F(MotionPage, BuiltEmpty)
{
    Page page;
    EXPECT_EQ(page.windowTitle(), "Form");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(combo(&page, n)->count(), 3);
        EXPECT_EQ(combo(&page, n)->itemText(0), "High");
        EXPECT_EQ(combo(&page, n)->itemText(2), "Low");
        EXPECT_FALSE(check(&page, n)->isChecked());
        EXPECT_EQ(rectLabel(&page, n)->text(), "(x:0,y:0,w:0,h:0)");
        EXPECT_EQ(check(&page, n)->text(), QStringLiteral("Window%1").arg(n));
    }
    // Series 0 at construction: only the first check box can change.
    EXPECT_TRUE(check(&page, 1)->isEnabled());
    EXPECT_FALSE(check(&page, 2)->isEnabled());
    // The same frame size that resolution code 0 gives in frameSizeOf().
    EXPECT_EQ(page.editor()->videoSize(), QSize(160, 120));
    EXPECT_EQ(page.editor()->minimumSize(), QSize(320, 240));
    EXPECT_EQ(child<QGroupBox>(&page, "groupBox")->title(), "Motion Dectect Setting");
    // The snapshot timer runs from construction; no camera, so no request and no crash.
    EXPECT_EQ(timers.pending(Page::kSnapshotPeriodMs), 1);
    // After three periods exactly one timer is pending again: the tick repeats and does not pile
    // up.
    timers.advance(Page::kSnapshotPeriodMs * 3);
    EXPECT_EQ(timers.pending(Page::kSnapshotPeriodMs), 1);
    page.clearResource();
    EXPECT_EQ(timers.pending(Page::kSnapshotPeriodMs), 0);
}

TEST_F(MotionPage, SeriesResolutionAndAreas)
{
    struct Res {
        int code;
        QSize frame;
    };
    // Codes 0 to 7 have their own size. Anything outside, below or above, gets 320 x 240, the size
    // of code 1.
    const Res sizes[] = {{-1, {320, 240}}, {0, {160, 120}},  {1, {320, 240}},   {2, {640, 480}},
                         {3, {640, 360}}, {4, {1280, 720}},  {5, {1280, 960}},  {6, {1920, 1080}},
                         {7, {2304, 1296}}, {8, {320, 240}}, {INT_MAX, {320, 240}}};
    for (const Res& r : sizes)
        EXPECT_EQ(Page::frameSizeOf(r.code), r.frame) << r.code;

    Page page;
    page.resize(993, 557);
    page.show();
    // A child's isVisible() is true only while its window is shown, and the layout has to give the
    // editor its final size before the placement checks below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ZQ_AlarmMontionWndDraw* editor = page.editor();
    // Both rounds use one page: going from 5 to 3 has to disable check boxes 2 to 4 again, and the
    // second load has to put back the area that the first round moved.
    for (int series : {5, 3}) {
        SCOPED_TRACE(series);
        page.setSeries(series);
        // Code 8 is unknown and falls back to 320 x 240, so area 1 below is exactly the lower
        // right quarter of the frame.
        page.setResolutionCode(8);
        page.setArea(0, {1, 1, 0, 0, 160, 120});
        page.setArea(1, {1, 5, 160, 120, 160, 120});
        page.setArea(2, {0, 9, 10, 10, 50, 50});
        page.setArea(3, {0, 0, 0, 0, 0, 0});
        page.updateTheUI();
        EXPECT_EQ(editor->videoSize(), QSize(320, 240));
        for (int n = 2; n <= 4; ++n)
            EXPECT_EQ(check(&page, n)->isEnabled(), series == 5) << n;
        EXPECT_TRUE(check(&page, 1)->isEnabled());
        for (int n = 1; n <= 4; ++n)
            EXPECT_TRUE(combo(&page, n)->isEnabled());
        EXPECT_TRUE(check(&page, 2)->isChecked());
        EXPECT_FALSE(check(&page, 3)->isChecked());
        EXPECT_TRUE(editor->area(1)->isVisible());  // reported on: drawn whatever the series
        EXPECT_FALSE(editor->area(2)->isVisible());
        EXPECT_EQ(rectLabel(&page, 2)->text(), "(x:160,y:120,w:160,h:120)");
        // Area 2 placed from 320 x 240 frame pixels into the editor's size.
        const QSize es = editor->size();
        EXPECT_EQ(editor->area(1)->geometry(),
                  ZQ_AlarmMontionWndDraw::frameToEditor(QRect(160, 120, 160, 120), {320, 240}, es));
        // Movable: a released area comes back in frame pixels; the label keeps the loaded text.
        ZQ_AlarmLabel* label = editor->area(1);
        // An eighth of the editor's width is about 40 of the 320 frame pixels, so x goes from 160
        // to around 120. Rounding between the two scales is why the check only asks for less than
        // 160.
        label->move(label->x() - es.width() / 8, label->y());
        // Stands in for the end of a mouse drag. The label has to be moved first, as the page's
        // new rectangle is compared with the label's geometry.
        emit label->sig_released(1, label);
        // Copied, so that the check after getUIInput() compares with the values from before that
        // call.
        const Page::Area moved = page.area(1);
        EXPECT_LT(moved.x, 160);
        EXPECT_EQ(moved.y, ZQ_AlarmMontionWndDraw::editorToFrame(label->geometry(), {320, 240}, es).top());
        EXPECT_EQ(moved.w, ZQ_AlarmMontionWndDraw::editorToFrame(label->geometry(), {320, 240}, es).width());
        EXPECT_EQ(rectLabel(&page, 2)->text(), "(x:160,y:120,w:160,h:120)");
        // Reading the widgets back takes the check box state but must leave the dragged rectangle
        // alone, although the label still shows the loaded one.
        page.getUIInput();
        EXPECT_EQ(page.area(1).on, 1);
        EXPECT_EQ(page.area(1).x, moved.x);
    }
    // The page stores w and h from the inclusive edges.
    page.slot_wndRectChanged(0, QRect(QPoint(640, 360), QPoint(958, 538)));
    EXPECT_EQ(page.area(0).x, 640);
    // Columns 640 to 958 with both ends counted: 958 - 640 + 1 = 319. Rows 360 to 538 give 179 in
    // the same way.
    EXPECT_EQ(page.area(0).w, 319);
    EXPECT_EQ(page.area(0).h, 179);
    // Only 0 to 3 name an area. Other indexes must be ignored, so area 0 keeps its 640.
    page.slot_wndRectChanged(4, QRect(1, 1, 1, 1));
    page.slot_wndRectChanged(-1, QRect(1, 1, 1, 1));
    EXPECT_EQ(page.area(0).x, 640);
    // Huge values from the camera: placed inside the editor, labels as loaded.
    page.setArea(0, {1, 1, INT_MAX, INT_MIN, INT_MAX, INT_MAX});
    page.updateTheUI();
    const QRect g = editor->area(0)->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), editor->size()).contains(g.topLeft()));

    // The drawing widget's slot clears the four rectangles and labels, and moves no area.
    const QRect before = editor->area(1)->geometry();
    page.slot_saveOnePic(QPixmap(), QRect());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page.area(i).x, 0);
        EXPECT_EQ(page.area(i).h, 0);
        EXPECT_EQ(rectLabel(&page, i + 1)->text(), "(x:0,y:0,w:0,h:0)");
    }
    EXPECT_EQ(editor->area(1)->geometry(), before);
}

TEST_F(MotionPage, CheckBoxesShowAndHideAreas)
{
    Page page;
    page.resize(993, 557);
    // Needed for the click on check box 4 below: click() does nothing on a disabled button, and
    // other series such as 3 leave boxes 2 to 4 disabled.
    page.setSeries(5);
    page.setResolutionCode(1);
    page.setArea(0, {1, 1, 20, 20, 100, 100});
    page.updateTheUI();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ZQ_AlarmMontionWndDraw* editor = page.editor();
    // Read only once the window is exposed, when the editor has its laid out size; the area has to
    // return to this place after being hidden.
    const QRect where = editor->area(0)->geometry();
    check(&page, 1)->click();
    EXPECT_FALSE(editor->area(0)->isVisible());
    page.getUIInput();
    EXPECT_EQ(page.area(0).on, 0);
    check(&page, 1)->click();
    EXPECT_TRUE(editor->area(0)->isVisible());
    EXPECT_EQ(editor->area(0)->geometry(), where);
    // Area 3 was never loaded with a rectangle, and checking its box still shows it.
    check(&page, 4)->click();
    EXPECT_TRUE(editor->area(3)->isVisible());
    page.getUIInput();
    EXPECT_EQ(page.area(0).on, 1);
    EXPECT_EQ(page.area(3).on, 1);
    EXPECT_EQ(page.area(0).x, 20);  // the rectangle does not change
}

TEST_F(MotionPage, PointerOverFlag)
{
    Page page;
    // Leaves room above and to the left, so that the point 20 pixels outside the page used below
    // is still on the screen.
    page.setGeometry(50, 50, 993, 557);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_FALSE(page.pointerOver());
    QEvent enter(QEvent::Enter);
    // sendEvent() calls the handler before it returns, so the flag can be checked on the next
    // line.
    QApplication::sendEvent(&page, &enter);
    EXPECT_TRUE(page.pointerOver());
    // Onto a child control: the pointer is still inside the page.
    QCursor::setPos(page.mapToGlobal(QPoint(200, 200)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&page, &leave);
    EXPECT_TRUE(page.pointerOver());
    QCursor::setPos(page.mapToGlobal(QPoint(-20, -20)));
    // The same event as before with a different result: the page goes by where the cursor is, not
    // by the event alone.
    QApplication::sendEvent(&page, &leave);
    EXPECT_FALSE(page.pointerOver());
    // Sets the flag again before hiding, and once more before closing; without that the two last
    // checks would pass on a flag already false.
    QApplication::sendEvent(&page, &enter);
    page.hide();
    EXPECT_FALSE(page.pointerOver());
    page.show();
    QApplication::sendEvent(&page, &enter);
    page.close();
    EXPECT_FALSE(page.pointerOver());
}

TEST_F(MotionPage, SnapshotReplies)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray jpeg = motiontest::patternJpeg(dir.filePath("pattern.jpg"));
    ASSERT_FALSE(jpeg.isEmpty()) << "ffmpeg did not make the pattern";
    camtest::TestCamera cam(camtest::p2pDevice(kDid)), other(camtest::p2pDevice("CAMERA-580002-OTHER"));
    Page page(&cam);
    page.resize(993, 557);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ZQ_AlarmMontionWndDraw* editor = page.editor();
    const auto editorShowsPattern = [&] { return motiontest::editorShowsPattern(editor); };

    deliver(&cam, VXP2P_MSG_SNAPSHOT_RESP, jpeg);
    // The picture need not be there when deliver() returns, so the test waits for it.
    ASSERT_TRUE(widgettest::waitFor([&] { return !page.snapshot().isNull(); }));
    EXPECT_EQ(page.snapshot().size(), QSize(motiontest::kWidth, motiontest::kHeight));
    EXPECT_EQ(editor->picture().size(), QSize(motiontest::kWidth, motiontest::kHeight));
    EXPECT_TRUE(editorShowsPattern());
    EXPECT_TRUE(widgettest::saveShot(&page, "motion-page-snapshot"));

    struct Bad {
        const char* what;
        QByteArray bytes;
    };
    const Bad bad[] = {
        {"no picture", motiontest::notAPicture()},
        {"truncated", motiontest::truncated(jpeg)},
        {"claims 60000 x 60000", motiontest::claiming(jpeg, 60000, 60000)},
        {"empty", QByteArray()},
        {"a PNG", [] {
             QByteArray png;
             QBuffer buf(&png);
             buf.open(QIODevice::WriteOnly);
             QImage(8, 8, QImage::Format_RGB32).save(&buf, "PNG");
             return png;
         }()},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        // Each round starts from a good picture, so the null snapshot that follows comes from the
        // bad reply and not from the round before.
        deliver(&cam, VXP2P_MSG_SNAPSHOT_RESP, jpeg);
        ASSERT_TRUE(widgettest::waitFor([&] { return !page.snapshot().isNull(); }));
        deliver(&cam, VXP2P_MSG_SNAPSHOT_RESP, b.bytes);
        ASSERT_TRUE(widgettest::waitFor([&] { return page.snapshot().isNull(); }));
        EXPECT_TRUE(editor->picture().isNull());
        EXPECT_FALSE(editorShowsPattern());
    }
    // Another camera's reply, or another message, changes nothing.
    deliver(&cam, VXP2P_MSG_SNAPSHOT_RESP, jpeg);
    ASSERT_TRUE(widgettest::waitFor([&] { return !page.snapshot().isNull(); }));
    // The last argument tells who sent the reply. The id matches the page's camera here, but the
    // sender is another camera or null, so the reply must be dropped.
    page.slot_recevieMsgCallBack(kDid, VXP2P_MSG_SNAPSHOT_RESP, "xx", 2, &other);
    page.slot_recevieMsgCallBack(kDid, VXP2P_MSG_SNAPSHOT_RESP, "xx", 2, nullptr);
    page.slot_recevieMsgCallBack(kDid, VXP2P_MSG_SNAPSHOT, "xx", 2, &cam);
    page.slot_recevieMsgCallBack(kDid, VXP2P_MSG_SNAPSHOT_RESP, nullptr, -5, &other);
    // When nothing should change there is no condition to wait for; this gives a wrongly accepted
    // reply time to take effect.
    QTest::qWait(50);
    EXPECT_FALSE(page.snapshot().isNull());
    // Only nMsgSize bytes are read: a size of half the picture does not decode.
    page.slot_recevieMsgCallBack(kDid, VXP2P_MSG_SNAPSHOT_RESP, jpeg.constData(), jpeg.size() / 2, &cam);
    ASSERT_TRUE(widgettest::waitFor([&] { return page.snapshot().isNull(); }));
    page.slot_recevieMsgCallBack(kDid, VXP2P_MSG_SNAPSHOT_RESP, jpeg.constData(), -1, &cam);
    ASSERT_TRUE(widgettest::waitFor([&] { return page.snapshot().isNull(); }));
}

// The page destroyed while the device library's thread waits in a snapshot delivery to it: the
// delivery is dropped and the thread released.
TEST_F(MotionPage, DestroyedWhileADeliveryWaits)
{
    camtest::TestCamera cam(camtest::p2pDevice(kDid));
    std::atomic<bool> delivering{false}, done{false};
    // Direct, so the flag is set on the delivering thread itself. Connected before the page
    // exists, because Qt calls slots in the order of connection: the flag is up before the page's
    // own slot can hold the thread.
    QObject::connect(&cam, &ZQ_Camera::sig_recevieMsgCallBack, &cam,
                     [&delivering](const QString&, int, const char*, int, void*) { delivering = true; },
                     Qt::DirectConnection);
    auto* page = new Page(&cam);
    std::string bytes(64, 'x');
    // Writable copies for the callback, declared outside the thread because they must live until
    // join().
    std::string name = kDid;
    std::thread t([&] {
        ZQ_Camera::register_sdk_callback_callback2(&name[0], VXP2P_MSG_SNAPSHOT_RESP, &bytes[0],
                                                   unsigned(bytes.size()), cam.gate());
        done = true;
    });
    // Yields without running the event loop, since processing events here could let the page
    // finish the delivery that is meant to be waiting. The bound turns a delivery that never
    // starts into a failure, not an endless loop.
    for (int i = 0; i < 100000 && !delivering.load(); ++i)
        std::this_thread::yield();
    EXPECT_TRUE(delivering.load());
    delete page;
    // Waited for before join(), so that a thread still held is reported before join() blocks on
    // it.
    EXPECT_TRUE(widgettest::waitFor([&] { return done.load(); }, 10000)) << "the library's thread is held";
    t.join();
    // A snapshot timer left behind would fire now into the deleted page.
    timers.advance(Page::kSnapshotPeriodMs * 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(timers.pending(), 0);
}

// The style file of the page is appended to its style; without the resource folder the style
// stays as it was.
TEST_F(MotionPage, StyleFile)
{
    QString sheet;
    ASSERT_TRUE(ZQ_Utils::ComposeStyleSheet(ZQ_AppManager::getStyleDir() + "/alarmset_motiondetect.css", QString(),
                                            true, true, &sheet));
    // Without this an empty sheet would make the comparison below pass for a page that loaded no
    // style.
    EXPECT_FALSE(sheet.isEmpty());
    EXPECT_EQ(Page().styleSheet(), sheet);
    widgettest::ResRemoved away;
    ASSERT_TRUE(away.ok());
    EXPECT_EQ(Page().styleSheet(), QString());
}

TEST_F(MotionPage, LanguageChange)
{
    Page page;
    page.setSeries(5);
    page.setArea(0, {1, 5, 1, 2, 3, 4});
    page.updateTheUI();
    // Picked after updateTheUI(), which would otherwise set the combo from the loaded area.
    combo(&page, 2)->setCurrentIndex(0);
    EXPECT_EQ(rectLabel(&page, 1)->text(), "(x:1,y:2,w:3,h:4)");
    QString why;
    // The translation has to be in place before setLanguage() switches to it.
    ASSERT_TRUE(pseudotr::install(3, &why)) << why.toStdString();
    ZQ_AppManager::Instance()->setLanguage(3);
    ASSERT_TRUE(widgettest::waitFor([&] { return combo(&page, 1)->itemText(0).startsWith("[["); }));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(combo(&page, n)->itemText(0), pseudotr::of("High"));
        EXPECT_EQ(combo(&page, n)->itemText(1), pseudotr::of("Middle"));
        EXPECT_EQ(combo(&page, n)->itemText(2), pseudotr::of("Low"));
        // The language change empties the coordinate labels; they are not filled again from the
        // areas.
        EXPECT_EQ(rectLabel(&page, n)->text(), "");
        EXPECT_EQ(check(&page, n)->text(), pseudotr::of(QStringLiteral("Window%1").arg(n)));
    }
    // The entries are now translated, but the selection stays: Middle from the loaded 5, High from
    // the pick.
    EXPECT_EQ(combo(&page, 1)->currentIndex(), 1);
    EXPECT_EQ(combo(&page, 2)->currentIndex(), 0);
    page.getUIInput();
    EXPECT_EQ(page.area(0).sensitivity, 5);
    EXPECT_EQ(page.area(1).sensitivity, 1);
    // The application manager is a single instance shared by the tests in this process, so the
    // language is put back for those that follow.
    ZQ_AppManager::Instance()->setLanguage(1);
    ASSERT_TRUE(widgettest::waitFor([&] { return combo(&page, 1)->itemText(0) == "High"; }));
}

}  // namespace
