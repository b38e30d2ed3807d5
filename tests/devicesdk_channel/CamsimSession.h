#pragma once
// The set-up that the P2P device library's end-to-end tests share: in the test's own network
// namespace, the P2P servers on 10.N.0.1/3/4, the device library initialised with them, and
// camsim of a family as the device, logged in as admin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CamsimProcess.h"
#include "ChannelE2E.h"
#include "P2PServerSim.h"
#include "TestSupport.h"
#include "p2p/ViruApi.h"

namespace chtest {

class CamsimSession : public ::testing::Test {
protected:
    static constexpr const char* kKey = "device-login-key";
    static constexpr const char* kPassword = "pw-secret";

    // inNamespace: whether the test entered its namespace (enterNamespace(net)).
    CamsimSession(bool inNamespace, int net, std::string did, const char* dirPrefix)
        : m_inNamespace(inNamespace), m_net(std::to_string(net)), m_did(std::move(did)), m_dir(dirPrefix)
    {
    }

    void SetUp() override
    {
        if (!m_inNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        const char* bin = getenv("LV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        m_bin = std::string(bin) + "/bin/";
        P2PServerOptions o;
        o.servers = {addr(ip(1), 32100), addr(ip(3), 32100), addr(ip(4), 32100)};
        o.loginKey = kKey;
        m_sim = std::make_unique<P2PServerSim>(o);
        ASSERT_EQ(m_sim->start(), 0);
        VXP2P_INIT_STR rec[2];
        memset(rec, 0, sizeof(rec));
        ASSERT_GT(VIRU_EncodeString(serverList().c_str(), rec[0].initString, sizeof(rec[0].initString)), 0);
        rec[1] = rec[0];
        strcpy(rec[1].prefix, "VXL");
        ASSERT_EQ(VXP2P_Initialize(rec, 2), 0);
    }
    void TearDown() override
    {
        VXP2P_Testing_SetAnswerTimeout(0);
        VXP2P_Testing_SetAnswerHook(nullptr);
        VXP2P_DeInitialize();
        m_cam.reset();
        if (m_sim)
            m_sim->stop();
    }

    // Writes camsim's settings (the admin account, then conf lines), starts camsim of family with
    // the extra options, connects, lets registerCallbacks add callbacks and waits for status 11 and
    // for the login's answers to have taken effect.
    void startCamsim(const std::string& family, const std::vector<std::string>& extra, const std::string& conf)
    {
        lvtest::CamsimProcess::writeSettings(m_dir.file("cam.conf"), kPassword, conf);
        launchCamsim(family, extra);
        if (HasFatalFailure())
            return;
        m_rec.msgs.clear();
        ASSERT_EQ(VXP2P_Connect(did(), const_cast<char*>("admin"), const_cast<char*>(kPassword)), 0);
        VXP2P_SetRecvMsgCallback(did(), Recorder::onMsg, &m_rec);
        registerCallbacks();
        ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 15000)) << statusText(m_rec.statuses()) << m_cam->err();
        // The status comes with the login answer; the capability answer (the ex value that picks
        // between user messages and CGI requests, text coding, resolutions) follows it and is
        // processed after the status went out. A request sent at once can still take the path
        // of a device without capabilities. The library asks for a snapshot when the login is
        // accepted; camsim answers it after the capability, on the same ordered channel, and
        // the answers are processed one at a time: once it is delivered, the login's answers
        // have all taken effect.
        ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 1, 15000))
            << "no snapshot after the login\n" << m_cam->err();
    }
    virtual void registerCallbacks() {}
    // Starts camsim of family with the extra options and the settings written before (again, for
    // a restart); does not connect.
    void launchCamsim(const std::string& family, const std::vector<std::string>& extra)
    {
        lvtest::CamsimConfig c;
        c.did = m_did;
        c.servers = serverList();
        c.settings = m_dir.file("cam.conf");
        c.log = m_dir.file("requests.log");
        c.err = m_dir.file("camsim.err");
        c.options = {"--lan-only", "--family", family};
        c.options.insert(c.options.end(), extra.begin(), extra.end());
        c.password = kPassword;
        c.loginKey = kKey;
        c.startMs = 20000;  // slow under sanitizers and load
        m_cam = std::make_unique<lvtest::CamsimProcess>();
        ASSERT_TRUE(m_cam->start(std::move(c))) << m_cam->why();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // its LAN-search socket is bound
    }

    char* did() { return &m_did[0]; }
    std::string ip(int host) const { return "10." + m_net + ".0." + std::to_string(host); }
    std::string serverList() const { return ip(1) + "," + ip(3) + "," + ip(4); }

    const bool m_inNamespace;
    const std::string m_net;
    std::string m_did;
    lvtest::TempDir m_dir;
    std::unique_ptr<P2PServerSim> m_sim;
    std::unique_ptr<lvtest::CamsimProcess> m_cam;
    Recorder m_rec;
    std::string m_bin;
};

}  // namespace chtest
