// The device manager against camsim cameras in this test's own network namespace: the installed
// database plus stored P2P and address cameras, every one built and connected; a device added,
// edited, moved and deleted with each change read back from the database file; a camera deleted
// while it streams and records, whose finished file stays whole; and the recorder camera with
// camsim acting as a four-channel recorder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <map>

#include "CamsimFleet.h"
#include "camera/CameraTestUtil.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "camera/ZQ_NVRCamera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core_app/AppTestEnv.h"

namespace {

using apptest::AppEnv;
using camtest::allConnected;
using fleet::Camsim;
using fleet::Fleet;
using fleet::waitServing;

const bool gInNamespace = p2ptest::enterNamespace(93);

std::string cli(const std::string& sql)
{
    return AppEnv::cli(sql);
}

class DeviceManagerE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        ASSERT_EQ(cli("delete from tab_device; delete from tab_group where group_id>4;"), "");
        ASSERT_TRUE(m_fleet.start());
        ASSERT_TRUE(fleet::makeClip(m_fleet.file("live.h264")));
        m_fleet.setVideo(m_fleet.file("live.h264"));
        m_recordDir = QString::fromStdString(m_fleet.file("records"));
        // The first start is over, so the manager keeps the record folder set here.
        ZQ_AppManager::Instance()->setDefaultRecordDirOnFirstStart();
        ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(QStringLiteral("PlanRecord_RecordDir"), m_recordDir));
    }
    void TearDown() override
    {
        m_manager.reset();
        m_fleet.stop();
    }

    Fleet m_fleet{93};
    QString m_recordDir;
    std::unique_ptr<ZQ_DeviceManger> m_manager;
};

TEST_F(DeviceManagerE2E, EveryStoredDeviceConnectsAndChangesReachTheDatabase)
{
    constexpr int kP2P = 6, kAddress = 2;
    std::string sql = "insert into tab_group values(5,1,'Yard',0,'');";
    for (int i = 0; i < kP2P; ++i) {
        const Camsim* c = m_fleet.addP2P("VXL-00010" + std::to_string(i) + "-FLEET");
        ASSERT_NE(c, nullptr);
        sql += Fleet::row(*c, i % 2 == 0 ? 3 : 5, "p2p " + std::to_string(i));
    }
    for (int i = 0; i < kAddress; ++i) {
        const Camsim* c = m_fleet.addAddress();
        ASSERT_NE(c, nullptr);
        sql += Fleet::row(*c, 4, "address " + std::to_string(i));
    }
    ASSERT_EQ(cli(sql), "");

    m_manager = std::make_unique<ZQ_DeviceManger>(ZQ_AppManager::Db());
    ZQ_DeviceManger* m = m_manager.get();
    ASSERT_EQ(m->getAllCamera().size(), kP2P + kAddress);
    EXPECT_EQ(m->getGroupInfo(3)->cameras.size(), 3);
    EXPECT_EQ(m->getGroupInfo(5)->cameras.size(), 3);
    EXPECT_EQ(m->getGroupInfo(4)->cameras.size(), kAddress);
    ASSERT_TRUE(waitServing([&] { return allConnected(m->getAllCamera()); }, 60000)) << camtest::connectStatuses(m->getAllCamera());

    // Add: a new camera, connected at once, stored.
    const Camsim* extra = m_fleet.addP2P("VXL-000200-EXTRA");
    ASSERT_NE(extra, nullptr);
    ZQ_DeviceInfo info;
    info.name = QStringLiteral("Garage");
    info.did = QString::fromStdString(extra->did);
    info.pwd = QString::fromLatin1(fleet::kPassword);
    info.dev_group_id = 5;
    ZQ_Camera* added = m->addDeviceInfo(&info);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(m->getGroupInfo(5)->cameras.contains(added));
    ASSERT_TRUE(waitServing([&] { return added->isConnectOK(); }, 30000)) << added->getStatus(CAMERA_STATUS_CONNECT);
    EXPECT_EQ(cli("select name,isp2p,dev_group_id from tab_device where did='VXL-000200-EXTRA';"), "Garage|1|5\n");

    // Edit and move: the row follows, the camera changes group.
    ZQ_DeviceInfo edited = added->getDeviceInfo();
    edited.name = QStringLiteral("Garage door");
    edited.dev_group_id = 3;
    added->setDeviceInfo(edited);
    EXPECT_EQ(m->updateCamera(added, 5), 1);
    EXPECT_TRUE(m->getGroupInfo(3)->cameras.contains(added));
    EXPECT_FALSE(m->getGroupInfo(5)->cameras.contains(added));
    EXPECT_EQ(cli("select name,dev_group_id from tab_device where did='VXL-000200-EXTRA';"), "Garage door|3\n");

    // The address cameras are told apart by port.
    const Camsim* second = m_fleet.cams()[kP2P + 1].get();
    ZQ_Camera* byPort = m->getCamera(QStringLiteral("127.0.0.1"), second->port);
    ASSERT_NE(byPort, nullptr);
    EXPECT_EQ(byPort->getDeviceInfo().name, QStringLiteral("address 1"));

    // Delete: disconnected, gone from the lists and the table.
    EXPECT_EQ(m->removeCamera(added), 1);
    EXPECT_FALSE(added->isConnectOK());
    EXPECT_FALSE(m->getAllCamera().contains(added));
    EXPECT_EQ(cli("select count(*) from tab_device where did='VXL-000200-EXTRA';"), "0\n");
    EXPECT_EQ(m->removeCamera(byPort), 1);
    EXPECT_EQ(cli("select count(*) from tab_device where did='127.0.0.1';"), std::to_string(kAddress - 1) + "\n");

    // A group deleted: its cameras, still connected, are in group 3 in memory and in the table.
    EXPECT_EQ(m->removeGroup(m->getGroupInfo(5)), 1);
    EXPECT_EQ(m->getGroupInfo(3)->cameras.size(), kP2P);
    EXPECT_EQ(cli("select count(*) from tab_device where dev_group_id=3;"), std::to_string(kP2P) + "\n");
    EXPECT_TRUE(allConnected(m->getGroupInfo(3)->cameras)) << camtest::connectStatuses(m->getAllCamera());
}

// Deleting a device that streams and records stops the recording first: the file it wrote is
// closed whole and reads back as video.
TEST_F(DeviceManagerE2E, DeletingARecordingDeviceKeepsItsFinishedFile)
{
    const Camsim* c = m_fleet.addP2P("VXL-000300-RECRD");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(cli(Fleet::row(*c, 3, "recording")), "");
    m_manager = std::make_unique<ZQ_DeviceManger>(ZQ_AppManager::Db());
    ZQ_Camera* camera = m_manager->getCamera(QStringLiteral("VXL-000300-RECRD"));
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(waitServing([&] { return camera->isConnectOK(); }, 30000)) << camera->getStatus(CAMERA_STATUS_CONNECT);
    ASSERT_EQ(camera->startVideo(), 1);
    ASSERT_TRUE(waitServing([&] { return camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1; }, 10000));
    ASSERT_EQ(camera->startRecord(3), 1);
    const QString deviceDir = m_recordDir + QStringLiteral("/VXL-000300-RECRD");
    const auto mp4Size = [&]() -> qint64 {
        const QFileInfoList files = QDir(deviceDir).entryInfoList({QStringLiteral("*.mp4")}, QDir::Files);
        return files.size() == 1 ? files.first().size() : -1;
    };
    // Some seconds of video in the file, then the device deleted while both run.
    ASSERT_TRUE(waitServing([&] { return mp4Size() > 20000; }, 20000)) << mp4Size();
    EXPECT_EQ(m_manager->removeCamera(camera), 1);
    EXPECT_EQ(camera->getStatus(CAMERA_STATUS_RECORD), 0);
    EXPECT_EQ(camera->getStatus(CAMERA_STATUS_LIVE_VIDEO), 0);
    const QFileInfoList files = QDir(deviceDir).entryInfoList({QStringLiteral("*.mp4")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    std::string codec;
    EXPECT_GE(fleet::videoFrames(files.first().absoluteFilePath().toStdString(), &codec), 10);
    EXPECT_EQ(codec, "h264");
}

// camsim as a recorder of four channels: the recorder camera hands each channel's frames to the
// child of that channel and sees every frame itself; the children follow its connection.
TEST_F(DeviceManagerE2E, RecorderChannelsReachTheirChildCameras)
{
    const Camsim* c = m_fleet.addP2P("VXL-000400-NVRCH", {"--channels", "4"});
    ASSERT_NE(c, nullptr);
    ZQ_DeviceInfo info;
    info.did = QString::fromStdString(c->did);
    info.pwd = QString::fromLatin1(fleet::kPassword);
    info.dev_type = 1;
    info.dev_max_chan_num = 4;
    info.dev_group_id = 3;
    ZQ_NVRCamera recorder(info, nullptr);
    ASSERT_EQ(recorder.channelCount(), 4);
    std::map<const void*, std::map<int, int>> seen;  // camera -> channel -> frames
    const auto count = [&seen](ZQ_Camera* camera) {
        QObject::connect(camera, &ZQ_Camera::sig_recevieStreamCallBack,
                         [&seen, camera](const QString&, const char* data, int len, void*) {
                             if (len >= int(kStreamHeadSize))
                                 ++seen[camera][static_cast<uint8_t>(data[6])];
                         });
    };
    count(&recorder);
    for (int i = 0; i < 4; ++i)
        count(recorder.channelCamera(i));
    ASSERT_EQ(recorder.connectToDevice(), 1);
    ASSERT_TRUE(waitServing([&] { return recorder.isConnectOK(); }, 30000)) << recorder.getStatus(CAMERA_STATUS_CONNECT);
    ASSERT_TRUE(waitServing([&] { return recorder.channelCamera(3)->isConnectOK(); }, 5000));
    // The device's own answer tells the camera it is a recorder of four channels.
    ASSERT_TRUE(waitServing([&] { return recorder.getAVParam().chn_num == 4; }, 30000));
    EXPECT_EQ(recorder.getDeviceInfo().dev_type, 1);
    ASSERT_EQ(recorder.startVideo(), 1);
    // The recorder's own deliveries are queued apart from its children's: the wait is for both.
    ASSERT_TRUE(waitServing(
        [&] {
            for (int i = 0; i < 4; ++i)
                if (seen[recorder.channelCamera(i)][i] < 10 || seen[&recorder][i] < 10)
                    return false;
            return true;
        },
        20000));
    for (int i = 0; i < 4; ++i) {
        ZQ_Camera* child = recorder.channelCamera(i);
        EXPECT_EQ(seen[child].size(), 1u) << "child " << i << " saw only its own channel";
        EXPECT_EQ(child->getDeviceInfo().reserve1, i);
        EXPECT_GE(seen[&recorder][i], 10) << "the recorder sees channel " << i;
    }
    recorder.stopVideo();
    EXPECT_EQ(recorder.disconnectToDevice(), 1);
    EXPECT_FALSE(recorder.isConnectOK());
    EXPECT_TRUE(waitServing([&] { return !recorder.channelCamera(0)->isConnectOK(); }, 5000));
}

}  // namespace
