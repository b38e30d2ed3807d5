// The live cell without a device, on Qt's offscreen platform: its rules from tables (geometry,
// resolution texts, length checks, snapshot names), the latest-frame holder, construction, the
// operations that need a camera, messages handed in as the camera's delivery would, drops and the
// border.
#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <cstring>
#include <memory>

#include "CellTestUtil.h"
#include "LiveviewTestEnv.h"
#include "TestSupport.h"
#include "camera/ZQ_Camera.h"
#include "liveview/ZQVideoWidget.h"
#include "liveview/ZQ_LatestFrame.h"
#include "liveview/ZQ_MenuButton.h"
#include "liveview/ZQ_MonitorTopWgt.h"
#include "liveview/ZQ_RGBVideoPlayer.h"
#include "widgets/WCustomTipWgt.h"
#include "widgets/ZQ_DragPayload.h"

using lvtest::SteppedTimers;

namespace {

ZQ_DeviceInfo addressInfo(const QString& name)
{
    ZQ_DeviceInfo info;
    info.name = name;
    info.did = "127.0.0.1";
    info.isp2p = 0;
    info.port = 1;
    info.user = "admin";
    return info;
}

// Reads the label whether or not the tip is on screen, so a matching text doesn't show that the
// tip is visible. Tests that care check isVisible() as well.
QString tipText(ZQ_RGBVideoPlayer& cell)
{
    return cell.tip()->contentLabel()->text();
}

// Packs a status code as the four bytes a status message carries. memcpy takes the host's byte
// order, so the result is little-endian only on a little-endian machine. The string is built with
// its length because most codes contain zero bytes.
std::string le32(int v)
{
    std::string s(4, '\0');
    std::memcpy(&s[0], &v, 4);
    return s;
}

// Gives each test a fresh cell, timers stepped by hand and, after bind(), a camera. The cell is a
// member with an initialiser, so it already exists when SetUp installs the timers. No real time
// passes: delays run out only through m_timers.advance().
class CellRules : public ::testing::Test {
protected:
    void SetUp() override { ZQ_RGBVideoPlayer::setTimerSource(&m_timers); }
    void TearDown() override
    {
        // The cell goes first because it holds a bare pointer to the camera. The timer source is
        // cleared last, so the cell's destructor still finds m_timers in place, and no later cell
        // is left pointing at a dead fixture.
        m_cell.reset();
        m_camera.reset();
        ZQ_RGBVideoPlayer::setTimerSource(nullptr);
    }
    // Separate from SetUp because several tests need a cell without a camera. The fixture owns the
    // camera; the cell only borrows it.
    void bind()
    {
        m_camera = std::make_unique<ZQ_Camera>(addressInfo("front door"));
        m_cell->setCamera(m_camera.get());
    }
    // Calls the cell's message slot directly, as the camera's delivery would. A null user stands
    // for the bound camera, so a test can pass a different pointer to play a stranger but can't
    // pass null itself.
    void deliver(int msgId, const std::string& bytes, void* user = nullptr)
    {
        m_cell->slot_recevieMsgCallBack("127.0.0.1:1", msgId, bytes.data(), int(bytes.size()),
                                        user ? user : m_camera.get());
    }

    // Declared before the cell, so it is destroyed after it even if TearDown didn't run.
    SteppedTimers m_timers;
    std::unique_ptr<ZQ_RGBVideoPlayer> m_cell = std::make_unique<ZQ_RGBVideoPlayer>(7);
    std::unique_ptr<ZQ_Camera> m_camera;
};

}  // namespace

TEST(CellGeometry, Examples)
{
    // s is the side of a square button. The bar is 10 * s wide and the resolution button one and a
    // half times s, so s = 20 gives 200 and 30.
    struct Case {
        int w, h;
        int s;
        QSize bar, reso;
        QRect video, tip;
    };
    // The video is a 16:9 area centred inside a 2 pixel margin, rounded down. For 480x300 the
    // width decides: 476 * 9 / 16 = 267, and (300 - 267) / 2 = 16 is its top. For 1000x200 the
    // height decides: 196 * 16 / 9 = 348, and (1000 - 348) / 2 = 326 is its left. The tip's top is
    // the height less two buttons: 300 - 60 = 240.
    const Case cases[] = {
        {480, 300, 30, {300, 30}, {45, 30}, {2, 16, 476, 267}, {20, 240, 300, 30}},
        {200, 300, 20, {200, 20}, {30, 20}, {2, 95, 196, 110}, {20, 260, 180, 20}},
        {300, 500, 30, {300, 30}, {45, 30}, {2, 167, 296, 166}, {20, 440, 270, 30}},
        // Wide and low: the height decides.
        {1000, 200, 30, {300, 30}, {45, 30}, {326, 2, 348, 196}, {20, 140, 300, 30}},
    };
    for (const Case& c : cases) {
        const ZQ_RGBVideoPlayer::Geometry g = ZQ_RGBVideoPlayer::computeGeometry(c.w, c.h);
        EXPECT_EQ(g.buttonSize, c.s) << c.w << "x" << c.h;
        EXPECT_EQ(g.bar, c.bar) << c.w << "x" << c.h;
        EXPECT_EQ(g.resolutionButton, c.reso) << c.w << "x" << c.h;
        EXPECT_EQ(g.video, c.video) << c.w << "x" << c.h;
        EXPECT_EQ(g.tip, c.tip) << c.w << "x" << c.h;
    }
}

TEST(CellRulesTable, ResolutionTexts)
{
    // The position in the array is the resolution code. The codes don't follow picture size: 480P
    // is 2 and 360P is 3, so they can't be compared to find the larger picture.
    const char* texts[] = {"120P", "240P", "480P", "360P", "720P", "960P", "1080P", "1296P"};
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(ZQ_RGBVideoPlayer::getResoText(code), QString(texts[code]));
        EXPECT_EQ(ZQ_RGBVideoPlayer::getResoByItemText(texts[code]), code);
    }
    // Codes just outside the table on both sides give an empty text and must not index past it.
    EXPECT_EQ(ZQ_RGBVideoPlayer::getResoText(8), QString());
    EXPECT_EQ(ZQ_RGBVideoPlayer::getResoText(-1), QString());
    EXPECT_EQ(ZQ_RGBVideoPlayer::getResoByItemText("1080P"), 6);
    EXPECT_EQ(ZQ_RGBVideoPlayer::getResoByItemText("960P"), 5);
    // The match is case-sensitive. A text that isn't found gives 0, which is also the code of
    // 120P, so the caller can't tell the two apart from the result.
    EXPECT_EQ(ZQ_RGBVideoPlayer::getResoByItemText("1080p"), 0);
    EXPECT_EQ(ZQ_RGBVideoPlayer::getResoByItemText(""), 0);
}

TEST(CellRulesTable, FrameLengths)
{
    // Kind 2 needs w * h * 3 / 2 bytes and kind 3 needs w * h * 3, so a 6x4 picture takes 36 or
    // 72. Other kinds are refused whatever their length.
    struct Case {
        int kind, len, w, h;
        bool ok;
    };
    // The row with -6 and -4 is there because their product is a positive 24: each side has to be
    // checked by itself. In the 8193x2 row the length is more than enough, so only the limit on a
    // side can refuse it.
    const Case cases[] = {
        {2, 6 * 4 * 3 / 2, 6, 4, true},  {2, 6 * 4 * 3 / 2 - 1, 6, 4, false}, {2, 36, 6, 4, true},
        {3, 6 * 4 * 3, 6, 4, true},      {3, 6 * 4 * 3 - 1, 6, 4, false},     {3, 36, 6, 4, false},
        {2, 100, 0, 4, false},           {2, 100, 6, 0, false},               {2, 100, -6, -4, false},
        {3, 1 << 30, 8193, 2, false},    {2, 0, 2, 2, false},                 {2, -5, 2, 2, false},
        {4, 1000, 6, 4, false},          {1, 1000, 6, 4, false},
        // Large sides whose products would overflow 32 bits are refused by the side limit.
        {3, 2147483647, 65536, 65536, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQ_RGBVideoPlayer::frameLengthOk(c.kind, c.len, c.w, c.h), c.ok)
            << c.kind << " " << c.len << " " << c.w << "x" << c.h;
}

TEST(CellRulesTable, MessageLengths)
{
    // The output starts at a value no read here produces. After the failed reads it must still be
    // -1, so callers keep their old value when a message is refused.
    int code = -1;
    const std::string four = le32(7);
    EXPECT_TRUE(ZQ_RGBVideoPlayer::readStatusCode(four.data(), 4, &code));
    EXPECT_EQ(code, 7);
    code = -1;
    // Three bytes, a null pointer and a negative length must each be refused before anything is
    // copied from the buffer.
    EXPECT_FALSE(ZQ_RGBVideoPlayer::readStatusCode(four.data(), 3, &code));
    EXPECT_FALSE(ZQ_RGBVideoPlayer::readStatusCode(nullptr, 4, &code));
    EXPECT_FALSE(ZQ_RGBVideoPlayer::readStatusCode(four.data(), -1, &code));
    EXPECT_EQ(code, -1);
    int reply = -9;
    // The byte 0xFF tells signed from unsigned reading: signed it is -1, unsigned it would be 255.
    const char b[] = {char(0xFF)};
    EXPECT_TRUE(ZQ_RGBVideoPlayer::readTalkReply(b, 1, &reply));
    EXPECT_EQ(reply, -1);  // signed
    reply = -9;
    EXPECT_FALSE(ZQ_RGBVideoPlayer::readTalkReply(b, 0, &reply));
    EXPECT_FALSE(ZQ_RGBVideoPlayer::readTalkReply(nullptr, 1, &reply));
    EXPECT_EQ(reply, -9);
}

TEST(CellRulesTable, SnapshotNames)
{
    lvtest::TempDir dir("lv-cell-snap");
    const QString base = QString::fromStdString(dir.file("2026-12-16__18-01-02.png"));
    EXPECT_EQ(ZQ_RGBVideoPlayer::uniqueSnapPath(base), base);
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. uniqueSnapPath looks at what exists on disk, so the next call has to find the
    // name taken.
    QFile(base).open(QIODevice::WriteOnly);
    const QString second = ZQ_RGBVideoPlayer::uniqueSnapPath(base);
    EXPECT_TRUE(second.endsWith("2026-12-16__18-01-02_2.png")) << second.toStdString();
    QFile(second).open(QIODevice::WriteOnly);
    // Asked with the base name again, not with the second one. The number therefore counts up from
    // the base to _3 instead of growing into _2_3 or the like.
    const QString third = ZQ_RGBVideoPlayer::uniqueSnapPath(base);
    EXPECT_TRUE(third.endsWith("2026-12-16__18-01-02_3.png")) << third.toStdString();
    // The snapshot browser reads the date before the first underscore.
    EXPECT_EQ(QFileInfo(third).fileName().section('_', 0, 0), QString("2026-12-16"));
}

TEST(LatestFrame, KeepsOnlyTheNewest)
{
    ZQ_LatestFrame holder;
    ZQ_LatestFrame::Frame f;
    EXPECT_FALSE(holder.take(&f));
    const char a[] = "aaaa", b[] = "bbbb", c[] = "cccc";
    // put() returns true only when the holder was empty, which tells the caller to arrange one
    // draw. Later puts replace the waiting frame and return false, since the draw already due will
    // pick up the newest.
    EXPECT_TRUE(holder.put(2, a, 4, 2, 1, 1, 1, 25));   // a draw must be arranged
    EXPECT_FALSE(holder.put(2, b, 4, 2, 1, 1, 1, 25));  // one is due already
    EXPECT_FALSE(holder.put(3, c, 4, 2, 1, 3, 2, 15));
    // Frames a and b were overwritten before anyone took them; c is still waiting and isn't
    // counted.
    EXPECT_EQ(holder.replaced(), 2u);
    // Stops the test on failure, because the checks below would otherwise read a frame that was
    // never filled.
    ASSERT_TRUE(holder.take(&f));
    EXPECT_EQ(f.kind, 3);
    EXPECT_EQ(f.data, QByteArray("cccc"));
    EXPECT_EQ(f.numConnect, 3);
    EXPECT_EQ(f.fps, 15);
    // Taking a frame empties the holder, so the put after this returns true again.
    EXPECT_FALSE(holder.take(&f));
    EXPECT_TRUE(holder.put(2, a, 4, 2, 1, 1, 1, 25));
    holder.clear();
    EXPECT_FALSE(holder.hasFrame());
    // clear() also drops the draw that was due: the next hand-in must return true, or nobody would
    // arrange a draw for it.
    EXPECT_TRUE(holder.putImage(QImage(4, 4, QImage::Format_RGB888), 1, 1, 10));
    ASSERT_TRUE(holder.take(&f));
    EXPECT_EQ(f.kind, ZQ_LatestFrame::kKindImage);
    EXPECT_EQ(f.image.size(), QSize(4, 4));
}

// The camera's shared picture is kept by reference, not copied; its length may be shorter than
// the buffer.
TEST(LatestFrame, KeepsASharedPictureByReference)
{
    ZQ_LatestFrame holder;
    const QByteArray picture(64, 'p');
    EXPECT_TRUE(holder.putShared(2, picture, 48, 8, 4, 1, 1, 25));
    ZQ_LatestFrame::Frame f;
    ASSERT_TRUE(holder.take(&f));
    // Equal addresses prove that the buffer is shared. constData() is used on both sides because
    // data() on a shared, non-const QByteArray would detach it and make a copy.
    EXPECT_EQ(f.data.constData(), picture.constData());
    EXPECT_EQ(f.length, 48);
    // The claimed length of 100 is cut to the 64 bytes the buffer holds, so a reader that trusts
    // f.length stays inside it.
    EXPECT_TRUE(holder.putShared(2, picture, 100, 8, 4, 1, 1, 25));  // never past the buffer
    ASSERT_TRUE(holder.take(&f));
    EXPECT_EQ(f.length, 64);
    // put() gets a raw pointer whose lifetime it doesn't control, so its frame must own a copy at
    // another address.
    EXPECT_TRUE(holder.put(2, picture.constData(), 48, 8, 4, 1, 1, 25));  // the copying hand-in
    ASSERT_TRUE(holder.take(&f));
    EXPECT_NE(f.data.constData(), picture.constData());
    EXPECT_EQ(f.length, 48);
}

TEST_F(CellRules, Construction)
{
    EXPECT_EQ(m_cell->objectName(), QString("ZQ_RGBVideoPlayer"));
    EXPECT_EQ(m_cell->index(), 7);
    EXPECT_TRUE(m_cell->hasMouseTracking());
    EXPECT_TRUE(m_cell->acceptDrops());
    EXPECT_EQ(m_cell->controlBar()->objectName(), QString("VideoPlayerMenuControlBarBgWidget"));
    // Names and tips are listed by button index, the number button(n) takes. This isn't the order
    // on the bar: btnListen is index 1 but stands fourth there.
    const char* names[] = {"btnPlayVideo", "btnListen", "btnTalk", "btnSnapPicture", "btnRecordVideo",
                           "btnInfrate", "btnHFlip", "btnVFlip", "btnVideoQuality"};
    const char* tips[] = {"Start or stop video", "Start or stop listen", "Start or stop talk",
                          "Snap one picture", "Start or stop record", "Start or stop infrate",
                          "Horizontal mirror flip", "Vertical mirror flip", "Switch the resolution"};
    for (int n = 0; n < 9; ++n) {
        ASSERT_NE(m_cell->button(n), nullptr) << n;
        EXPECT_EQ(m_cell->button(n)->objectName(), QString(names[n]));
        EXPECT_EQ(m_cell->button(n)->toolTip(), QString(tips[n]));
    }
    // Index 8 is the resolution button itself, not a second widget. Index 9 is past the end and
    // gives null.
    EXPECT_EQ(m_cell->button(8), static_cast<QPushButton*>(m_cell->resolutionButton()));
    EXPECT_EQ(m_cell->button(9), nullptr);
    // Layout order of the bar.
    const QList<QPushButton*> order = m_cell->controlBar()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    // The list comes back in child order. The size is asserted first because the lines below index
    // into it.
    ASSERT_EQ(order.size(), 9);
    EXPECT_EQ(order[0]->objectName(), QString("btnPlayVideo"));
    EXPECT_EQ(order[1]->objectName(), QString("btnSnapPicture"));
    EXPECT_EQ(order[3]->objectName(), QString("btnListen"));
    EXPECT_EQ(order[8]->objectName(), QString("btnVideoQuality"));
    m_cell->resize(480, 300);
    m_cell->show();
    EXPECT_FALSE(m_cell->controlBar()->isVisible());
    // isVisible() would be false for every button while the bar is hidden. isVisibleTo() asks
    // whether the button would show with its bar, so this proves that button 5 is hidden on its
    // own account.
    EXPECT_FALSE(m_cell->button(5)->isVisibleTo(m_cell->controlBar()));
    EXPECT_FALSE(m_cell->tip()->isVisible());
    EXPECT_TRUE(m_cell->tip()->contentLabel()->isVisibleTo(m_cell->tip()));
    EXPECT_FALSE(m_cell->tip()->titleLabel()->isVisibleTo(m_cell->tip()));
    // The selection look: the pressed picture from the image folder.
    EXPECT_TRUE(m_cell->buttonPicture(0, true).endsWith("rgbvideoplayer_btnVideo_pressed.png"));
    EXPECT_TRUE(m_cell->button(0)->styleSheet().startsWith("border-image: url("));
    // Languages: the second set of tool tips.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() runs the handler before it returns, so the new tips can be checked at once.
    QCoreApplication::sendEvent(m_cell.get(), &change);
    EXPECT_EQ(m_cell->button(4)->toolTip(), QString("Manually record"));
    EXPECT_EQ(m_cell->button(1)->toolTip(), QString("Speaker"));
    EXPECT_EQ(m_cell->button(2)->toolTip(), QString("Microphone"));
}

TEST_F(CellRules, ResizeFollowsTheGeometryRule)
{
    m_cell->resize(480, 300);
    // Qt holds back the resize event of a widget that isn't shown yet. Without show() the children
    // would still have their old sizes here.
    m_cell->show();
    EXPECT_EQ(m_cell->controlBar()->size(), QSize(300, 30));
    EXPECT_EQ(m_cell->button(0)->size(), QSize(30, 30));
    EXPECT_EQ(m_cell->resolutionButton()->size(), QSize(45, 30));
    EXPECT_EQ(m_cell->videoArea()->geometry(), QRect(2, 16, 476, 267));
    EXPECT_EQ(m_cell->tip()->geometry(), QRect(20, 240, 300, 30));
    // The cell is visible now, so this resize lays the children out immediately: 200 / 10 = 20 for
    // a button and 30 for the resolution button.
    m_cell->resize(200, 300);
    EXPECT_EQ(m_cell->controlBar()->size(), QSize(200, 20));
    EXPECT_EQ(m_cell->resolutionButton()->size(), QSize(30, 20));
}

TEST_F(CellRules, WithoutACameraNothingHappens)
{
    EXPECT_EQ(m_cell->getCamera(), nullptr);
    EXPECT_FALSE(m_cell->isHasCameraPlaying());
    EXPECT_FALSE(m_cell->startPlayVideo());
    EXPECT_FALSE(m_cell->startVideo());
    EXPECT_FALSE(m_cell->stopVideo());
    EXPECT_FALSE(m_cell->startWndRecord(3));
    EXPECT_FALSE(m_cell->stopWndRecord(3));
    EXPECT_FALSE(m_cell->stopWndAudio());
    EXPECT_FALSE(m_cell->stopWndTalk());
    EXPECT_FALSE(m_cell->snapOnePicture());
    EXPECT_FALSE(m_cell->slot_createSnapPath());
    EXPECT_FALSE(m_cell->goUp());
    EXPECT_FALSE(m_cell->stopPTZ());
    EXPECT_FALSE(m_cell->createSnapDir(QString()));
    // Unlike the start and stop calls above, stopping everything reports success when there is
    // nothing to stop.
    EXPECT_TRUE(m_cell->slot_stopAllAction());
    m_cell->slot_btnPlayVideoClicked();
    m_cell->slot_btnRecordClicked();
    m_cell->slot_btnAudioClicked();
    m_cell->slot_btnTalkClicked();
    m_cell->slot_topWidgetButtonPressed(0);
    EXPECT_EQ(m_cell->ptzCamera(), nullptr);
    // Lets any timer armed by the calls above run out while the cell still has no camera.
    m_timers.advance(10000);
}

TEST_F(CellRules, ContainsIncludesTheEdges)
{
    QWidget parent;
    m_cell->setParent(&parent);
    m_cell->setGeometry(10, 20, 100, 50);
    // The cell covers x from 10 to 109 and y from 20 to 69, because the last pixel is 10 + 100 - 1
    // = 109. Both corners count as inside; 110 is the first column outside.
    EXPECT_TRUE(m_cell->Contains({10, 20}));
    EXPECT_TRUE(m_cell->Contains({109, 69}));
    EXPECT_FALSE(m_cell->Contains({110, 69}));
    EXPECT_FALSE(m_cell->Contains({9, 30}));
    // The cell must leave its parent before the function ends. The parent's destructor deletes its
    // children, and the fixture's unique_ptr would then delete the cell a second time.
    m_cell->setParent(nullptr);
}

TEST_F(CellRules, MessagesAreCheckedAndCarryTheirBinding)
{
    bind();
    EXPECT_EQ(m_cell->cameraName(), QString("front door"));
    m_cell->resize(480, 300);
    m_cell->show();
    // Too short, another camera, an unknown message: nothing.
    deliver(256, std::string("\x04\x00\x00", 3));
    // The pointer names no object. The cell may only compare it with its own camera and must not
    // dereference it before they match.
    deliver(256, le32(4), reinterpret_cast<void*>(0x1234));
    deliver(300, le32(4));
    deliver(277, std::string());
    // The tip is shown by a step queued for the event loop, so its absence means something only
    // after the events have run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_cell->outageRemembered());
    EXPECT_FALSE(m_cell->tip()->isVisible());

    // 5 and 8 only show their tip.
    for (int code : {5, 8}) {
        deliver(256, le32(code));
        QCoreApplication::processEvents();
        EXPECT_EQ(m_cell->connectStatus(), code);
        EXPECT_EQ(tipText(*m_cell), ZQ_AppManager::GetDeviceStatusStringByValue(code));
        EXPECT_FALSE(m_cell->outageRemembered());
    }
    EXPECT_TRUE(m_cell->tip()->isVisible());
    m_timers.advance(5000);
    EXPECT_FALSE(m_cell->tip()->isVisible());

    // 4 then 7: the outage is remembered once.
    deliver(256, le32(4));
    // Checked without running the events: the outage is noted during the delivery itself, and only
    // the tip waits.
    EXPECT_TRUE(m_cell->outageRemembered());
    deliver(256, le32(7));
    QCoreApplication::processEvents();
    EXPECT_EQ(tipText(*m_cell), ZQ_AppManager::GetDeviceStatusStringByValue(7));

    // A step raised for one binding does nothing once the cell was rebound.
    deliver(256, le32(6));
    ZQ_Camera other(addressInfo("garden"));
    m_cell->setCamera(&other);
    m_cell->tip()->hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_cell->tip()->isVisible());
    EXPECT_EQ(m_cell->getCamera(), &other);
    // The camera "other" is a local and dies at the end of this test, before TearDown destroys the
    // cell, so the cell must not stay bound to it.
    m_cell->setCamera(m_camera.get());
    m_cell->slot_removeCamera();
    EXPECT_EQ(m_cell->cameraName(), QString());
}

TEST_F(CellRules, TalkReplies)
{
    bind();
    m_cell->resize(480, 300);
    m_cell->show();
    struct Case {
        int reply;
        const char* tip;
        int running;
    };
    // The rows share one cell, so each starts from the state the row before left. Reply 3 comes
    // after a failure: it must set the talk running again and replace the error text with an empty
    // one.
    const Case cases[] = {
        {0, "Turn on intercom successfully!", 1},
        {1, "Open the intercom failed because someone is using it!", 0},
        {2, "Open the intercom failed because of an unknown error!", 0},
        {3, "", 1},
    };
    for (const Case& c : cases) {
        deliver(277, std::string(1, char(c.reply)));
        QCoreApplication::processEvents();
        EXPECT_EQ(tipText(*m_cell), QString(c.tip)) << c.reply;
        EXPECT_EQ(m_cell->talkRunning(), c.running) << c.reply;
        EXPECT_EQ(m_cell->button(2)->styleSheet().contains("_pressed"), c.running == 1) << c.reply;
    }
}

TEST_F(CellRules, HeldArrowEndsWithTheCameraThatStartedIt)
{
    bind();
    m_cell->resize(480, 300);
    m_cell->show();
    // Each way a hold can end without a release.
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"release", [&] { m_cell->slot_topWidgetButtonReleased(2); }},
        {"arrows hidden", [&] { m_cell->slot_showPTZ(false); }},
        {"cell hidden", [&] { m_cell->hide(); m_cell->show(); }},
        {"rebound", [&] { m_cell->setCamera(nullptr); m_cell->setCamera(m_camera.get()); }},
        {"unbound", [&] { m_cell->slot_removeCamera(); m_cell->setCamera(m_camera.get()); }},
        {"video stopped", [&] { m_cell->stopVideo(); }},
        {"outage", [&] { deliver(256, le32(4)); QCoreApplication::processEvents(); }},
    };
    for (const auto& e : ends) {
        m_cell->slot_topWidgetButtonPressed(2);
        // The hold remembers the camera it was started on. For "rebound" and "unbound" the same
        // camera is back by the time of the second check, so a null there shows that the hold
        // ended and wasn't just read from the binding.
        EXPECT_EQ(m_cell->ptzCamera(), m_camera.get()) << e.first;
        e.second();
        EXPECT_EQ(m_cell->ptzCamera(), nullptr) << e.first;
    }
    m_cell->slot_topWidgetButtonPressed(7);  // not an arrow
    EXPECT_EQ(m_cell->ptzCamera(), nullptr);
}

TEST_F(CellRules, DragsAcceptOnlyTheCamerasPayload)
{
    m_cell->resize(480, 300);
    m_cell->show();
    QMimeData other;
    other.setText("not a camera");
    QDragEnterEvent enterOther(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_cell.get(), &enterOther);
    EXPECT_FALSE(enterOther.isAccepted());

    QMimeData payload;
    // The payload has the right type but carries a null camera. Entering and moving are accepted
    // on the type alone; the camera matters only at the drop.
    payload.setData(ZQ_DragPayload::kMimeType, ZQ_DragPayload::write(QPixmap(4, 4), QPoint(1, 1), nullptr));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_cell.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction | Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_cell.get(), &move);
    EXPECT_TRUE(move.isAccepted());

    // A drop that gives the cell no camera is ignored: address 0, and (a synthetic event names no
    // source widget) any payload from outside. Other data never gets as far as a drop: its move
    // was refused above.
    QDropEvent drop(QPointF(12, 12), Qt::CopyAction | Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
    // The event is marked accepted beforehand, so the refusal checked below has to come from the
    // cell and can't be the event's starting state.
    drop.setAccepted(true);
    QCoreApplication::sendEvent(m_cell.get(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(m_cell->getCamera(), nullptr);
}

TEST_F(CellRules, BorderColour)
{
    m_cell->resize(120, 80);
    // grab() renders the widget without showing it. Row 40 is halfway down, so x = 0 samples the
    // left border and x = 5 the black area inside it.
    const QImage plain = m_cell->grab().toImage();
    EXPECT_EQ(plain.pixelColor(0, 40), QColor(Qt::darkGray));
    EXPECT_EQ(plain.pixelColor(5, 40), QColor(Qt::black));
    m_cell->slot_showBordLine(true);
    EXPECT_TRUE(m_cell->isSelected());
    const QImage selected = m_cell->grab().toImage();
    EXPECT_EQ(selected.pixelColor(0, 40), QColor(Qt::yellow));
}

// A frame reads nothing of the camera: the video state, the link and the frame rate are what the
// camera pushed, the kind of device is the record's taken at the bind. The top bar's text is the
// frame's numbers with those. A pushed stop drops the next frame.
TEST_F(CellRules, AFrameReadsNothingOfTheCamera)
{
    struct Case {
        bool p2p;
        const char* text;
    };
    const Case cases[] = {{true, "N=1/2,P,FPS:15"}, {false, " FPS:15"}};
    for (const Case& c : cases) {
        ZQ_DeviceInfo info = addressInfo("porch");
        if (c.p2p) {
            info.did = "CAMERA-135790-PORCH";
            info.isp2p = 1;
        }
        ZQ_Camera camera(info);
        m_cell->setCamera(&camera);
        m_cell->resize(480, 300);
        m_cell->show();
        const QString id = camera.did();
        // The program's setting decides which kind of frame the cell is given. For 16x16 that
        // means 768 bytes for kind 3 or 384 for kind 2, as frameLengthOk requires; the buffer is
        // large enough for both.
        const bool rgb = ZQ_AppManager::Instance()->isAllowRGB();
        const int kind = rgb ? 3 : 2;
        const std::string picture(16 * 16 * 3, '\x40');
        const int length = rgb ? 16 * 16 * 3 : 16 * 16 * 3 / 2;
        // What the camera pushes when its video starts and its worker counts frames.
        m_cell->slot_deviceStatusChange(id, CAMERA_STATUS_LIVE_VIDEO, 1, &camera);
        m_cell->slot_receiveFPSValue(id, kind, 15, &camera);

        // The counters are taken after the bind and the pushes, which are allowed to read the
        // camera. Only reads made while frames arrive can change the number.
        const uint64_t reads = camera.stateReads();
        const int drawn = m_cell->framesDrawn();
        for (int i = 0; i < 10; ++i) {
            m_cell->slot_receiveOneVideoFrame(id, kind, picture.data(), length, 16, 16, i * 40, 2, 1, 15, &camera);
            // Running the events here gives each frame its own draw before the next is handed in;
            // the exact count of ten depends on it.
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(m_cell->framesDrawn(), drawn + 10) << c.p2p;
        EXPECT_EQ(camera.stateReads(), reads) << c.p2p;
        // The 2 and 1 handed in with the frame appear as 1/2, and only for the p2p record. The
        // label is found by its object name, so renaming it breaks this lookup.
        EXPECT_EQ(m_cell->topBar()->findChild<QLabel*>("label_top_right2")->text(), QString(c.text)) << c.p2p;

        // The camera's stop, pushed: the frames after it are dropped, still without a read.
        m_cell->slot_deviceStatusChange(id, CAMERA_STATUS_LIVE_VIDEO, 0, &camera);
        // Same picture, kind and length as the frames drawn above, so only the pushed stop can be
        // the reason it isn't drawn.
        m_cell->slot_receiveOneVideoFrame(id, kind, picture.data(), length, 16, 16, 400, 2, 1, 15, &camera);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_cell->framesDrawn(), drawn + 10) << c.p2p;
        EXPECT_EQ(camera.stateReads(), reads) << c.p2p;
        // The camera lives for one turn of the loop, so the cell has to let go of it before it is
        // destroyed.
        m_cell->setCamera(nullptr);
    }
}

// The camera reports a change of its connection status by its status signal and, for a device's
// report, by message 256 too: the cell takes the status once, whichever comes first (one check of
// the record icon armed), and the message alone brings the tip. A status the program made (a
// connect or disconnect, no message) reaches the cell by the signal alone, without a tip.
TEST_F(CellRules, AStatusChangeReachesTheCellOnce)
{
    bind();
    m_cell->resize(480, 300);
    m_cell->show();
    const QString id = m_camera->did();
    auto signal = [&](int status) {
        m_cell->slot_deviceStatusChange(id, CAMERA_STATUS_CONNECT, status, m_camera.get());
    };
    auto message = [&](int status) { deliver(256, le32(status)); };
    struct Case {
        const char* order;
        int status;
        bool signalFirst;
    };
    // 5 and 8 are codes that only show a tip, so no outage handling adds timers to the counts.
    // They also differ from each other, which makes the second row a real change.
    const Case cases[] = {{"signal first", 5, true}, {"message first", 8, false}};
    for (const Case& c : cases) {
        // Runs out the timers of the row before. The counts below are exact, so each row has to
        // start with none pending.
        m_timers.advance(10000);
        ASSERT_EQ(m_timers.pending(), 0) << c.order;
        if (c.signalFirst) {
            signal(c.status);
            EXPECT_EQ(m_cell->connectStatus(), c.status) << c.order;
            message(c.status);
        } else {
            message(c.status);
            EXPECT_EQ(m_cell->connectStatus(), c.status) << c.order;
            signal(c.status);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(m_cell->connectStatus(), c.status) << c.order;
        EXPECT_EQ(tipText(*m_cell), ZQ_AppManager::GetDeviceStatusStringByValue(c.status)) << c.order;
        // One record-icon check and the tip's own close, both after 2000 ms, and the tip's hiding.
        EXPECT_EQ(m_timers.pending(2000), 2) << c.order;
        EXPECT_EQ(m_timers.pending(5000), 1) << c.order;
        EXPECT_EQ(m_timers.pending(), 3) << c.order;
    }

    // A disconnect the program made: the signal alone, the status taken, no tip.
    m_timers.advance(10000);
    m_cell->tip()->hide();
    signal(CAMERA_CONNECT_FAILED);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_cell->connectStatus(), CAMERA_CONNECT_FAILED);
    EXPECT_FALSE(m_cell->tip()->isVisible());
    // The one timer left is the record-icon check; a tip would have added two more.
    EXPECT_EQ(m_timers.pending(), 1);
    EXPECT_FALSE(m_cell->outageRemembered());
    // Another camera's report changes nothing.
    ZQ_Camera other(addressInfo("garden"));
    // The id is that of the bound camera and only the pointer differs, so the cell must go by the
    // pointer to refuse this.
    m_cell->slot_deviceStatusChange(id, CAMERA_STATUS_CONNECT, CAMERA_CONNECT_OK, &other);
    EXPECT_EQ(m_cell->connectStatus(), CAMERA_CONNECT_FAILED);
}
