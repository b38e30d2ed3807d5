// The motion detection page over real cameras, through the settings fixture: camsim in this
// test's network namespace over both paths (P2P, found on the LAN, and address mode), serving the
// snapshot from the file this test names with --snapshot (read again with camsim's settings, so a
// row can serve a bad picture). No request while the pointer is outside the page or the tab is
// hidden; after an enter event the first (stepped) 5 s tick puts a snapshot request in camsim's
// log and the editor shows camsim's picture; pictures that must not show give none and no crash.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "MotionPictures.h"
#include "alarmsettings/ZQ_AS_MontionDetectWnd.h"
#include "alarmsettings/ZQ_AlarmMontionWndDraw.h"
#include "remotesettings/SettingsFixture.h"

using settingstest::Path;

namespace {

constexpr int kNet = 158;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

using Page = ZQ_AS_MontionDetectWnd;

class MotionPageE2E : public settingstest::SettingsFixture {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir();
        s_file = s_dir->filePath("snapshot.jpg");
        s_jpeg = motiontest::patternJpeg(s_file);
        startSuite(gInNamespace, kNet, {"--snapshot", s_file.toStdString(), "--snapshot-any"});
    }
    static void TearDownTestSuite()
    {
        stopSuite();
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        SettingsFixture::SetUp();
        ASSERT_FALSE(s_jpeg.isEmpty()) << "ffmpeg did not make the pattern";
    }

    // camsim answers snapshots with these bytes from now on (it reads the file again with its
    // settings); the log is marked.
    bool serve(const QByteArray& bytes)
    {
        QFile f(s_file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return false;
        f.close();
        return resetCamsim();
    }

    static const char* snapshotRequest(Path p) { return p == Path::Address ? "/mjpeg/snap.cgi" : "snapshot.cgi"; }

    static inline QTemporaryDir* s_dir = nullptr;
    static inline QString s_file;
    static inline QByteArray s_jpeg;
};

TEST_F(MotionPageE2E, SnapshotsWhileThePointerIsOverThePage)
{
    for (Path path : {Path::P2PSeries5, Path::Address}) {
        SCOPED_TRACE(settingstest::info(path).name);
        ASSERT_TRUE(useCamera(path));
        ASSERT_TRUE(serve(s_jpeg));
        const std::string request = snapshotRequest(path);
        Page page(camera());
        page.resize(993, 557);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        ZQ_AlarmMontionWndDraw* editor = page.editor();

        // The pointer outside: ticks send nothing.
        step(Page::kSnapshotPeriodMs);
        step(Page::kSnapshotPeriodMs);
        // The pointer over the page, but the tab hidden: nothing either.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&page, &enter);
        page.hide();
        step(Page::kSnapshotPeriodMs);
        // A request that went out would be in the log by the time a later one is answered.
        ASSERT_FALSE(getReply(ACTION_GET_VERSION, VXP2P_MSG_GET_DEVICE_VERSION_RESP).empty());
        // (The page may show a picture already: the P2P library asks for one after its login,
        // and the page takes its camera's snapshot replies whoever asked.)
        EXPECT_EQ(countLines(request), 0u) << requestText();

        // Shown and entered: the next tick asks, and camsim's picture shows in the editor.
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QApplication::sendEvent(&page, &enter);
        ASSERT_TRUE(page.pointerOver());
        EXPECT_EQ(countLines(request), 0u);
        step(Page::kSnapshotPeriodMs);
        ASSERT_TRUE(waitLog(request)) << requestText();
        ASSERT_TRUE(waitServing([&] { return !page.snapshot().isNull(); })) << requestText();
        EXPECT_EQ(page.snapshot().size(), QSize(motiontest::kWidth, motiontest::kHeight));
        EXPECT_TRUE(motiontest::editorShowsPattern(editor));
        EXPECT_TRUE(widgettest::saveShot(&page, QStringLiteral("motion-page-%1").arg(settingstest::info(path).name)));

        // Pictures that must not show: none shows, nothing crashes, the next good one shows again.
        struct Bad {
            const char* what;
            QByteArray bytes;
        };
        const Bad bad[] = {
            {"no picture", motiontest::notAPicture()},
            {"truncated", motiontest::truncated(s_jpeg)},
            {"claims 60000 x 60000", motiontest::claiming(s_jpeg, 60000, 60000)},
        };
        for (const Bad& b : bad) {
            SCOPED_TRACE(b.what);
            ASSERT_FALSE(b.bytes.isEmpty());
            ASSERT_TRUE(serve(b.bytes));
            step(Page::kSnapshotPeriodMs);
            ASSERT_TRUE(waitLog(request)) << requestText();
            ASSERT_TRUE(waitServing([&] { return page.snapshot().isNull(); })) << requestText();
            EXPECT_TRUE(editor->picture().isNull());
            EXPECT_FALSE(motiontest::editorShowsPattern(editor));
            ASSERT_TRUE(serve(s_jpeg));
            step(Page::kSnapshotPeriodMs);
            ASSERT_TRUE(waitLog(request)) << requestText();
            ASSERT_TRUE(waitServing([&] { return !page.snapshot().isNull(); })) << requestText();
        }

        // The pointer leaves: no more requests.
        QCursor::setPos(page.mapToGlobal(QPoint(-30, -30)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&page, &leave);
        ASSERT_FALSE(page.pointerOver());
        markLog();
        step(Page::kSnapshotPeriodMs);
        ASSERT_FALSE(getReply(ACTION_GET_VERSION, VXP2P_MSG_GET_DEVICE_VERSION_RESP).empty());
        EXPECT_EQ(countLines(request), 0u) << requestText();
    }
}

}  // namespace
