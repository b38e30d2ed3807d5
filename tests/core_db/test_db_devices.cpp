/*
 * Runs the manager's device and group calls against a real SQLite file in a fresh folder per test.
 * Records go in through the manager and are read back through it, while the sqlite3 program shows
 * what the file really holds. The central rule is how a row is found: a P2P device by its did
 * alone, another by did and port, and the calls given only a did reach every row that has it. An
 * update that reaches no row answers false, whereas a delete with nothing to remove answers true.
 * Records the manager returns belong to the caller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/database/ZQ_DBManager.h"
#include "tests/core_db/DbTestUtil.h"

namespace {

// Texts that must reach the table and come back unchanged.
const QString kTricky[] = {
    "O'Brien's cam", "'; --", "x' or '1'='1", "%d%s%n", "50% off %1", "'); drop table tab_device; --",
    QString::fromUtf8("Küche 厨房 камера 📹"), "back\\slash \"quoted\"", QString(100, QLatin1Char('n')),
};

// Each text field gets a prefix of its own, so two swapped text columns would show up in the
// comparison. The port is passed in, as it is part of the key of a device that is not P2P.
ZQ_DeviceInfo makeDevice(const QString& did, int isp2p, int port, const QString& text)
{
    ZQ_DeviceInfo d;
    d.name = QStringLiteral("name ") + text;
    d.did = did;
    d.port = port;
    d.user = QStringLiteral("user ") + text;
    d.pwd = QStringLiteral("pwd ") + text;
    d.dev_type = 1;
    d.isp2p = isp2p;
    d.isbrand = 0;
    d.mac_address = QStringLiteral("mac ") + text;
    d.product_model = QStringLiteral("model ") + text;
    d.sys_firmver = QStringLiteral("sys ") + text;
    d.p2p_firmver = QStringLiteral("p2p ") + text;
    d.p2p_buildtime = QStringLiteral("build ") + text;
    d.video_reso = 6;
    d.ispush = 1;
    d.pulish_token = QStringLiteral("token ") + text;
    d.dev_group_id = 3;
    d.dev_max_chan_num = 4;
    d.reserve1 = 7;  // never stored
    d.reserve2 = 2;
    d.folder_name = "never stored";
    return d;
}

// Compares the stored columns with the record that was written; ID is left out because the
// database assigns it.
void expectSameColumns(const ZQ_DeviceInfo& got, const ZQ_DeviceInfo& want)
{
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.did, want.did);
    EXPECT_EQ(got.port, want.port);
    EXPECT_EQ(got.user, want.user);
    EXPECT_EQ(got.pwd, want.pwd);
    EXPECT_EQ(got.dev_type, want.dev_type);
    EXPECT_EQ(got.isp2p, want.isp2p);
    EXPECT_EQ(got.isbrand, want.isbrand);
    EXPECT_EQ(got.mac_address, want.mac_address);
    EXPECT_EQ(got.product_model, want.product_model);
    EXPECT_EQ(got.sys_firmver, want.sys_firmver);
    EXPECT_EQ(got.p2p_firmver, want.p2p_firmver);
    EXPECT_EQ(got.p2p_buildtime, want.p2p_buildtime);
    EXPECT_EQ(got.video_reso, want.video_reso);
    EXPECT_EQ(got.ispush, want.ispush);
    EXPECT_EQ(got.pulish_token, want.pulish_token);
    EXPECT_EQ(got.dev_group_id, want.dev_group_id);
    EXPECT_EQ(got.dev_max_chan_num, want.dev_max_chan_num);
    // what the running system keeps beside the row comes back as in a new record
    EXPECT_EQ(got.reserve1, 0);
    // makeDevice set 7, 2 and a folder name, so 0, 5 and an empty text prove that none of these
    // came from the table.
    EXPECT_EQ(got.reserve2, 5);
    EXPECT_TRUE(got.folder_name.isEmpty());
}

class DbDevices : public dbtest::TempAppDir {};

TEST_F(DbDevices, EveryFieldRoundTripsWithAwkwardTexts)
{
    ZQ_DBManager db(appDir());
    int n = 0;
    for (const QString& t : kTricky) {
        // arg() is applied before the text is appended, so the "%1" inside one of the awkward
        // texts is not replaced. The number also keeps the dids distinct.
        const ZQ_DeviceInfo d = makeDevice(QStringLiteral("DID-%1 ").arg(n) + t, 1, 81 + n, t);
        ++n;
        ASSERT_TRUE(db.InsertOneDevice(&d)) << t.toStdString();
        EXPECT_TRUE(db.IsExistDevice(&d));
    }
    // A single line for all rows: the reserve columns get fixed values, not the 7 and 2 held in
    // the record.
    EXPECT_EQ(cli("select distinct reserve1||'|'||reserve2||'|'||reserve3||'|'||reserve4 from tab_device;"), "0|0||\n");
    // A second manager on the same folder has to read the rows from the file, not from anything
    // the first one may keep in memory.
    ZQ_DBManager again(appDir());
    const QList<ZQ_DeviceInfo*> all = again.GetAllDevices();
    ASSERT_EQ(all.size(), static_cast<int>(std::size(kTricky)));
    n = 0;
    for (const QString& t : kTricky) {
        const ZQ_DeviceInfo want = makeDevice(QStringLiteral("DID-%1 ").arg(n) + t, 1, 81 + n, t);
        // IDs start at 1 in a new table and follow the order of insertion.
        EXPECT_EQ(all[n]->ID, n + 1);
        expectSameColumns(*all[n], want);
        std::unique_ptr<ZQ_DeviceInfo> one(again.GetDevice(want.did));
        ASSERT_TRUE(one);
        expectSameColumns(*one, want);
        ++n;
    }
    qDeleteAll(all);
    // One of the texts tries to drop tab_device; all five tables must still be there.
    EXPECT_EQ(cli("select count(*) from sqlite_master where type='table';"), "5\n");
}

TEST_F(DbDevices, TwoCamerasBehindOneAddressDifferByPort)
{
    ZQ_DBManager db(appDir());
    // Same address and not P2P, so only the port tells the two rows apart.
    ZQ_DeviceInfo a = makeDevice("192.168.1.20", 0, 80, "a");
    ZQ_DeviceInfo b = makeDevice("192.168.1.20", 0, 81, "b");
    ASSERT_TRUE(db.InsertOneDevice(&a));
    ASSERT_TRUE(db.InsertOneDevice(&b));

    b.name = "changed";
    b.pwd = "new'pwd";
    // Only the row with port 81 may change; the one with port 80 keeps its name and password.
    EXPECT_TRUE(db.UpdateDevice(&b));
    EXPECT_EQ(cli("select port||':'||name||':'||pwd from tab_device order by ID;"),
              "80:name a:pwd a\n81:changed:new'pwd\n");

    ZQ_DeviceInfo other = a;
    other.port = 82;
    EXPECT_FALSE(db.IsExistDevice(&other));
    EXPECT_TRUE(db.DeleteDevice(&a));
    EXPECT_EQ(cli("select port from tab_device;"), "81\n");
    EXPECT_TRUE(db.DeleteDevice(&a));  // already gone: the row is absent, as asked
    EXPECT_TRUE(db.InsertOneDevice(&a));

    // The did-only forms reach every port of the address.
    std::unique_ptr<ZQ_DeviceInfo> last(db.GetDevice("192.168.1.20"));
    // Row 80 was deleted and inserted again, so it now comes after row 81.
    EXPECT_EQ(last->port, 80);  // the row returned last
    EXPECT_TRUE(db.UpdateDeviceName("both", "192.168.1.20"));
    EXPECT_EQ(cli("select name from tab_device order by ID;"), "both\nboth\n");
    EXPECT_TRUE(db.DeleteDeviceByDID("192.168.1.20"));
    EXPECT_EQ(cli("select count(*) from tab_device;"), "0\n");
}

TEST_F(DbDevices, P2PDevicesAreKeyedByDidAlone)
{
    ZQ_DBManager db(appDir());
    ZQ_DeviceInfo d = makeDevice("VXL-000111-ABCDE", 1, 80, "p");
    ASSERT_TRUE(db.InsertOneDevice(&d));
    // A changed port does not hide a P2P device. The update stores the new isp2p of 5 but leaves
    // the port at 80, as the query below shows.
    d.port = 9999;
    d.isp2p = 5;  // any non-zero value counts as P2P
    EXPECT_TRUE(db.IsExistDevice(&d));
    d.name = "renamed";
    EXPECT_TRUE(db.UpdateDevice(&d));
    EXPECT_EQ(cli("select name||':'||port||':'||isp2p from tab_device;"), "renamed:80:5\n");

    ZQ_DeviceInfo lower = d;
    // The did is compared with regard to case.
    lower.did = "vxl-000111-abcde";
    EXPECT_FALSE(db.IsExistDevice(&lower));
}

TEST_F(DbDevices, UpdatesThatReachNoRowAnswerFalse)
{
    ZQ_DBManager db(appDir());
    ZQ_DeviceInfo d = makeDevice("VXL-1", 1, 80, "x");
    ASSERT_TRUE(db.InsertOneDevice(&d));
    // A copy of the whole row, to prove later that none of the refused updates touched it.
    const std::string before = cli("select * from tab_device;");

    ZQ_DeviceInfo moved = d;
    moved.did = "VXL-2";  // changed in memory: no row has it
    struct Case { const char* what; bool result; };
    // The updates run while this array is built, so all of them are done before the row is
    // compared.
    const Case cases[] = {
        {"record form", db.UpdateDevice(&moved)},
        {"three texts", db.UpdateDevice("VXL-2", "n", "p")},
        {"name", db.UpdateDeviceName("n", "VXL-2")},
        {"pwd", db.UpdateDevicePwd("n", "VXL-2")},
        {"user", db.UpdateDeviceUserName("n", "VXL-2")},
        {"group", db.UpdateDeviceGroupID(9, "VXL-2")},
        {"type", db.UpdateDeviceType(1, "VXL-2")},
        {"channels", db.UpdateDeviceMaxChanNum(8, "VXL-2")},
        {"empty did", db.UpdateDeviceName("n", "")},
        {"null record", db.UpdateDevice(static_cast<const ZQ_DeviceInfo*>(nullptr))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.result) << c.what;
    EXPECT_EQ(cli("select * from tab_device;"), before);
    EXPECT_TRUE(db.IsOpen());

    // Deleting what is not there leaves what was asked for: answers true.
    EXPECT_TRUE(db.DeleteDeviceByDID("VXL-2"));
    EXPECT_TRUE(db.DeleteDeviceByDID("VXL-2", 80));
    // An empty did is refused even for a delete, where an unknown one answers true.
    EXPECT_FALSE(db.DeleteDeviceByDID(""));
    EXPECT_FALSE(db.DeleteDeviceByDID("", 80));
    EXPECT_FALSE(db.DeleteDevice(nullptr));
    EXPECT_FALSE(db.InsertOneDevice(nullptr));
    EXPECT_FALSE(db.IsExistDevice(nullptr));
}

TEST_F(DbDevices, SingleColumnUpdates)
{
    ZQ_DBManager db(appDir());
    ZQ_DeviceInfo d = makeDevice("it's-me", 1, 80, "x");
    ASSERT_TRUE(db.InsertOneDevice(&d));
    // The single-column calls take the new value first and the did second; UpdateDevice below
    // takes the did first.
    EXPECT_TRUE(db.UpdateDeviceName("n'1", "it's-me"));
    EXPECT_TRUE(db.UpdateDevicePwd("p%2", "it's-me"));
    EXPECT_TRUE(db.UpdateDeviceUserName("u;3", "it's-me"));
    EXPECT_TRUE(db.UpdateDeviceGroupID(4, "it's-me"));
    EXPECT_TRUE(db.UpdateDeviceType(0, "it's-me"));
    EXPECT_TRUE(db.UpdateDeviceMaxChanNum(16, "it's-me"));
    // Overwrites the name and password set above, while the user stays "u;3".
    EXPECT_TRUE(db.UpdateDevice("it's-me", "three", "texts"));
    EXPECT_EQ(cli("select name,pwd,user,dev_group_id,dev_type,dev_max_chan_num from tab_device;"),
              "three|texts|u;3|4|0|16\n");
}

TEST_F(DbDevices, LookupsAndNulls)
{
    ZQ_DBManager db(appDir());
    // An empty did gives a null pointer, but an unknown one gives a blank record. A caller
    // therefore has to look at the ID as well as the pointer to know whether a device was found.
    EXPECT_EQ(db.GetDevice(""), nullptr);
    std::unique_ptr<ZQ_DeviceInfo> none(db.GetDevice("nobody"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->ID, 0);
    EXPECT_TRUE(none->did.isEmpty());

    // Only did and group are given, so the other columns are NULL and must not fall back on the
    // defaults of a new record.
    cli("insert into tab_device(did,dev_group_id) values('bare',3);");
    std::unique_ptr<ZQ_DeviceInfo> bare(db.GetDevice("bare"));
    EXPECT_EQ(bare->port, 0);  // NULL reads 0, not the constructor's 80
    EXPECT_EQ(bare->user, "");  // NULL reads empty, not "admin"
    EXPECT_EQ(bare->reserve2, 5);

    ZQ_DeviceInfo g4 = makeDevice("in-4", 1, 80, "g");
    g4.dev_group_id = 4;
    ASSERT_TRUE(db.InsertOneDevice(&g4));
    QList<ZQ_DeviceInfo*> three = db.GetOneGroupDevices(3);
    QList<ZQ_DeviceInfo*> four = db.GetOneGroupDevices(4);
    ASSERT_EQ(three.size(), 1);
    ASSERT_EQ(four.size(), 1);
    EXPECT_EQ(three[0]->did, "bare");
    EXPECT_EQ(four[0]->did, "in-4");
    EXPECT_TRUE(db.GetOneGroupDevices(99).isEmpty());
    qDeleteAll(three);
    qDeleteAll(four);
}

TEST_F(DbDevices, GroupsRoundTripAndInsertAnswersTheNewId)
{
    // The seed supplies groups 1 to 4, which is why the first insert answers 5.
    installSeededDb();
    ZQ_DBManager db(appDir());
    ZQ_GroupInfo g(0, 1, QStringLiteral("Garage 'B'; --"));
    const int id = db.InsertOneGroup(&g);
    EXPECT_EQ(id, 5);
    ZQ_GroupInfo h(99, 2, QString::fromUtf8("Büro 办公室 %s"));  // its own id is not what is stored
    EXPECT_EQ(db.InsertOneGroup(&h), 6);
    EXPECT_TRUE(db.DeleteGroup(5));
    // Id 5 is free again but 6 is still in use, so the freed number is not taken.
    EXPECT_EQ(db.InsertOneGroup(&g), 7);  // one more than the largest
    EXPECT_EQ(db.InsertOneGroup(nullptr), 0);

    EXPECT_TRUE(db.IsExistGroup(&g));
    ZQ_GroupInfo sameName(0, 2, g.group_name);  // under another parent: counts as existing
    EXPECT_TRUE(db.IsExistGroup(&sameName));
    // The name is compared with regard to case.
    ZQ_GroupInfo otherName(0, 1, "garage 'b'; --");
    EXPECT_FALSE(db.IsExistGroup(&otherName));
    EXPECT_FALSE(db.IsExistGroup(nullptr));

    // Both columns are written: group 6 was stored under parent 2 and appears under parent 1 in
    // the list below.
    ZQ_GroupInfo renamed(6, 1, QStringLiteral("Renamed"));
    EXPECT_TRUE(db.UpdateGroup(&renamed));
    ZQ_GroupInfo ghost(42, 1, QStringLiteral("Ghost"));
    EXPECT_FALSE(db.UpdateGroup(&ghost));  // no row 42: nothing was written
    EXPECT_TRUE(db.DeleteGroup(&ghost));    // and nothing to delete
    EXPECT_FALSE(db.DeleteGroup(static_cast<const ZQ_GroupInfo*>(nullptr)));

    // A NULL parent must read as 0 and a NULL name as an empty text.
    cli("insert into tab_group(group_id,father_group_id,group_name) values(8,NULL,NULL);");
    QList<ZQ_GroupInfo*> all = db.GetAllGroup();
    // Four seeded groups plus 6, 7 and 8; group 5 was deleted.
    ASSERT_EQ(all.size(), 7);
    struct Want { int id; int father; const char* name; };
    const Want want[] = {{1, 0, "P2P Device"}, {2, 0, "IP Device"}, {3, 1, "Default P2P Group"},
        {4, 2, "Default IP Group"}, {6, 1, "Renamed"}, {7, 1, "Garage 'B'; --"}, {8, 0, ""}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(all[i]->group_id, want[i].id);
        EXPECT_EQ(all[i]->father_group_id, want[i].father);
        EXPECT_EQ(all[i]->group_name, QString::fromUtf8(want[i].name));
        EXPECT_TRUE(all[i]->cameras.isEmpty());
    }
    qDeleteAll(all);
    EXPECT_EQ(cli("select reserve1||'|'||reserve2 from tab_group where group_id=7;"), "0|\n");
}

}  // namespace
