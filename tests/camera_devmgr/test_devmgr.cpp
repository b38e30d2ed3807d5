// The device manager over the hub's real database file: what it loads from the installed database
// plus stored devices, the stored faults it mends (a second group of one name, a device of a group
// that does not exist), the group and device operations with every change read back from the file
// with the sqlite3 program, the database refusing a change (a trigger aborts it), the first start,
// and a database that cannot be opened. No device answers here: the cameras are built and told to
// connect, nothing more.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <mutex>
#include <string>
#include <vector>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core_app/AppTestEnv.h"

namespace {

using apptest::AppEnv;

// Guards gLog. Qt calls the message handler on whichever thread logs, so the write and the reads
// below take this lock.
std::mutex gLogMutex;
QStringList gLog;

// Takes the place of the normal handler during a test. The severity and context are dropped, so
// the tests match on text alone, and the text is collected here instead of being printed.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    gLog << text;
}

// Returns the matching lines as a new list, so the caller can count them without holding the lock.
// The match is a case-sensitive substring search, and a line counts once however often the part
// occurs in it.
QStringList logLinesWith(const QString& part)
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    return gLog.filter(part);
}

std::string cli(const std::string& sql)
{
    return AppEnv::cli(sql);
}

// A stored device row; P2P unless a port is given.
std::string deviceRow(const std::string& did, int group, int port = 0)
{
    // Port 0 is the mark for P2P, and such a row is stored with port 80 and isp2p 1. An explicit
    // 80 gives an address row with the same port but isp2p 0. The values are pasted into the SQL
    // unescaped, so a did must not contain a quote.
    const bool p2p = port == 0;
    return "insert into tab_device(name,did,port,user,pwd,dev_type,isp2p,isbrand,video_reso,ispush,dev_group_id,"
           "dev_max_chan_num,reserve1,reserve2) values('cam " + did + "','" + did + "'," + std::to_string(p2p ? 80 : port)
           + ",'admin','pw',0," + (p2p ? "1" : "0") + ",1,2,0," + std::to_string(group) + ",1,0,0);";
}

// Keeps the list's order, so comparing the result checks the order of the groups as well as which
// ones are there.
std::vector<int> ids(const QList<ZQ_GroupInfo*>& groups)
{
    std::vector<int> out;
    for (const ZQ_GroupInfo* g : groups)
        out.push_back(g->group_id);
    return out;
}

// Order and repeats are kept: two address cameras that differ only by port show up as the same
// text twice.
std::vector<std::string> dids(const QList<ZQ_Camera*>& cameras)
{
    std::vector<std::string> out;
    for (const ZQ_Camera* c : cameras)
        out.push_back(c->did().toStdString());
    return out;
}

// Fields not set here keep the defaults of ZQ_DeviceInfo. The adding test relies on that for the
// port, which it reads back as 80.
ZQ_DeviceInfo p2pRecord(const QString& did, int group)
{
    ZQ_DeviceInfo info;
    info.name = QStringLiteral("new ") + did;
    info.did = did;
    info.isp2p = 1;
    info.dev_group_id = group;
    return info;
}

// Starts from the P2P record and switches the kind. The address travels in did, and the port
// becomes part of the device's identity.
ZQ_DeviceInfo addressRecord(const QString& address, int port, int group)
{
    ZQ_DeviceInfo info = p2pRecord(address, group);
    info.isp2p = 0;
    info.port = port;
    return info;
}

// Every test shares one database file and one log. A test first puts its rows into the file with
// cli() and then calls start(), because the manager loads groups and devices when it is built;
// rows inserted later would not be in its lists.
class DeviceManagerTest : public ::testing::Test {
protected:
    // The trigger has to go first: one left by an earlier test on deletes would abort the clean-up
    // statements after it. Groups 1 to 4 are the built-in ones and stay.
    void SetUp() override
    {
        // The installed database again: built-in groups and settings only.
        ASSERT_EQ(cli("drop trigger if exists refuse; delete from tab_device; delete from tab_group where group_id>4;"),
                  "");
        {
            std::lock_guard<std::mutex> lock(gLogMutex);
            gLog.clear();
        }
        // The earlier handler is kept so that TearDown can put it back; otherwise later tests
        // would go on logging into gLog.
        m_previous = qInstallMessageHandler(captureLog);
    }
    // The manager goes first, while the capturing handler is still installed, so whatever it logs
    // on its way out is collected too.
    void TearDown() override
    {
        m_manager.reset();
        qInstallMessageHandler(m_previous);
    }
    // Can be called again within a test to act as a program restart. The explicit reset matters:
    // assigning a new manager directly would build it while the old one was still alive on the
    // same database. The returned pointer is borrowed, and pointers from an earlier call are
    // dangling after the next one.
    ZQ_DeviceManger* start()
    {
        m_manager.reset();
        m_manager = std::make_unique<ZQ_DeviceManger>(ZQ_AppManager::Db());
        return m_manager.get();
    }
    // Makes the database abort every statement of this kind on that table.
    static void refuse(const std::string& what, const std::string& table)
    {
        // The trigger has a fixed name, so a second call in the same test would fail until the
        // first trigger is dropped; SetUp does that for the next test. A failed assertion here
        // leaves this helper but does not stop the calling test.
        ASSERT_EQ(cli("create trigger refuse before " + what + " on " + table
                      + " begin select raise(abort,'refused by the test'); end;"),
                  "");
    }

    std::unique_ptr<ZQ_DeviceManger> m_manager;
    QtMessageHandler m_previous = nullptr;
};

TEST_F(DeviceManagerTest, LoadsTheInstalledGroupsAndStoredDevicesInTableOrder)
{
    // The rows are deliberately mixed: groups 3, 4, 5, 3, 4 in table order. Loaded group by group
    // this becomes rows 1 and 4, then 2 and 5, then 3, which is the camera order expected below.
    ASSERT_EQ(cli("insert into tab_group values(5,1,'Yard',0,'');" + deviceRow("VXL-000001-AAAAA", 3)
                  + deviceRow("127.0.0.1", 4, 7) + deviceRow("VXL-000002-BBBBB", 5)
                  + deviceRow("VXL-000003-CCCCC", 3) + deviceRow("127.0.0.1", 4, 9)),
              "");
    ZQ_DeviceManger* m = start();
    EXPECT_EQ(ids(m->getAllGroup()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m->getGroupCount(), 5);
    // Groups 1 and 2 are the roots. The other groups hang under them, 3 and 5 under 1 and 4 under
    // 2.
    EXPECT_EQ(ids(m->getTopLevelGroup()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(m->getTheSameFatherGroup(1)), (std::vector<int>{3, 5}));
    EXPECT_EQ(ids(m->getTheSameFatherGroup(2)), (std::vector<int>{4}));
    EXPECT_EQ(m->getGroupInfo(9), nullptr);
    // Group by group, table order inside each.
    EXPECT_EQ(dids(m->getAllCamera()),
              (std::vector<std::string>{"VXL-000001-AAAAA", "VXL-000003-CCCCC", "127.0.0.1", "127.0.0.1",
                                        "VXL-000002-BBBBB"}));
    EXPECT_EQ(dids(m->getGroupInfo(3)->cameras), (std::vector<std::string>{"VXL-000001-AAAAA", "VXL-000003-CCCCC"}));
    EXPECT_EQ(m->getGroupInfo(4)->cameras.size(), 2);
    EXPECT_EQ(dids(m->getGroupInfo(5)->cameras), (std::vector<std::string>{"VXL-000002-BBBBB"}));
    EXPECT_TRUE(m->isExistCamera(QStringLiteral("VXL-000002-BBBBB")));
    // Device ids are compared with letter case counting.
    EXPECT_FALSE(m->isExistCamera(QStringLiteral("vxl-000002-bbbbb")));
    // For an address the port decides: 9 is stored, while 80 is not, although the address itself
    // is known.
    EXPECT_TRUE(m->isExistCamera(QStringLiteral("127.0.0.1"), 9));
    EXPECT_FALSE(m->isExistCamera(QStringLiteral("127.0.0.1"), 80));
    EXPECT_EQ(m->getCamera(QStringLiteral("127.0.0.1"), 9)->getDeviceInfo().port, 9);
    // Nothing was wrong, so nothing was mended.
    EXPECT_TRUE(logLinesWith(QStringLiteral("moved to group")).isEmpty());
}

// A second group of a name already loaded is removed from the table; its devices and those of a
// group that does not exist land in the default group of their kind, one log line each, in memory
// and in the table.
TEST_F(DeviceManagerTest, DevicesOfAMissingOrDuplicatedGroupLandInTheDefaultGroupOfTheirKind)
{
    // Group 6 repeats the name of group 5 under another parent, so names must be unique across the
    // whole table, not just among siblings. The lower id is the one kept.
    ASSERT_EQ(cli("insert into tab_group values(5,1,'Yard',0,''); insert into tab_group values(6,2,'Yard',0,'');"
                  + deviceRow("VXL-000001-AAAAA", 5) + deviceRow("VXL-000002-BBBBB", 6)
                  + deviceRow("127.0.0.2", 6, 80) + deviceRow("127.0.0.3", 42, 81)),
              "");
    ZQ_DeviceManger* m = start();
    EXPECT_EQ(ids(m->getAllGroup()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(cli("select group_id from tab_group order by group_id;"), "1\n2\n3\n4\n5\n");
    EXPECT_EQ(m->getCamera(QStringLiteral("VXL-000001-AAAAA"))->getDeviceInfo().dev_group_id, 5);
    // The kind comes from the device, not from its old group: group 6 hung under 2, yet its P2P
    // device goes to group 3, which is under 1.
    EXPECT_EQ(dids(m->getGroupInfo(3)->cameras), (std::vector<std::string>{"VXL-000002-BBBBB"}));
    EXPECT_EQ(dids(m->getGroupInfo(4)->cameras), (std::vector<std::string>{"127.0.0.2", "127.0.0.3"}));
    EXPECT_EQ(m->getCamera(QStringLiteral("127.0.0.3"), 81)->getDeviceInfo().dev_group_id, 4);
    // The mended group ids are written back, while the device that was already in a valid group
    // keeps 5.
    EXPECT_EQ(cli("select did,dev_group_id from tab_device order by ID;"),
              "VXL-000001-AAAAA|5\nVXL-000002-BBBBB|3\n127.0.0.2|4\n127.0.0.3|4\n");
    EXPECT_EQ(logLinesWith(QStringLiteral("device VXL-000002-BBBBB: its group was a second group")).size(), 1);
    EXPECT_EQ(logLinesWith(QStringLiteral("device 127.0.0.2: its group was a second group")).size(), 1);
    EXPECT_EQ(logLinesWith(QStringLiteral("device 127.0.0.3: its group does not exist")).size(), 1);
    EXPECT_EQ(logLinesWith(QStringLiteral("group 6 \"Yard\"")).size(), 1);
    // The next start finds nothing left to mend.
    start();
    // Uses m_manager because m points to the manager that the second start() destroyed.
    EXPECT_TRUE(m_manager->getAllCamera().size() == 4);
    // The log is not cleared between the two starts, so this counts both. Three devices were moved
    // by the first start, and the total staying at 3 shows that the second moved none.
    EXPECT_EQ(logLinesWith(QStringLiteral("moved to group")).size(), 3);
}

TEST_F(DeviceManagerTest, NewGroupsTakeTheIdTheTableGivesTheirRow)
{
    ZQ_DeviceManger* m = start();
    ZQ_GroupInfo* g5 = m->addGroup(QStringLiteral("Yard"), 1);
    ASSERT_NE(g5, nullptr);
    EXPECT_EQ(g5->group_id, 5);
    EXPECT_EQ(g5->father_group_id, 1);
    EXPECT_EQ(m->removeGroup(g5), 1);
    ZQ_GroupInfo* again = m->addGroup(QStringLiteral("Yard"), 1);
    ASSERT_NE(again, nullptr);
    // Id 5 was the highest and its row is gone, so the next row gets 5 again.
    EXPECT_EQ(again->group_id, 5);
    ASSERT_NE(m->addGroup(QStringLiteral("Gate"), 2), nullptr);
    EXPECT_EQ(m->removeGroup(again), 1);
    ZQ_GroupInfo* g7 = m->addGroup(QStringLiteral("Roof"), 2);
    ASSERT_NE(g7, nullptr);
    // With Gate holding 6, the new row gets 7. The gap left at 5 is not filled, because the id
    // follows the highest one in the table.
    EXPECT_EQ(g7->group_id, 7);
    EXPECT_EQ(cli("select group_id,father_group_id,group_name from tab_group where group_id>4 order by group_id;"),
              "6|2|Gate\n7|2|Roof\n");
    // Names are unique with letter case counting.
    EXPECT_EQ(m->addGroup(QStringLiteral("Roof"), 1), nullptr);
    EXPECT_EQ(m->addGroup(QStringLiteral("Default P2P Group"), 1), nullptr);
    // Differs from the built-in name only in letter case, so it is accepted.
    ASSERT_NE(m->addGroup(QStringLiteral("default p2p group"), 1), nullptr);
    // Four built-in groups plus Gate, Roof and the lower-case one.
    EXPECT_EQ(m->getGroupCount(), 7);
}

TEST_F(DeviceManagerTest, RenamingAGroup)
{
    ZQ_DeviceManger* m = start();
    ZQ_GroupInfo* g = m->addGroup(QStringLiteral("Yard"), 1);
    ASSERT_NE(g, nullptr);
    // The group's own current name counts as taken too. The results told apart here are -2 for a
    // name in use, -3 for an unknown group id, 1 for stored and 0 for a refusal by the database.
    EXPECT_EQ(m->updateGroupName(g->group_id, QStringLiteral("Yard")), -2);
    EXPECT_EQ(m->updateGroupName(g->group_id, QStringLiteral("IP Device")), -2);
    EXPECT_EQ(m->updateGroupName(99, QStringLiteral("Nowhere")), -3);
    EXPECT_EQ(m->updateGroupName(g->group_id, QStringLiteral("Back yard")), 1);
    EXPECT_EQ(cli("select group_name from tab_group where group_id=5;"), "Back yard\n");
    refuse("update", "tab_group");
    EXPECT_EQ(m->updateGroupName(g->group_id, QStringLiteral("Front")), 0);
    EXPECT_EQ(g->group_name, QStringLiteral("Front"));
    EXPECT_EQ(cli("select group_name from tab_group where group_id=5;"), "Back yard\n");
}

TEST_F(DeviceManagerTest, DeletingAGroupMovesItsCamerasToTheDefaultSubGroup)
{
    ASSERT_EQ(cli("insert into tab_group values(5,1,'Yard',0,''); insert into tab_group values(6,2,'Gate',0,'');"
                  + deviceRow("VXL-000001-AAAAA", 5) + deviceRow("VXL-000002-BBBBB", 5)
                  + deviceRow("VXL-000003-CCCCC", 3) + deviceRow("127.0.0.4", 6, 80)),
              "");
    ZQ_DeviceManger* m = start();
    ZQ_GroupInfo* yard = m->getGroupInfo(5);
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(m->removeGroup(yard), 1);
    EXPECT_EQ(m->getGroupInfo(5), nullptr);
    EXPECT_EQ(yard->group_name, QStringLiteral("Yard"));  // still there for the caller's tree
    // The moved cameras are appended after those already in group 3 and keep their order among
    // themselves.
    EXPECT_EQ(dids(m->getGroupInfo(3)->cameras),
              (std::vector<std::string>{"VXL-000003-CCCCC", "VXL-000001-AAAAA", "VXL-000002-BBBBB"}));
    EXPECT_EQ(m->getCamera(QStringLiteral("VXL-000001-AAAAA"))->getDeviceInfo().dev_group_id, 3);
    EXPECT_EQ(cli("select did,dev_group_id from tab_device order by ID;"),
              "VXL-000001-AAAAA|3\nVXL-000002-BBBBB|3\nVXL-000003-CCCCC|3\n127.0.0.4|6\n");
    EXPECT_EQ(cli("select count(*) from tab_group where group_id=5;"), "0\n");
    // A sub-group of the address devices hands its cameras to group 4.
    EXPECT_EQ(m->removeGroup(m->getGroupInfo(6)), 1);
    EXPECT_EQ(dids(m->getGroupInfo(4)->cameras), (std::vector<std::string>{"127.0.0.4"}));
    EXPECT_EQ(cli("select dev_group_id from tab_device where did='127.0.0.4';"), "4\n");
    // The built-in groups stay, and a refused delete changes nothing.
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(m->removeGroup(m->getGroupInfo(id)), 0) << id;
    // A null group is answered like a built-in one, with 0. The same call therefore covers a
    // lookup that found nothing.
    EXPECT_EQ(m->removeGroup(nullptr), 0);
    ZQ_GroupInfo* roof = m->addGroup(QStringLiteral("Roof"), 1);
    ASSERT_NE(roof, nullptr);
    refuse("delete", "tab_group");
    EXPECT_EQ(m->removeGroup(roof), 0);
    // The refused group is still the same object in the manager's list, so pointers held by a
    // caller stay valid.
    EXPECT_EQ(m->getGroupInfo(roof->group_id), roof);
    // The four built-in groups and Roof; groups 5 and 6 from the setup were deleted above.
    EXPECT_EQ(m->getGroupCount(), 5);
}

TEST_F(DeviceManagerTest, AddingDevicesChecksTheIdentityAndStoresTheRow)
{
    ZQ_DeviceManger* m = start();
    struct Case {
        ZQ_DeviceInfo info;
        bool added;
    };
    // The cases run in order against one manager, and the duplicates depend on the entries before
    // them. Moving or removing a line can change what a later one expects.
    const std::vector<Case> cases = {
        {p2pRecord(QStringLiteral("VXL-00001A"), 3), false},          // 10 characters
        {p2pRecord(QStringLiteral("VXL-000001A"), 3), true},          // 11
        {p2pRecord(QStringLiteral("VXL-000001A"), 3), false},         // the same device again
        {p2pRecord(QStringLiteral("vxl-000001a"), 3), true},          // another letter case: another device
        {addressRecord(QStringLiteral("1.2.3.4"), 80, 4), false},     // 7 characters
        {addressRecord(QStringLiteral("127.0.0.5"), 80, 4), true},
        {addressRecord(QStringLiteral("127.0.0.5"), 80, 4), false},   // same address and port
        {addressRecord(QStringLiteral("127.0.0.5"), 9, 4), true},  // same address, another port
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A copy, so the table stays as written whatever the call does to the record. The group
        // lookup below uses this copy.
        ZQ_DeviceInfo info = cases[i].info;
        ZQ_Camera* camera = m->addDeviceInfo(&info);
        EXPECT_EQ(camera != nullptr, cases[i].added) << i;
        if (camera != nullptr) {
            EXPECT_EQ(camera->did(), info.did) << i;
            EXPECT_TRUE(m->getGroupInfo(info.dev_group_id)->cameras.contains(camera)) << i;
        }
    }
    EXPECT_EQ(m->addDeviceInfo(nullptr), nullptr);
    // Cases 1, 3, 5 and 7 were added; the rejected ones and the null record left nothing behind.
    EXPECT_EQ(m->getAllCamera().size(), 4);
    EXPECT_EQ(cli("select did,port,isp2p,dev_group_id,name from tab_device order by ID;"),
              "VXL-000001A|80|1|3|new VXL-000001A\nvxl-000001a|80|1|3|new vxl-000001a\n"
              "127.0.0.5|80|0|4|new 127.0.0.5\n127.0.0.5|9|0|4|new 127.0.0.5\n");
    // A group that does not exist: stored in, and filed under, the default group of its kind.
    ZQ_DeviceInfo lost = addressRecord(QStringLiteral("127.0.0.6"), 80, 42);
    // The record asks for group 42. It has isp2p 0, so the default is group 4, and the camera's
    // own record is corrected along with the row.
    ZQ_Camera* camera = m->addDeviceInfo(&lost);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getDeviceInfo().dev_group_id, 4);
    EXPECT_TRUE(m->getGroupInfo(4)->cameras.contains(camera));
    EXPECT_EQ(cli("select dev_group_id from tab_device where did='127.0.0.6';"), "4\n");
    EXPECT_EQ(logLinesWith(QStringLiteral("device 127.0.0.6: group 42 does not exist")).size(), 1);
    // The database refusing: no camera.
    refuse("insert", "tab_device");
    ZQ_DeviceInfo refused = p2pRecord(QStringLiteral("VXL-000009-ZZZZZ"), 3);
    // The id is new and long enough, so the trigger is the one reason left for the null result.
    EXPECT_EQ(m->addDeviceInfo(&refused), nullptr);
    EXPECT_FALSE(m->isExistCamera(QStringLiteral("VXL-000009-ZZZZZ")));
}

TEST_F(DeviceManagerTest, EditingAndMovingADeviceWritesItsRow)
{
    ASSERT_EQ(cli("insert into tab_group values(5,1,'Yard',0,'');" + deviceRow("VXL-000001-AAAAA", 3)), "");
    ZQ_DeviceManger* m = start();
    ZQ_Camera* camera = m->getCamera(QStringLiteral("VXL-000001-AAAAA"));
    ASSERT_NE(camera, nullptr);
    ZQ_DeviceInfo info = camera->getDeviceInfo();
    info.name = QStringLiteral("Porch");
    info.dev_group_id = 5;
    camera->setDeviceInfo(info);
    // The second argument is the group the camera is leaving. The camera's record already says 5
    // by now, so the caller has to supply the old 3 for the manager to take it out of that list.
    EXPECT_EQ(m->updateCamera(camera, 3), 1);
    EXPECT_FALSE(m->getGroupInfo(3)->cameras.contains(camera));
    EXPECT_EQ(m->getGroupInfo(5)->cameras, QList<ZQ_Camera*>{camera});
    EXPECT_EQ(cli("select name,dev_group_id from tab_device;"), "Porch|5\n");
    // The camera stores its own changes through the manager.
    info.video_reso = 6;
    camera->setDeviceInfo(info);
    EXPECT_EQ(camera->updateDeviceInfoToDB(), 1);
    EXPECT_EQ(cli("select video_reso from tab_device;"), "6\n");
    EXPECT_EQ(m->updateCamera(nullptr, 3), -1);
    refuse("update", "tab_device");
    info.dev_group_id = 3;
    camera->setDeviceInfo(info);
    // The camera's record already says 3 when the write is refused. The result is 0, and both the
    // group lists and the row stay at 5.
    EXPECT_EQ(m->updateCamera(camera, 5), 0);
    EXPECT_EQ(m->getGroupInfo(5)->cameras, QList<ZQ_Camera*>{camera});
    EXPECT_EQ(cli("select dev_group_id from tab_device;"), "5\n");
}

TEST_F(DeviceManagerTest, DeletingADeviceRemovesItsRowAndItsCamera)
{
    // Two devices share an address and differ by port, so the delete has to match on both to leave
    // the one on port 81 alone.
    ASSERT_EQ(cli(deviceRow("VXL-000001-AAAAA", 3) + deviceRow("127.0.0.7", 4, 80) + deviceRow("127.0.0.7", 4, 81)), "");
    ZQ_DeviceManger* m = start();
    ZQ_Camera* camera = m->getCamera(QStringLiteral("127.0.0.7"), 80);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(m->removeCamera(camera), 1);
    EXPECT_FALSE(m->getAllCamera().contains(camera));
    EXPECT_FALSE(m->getGroupInfo(4)->cameras.contains(camera));
    EXPECT_EQ(cli("select did,port from tab_device order by ID;"), "VXL-000001-AAAAA|80\n127.0.0.7|81\n");
    EXPECT_EQ(camera->did(), QStringLiteral("127.0.0.7"));  // still there for the caller's pages
    EXPECT_FALSE(camera->isConnectOK());
    // Runs the deletions that were posted for later, since no event loop is running here. The
    // camera pointer must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->removeCamera(nullptr), -1);
    // Refused by the database: the camera stays in both lists.
    refuse("delete", "tab_device");
    ZQ_Camera* kept = m->getCamera(QStringLiteral("VXL-000001-AAAAA"));
    EXPECT_EQ(m->removeCamera(kept), 0);
    EXPECT_TRUE(m->getAllCamera().contains(kept));
    EXPECT_TRUE(m->getGroupInfo(3)->cameras.contains(kept));
    // The kept P2P device and the address device on port 81.
    EXPECT_EQ(cli("select count(*) from tab_device;"), "2\n");
}

TEST_F(DeviceManagerTest, FirstStartSetsTheRecordFolderOnce)
{
    // Without the settings file the next start counts as the first one.
    QFile::remove(AppEnv::iniFile());
    // The default folder is made one level below the documents folder, which a desktop has.
    ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    ASSERT_EQ(cli("update tab_sys_setting set set_value='' where set_key='PlanRecord_RecordDir';"), "");
    start();
    const QString byDefault = ZQ_AppManager::getSystemDefaultDocumentDir();
    EXPECT_EQ(ZQ_AppManager::getRecordDir(), byDefault);
    EXPECT_TRUE(QFileInfo(byDefault).isDir());
    EXPECT_EQ(cli("select set_value from tab_sys_setting where set_key='PlanRecord_RecordDir';"),
              byDefault.toStdString() + "\n");
    {
        // The inner block closes this settings object before the next start reads the same file.
        // The value is 1 once the first start is done, so despite its name it marks that the first
        // run is over.
        QSettings ini(AppEnv::iniFile(), QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("APP_COMMON_SETTING/IS_APP_FIRST_RUN")).toInt(), 1);
    }
    // The user chooses another folder; the next start keeps it.
    const QString chosen = AppEnv::dir() + QStringLiteral("/chosen");
    ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(QStringLiteral("PlanRecord_RecordDir"), chosen));
    // Builds a new manager with the marker already set. If the folder were set on every start, the
    // choice made above would be overwritten here.
    start();
    EXPECT_EQ(ZQ_AppManager::getRecordDir(), chosen);
    EXPECT_EQ(cli("select set_value from tab_sys_setting where set_key='PlanRecord_RecordDir';"),
              chosen.toStdString() + "\n");
}

TEST_F(DeviceManagerTest, ADatabaseThatCannotBeOpenedGivesNoGroupsAndNoCameras)
{
    // Nothing can be created under /proc, even by root, so opening fails whatever rights the test
    // runs with.
    ZQ_DBManager broken(QStringLiteral("/proc/lv-no-such-folder"));
    // Declared after the database it points to, so it is destroyed before it.
    ZQ_DeviceManger m(&broken);
    // Not even the built-in groups appear, as they come from the database and not from the code.
    EXPECT_EQ(m.getGroupCount(), 0);
    EXPECT_TRUE(m.getAllCamera().isEmpty());
    EXPECT_EQ(m.addGroup(QStringLiteral("Yard"), 1), nullptr);
    ZQ_DeviceInfo info = p2pRecord(QStringLiteral("VXL-000001-AAAAA"), 3);
    // The same kind of record is accepted when the database works, so the null comes from the
    // failed open and not from the identity check.
    EXPECT_EQ(m.addDeviceInfo(&info), nullptr);
}

TEST_F(DeviceManagerTest, TheProgramsManagerIsOne)
{
    ZQ_DeviceManger* first = ZQ_DeviceManger::instance();
    EXPECT_EQ(ZQ_DeviceManger::instance(), first);
    // The shared manager sees the cleaned database, so the four built-in groups are all it loads.
    EXPECT_EQ(first->getGroupCount(), 4);
    // TearDown resets m_manager alone, which does not hold this instance, so the test has to
    // release it itself.
    first->release();
}

}  // namespace
