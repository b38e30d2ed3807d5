// The record folder's low-disk handling: the recorder's decision at the limits, the choice of the
// oldest day in one device folder, and the clean-up on small file systems that the test mounts
// (a tmpfs with a size for the deletions, an ext4 image with reserved blocks for the free-space
// measure).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppTestEnv.h"
#include "TestSupport.h"
#include "core/app/ZQ_AppManager.h"
#include "core/app/ZQ_RecordCleanup.h"
#include "core/utils/ZQ_Utils.h"

namespace {

using namespace ZQ_RecordCleanup;
using apptest::AppEnv;

TEST(LowDisk, DecisionAtTheLimits)
{
    const int64_t G = 1024;
    struct Case { int64_t freeMiB; bool rewrite; int rewriteGB; int stopGB; LowDiskAction expect; };
    const Case cases[] = {
        {G + 1, true, 1, 9, LowDiskAction::Record},            // just above the rewrite limit
        {G, true, 1, 9, LowDiskAction::CleanThenRecord},       // at the limit
        {1, true, 1, 0, LowDiskAction::CleanThenRecord},
        {0, true, 1, 0, LowDiskAction::CleanThenRecord},       // a full disk is the lowest there is
        {-1, true, 1, 0, LowDiskAction::Record},               // no answer from the file system
        {5, true, 0, 9, LowDiskAction::Record},                // rewrite limit 0: never applies
        {9 * G, true, 9, 0, LowDiskAction::CleanThenRecord},
        {9 * G + 1, true, 9, 0, LowDiskAction::Record},
        {2 * G, false, 9, 2, LowDiskAction::Refuse},           // rewrite off: the stop limit rules
        {2 * G + 1, false, 9, 2, LowDiskAction::Record},
        {0, false, 0, 1, LowDiskAction::Refuse},
        {-1, false, 0, 1, LowDiskAction::Record},
        {10, false, 1, 0, LowDiskAction::Record},              // stop limit 0: never applies
    };
    for (const auto& c : cases)
        EXPECT_EQ(decideLowDisk(c.freeMiB, c.rewrite, c.rewriteGB, c.stopGB), c.expect)
            << c.freeMiB << " MiB rewrite " << c.rewrite << " limits " << c.rewriteGB << "/" << c.stopGB;
}

TEST(LowDisk, OnlyTheRecordersNamesAreRecordings)
{
    struct Case { const char* name; const char* day; };
    const Case cases[] = {
        {"P_2024-05-01__08-00-00.mp4", "2024-05-01"},
        {"A_2024-05-01__08-00-00.mp4", "2024-05-01"},
        {"H_2023-12-31__23-59-59.MP4", "2023-12-31"},
        {"X_2024-05-01__08-00-00.mp4", ""},       // not a recorder prefix
        {"P_2024-05-01__08-00-00.png", ""},       // a snapshot name
        {"2024-05-01__08-00-00.png", ""},
        {"holiday.mp4", ""},                      // no day: must not make every name match
        {"P_2024-05-01__08-00-00.mp4.part", ""},
        {"P 2024-05-01__08-00-00.mp4", ""},
        {"../P_2024-05-01__08-00-00.mp4", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordingDay(c.name), QString(c.day)) << c.name;
}

QDateTime t(int minutes)
{
    return QDateTime(QDate(2024, 6, 1), QTime(0, 0)).addSecs(60 * minutes);
}

TEST(LowDisk, OldestDayOfOneFolder)
{
    struct Case {
        const char* what;
        QList<ListedFile> files;
        QSet<QString> writing;
        QStringList expect;
    };
    const Case cases[] = {
        {"both files of the oldest day go",
         {{"H_2024-05-01__08-00-00.mp4", t(1)}, {"A_2024-05-01__09-00-00.mp4", t(2)},
          {"P_2024-05-02__08-00-00.mp4", t(3)}},
         {}, {"H_2024-05-01__08-00-00.mp4", "A_2024-05-01__09-00-00.mp4"}},
        {"a single recording stays", {{"P_2024-05-01__08-00-00.mp4", t(1)}}, {}, {}},
        {"a single recording among other files stays",
         {{"P_2024-05-01__08-00-00.mp4", t(1)}, {"2024-05-01__08-00-00.png", t(0)}, {"notes.mp4", t(0)}},
         {}, {}},
        {"the oldest by time decides, not by name",
         {{"P_2024-05-03__08-00-00.mp4", t(1)}, {"P_2024-05-02__08-00-00.mp4", t(2)},
          {"P_2024-05-03__09-00-00.mp4", t(3)}},
         {}, {"P_2024-05-03__08-00-00.mp4", "P_2024-05-03__09-00-00.mp4"}},
        {"the file being written stays",
         {{"P_2024-05-01__08-00-00.mp4", t(1)}, {"P_2024-05-01__09-00-00.mp4", t(2)},
          {"P_2024-05-02__08-00-00.mp4", t(3)}},
         {"P_2024-05-01__08-00-00.mp4"}, {"P_2024-05-01__09-00-00.mp4"}},
        {"a name without a day is never a recording",
         {{"holiday.mp4", t(0)}, {"P_2024-05-01__08-00-00.mp4", t(1)}, {"P_2024-05-02__08-00-00.mp4", t(2)}},
         {}, {"P_2024-05-01__08-00-00.mp4"}},
        {"no files", {}, {}, {}},
    };
    for (const auto& c : cases) {
        QString day;
        EXPECT_EQ(pickOldestDay(c.files, c.writing, &day), c.expect) << c.what;
        EXPECT_EQ(day.isEmpty(), c.expect.isEmpty()) << c.what;
    }
}

// ---- On real file systems

bool sh(const std::string& cmd)
{
    return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0;
}

class SmallDisks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char tmpl[] = "/tmp/lv-recdisk-XXXXXX";
        if (mkdtemp(tmpl) == nullptr)
            return;
        s_base = tmpl;
        s_tmpfs = s_base + "/tmpfs";
        s_ext4 = s_base + "/ext4";
        mkdir(s_tmpfs.c_str(), 0700);
        mkdir(s_ext4.c_str(), 0700);
        s_tmpfsOk = mount("lv-recdisk", s_tmpfs.c_str(), "tmpfs", 0, "size=32m") == 0;
        const std::string img = s_base + "/disk.img";
        s_ext4Ok = sh("truncate -s 32M " + img) && sh("mkfs.ext4 -q -F -m 25 " + img)
                   && sh("mount -o loop " + img + " " + s_ext4);
    }
    static void TearDownTestSuite()
    {
        if (s_tmpfsOk)
            umount(s_tmpfs.c_str());
        if (s_ext4Ok)
            sh("umount " + s_ext4);
        if (!s_base.empty())
            QDir(QString::fromStdString(s_base)).removeRecursively();
    }

    static inline std::string s_base, s_tmpfs, s_ext4;
    static inline bool s_tmpfsOk = false, s_ext4Ok = false;
};

// One file of `mib` MiB of real bytes, modified `minute` minutes into the day.
void makeFile(const QString& path, int mib, int minute)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    const std::string block(1 << 20, 'v');
    for (int i = 0; i < mib; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.close();
    const time_t when = t(minute).toSecsSinceEpoch();
    struct timeval tv[2] = {{when, 0}, {when, 0}};
    utimes(path.toUtf8().constData(), tv);
}

// The record folder of the clean-up cases and a folder beside it that must never be touched.
struct Tree {
    QString root, outside;
    QString writing;  // the file a camera writes
    QStringList all;  // every regular file made, absolute
};

Tree makeTree(const QString& base)
{
    QDir(base).removeRecursively();
    Tree tr;
    tr.root = base + "/rec";
    tr.outside = base + "/outside";
    struct F { const char* path; int minute; };
    const F files[] = {
        {"camA/H_2024-05-01__08-00-00.mp4", 10}, {"camA/A_2024-05-01__09-00-00.mp4", 20},
        {"camA/P_2024-05-02__08-00-00.mp4", 30}, {"camA/2024-05-01__10-00-00.png", 1},
        {"camA/notes_2024-05-01.mp4", 1},
        {"camB/P_2024-05-03__08-00-00.mp4", 40}, {"camB/P_2024-05-03__09-00-00.mp4", 50},
        {"camB/P_2024-05-04__08-00-00.mp4", 60},
        {"camC/P_2024-04-01__08-00-00.mp4", 0},
        {"camD/P_2024-04-20__08-00-00.mp4", 2}, {"camD/P_2024-04-20__09-00-00.mp4", 3},
        {"camD/P_2024-04-21__08-00-00.mp4", 4},
        {"camA/.P_2024-01-01__08-00-00.mp4", 0},  // hidden
    };
    for (const auto& f : files) {
        const QString p = tr.root + "/" + f.path;
        makeFile(p, 2, f.minute);
        tr.all << p;
    }
    const QString victim = tr.outside + "/P_2024-01-01__08-00-00.mp4";
    makeFile(victim, 1, 0);
    makeFile(tr.outside + "/P_2024-01-01__09-00-00.mp4", 1, 0);
    tr.all << victim << tr.outside + "/P_2024-01-01__09-00-00.mp4";
    // Links are never followed: neither a linked device folder nor a linked recording.
    QFile::link(tr.outside, tr.root + "/linked");
    QFile::link(victim, tr.root + "/camB/P_2024-01-01__08-00-00.mp4");
    tr.writing = tr.root + "/camD/P_2024-04-20__08-00-00.mp4";
    return tr;
}

int64_t freeMiB(const QString& dir)
{
    ::testing::internal::CaptureStdout();
    const int64_t mib = ZQ_Utils::GetDiskFreeSpaceMB(dir);
    ::testing::internal::GetCapturedStdout();
    return mib;
}

QStringList gone(const Tree& tr)
{
    QStringList out;
    for (const QString& p : tr.all) {
        if (!QFileInfo::exists(p))
            out << p.mid(tr.root.size() + 1);
    }
    return out;
}

TEST_F(SmallDisks, CleanupStopsOnceSpaceIsFree)
{
    if (!s_tmpfsOk)
        LV_SKIP_OR_FAIL("cannot mount a tmpfs here (needs root)");
    const QString base = QString::fromStdString(s_tmpfs) + "/case";
    // Free-space margins over what the disk has before the clean-up, and what goes. Each
    // recording is 2 MiB; the oldest days are camD's 2024-04-20 (one file, the other is being
    // written), camA's 2024-05-01 (two files) and camB's 2024-05-03 (two files).
    const QStringList dDay = {"camD/P_2024-04-20__09-00-00.mp4"};
    const QStringList aDay = {"camA/H_2024-05-01__08-00-00.mp4", "camA/A_2024-05-01__09-00-00.mp4"};
    const QStringList bDay = {"camB/P_2024-05-03__08-00-00.mp4", "camB/P_2024-05-03__09-00-00.mp4"};
    struct Case { const char* what; int64_t margin; QStringList expect; };
    const Case cases[] = {
        {"enough space already", -1, {}},
        {"the oldest day of all frees enough", 1, dDay},
        {"two folders' oldest days", 3, dDay + aDay},
        {"never enough: every folder's oldest day, nothing else", 1000, dDay + aDay + bDay},
    };
    for (const auto& c : cases) {
        const Tree tr = makeTree(base);
        const int64_t before = freeMiB(tr.root);
        ASSERT_GT(before, 0);
        const int64_t limit = before + c.margin;
        const Result r = removeOldestDays(tr.root, {tr.writing}, [&] { return freeMiB(tr.root) > limit; });
        EXPECT_TRUE(r.folderExists);
        QStringList expect = c.expect;
        QStringList got = gone(tr);
        expect.sort();
        got.sort();
        EXPECT_EQ(got, expect) << c.what;
        EXPECT_EQ(r.deleted.size(), c.expect.size()) << c.what;
        EXPECT_TRUE(QFileInfo(tr.root + "/linked").isSymLink()) << c.what;
        EXPECT_TRUE(QFileInfo(tr.root + "/camB/P_2024-01-01__08-00-00.mp4").isSymLink()) << c.what;
    }
    EXPECT_FALSE(removeOldestDays(base + "/missing", {}, nullptr).folderExists);
}

TEST_F(SmallDisks, HubCleanupFromTheSettings)
{
    if (!s_tmpfsOk)
        LV_SKIP_OR_FAIL("cannot mount a tmpfs here (needs root)");
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    ZQ_DBManager* db = hub->Db();
    db->GetAllSettingValues();

    // A record folder that does not exist: false, and the recorder goes on.
    ASSERT_TRUE(db->UpdateSysSettingValue("PlanRecord_RecordDir", QString::fromStdString(s_tmpfs) + "/none"));
    EXPECT_FALSE(hub->removeFirstDayRecord());

    // A 32 MiB disk is always below a 1 GB limit: every folder loses its oldest day once.
    const Tree tr = makeTree(QString::fromStdString(s_tmpfs) + "/hub");
    ASSERT_TRUE(db->UpdateSysSettingValue("PlanRecord_RecordDir", tr.root));
    ASSERT_TRUE(db->UpdateSysSettingValue("nPlanRecord_RecordRewriteWhenLessDiskValue", "1"));
    ASSERT_TRUE(db->UpdateSysSettingValue("bPlanRecord_RecordRewriteWhenLessDisk", "1"));
    EXPECT_EQ(decideLowDisk(freeMiB(tr.root), ZQ_AppManager::isCoverRecordWhenLessMinSpace(),
                            ZQ_AppManager::getMinSpaceForCoverRecord(), ZQ_AppManager::getMinSpaceForStopRecord()),
              LowDiskAction::CleanThenRecord);
    hub->addRecordingFile(tr.writing);
    EXPECT_TRUE(hub->removeFirstDayRecord());
    QStringList got = gone(tr);
    got.sort();
    QStringList expect = {"camA/A_2024-05-01__09-00-00.mp4", "camA/H_2024-05-01__08-00-00.mp4",
                          "camB/P_2024-05-03__08-00-00.mp4", "camB/P_2024-05-03__09-00-00.mp4",
                          "camD/P_2024-04-20__09-00-00.mp4"};
    EXPECT_EQ(got, expect);

    // Once the camera closes its file, it is an ordinary recording of the oldest day.
    hub->removeRecordingFile(tr.writing);
    EXPECT_TRUE(hub->removeFirstDayRecord());
    EXPECT_FALSE(QFileInfo::exists(tr.writing));
    EXPECT_TRUE(QFileInfo::exists(tr.root + "/camC/P_2024-04-01__08-00-00.mp4"));
    EXPECT_TRUE(QFileInfo::exists(tr.root + "/camA/2024-05-01__10-00-00.png"));
    EXPECT_TRUE(QFileInfo::exists(tr.outside + "/P_2024-01-01__08-00-00.mp4"));
}

// Blocks kept back for the superuser are no room for recordings.
TEST_F(SmallDisks, FreeSpaceLeavesOutReservedBlocks)
{
    if (!s_ext4Ok)
        LV_SKIP_OR_FAIL("cannot loop-mount an ext4 image here (needs root and mkfs.ext4)");
    struct statvfs fs {};
    ASSERT_EQ(statvfs(s_ext4.c_str(), &fs), 0);
    const int64_t avail = static_cast<int64_t>((fs.f_frsize * fs.f_bavail) >> 20);
    const int64_t all = static_cast<int64_t>((fs.f_frsize * fs.f_bfree) >> 20);
    ASSERT_GT(all - avail, 4);  // a quarter of 32 MiB is reserved
    EXPECT_EQ(freeMiB(QString::fromStdString(s_ext4)), avail);
}

}  // namespace
