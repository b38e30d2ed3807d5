#pragma once
// The part of the camera's end-to-end tests that both device modes share: camsim's settings file
// and request log, get and set actions that wait for their replies, and a wait that serves events
// until a library thread is inside the camera.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "CameraTestUtil.h"
#include "TestSupport.h"
#include "devicesdk_channel/ChannelE2E.h"

namespace camtest {

class CameraE2E : public ::testing::Test {
protected:
    size_t countLog(const std::string& part) const
    {
        size_t n = 0;
        for (const std::string& l : chtest::fileLines(m_requestLog))
            if (l.find(part) != std::string::npos)
                ++n;
        return n;
    }
    bool waitLogCount(const std::string& part, size_t n, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return countLog(part) >= n; }, ms);
    }
    std::string requestLog() const { return chtest::readText(m_requestLog); }
    std::string setting(const std::string& key) const
    {
        std::istringstream in(chtest::readText(m_settingsFile));
        for (std::string l; std::getline(in, l);)
            if (l.compare(0, key.size() + 1, key + "=") == 0)
                return l.substr(key.size() + 1);
        return "<absent>";
    }
    // Sends a get action and waits for its reply; the reply's bytes.
    std::string getReply(int action, int replyId)
    {
        const size_t before = m_rx->msgs(replyId).size();
        EXPECT_EQ(m_cam->startAction(action, nullptr), 1) << action;
        if (!m_rx->waitMsg(replyId, before + 1, 10000)) {
            ADD_FAILURE() << "no reply " << replyId << " to action " << action << "\n" << requestLog();
            return std::string();
        }
        return m_rx->msgs(replyId)[before].data;
    }
    // Sends a set action with its record and waits for the result; the result byte or -1.
    template <typename T>
    int setAction(int action, T& rec, int replyId)
    {
        const size_t before = m_rx->msgs(replyId).size();
        EXPECT_EQ(m_cam->startAction(action, &rec), 0) << action;
        if (!m_rx->waitMsg(replyId, before + 1, 10000))
            return -1;
        const std::string r = m_rx->msgs(replyId)[before].data;
        return r.empty() ? -1 : uint8_t(r[0]);
    }
    // Serves events until flag is set by a library thread (an observer connected before the
    // receiver), then serves nothing more: that thread's blocking delivery now waits.
    static bool waitInside(const std::atomic<bool>& flag, int ms = 30000)
    {
        return lvtest::waitFor(
            [&] {
                if (!flag)
                    QCoreApplication::processEvents();
                return flag.load();
            },
            ms);
    }

    lvtest::TempDir m_dir{"lv-camera-e2e"};
    // camsim's request log and settings file (where a test's camsim keeps them)
    std::string m_requestLog = m_dir.file("requests.log");
    std::string m_settingsFile = m_dir.file("cam.conf");
    std::unique_ptr<TestCamera> m_cam;
    std::unique_ptr<Receiver> m_rx;
};

}  // namespace camtest
