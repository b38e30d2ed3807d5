// The SD-card page against camsim cameras (P2P in this test's own network namespace, one camera
// object each): the day lists it asks for (the exact requests camsim logged) and the rows it
// shows, the page buttons over 45 and 40 recordings, two quick day clicks, remote playback with
// the pictures FFmpeg decodes from camsim's file at the seconds shown, play and stop, the slider,
// previous and next file, hiding the page, another camera's frames, the snapshot, a start the
// camera refuses, a camera switched while a file plays, and the playback page's SD-card tab
// driving it from a press in its tree. Built twice: offscreen in the RGB display
// mode (the image page), and under xvfb-run in the YUV mode (OpenGL, the picture byte for byte).
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QtTest/QTest>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>

#include <signal.h>

#include "CamsimFleet.h"
#include "SDCardFixture.h"
#include "TreePress.h"
#include "PlayerFixture.h"
#include "SteppedTimers.h"
#include "WidgetTestEnv.h"
#include "camera/CameraTestUtil.h"
#include "core/records/ZQ_GroupInfo.h"
#include "enrolment/DialogTestSupport.h"
#include "liveview/ZQImage.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "p2p_common/NetNs.h"
#include "playback/CSDRecordItem.h"
#include "playback/ZQSDCardRecordPlayer.h"
#include "playback/ZQ_PlayBackWnd.h"

namespace {

#ifdef LV_PLAYER_GL
constexpr bool kRgb = false;
constexpr int kNet = 149;
constexpr const char* kDidA = "CAMERA-149149-SDCDA";
constexpr const char* kDidB = "CAMERA-149149-SDCDB";
constexpr const char* kDidR = "CAMERA-149149-SDREF";
#else
constexpr bool kRgb = true;
constexpr int kNet = 148;
constexpr const char* kDidA = "CAMERA-148148-SDCDA";
constexpr const char* kDidB = "CAMERA-148148-SDCDB";
constexpr const char* kDidR = "CAMERA-148148-SDREF";
#endif
const bool gInNamespace = p2ptest::enterNamespace(kNet);
constexpr int kW = 320, kH = 240, kFps = 25, kClipSeconds = 4;

// The recordings on the card: 45 of type 1 on 16 December, 3 of type 2 (one of 1.5 MB, one whose
// length field camsim sends as 0), 40 of type 1 on 15 December.
std::string nameAt(const char* day, int i, int type)
{
    char n[64];
    snprintf(n, sizeof n, "%s%02d%02d%02d_%d.h264", day, 8 + i / 360, (i / 6) % 60, (i % 6) * 10, type);
    return n;
}
std::vector<std::string> day16Plan()
{
    std::vector<std::string> v;
    for (int i = 0; i < 45; ++i)
        v.push_back(nameAt("20261216", i, 1));
    return v;
}
std::vector<std::string> day15Plan()
{
    std::vector<std::string> v;
    for (int i = 0; i < 40; ++i)
        v.push_back(nameAt("20261215", i, 1));
    return v;
}
const std::vector<std::string> kAlarm = {"20261216120000_2.h264", "20261216120100_2.h264", "20261216120200_2.h264"};
constexpr const char* kBigFile = "20261216120100_2.h264";   // 1536 KiB
constexpr const char* kZeroLength = "20261216120200_2.h264";  // listed with length 0

QString sizeText(const std::string& path)
{
    const qint64 kib = (QFileInfo(QString::fromStdString(path)).size() + 1023) / 1024;
    return QString::asprintf("%0.2f", double(kib) / 1024.0) + " MB";
}

// The requests of a kind that one camsim logged since the last look.
// How long a list step may take at most (a step ends as soon as its condition holds).
constexpr int kListWaitMs = 30000;

class Log {
public:
    explicit Log(const fleet::Camsim* c) : m_c(c) {}
    void skip() { m_mark = m_c->requests().size(); }
    std::vector<std::string> take(const std::regex& re)
    {
        const std::string all = m_c->requests();
        const std::string fresh = all.substr(std::min(m_mark, all.size()));
        m_mark = all.size();
        return matches(fresh, re);
    }
    // Waits until n requests of the kind came, then takes them (all that came). The bound is far
    // above the usual second: a first page is asked for only after the count's answer has been
    // delivered to the page's thread, which under ThreadSanitizer on two busy cores took over 8 s;
    // a request taken late would then count for the next query.
    std::vector<std::string> wait(const std::regex& re, size_t n, int ms = kListWaitMs)
    {
        fleet::waitServing([&] { return matches(fresh(), re).size() >= n; }, ms);
        return take(re);
    }

private:
    std::string fresh() const
    {
        const std::string all = m_c->requests();
        return all.substr(std::min(m_mark, all.size()));
    }
    static std::vector<std::string> matches(const std::string& text, const std::regex& re)
    {
        std::vector<std::string> out;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
            out.push_back((*it)[1]);
        return out;
    }
    const fleet::Camsim* m_c;
    size_t m_mark = 0;
};
const std::regex kList("(get_recfile_list\\.cgi\\?ymd=-?[0-9]+&rectype=-?[0-9]+&bno=-?[0-9]+&eno=-?[0-9]+&)");
const std::regex kPlay("(playback\\.cgi\\?cmd=(?:start&bpos=[0-9]+&fpath=[^&]*&onlyi=[0-9]+&|stop&fpath=[^&]*&))");

std::string listReq(int ymd, int type, int first, int last)
{
    return "get_recfile_list.cgi?ymd=" + std::to_string(ymd) + "&rectype=" + std::to_string(type) +
           "&bno=" + std::to_string(first) + "&eno=" + std::to_string(last) + "&";
}
std::string startReq(const std::string& name, int bpos)
{
    return "playback.cgi?cmd=start&bpos=" + std::to_string(bpos) + "&fpath=" + name + "&onlyi=0&";
}
std::string stopReq(const std::string& name) { return "playback.cgi?cmd=stop&fpath=" + name + "&"; }

QStringList names(const std::vector<std::string>& v, size_t from, size_t to)
{
    QStringList out;
    for (size_t i = from; i < to && i < v.size(); ++i)
        out << QString::fromStdString(v[i]);
    return out;
}

// The page at its form's size, shown, with its list shown by its button.
void showWithList(ZQSDCardRecordPlayer& page)
{
    page.resize(990, 607);
    page.show();
    QTest::mouseClick(page.findChild<QPushButton*>("pushButton_showlist"), Qt::LeftButton);
}

// A user's double click on a row of the table (shown and scrolled to).
void doubleClickRow(QTableWidget* table, int row)
{
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The picture the page shows: the image page's in the RGB mode, the OpenGL view's (converted by
// the media library) in the YUV mode.
QImage shownPicture(ZQSDCardRecordPlayer* page)
{
    if (kRgb)
        return page->findChild<ZQImage*>("widget_image")->keptImage();
    return page->findChild<ZQ_OpenglWidget*>("widget_opengl")->GetOneImage();
}

// Whether the page shows this picture of FFmpeg's decode: the image page's picture is its RGB24
// conversion, the OpenGL view holds its YUV bytes.
bool pageShows(ZQSDCardRecordPlayer* page, const QByteArray& yuv)
{
    if (kRgb)
        return playtest::maxRgbDifference(shownPicture(page), playtest::rgbOf(yuv, kW, kH)) == 0;
    QByteArray held;
    page->findChild<ZQ_OpenglWidget*>("widget_opengl")->frame().withFrame([&](const unsigned char* d, int w, int h) {
        held = QByteArray(reinterpret_cast<const char*>(d), w * h * 3 / 2);
    });
    return held == yuv;
}

// Every picture frame a camera signalled, seen right after the page took it: its second and
// whether the page's picture then was FFmpeg's decode of that frame.
struct FrameProbe {
    struct Seen {
        int second = -1;
        int index = -1;
        bool pageMatched = false;
    };
    std::vector<Seen> frames;
    QObject context;
    void attach(ZQ_Camera* cam, ZQSDCardRecordPlayer* page, const std::vector<QByteArray>* pictures)
    {
        QObject::connect(cam, &ZQ_Camera::sig_receiveOneVideoFrame, &context,
                         [this, page, pictures](const QString&, int kind, const char*, int, int, int, int ts, int, int,
                                                int, void*) {
                             if (kind != (kRgb ? 11 : 10))
                                 return;
                             Seen s;
                             s.second = ts / 1000;
                             s.index = ts / (1000 / kFps);
                             if (page && pictures && s.index >= 0 && size_t(s.index) < pictures->size())
                                 s.pageMatched = pageShows(page, (*pictures)[size_t(s.index)]);
                             frames.push_back(s);
                         });
    }
};

// A camera whose next disconnection from a page can be held, on the thread that disconnects,
// while the device library's thread delivers an answer: what a busy machine may do by chance.
class HoldingCamera : public camtest::TestCamera {
public:
    using camtest::TestCamera::TestCamera;
    std::function<void()> onDisconnect;  // run at the next disconnection, then dropped

protected:
    void disconnectNotify(const QMetaMethod& signal) override
    {
        if (onDisconnect) {
            const std::function<void()> hold = std::move(onDisconnect);
            onDisconnect = nullptr;
            hold();
        }
        camtest::TestCamera::disconnectNotify(signal);
    }
};

// The list answers (425) of a camera, seen on the device library's thread as they are delivered.
// The count lives as long as a delivery that is still inside the observer needs it.
class ListAnswers {
public:
    explicit ListAnswers(ZQ_Camera* cam) : m_cam(cam)
    {
        QObject::connect(cam, &ZQ_Camera::sig_recevieMsgCallBack, &m_context,
                         [seen = m_seen](const QString&, int id, const char*, int, void*) {
                             if (id != VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP)
                                 return;
                             std::lock_guard<std::mutex> g(seen->lock);
                             ++seen->count;
                             seen->delivered.notify_all();
                         },
                         Qt::DirectConnection);
    }
    ~ListAnswers()
    {
        QObject::disconnect(m_cam, nullptr, &m_context, nullptr);
        // Every delivery that counted did so under the lock: taking it orders them before the end.
        std::lock_guard<std::mutex> g(m_seen->lock);
    }
    // Waits (at most ms) until n answers were delivered.
    bool waitFor(int n, int ms)
    {
        std::unique_lock<std::mutex> g(m_seen->lock);
        return m_seen->delivered.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_seen->count >= n; });
    }

private:
    struct Seen {
        std::mutex lock;
        std::condition_variable delivered;
        int count = 0;  // guarded by lock
    };
    ZQ_Camera* m_cam;
    const std::shared_ptr<Seen> m_seen = std::make_shared<Seen>();
    QObject m_context;
};

size_t countIn(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class SDCardPlayer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        ZQ_AppManager::Instance()->setVideoDisplayMode(kRgb ? 1 : 0);
        s_dir = std::make_unique<mp4test::TempDir>();
        ZQ_AppManager::Db()->UpdateSysSettingValue(ZQ_SettingKey::RecordDir,
                                                   QString::fromStdString(s_dir->file("records")));
        s_fleet = std::make_unique<fleet::Fleet>(kNet);
        s_fleet->setCamsimOptions({"--lan-only", "--family", "4D05", "--fps", std::to_string(kFps)});
        if (!s_fleet->start(&ZQ_Camera::initSDK))
            return;
        // The card: one FFmpeg clip under every name (key frame each second), one copy padded
        // with zero bytes (allowed after the last picture) to 1536 KiB.
        const std::string sd = s_fleet->file("sd");
        QDir().mkpath(QString::fromStdString(sd));
        s_clip = sd + "/20261216080000_1.h264";
        if (!lvtest::run("ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t " +
                         std::to_string(kClipSeconds) +
                         " -an -c:v libx264 -bf 0 -g 25 -pix_fmt yuv420p -bsf:v h264_metadata=aud=insert -f h264 '" +
                         s_clip + "'"))
            return;
        std::vector<std::string> all = day16Plan();
        for (const auto& v : {day15Plan(), kAlarm})
            all.insert(all.end(), v.begin(), v.end());
        for (const std::string& n : all)
            if (sd + "/" + n != s_clip)
                QFile::copy(QString::fromStdString(s_clip), QString::fromStdString(sd + "/" + n));
        QFile big(QString::fromStdString(sd + "/" + kBigFile));
        big.open(QIODevice::Append);
        big.write(QByteArray(int(1536 * 1024 - big.size()), '\0'));
        big.close();
        s_sd = sd;
        const std::string zero = std::string("sd_zero_length=") + kZeroLength + "\n";
        s_a = s_fleet->addP2P(kDidA, {"--sd-dir", sd}, zero);
        s_b = s_fleet->addP2P(kDidB, {"--sd-dir", sd});
        s_r = s_fleet->addP2P(kDidR, {"--sd-dir", sd}, "answer.playback.cgi=refuse\n");
        if (!s_a || !s_b || !s_r)
            return;
        for (auto* slot : {&s_camA, &s_camB, &s_camR}) {
            const char* did = slot == &s_camA ? kDidA : slot == &s_camB ? kDidB : kDidR;
            const ZQ_DeviceInfo device = camtest::p2pDevice(did, "admin", fleet::kPassword);
            if (slot == &s_camB) {
                auto holding = std::make_unique<HoldingCamera>(device);
                s_holdB = holding.get();
                *slot = std::move(holding);
            } else {
                *slot = std::make_unique<camtest::TestCamera>(device);
            }
            (*slot)->connectToDevice();
        }
        s_ready = fleet::waitServing([] { return s_camA->isConnectOK() && s_camB->isConnectOK() && s_camR->isConnectOK(); },
                                     30000);
    }
    static void TearDownTestSuite()
    {
        s_camA.reset();
        s_camB.reset();
        s_camR.reset();
        s_fleet.reset();
        s_dir.reset();
        ZQ_AppManager::Instance()->setVideoDisplayMode(0);
    }
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
#ifdef LV_PLAYER_GL
        LV_REQUIRE_DISPLAY();
#endif
        ASSERT_TRUE(s_ready) << (s_fleet ? s_fleet->error() : std::string("no fleet"));
    }
    // The page's list once the table shows these rows.
    static bool rowsAre(ZQSDCardRecordPlayer& page, const QStringList& rows, int ms = kListWaitMs)
    {
        auto* t = page.findChild<QTableWidget*>("tableWidget_sdcard");
        return fleet::waitServing([&] { return sdtest::rowNames(t) == rows; }, ms);
    }
    // camsim R's settings file as it was, plus `more` lines, read again by camsim at once.
    static bool setListScript(const std::string& base, const std::string& more)
    {
        const size_t before = countIn(s_r->output(), "settings reloaded");
        std::ofstream(s_r->settingsFile, std::ios::trunc) << base << more;
        return s_r->child != nullptr && kill(s_r->child->pid(), SIGHUP) == 0
            && fleet::waitServing([&] { return countIn(s_r->output(), "settings reloaded") > before; }, 10000);
    }

    static inline std::unique_ptr<mp4test::TempDir> s_dir;
    static inline std::unique_ptr<fleet::Fleet> s_fleet;
    static inline fleet::Camsim *s_a = nullptr, *s_b = nullptr, *s_r = nullptr;
    static inline std::unique_ptr<camtest::TestCamera> s_camA, s_camB, s_camR;
    static inline HoldingCamera* s_holdB = nullptr;  // s_camB
    static inline std::string s_sd, s_clip;
    static inline bool s_ready = false;
};

}  // namespace

TEST_F(SDCardPlayer, ListsADayByTypeAndPages)
{
    dlgtest::RecordedUi ui;
    ZQSDCardRecordPlayer page;
    showWithList(page);
    auto* table = page.findChild<QTableWidget*>("tableWidget_sdcard");
    auto* label = page.findChild<QLabel*>("label_currentPage");
    Log log(s_a);
    log.skip();

    // A table of queries: what camsim received and the rows shown.
    struct Query {
        QString day;
        int type;
        std::vector<std::string> requests;
        QStringList rows;
        QString pageLabel;
    };
    const auto d16 = day16Plan();
    const std::vector<Query> queries = {
        {"2026-12-16", 1, {listReq(20261216, 1, 0, 0), listReq(20261216, 1, 0, 19)}, names(d16, 0, 20), "1/3"},
        {"2026-12-16", 2, {listReq(20261216, 2, 0, 0), listReq(20261216, 2, 0, 2)}, names(kAlarm, 0, 3), "1/1"},
        {"2026-12-16", 3, {listReq(20261216, 3, 0, 0)}, {}, "1/1"},
        {"2026-12-15", 1, {listReq(20261215, 1, 0, 0), listReq(20261215, 1, 0, 19)}, names(day15Plan(), 0, 20), "1/2"},
        {"2026-12-14", 1, {listReq(20261214, 1, 0, 0)}, {}, "1/1"},
        {"no date", 1, {listReq(0, 1, 0, 0)}, {}, "1/1"},
    };
    for (const Query& q : queries) {
        page.slot_getSDFiles(q.type, q.day, s_camA.get());
        EXPECT_EQ(log.wait(kList, q.requests.size()), q.requests) << q.day.toStdString() << " type " << q.type;
        EXPECT_TRUE(rowsAre(page, q.rows)) << q.day.toStdString() << ": " << sdtest::rowNames(table).join(",").toStdString();
        EXPECT_TRUE(fleet::waitServing([&] { return label->text() == q.pageLabel; }, kListWaitMs)) << label->text().toStdString();
    }

    // The alarm recordings: sizes, tooltips, and the entry sent with length 0 gets the length of
    // its two times from the device layer.
    page.slot_getSDFiles(2, "2026-12-16", s_camA.get());
    log.wait(kList, 2);
    ASSERT_TRUE(rowsAre(page, names(kAlarm, 0, 3)));
    for (int i = 0; i < 3; ++i) {
        auto* item = qobject_cast<CSDRecordItem*>(table->cellWidget(i, 0));
        const std::string path = s_sd + "/" + kAlarm[size_t(i)];
        EXPECT_EQ(item->findChild<QLabel*>("label_filesize")->text(), sizeText(path)) << kAlarm[size_t(i)];
        QTextDocument doc;
        doc.setHtml(item->toolTip());
        const QString begin = QString("2026-12-16 12:0%1:00").arg(i);
        const QString end = QString("2026-12-16 12:0%1:04").arg(i);
        EXPECT_EQ(doc.toPlainText(), QString("File: %1\nBegin: %2\nEnd: %3")
                                         .arg(QString::fromStdString(kAlarm[size_t(i)]), begin, end));
        EXPECT_EQ(page.dayList()[i].length, kClipSeconds) << kAlarm[size_t(i)];
    }
    EXPECT_EQ(qobject_cast<CSDRecordItem*>(table->cellWidget(1, 0))->findChild<QLabel*>("label_filesize")->text(),
              "1.50 MB");

    // 45 recordings: Next, Next, Next (the last page: a tip and nothing sent), Last; Previous on
    // the first page.
    page.slot_getSDFiles(1, "2026-12-16", s_camA.get());
    log.wait(kList, 2);
    ASSERT_TRUE(fleet::waitServing([&] { return label->text() == "1/3"; }, kListWaitMs));
    auto press = [&](const char* name) { QTest::mouseClick(page.findChild<QPushButton*>(name), Qt::LeftButton); };
    press("pushButton_next");
    EXPECT_EQ(log.wait(kList, 1), std::vector<std::string>{listReq(20261216, 1, 20, 39)});
    EXPECT_TRUE(rowsAre(page, names(d16, 20, 40)));
    EXPECT_EQ(label->text(), "2/3");
    press("pushButton_next");
    EXPECT_EQ(log.wait(kList, 1), std::vector<std::string>{listReq(20261216, 1, 40, 59)});
    EXPECT_TRUE(rowsAre(page, names(d16, 40, 45)));
    EXPECT_EQ(label->text(), "3/3");
    const size_t tips = ui.ui.tips.size();
    press("pushButton_next");
    ASSERT_EQ(ui.ui.tips.size(), tips + 1);
    EXPECT_EQ(ui.lastTip(), "Current is the last page!");
    press("pushButton_first");
    press("pushButton_last");
    EXPECT_EQ(log.wait(kList, 2), (std::vector<std::string>{listReq(20261216, 1, 0, 19), listReq(20261216, 1, 40, 44)}))
        << "the last-page tip sent nothing";
    EXPECT_TRUE(rowsAre(page, names(d16, 40, 45)));
    EXPECT_EQ(label->text(), "3/3");
    press("pushButton_first");
    press("pushButton_pre");
    EXPECT_EQ(ui.lastTip(), "Current is the first page!");
    press("pushButton_next");
    EXPECT_EQ(log.wait(kList, 2), (std::vector<std::string>{listReq(20261216, 1, 0, 19), listReq(20261216, 1, 20, 39)}))
        << "the first-page tip sent nothing";

    // 40 recordings: two pages, and Next on the second shows the tip.
    page.slot_getSDFiles(1, "2026-12-15", s_camA.get());
    log.wait(kList, 2);
    ASSERT_TRUE(fleet::waitServing([&] { return label->text() == "1/2"; }, kListWaitMs));
    press("pushButton_last");
    EXPECT_EQ(log.wait(kList, 1), std::vector<std::string>{listReq(20261215, 1, 20, 39)});
    EXPECT_TRUE(rowsAre(page, names(day15Plan(), 20, 40)));
    EXPECT_EQ(label->text(), "2/2");
    press("pushButton_next");
    EXPECT_EQ(ui.lastTip(), "Current is the last page!");

    // Two quick day clicks: only the second day's rows, and only its first page asked for.
    page.slot_getSDFiles(1, "2026-12-15", s_camA.get());
    page.slot_getSDFiles(1, "2026-12-16", s_camA.get());
    EXPECT_EQ(log.wait(kList, 3), (std::vector<std::string>{listReq(20261215, 1, 0, 0), listReq(20261216, 1, 0, 0),
                                                           listReq(20261216, 1, 0, 19)}));
    EXPECT_TRUE(rowsAre(page, names(d16, 0, 20))) << sdtest::rowNames(table).join(",").toStdString();
    EXPECT_EQ(label->text(), "1/3");
    widgettest::saveShot(&page, "sdcard_list");
}

// Every query binds its camera again. The answer to the first day that the device library
// delivers meanwhile (here exactly while the page rebinds) is still the page's: else the page
// waits for it for good, and neither this day nor any later one gets its first page.
TEST_F(SDCardPlayer, KeepsAnAnswerDeliveredWhileADayIsClickedAgain)
{
    ZQSDCardRecordPlayer page;
    showWithList(page);
    Log log(s_b);
    log.skip();
    ListAnswers answers(s_camB.get());
    page.slot_getSDFiles(1, "2026-12-15", s_camB.get());
    s_holdB->onDisconnect = [&] { answers.waitFor(1, 8000); };
    page.slot_getSDFiles(1, "2026-12-16", s_camB.get());
    s_holdB->onDisconnect = nullptr;
    EXPECT_EQ(log.wait(kList, 3), (std::vector<std::string>{listReq(20261215, 1, 0, 0), listReq(20261216, 1, 0, 0),
                                                           listReq(20261216, 1, 0, 19)}));
    EXPECT_TRUE(rowsAre(page, names(day16Plan(), 0, 20)));
    EXPECT_EQ(page.findChild<QLabel*>("label_currentPage")->text(), "1/3");
    EXPECT_EQ(page.awaitedListAnswers(), 0);
}

// A list request whose answer never comes (camsim drops it) stops counting after the page's wait;
// then the next day clicked gets its first page again. Until then it counts: its answer may still
// be on its way. A refused one ("result=-1;") is an answer: the page shows the empty list at once
// and waits for nothing.
TEST_F(SDCardPlayer, ARequestLeftUnansweredCountsOnlyForItsWait)
{
    const std::string base = chtest::readText(s_r->settingsFile);
    for (const char* mode : {"silent", "refuse"}) {
        SCOPED_TRACE(mode);
        const bool answered = std::string(mode) != "silent";
        lvtest::SteppedTimers timers;
        ZQSDCardRecordPlayer page;
        page.setTimerSource(&timers);
        showWithList(page);
        auto* label = page.findChild<QLabel*>("label_currentPage");
        auto* table = page.findChild<QTableWidget*>("tableWidget_sdcard");
        Log log(s_r);
        ASSERT_TRUE(setListScript(base, std::string("answer.get_recfile_list.cgi=") + mode +
                                             "\nanswer.get_recfile_list.cgi.times=1\n"));
        log.skip();
        page.slot_getSDFiles(1, "2026-12-16", s_camR.get());
        EXPECT_EQ(log.wait(kList, 1), std::vector<std::string>{listReq(20261216, 1, 0, 0)});
        if (answered) {
            ASSERT_TRUE(fleet::waitServing([&] { return page.awaitedListAnswers() == 0; }, 5000))
                << "the refusal settled its request";
            EXPECT_EQ(timers.pending(ZQSDCardRecordPlayer::kListAnswerWaitMs), 0);
            EXPECT_EQ(page.total(), 0);
            EXPECT_TRUE(fleet::waitServing([&] { return label->text() == "1/1"; }, 3000)) << label->text().toStdString();
            EXPECT_EQ(table->rowCount(), 0);
            EXPECT_TRUE(page.dayList().isEmpty());
            fleet::waitServing([] { return false; }, 300);
            EXPECT_EQ(log.take(kList), std::vector<std::string>{}) << "no first page asked for nothing";
        } else {
            EXPECT_EQ(page.awaitedListAnswers(), 1);
            timers.advance(ZQSDCardRecordPlayer::kListAnswerWaitMs - 1);
            EXPECT_EQ(page.awaitedListAnswers(), 1) << "counted for its whole wait";
            timers.advance(1);
            EXPECT_EQ(page.awaitedListAnswers(), 0);
        }

        page.slot_getSDFiles(1, "2026-12-15", s_camR.get());
        EXPECT_EQ(log.wait(kList, 2), (std::vector<std::string>{listReq(20261215, 1, 0, 0), listReq(20261215, 1, 0, 19)}));
        EXPECT_TRUE(rowsAre(page, names(day15Plan(), 0, 20))) << sdtest::rowNames(table).join(",").toStdString();
        EXPECT_EQ(label->text(), "1/2");
        EXPECT_EQ(page.awaitedListAnswers(), 0);
        // The answer that settled the request stopped its wait: nothing is left to fire.
        EXPECT_EQ(timers.pending(ZQSDCardRecordPlayer::kListAnswerWaitMs), 0);
    }
    EXPECT_TRUE(setListScript(base, ""));
}

TEST_F(SDCardPlayer, PlaysAFileRemotelyWithThePicturesOfItsSeconds)
{
    dlgtest::RecordedUi ui;
    const auto pictures = playtest::ffmpegPictures(*s_dir, s_clip, kW, kH);
    ASSERT_EQ(pictures.size(), size_t(kClipSeconds * kFps));
    ZQSDCardRecordPlayer page;
    showWithList(page);
    auto* table = page.findChild<QTableWidget*>("tableWidget_sdcard");
    auto* playing = page.findChild<QLabel*>("label_playingTime");
    auto* total = page.findChild<QLabel*>("label_totalTime");
    auto* slider = page.findChild<QSlider*>("horizontalSlider_time");
    auto* top = page.findChild<QLabel*>("label_tips_top");
    auto* play = page.findChild<QPushButton*>("pushButton_play");
    Log log(s_a);
    page.slot_getSDFiles(1, "2026-12-16", s_camA.get());
    const auto d16 = day16Plan();
    ASSERT_TRUE(rowsAre(page, names(d16, 0, 20)));
    // Before any picture the snapshot fails.
    QTest::mouseClick(page.findChild<QPushButton*>("pushButton_snap"), Qt::LeftButton);
    EXPECT_EQ(ui.lastTip(), "Save snap photos failed!");

    FrameProbe probe;
    probe.attach(s_camA.get(), &page, &pictures);
    log.skip();
    auto doubleClick = [&](int row) { doubleClickRow(table, row); };
    doubleClick(1);
    EXPECT_EQ(log.wait(kPlay, 2), (std::vector<std::string>{stopReq(""), startReq(d16[1], 0)}));
    EXPECT_EQ(top->text(), QString("Playing:%1").arg(QString::fromStdString(d16[1])));
    EXPECT_EQ(total->text(), "00:00:04");
    EXPECT_EQ(slider->maximum(), kClipSeconds);
    // The pictures shown are FFmpeg's decode of the frames of their seconds; the time follows.
    ASSERT_TRUE(fleet::waitServing([&] { return !probe.frames.empty() && probe.frames.back().second >= 2; }, 15000));
    size_t matched = 0;
    for (const auto& f : probe.frames)
        matched += f.pageMatched ? 1 : 0;
    EXPECT_EQ(matched, probe.frames.size()) << "every picture shown is FFmpeg's";
    EXPECT_EQ(probe.frames.front().index, 0);
    EXPECT_EQ(playing->text(), ZQ_Utils::GetTimeStr(probe.frames.back().second));
    EXPECT_EQ(slider->value(), probe.frames.back().second);
    EXPECT_EQ(page.findChild<QStackedWidget*>("stackedWidget_video")->currentIndex(), kRgb ? 1 : 0);
    ASSERT_TRUE(fleet::waitServing([&] { return play->toolTip() == "Stop"; }, 3000));
    widgettest::saveShot(&page, kRgb ? "sdcard_playing_rgb" : "sdcard_playing_yuv");

    // Stop, then Play: the start asks for the second shown last, and the first picture is of it.
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(log.wait(kPlay, 1), std::vector<std::string>{stopReq(d16[1])});
    EXPECT_EQ(s_camA->getStatus(CAMERA_STATUS_SD_VIDEO), 0);
    fleet::waitServing([] { return false; }, 100);  // frames still queued are dropped
    const int stoppedAt = page.position();
    const size_t seen = probe.frames.size();
    // The snapshot of the picture shown, into the device's folder.
    const QString folder = s_camA->getRecordDir();
    const QStringList before = QDir(folder).entryList({"*.png"});
    QTest::mouseClick(page.findChild<QPushButton*>("pushButton_snap"), Qt::LeftButton);
    EXPECT_EQ(ui.lastTip(), "Save snap photos successfully!");
    QStringList after = QDir(folder).entryList({"*.png"});
    for (const QString& b : before)
        after.removeAll(b);
    ASSERT_EQ(after.size(), 1) << folder.toStdString();
    const QImage snap(folder + "/" + after.first());
    EXPECT_EQ(playtest::maxRgbDifference(snap, shownPicture(&page)), 0);
    ASSERT_TRUE(fleet::waitServing([&] { return play->toolTip() == "Play"; }, 3000));

    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(log.wait(kPlay, 1), std::vector<std::string>{startReq(d16[1], stoppedAt)});
    ASSERT_TRUE(fleet::waitServing([&] { return probe.frames.size() > seen; }, 10000));
    EXPECT_EQ(probe.frames[seen].second, stoppedAt) << "resumes at the second last shown";
    EXPECT_TRUE(probe.frames[seen].pageMatched);

    // A slider drag stops on press and starts at the released second.
    slider->setSliderDown(true);
    EXPECT_EQ(log.wait(kPlay, 1), std::vector<std::string>{stopReq(d16[1])});
    slider->setValue(1);
    fleet::waitServing([] { return false; }, 100);
    const size_t beforeDrag = probe.frames.size();
    slider->setSliderDown(false);
    EXPECT_EQ(log.wait(kPlay, 1), std::vector<std::string>{startReq(d16[1], 1)});
    ASSERT_TRUE(fleet::waitServing([&] { return probe.frames.size() > beforeDrag; }, 10000));
    EXPECT_EQ(probe.frames[beforeDrag].second, 1);

    // Next and previous file; the tips at the ends of the page's list.
    QTest::mouseClick(page.findChild<QPushButton*>("pushButton_playNext"), Qt::LeftButton);
    EXPECT_EQ(log.wait(kPlay, 2), (std::vector<std::string>{stopReq(d16[1]), startReq(d16[2], 0)}));
    EXPECT_EQ(page.currentRow(), 2);
    QTest::mouseClick(page.findChild<QPushButton*>("pushButton_playPre"), Qt::LeftButton);
    EXPECT_EQ(log.wait(kPlay, 2), (std::vector<std::string>{stopReq(d16[2]), startReq(d16[1], 0)}));
    doubleClick(0);
    log.wait(kPlay, 2);
    QTest::mouseClick(page.findChild<QPushButton*>("pushButton_playPre"), Qt::LeftButton);
    EXPECT_EQ(ui.lastTip(), "Current file is the first video!");
    doubleClick(19);
    EXPECT_EQ(log.wait(kPlay, 3), (std::vector<std::string>{stopReq(d16[0]), stopReq(d16[0]), startReq(d16[19], 0)}))
        << "the tip started nothing";
    QTest::mouseClick(page.findChild<QPushButton*>("pushButton_playNext"), Qt::LeftButton);
    EXPECT_EQ(ui.lastTip(), "Current file is the last video!");
    // Hidden right after a start, before the camera's answer: the answer that comes after the
    // stop starts nothing.
    int answers = 0;
    QObject counter;
    QObject::connect(s_camA.get(), &ZQ_Camera::sig_recevieMsgCallBack, &counter,
                     [&](const QString&, int id, const char*, int, void*) { answers += id == 427 ? 1 : 0; },
                     Qt::BlockingQueuedConnection);
    const QImage shown = shownPicture(&page);
    doubleClick(5);
    page.hide();
    EXPECT_EQ(log.wait(kPlay, 4), (std::vector<std::string>{stopReq(d16[19]), stopReq(d16[19]), startReq(d16[5], 0),
                                                           stopReq(d16[5])}))
        << "hiding the page stops the file";
    ASSERT_TRUE(fleet::waitServing([&] { return answers >= 1; }, 5000)) << answers;
    EXPECT_EQ(s_camA->getStatus(CAMERA_STATUS_SD_VIDEO), 0);
    EXPECT_EQ(page.playing(), 0);
    QObject::disconnect(s_camA.get(), nullptr, &counter, nullptr);

    // Another camera's frames change nothing.
    page.show();
    FrameProbe other;
    other.attach(s_camB.get(), nullptr, nullptr);
    ASSERT_EQ(s_camB->startSDRecordPlay(QString::fromStdString(d16[3]), 0), 1);
    ASSERT_TRUE(fleet::waitServing([&] { return other.frames.size() >= 10; }, 10000));
    EXPECT_EQ(playtest::maxRgbDifference(shownPicture(&page), shown), 0);
    EXPECT_EQ(page.playing(), 0);
    s_camB->stopSDRecord();
    EXPECT_EQ(log.take(kPlay).size(), 0u) << "showing the page again starts nothing";
}

TEST_F(SDCardPlayer, ARefusedStartSaysSoAndASwitchedCameraStopsStreaming)
{
    dlgtest::RecordedUi ui;
    ZQSDCardRecordPlayer page;
    showWithList(page);
    auto* table = page.findChild<QTableWidget*>("tableWidget_sdcard");
    auto* top = page.findChild<QLabel*>("label_tips_top");
    auto* play = page.findChild<QPushButton*>("pushButton_play");
    const auto d16 = day16Plan();
    auto doubleClick = [&](int row) { doubleClickRow(table, row); };

    // The camera answers the start with a failure: the page says so and stays on Play.
    Log logR(s_r);
    page.slot_getSDFiles(1, "2026-12-16", s_camR.get());
    ASSERT_TRUE(rowsAre(page, names(d16, 0, 20)));
    logR.skip();
    doubleClick(0);
    EXPECT_EQ(logR.wait(kPlay, 2), (std::vector<std::string>{stopReq(""), startReq(d16[0], 0)}));
    ASSERT_TRUE(fleet::waitServing([&] { return ui.lastTip() == "Play video failed!"; }, 5000));
    EXPECT_EQ(top->text(), "Play video failed!");
    EXPECT_EQ(page.playing(), 0);
    EXPECT_EQ(play->toolTip(), "Play");
    fleet::waitServing([] { return false; }, 1200);  // past the button's refresh
    EXPECT_EQ(play->toolTip(), "Play");
    EXPECT_EQ(s_camR->getStatus(CAMERA_STATUS_SD_VIDEO), 0);

    // A camera switched while a file plays: the first camera's file is stopped.
    Log logA(s_a);
    page.slot_getSDFiles(1, "2026-12-16", s_camA.get());
    ASSERT_TRUE(rowsAre(page, names(d16, 0, 20)));
    logA.skip();
    doubleClick(2);
    EXPECT_EQ(logA.wait(kPlay, 2), (std::vector<std::string>{stopReq(d16[0]), startReq(d16[2], 0)}));
    ASSERT_TRUE(fleet::waitServing([&] { return s_camA->getStatus(CAMERA_STATUS_SD_VIDEO) == 1; }, 5000));
    Log logB(s_b);
    logB.skip();
    page.slot_getSDFiles(1, "2026-12-15", s_camB.get());
    EXPECT_EQ(logA.wait(kPlay, 1), std::vector<std::string>{stopReq(d16[2])});
    EXPECT_EQ(s_camA->getStatus(CAMERA_STATUS_SD_VIDEO), 0) << "the first camera streams no more";
    EXPECT_TRUE(rowsAre(page, names(day15Plan(), 0, 20)));
    EXPECT_EQ(logB.take(kPlay).size(), 0u);
    EXPECT_EQ(page.getCamera(), s_camB.get());
}

// The playback page hosts this page on its SD-card tab: a real press on a camera's row in the SD
// tree asks that camera for the page's day with record type 3 while no radio is chosen; "Plan" and
// "Alarm" ask the same camera again with 1 and 2; the days it reported are coloured in the SD
// calendar (green for type 1, red for type 2).
TEST_F(SDCardPlayer, PlaybackPageAsksThePressedCameraByRecordType)
{
    dlgtest::RecordedUi recorded;
    ZQ_Camera* cam = s_camB.get();
    ZQ_GroupInfo top(49049, 0, "SD card site");
    ZQ_GroupInfo group(49050, 49049, "SD card yard");
    auto page = std::make_unique<ZQ_PlayBackWnd>();
    page->resize(1117, 668);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    // The camera's row in the SD tree, as the tree shows a P2P camera of the manager.
    ASSERT_NE(page->sdCardTree()->onGroupAdded(&top), nullptr);
    ASSERT_NE(page->sdCardTree()->onGroupAddedToFatherGroup(&group, top.group_id), nullptr);
    ASSERT_NE(page->sdCardTree()->onAddedRowToGroup(cam, &group), nullptr);
    page->sdCardTree()->expandAll();
    page->tabs()->setCurrentIndex(1);
    page->slot_tabClicked(1);
    ZQSDCardRecordPlayer* player = page->sdCardPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->objectName(), "widget_sdplayer");
    EXPECT_TRUE(player->isVisible());
    auto* calendar = page->findChild<QCalendarWidget*>("calendarWidget_sdCardRecord");
    ASSERT_NE(calendar, nullptr);
    Log log(s_b);
    log.skip();

    // A day chosen before any press asks nobody.
    emit calendar->clicked(QDate(2026, 12, 16));
    EXPECT_EQ(page->currentDay(), "2026-12-16");
    EXPECT_EQ(player->getCamera(), nullptr);
    treetest::pressRow(page->sdCardTree(), cam);
    EXPECT_EQ(log.wait(kList, 1), std::vector<std::string>{listReq(20261216, 3, 0, 0)});
    EXPECT_EQ(player->getCamera(), cam);
    EXPECT_TRUE(rowsAre(*player, {}));

    struct Radio {
        const char* name;
        int type;
        std::vector<std::string> requests;
        QStringList rows;
    };
    const std::vector<Radio> radios = {
        {"radioButton_sdRecordPlan", 1, {listReq(20261216, 1, 0, 0), listReq(20261216, 1, 0, 19)}, names(day16Plan(), 0, 20)},
        {"radioButton_sdRecordAlarm", 2, {listReq(20261216, 2, 0, 0), listReq(20261216, 2, 0, 2)}, names(kAlarm, 0, 3)},
    };
    for (const Radio& r : radios) {
        QTest::mouseClick(page->findChild<QRadioButton*>(r.name), Qt::LeftButton);
        EXPECT_EQ(page->sdRecordType(), r.type) << r.name;
        EXPECT_EQ(log.wait(kList, r.requests.size()), r.requests) << r.name;
        EXPECT_TRUE(rowsAre(*player, r.rows)) << r.name;
    }
    // Another day in the SD calendar: the bound camera, the chosen type.
    emit calendar->clicked(QDate(2026, 12, 15));
    EXPECT_EQ(log.wait(kList, 1), std::vector<std::string>{listReq(20261215, 2, 0, 0)});

    // The days of December the camera reports, by type.
    ASSERT_EQ(cam->getSDRecordDaysInMonth(202612, 1), 1);
    ASSERT_EQ(cam->getSDRecordDaysInMonth(202612, 2), 1);
    ASSERT_TRUE(fleet::waitServing([&] { return cam->getRecordDays().size() >= 2; }, 8000));
    page->loadRecordDayMarks(cam);
    page->loadRecordDayMarks(nullptr);
    EXPECT_EQ(calendar->dateTextFormat(QDate(2026, 12, 15)).background().color(), QColor(Qt::green));
    EXPECT_EQ(calendar->dateTextFormat(QDate(2026, 12, 16)).background().color(), QColor(Qt::red));
    EXPECT_EQ(calendar->dateTextFormat(QDate(2026, 12, 14)).background().style(), Qt::NoBrush);

}
