// Shared utilities: resource folders, style-sheet composition, paths, durations, resolutions and
// the clock.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <dlfcn.h>
#include <malloc.h>
#include <sys/statvfs.h>
#include <sys/time.h>

#include <cstdlib>
#include <cstring>

#include "TestSupport.h"
#include "core/utils/ZQ_Utils.h"

namespace {

// Anything with styleSheet() and setStyleSheet() takes a style sheet: no widget library needed.
struct FakeWidget {
    QString sheet;
    QString styleSheet() const { return sheet; }
    void setStyleSheet(const QString& s) { sheet = s; ++sets; }
    int sets = 0;
};

void writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class UtilsFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_tmp.path().empty());
        m_root = QString::fromStdString(m_tmp.path());
        ASSERT_TRUE(QDir().mkpath(m_root + "/app"));
        ZQ_Utils::SetAppRootPath(m_root + "/app");
    }
    void TearDown() override { ZQ_Utils::SetAppRootPath(QString()); }
    lvtest::TempDir m_tmp{"lv-utils"};
    QString m_root;
};

TEST_F(UtilsFolders, ResourceFolderCandidatesInOrder)
{
    const QString app = m_root + "/app";
    // Neither candidate: the application folder itself.
    EXPECT_EQ(ZQ_Utils::GetResFolderPath(true), app);
    // Only the parent's.
    ASSERT_TRUE(QDir().mkpath(m_root + "/Res"));
    EXPECT_EQ(ZQ_Utils::GetResFolderPath(false), app + "/../Res");
    // Both: the one beside the executable wins.
    ASSERT_TRUE(QDir().mkpath(app + "/Res"));
    const QString res = app + "/Res";
    EXPECT_EQ(ZQ_Utils::GetResFolderPath(true), res);

    struct Case { QString got; QString expect; };
    const Case cases[] = {
        {ZQ_Utils::GetAppRootPath(true), app},
        {ZQ_Utils::GetFileFolderPath(true), res + "/files"},
        {ZQ_Utils::GetImageFolderPath(true), res + "/image/1"},
        {ZQ_Utils::GetImageFolder2Path(true), res + "/image"},
        {ZQ_Utils::GetLanguageFolderPath(true), res + "/language"},
        {ZQ_Utils::GetStyleFolderPath(true), res + "/style"},
        {ZQ_Utils::GetHTMLFolderPath(true), res + "/html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expect);
}

TEST_F(UtilsFolders, StyleSheetsTakeTheImageFolder)
{
    ASSERT_TRUE(QDir().mkpath(m_root + "/app/Res/style/1"));
    const QString images = m_root + "/app/Res/image/1/";
    const QString css = m_root + "/app/Res/style/1/w.css";

    struct Case { QByteArray file; QString before; bool append; QString expect; };
    const Case cases[] = {
        {"QWidget{background:url(APP_EXCUTE_DIR___bg.png);}\nQLabel{image:url(APP_EXCUTE_DIR___x.png);}",
         "", false,
         "QWidget{background:url(" + images + "bg.png);}\nQLabel{image:url(" + images + "x.png);}"},
        {"QLabel{color:red;}", "QWidget{}", true, "QWidget{}QLabel{color:red;}"},
        {"QLabel{color:red;}", "QWidget{}", false, "QLabel{color:red;}"},
        {"a{b:url(app_excute_dir___c.png)}", "", false, "a{b:url(app_excute_dir___c.png)}"},  // case matters
    };
    for (const auto& c : cases) {
        writeText(css, c.file);
        FakeWidget w;
        w.sheet = c.before;
        ZQ_Utils::SetWidgetCSSStyle(&w, css, c.append);
        EXPECT_EQ(w.sheet, c.expect) << c.file.constData();
    }

    // A file that cannot be opened leaves the widget alone.
    FakeWidget w;
    w.sheet = "kept";
    ZQ_Utils::SetWidgetCSSStyle(&w, m_root + "/missing.css", true);
    EXPECT_EQ(w.sheet, "kept");
    EXPECT_EQ(w.sets, 0);
    ZQ_Utils::SetWidgetCSSStyle<FakeWidget>(nullptr, css, true);

    // The variant without the placeholder stops at the first NUL byte.
    writeText(css, QByteArray("p{APP_EXCUTE_DIR___}\0tail", 25));
    ZQ_Utils::SetWidgetCSSStyleForImgAbsolutePath(&w, css, false);
    EXPECT_EQ(w.sheet, "p{APP_EXCUTE_DIR___}");
}

TEST(Utils, BackslashRunsBecomeOneSlash)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"a\\\\b\\c", "a/b/c"},
        {"a//b", "a//b"},
        {"\\\\\\", "/"},
        {"", ""},
        {"C:\\rec\\\\cam", "C:/rec/cam"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZQ_Utils::GetWindowAbsolutePath22(c.in), QString(c.out)) << c.in;
}

TEST(Utils, AddressesAndNumbers)
{
    struct Case { QString text; bool ip; bool number; };
    const Case cases[] = {
        {"192.168.1.10", true, false},
        {"0.0.0.0", true, false},
        {"255.255.255.255", true, false},
        {"010.001.1.00", true, false},       // one or two leading zeros
        {"0010.1.1.1", false, false},        // three are one too many
        {"256.1.1.1", false, false},
        {"1.1.1.256", false, false},
        {"1.1.1", false, false},             // three parts
        {"1.1.1.1.1", false, false},         // five parts
        {" 1.1.1.1", false, false},          // blanks are not trimmed
        {"1.1.1.1 ", false, false},
        {"1.1.1.1\n", false, false},
        {"1..1.1", false, false},
        {"cam.example", false, false},
        {"", false, true},                   // the empty text is a number
        {"25", false, true},
        {"0025", false, true},
        {" 25", false, false},
        {"25 ", false, false},
        {"-1", false, false},
        {"+1", false, false},
        {"2a", false, false},
        {"1.5", false, false},
        {QString::fromUtf8("\u0661\u0662"), false, false},                      // Arabic-Indic digits
        {QString::fromUtf8("\uff11\uff12"), false, false},                      // full-width digits
        {QString::fromUtf8("1\u0661.1.1.1"), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZQ_Utils::IsIP(c.text), c.ip) << c.text.toStdString();
        EXPECT_EQ(ZQ_Utils::IsNumber(c.text), c.number) << c.text.toStdString();
    }
}

TEST(Utils, DurationsAndResolutions)
{
    struct Dur { int s; const char* text; };
    const Dur durs[] = {{3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {360000, "100:00:00"},
                        {-5, "00:00:00"}};
    for (const auto& d : durs)
        EXPECT_EQ(ZQ_Utils::GetTimeStr(d.s), QString(d.text)) << d.s;

    const char* names[] = {"120P", "240P", "480P", "360P", "720P", "960P", "1080P", "1296P"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ZQ_Utils::getResoDecribe(i), QString(names[i]));
        EXPECT_EQ(ZQ_Utils::getResoByItemText(names[i]), i);
    }
    EXPECT_TRUE(ZQ_Utils::getResoDecribe(8).isEmpty());
    EXPECT_TRUE(ZQ_Utils::getResoDecribe(-1).isEmpty());
    EXPECT_EQ(ZQ_Utils::getResoByItemText("4K"), 0);
}

TEST(Utils, ClockAgreesWithTheSystem)
{
    setenv("TZ", "UTC-2", 1);  // two hours east of UTC, no summer time
    tzset();
    EXPECT_EQ(ZQ_Utils::GetTimezoneOffsetFromUTC(), 7200);

    struct timeval before {};
    gettimeofday(&before, nullptr);
    const uint64_t ms = ZQ_Utils::GetSystemCurrentTime();
    const int64_t s = ZQ_Utils::GetSystemTimeFrom1970();
    EXPECT_GE(ms, static_cast<uint64_t>(before.tv_sec) * 1000u);
    EXPECT_GE(s, static_cast<int64_t>(before.tv_sec));
    EXPECT_LE(s - before.tv_sec, 5);

    const int year = ZQ_Utils::GetCurYear();
    EXPECT_GE(year, 2024);
    const int fields[][3] = {{ZQ_Utils::GetCurMonth(), 1, 12}, {ZQ_Utils::GetCurDay(), 1, 31},
                             {ZQ_Utils::GetCurHour(), 0, 23}, {ZQ_Utils::GetCurMini(), 0, 59},
                             {ZQ_Utils::GetCurSecond(), 0, 60}};
    for (const auto& f : fields) {
        EXPECT_GE(f[0], f[1]);
        EXPECT_LE(f[0], f[2]);
    }
    EXPECT_FALSE(ZQ_Utils::GetCurWeekString().isEmpty());
    unsetenv("TZ");
    tzset();
}

TEST(Utils, FreeSpaceIsWhatThisUserMayWrite)
{
    lvtest::TempDir tmp("lv-utils-disk");
    struct statvfs fs {};
    ASSERT_EQ(statvfs(tmp.path().c_str(), &fs), 0);
    ::testing::internal::CaptureStdout();
    const int64_t mib = ZQ_Utils::GetDiskFreeSpaceMB(QString::fromStdString(tmp.path()));
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const unsigned long long expect = (static_cast<unsigned long long>(fs.f_frsize) * fs.f_bavail) >> 20;
    // The disk may change a little between the two looks.
    EXPECT_NEAR(static_cast<double>(mib), static_cast<double>(expect), 64.0);
    EXPECT_NE(printed.find("Total_size = "), std::string::npos);
    EXPECT_NE(printed.find("Disk_available = "), std::string::npos);
    EXPECT_EQ(ZQ_Utils::GetDiskFreeSpaceMB(QString::fromStdString(tmp.path()) + "/no/such/folder"), -1);
}

// The C library raises the size from which blocks get their own mapping each time such a block is
// freed, so a program that keeps making and dropping large buffers ends up cutting them from its
// arenas, which then stay grown. Once bounded, a large block freed and asked for again is mapped
// again, and goes back to the system on its free.
// (Asked of the running program: a test source may be built without a sanitizer's instrumentation
// and still run on its run-time, which brings an allocator of its own.)
static bool sanitizerAllocator()
{
    return dlsym(RTLD_DEFAULT, "__asan_init") != nullptr || dlsym(RTLD_DEFAULT, "__tsan_init") != nullptr;
}

TEST(Utils, LargeBlocksKeepTheirOwnMappingAfterAFree)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the C library's allocator is not the one in use";
#else
    if (sanitizerAllocator())
        GTEST_SKIP() << "the C library's allocator is not the one in use";
    ZQ_Utils::LimitAllocatorRetention();
    constexpr size_t kBlock = 4u << 20;
    static void* volatile kept = nullptr;  // so the compiler keeps each allocation
    for (int round = 0; round < 3; ++round) {
        const size_t mappedBefore = mallinfo2().hblkhd;
        kept = malloc(kBlock);
        ASSERT_NE(kept, nullptr);
        memset(kept, round, kBlock);
        EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kBlock) << "round " << round;
        free(kept);
        EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "round " << round;
    }
#endif
}

}  // namespace
