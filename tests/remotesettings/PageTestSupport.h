#pragma once
// What the settings windows' tests without a device share: a camera whose connection state the
// test sets, deliveries raised as the P2P library raises them (on a thread of their own, waiting
// in the blocking delivery while the test serves events), and a fixture whose windows run their
// delays on a stepped clock and show their tips and boxes to a recorder; pressing buttons and
// typing as the user does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "SteppedTimers.h"
#include "WidgetTestEnv.h"
#include "camera/CameraTestUtil.h"
#include "enrolment/DialogTestSupport.h"
#include "remotesettings/ZQ_SettingsFrame.h"

namespace pagetest {

// A camera whose connection state the test sets (no device behind it: every request it sends is
// refused by the device library, which knows no such device, unless the test sets `accepting`).
class PageCamera : public camtest::TestCamera {
public:
    using camtest::TestCamera::TestCamera;
    void force(int status) { setConnectStatus(status); }
    // While set, every message the camera hands on counts as gone out (as to a device that is
    // there) and is only noted in `sent`; the answers are then the test's to deliver.
    bool accepting = false;
    std::vector<int> sent;
    int sendCmd(int msgId, const char* data, int len) override
    {
        if (!accepting)
            return camtest::TestCamera::sendCmd(msgId, data, len);
        sent.push_back(msgId);
        return 0;
    }
};

inline constexpr const char* kDid = "CAMERA-470001-FRAME";

// Delivers a message as the P2P library does: on a thread of its own, which waits in the blocking
// delivery while this thread serves events.
inline void deliver(camtest::TestCamera* cam, unsigned id, std::string bytes, const char* did = kDid)
{
    std::atomic<bool> done{false};
    std::string name = did;
    std::thread t([&] {
        ZQ_Camera::register_sdk_callback_callback2(&name[0], id, bytes.empty() ? nullptr : &bytes[0],
                                                   unsigned(bytes.size()), cam->gate());
        done = true;
    });
    EXPECT_TRUE(widgettest::waitFor([&] { return done.load(); }, 10000)) << "delivery " << id << " did not return";
    t.join();
}

template <typename T>
std::string bytesOf(const T& rec)
{
    return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

class PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZQ_SettingsFrame::setTimerSource(&timers);
        ZQ_SettingsFrame::setClock([this] { return timers.now(); });
    }
    void TearDown() override
    {
        ZQ_SettingsFrame::setTimerSource(nullptr);
        ZQ_SettingsFrame::setClock(nullptr);
    }
    void step(int ms)
    {
        timers.advance(ms);
        QCoreApplication::processEvents();
    }
    lvtest::SteppedTimers timers;
    dlgtest::RecordedUi ui;
};

// Presses and releases a button of the window as the mouse does (the windows act on pressed()).
inline void press(QWidget* window, const char* button)
{
    QPushButton* b = dlgtest::field<QPushButton>(*window, button);
    ASSERT_NE(b, nullptr) << button;
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
}

// Replaces what a line edit holds as the user does: select all, delete, type.
inline void retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

}  // namespace pagetest
