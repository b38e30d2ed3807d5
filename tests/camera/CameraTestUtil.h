/*
 * Lets a test act as the device library towards a camera and look at what comes out. p2pDevice and
 * addressDevice build the record a TestCamera is constructed from, and a Receiver connected to its
 * signals stores copies that the test reads back. One mutex guards the stored lists, while the
 * counters are atomic. The waits serve Qt events, without which queued and blocking-queued signals
 * would not reach a receiver living on the waiting thread.
 */
#pragma once
// What the camera tests share: a camera whose callback gate the test can hand to the callback
// entries, device records, and a receiver that records every signal of a camera with the thread
// it ran on.
#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QThread>
#include <QtTest/QTest>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_CameraSession.h"

namespace camtest {

class TestCamera : public ZQ_Camera {
public:
    using ZQ_Camera::ZQ_Camera;
    // The key is what the callback entries take as their user argument. A test may keep it past
    // the camera's destruction: ZQ_GateGuard then yields a null camera.
    void* gate() { return m_pGate->key(); }
    using ZQ_Camera::thumbnailPath;
    unsigned char* npSession() { return reinterpret_cast<unsigned char*>(m_hNPSession); }
    // Queues a call on the camera's session thread, behind which its destructor waits.
    void postSessionCall(std::function<int()> fn) { m_pSession->post(std::move(fn)); }
    void setAV(const np_stAVParameter& av)
    {
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_stAVParam = av;
    }
};

inline ZQ_DeviceInfo p2pDevice(const QString& did, const QString& user = "admin", const QString& pwd = "")
{
    ZQ_DeviceInfo info;
    info.name = "cam";
    info.did = did;
    info.user = user;
    info.pwd = pwd;
    info.isp2p = 1;
    info.dev_type = 0;
    return info;
}

// Starts from the P2P record, so the host ends up in did; isp2p 0 and the port then turn it into
// an address device.
inline ZQ_DeviceInfo addressDevice(const QString& host, int port, const QString& user, const QString& pwd)
{
    ZQ_DeviceInfo info = p2pDevice(host, user, pwd);
    info.isp2p = 0;
    info.port = port;
    return info;
}

// Every signal of one camera, in arrival order, with the thread it ran on. The message signal is
// taken blocking-queued, as every receiver of the system takes it.
class Receiver : public QObject {
public:
    struct Msg {
        QString id;
        int msgId;
        std::string data;
        void* user;
    };
    struct Status {
        QString id;
        int type;
        int value;
        void* user;
        bool onMainThread;
    };

    // With the blocking-queued default the emitting thread waits until the slot has run on this
    // receiver's thread, and an emit from that same thread would deadlock. Tests that call the
    // callback entries on the main thread pass another type.
    explicit Receiver(ZQ_Camera* cam, Qt::ConnectionType msgConnection = Qt::BlockingQueuedConnection)
    {
        connect(cam, &ZQ_Camera::sig_recevieMsgCallBack, this,
                [this](const QString& id, int msgId, const char* data, int size, void* user) {
                    note(user);
                    // Copied at once, as the pointer is the sender's; a null pointer or a size of
                    // 0 or less gives an empty string.
                    std::string bytes(data ? data : "", data && size > 0 ? size_t(size) : 0);
                    // Sleeps before taking the lock, so the lists stay readable, and before
                    // storing, so a wait sees the message only after the delay.
                    if (m_slowMs > 0)
                        QThread::msleep(unsigned(m_slowMs));
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_msgs.push_back({id, msgId, bytes, user});
                },
                msgConnection);
        // No connection type is given, so an emit from a library thread is queued and one from the
        // receiver's own thread runs at once.
        connect(cam, &ZQ_Camera::sig_deviceStatusChange, this,
                [this](const QString& id, int type, int value, void* user) {
                    note(user);
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_statuses.push_back({id, type, value, user, QThread::currentThread() == QCoreApplication::instance()->thread()});
                });
        connect(cam, &ZQ_Camera::sig_cameraConnectStatusChanged, this,
                [this](const QString& id, int value, void* user) {
                    note(user);
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_connectStatuses.push_back({id, 10, value, user, QThread::currentThread() == QCoreApplication::instance()->thread()});
                });
        connect(cam, &ZQ_Camera::sig_recevieEventCallBack, this,
                [this](const QString& id, int type, const char* data, int size, void* user) {
                    note(user);
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_events.push_back({id, type, std::string(data, size_t(size)), user});
                });
        connect(cam, &ZQ_Camera::sig_deviceConnectedOK, this, [this](const ZQ_DeviceInfo&, void*) { ++m_connectedOk; });
    }

    // Returns a copy in arrival order; a negative id selects all messages. getReply relies on the
    // order: the size it takes before the request is the index of the first reply after it.
    std::vector<Msg> msgs(int msgId = -1)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        std::vector<Msg> out;
        for (const Msg& m : m_msgs)
            if (msgId < 0 || m.msgId == msgId)
                out.push_back(m);
        return out;
    }
    std::vector<Status> statuses(int type = -1)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        std::vector<Status> out;
        for (const Status& s : m_statuses)
            if (type < 0 || s.type == type)
                out.push_back(s);
        return out;
    }
    // Takes no lock of its own: statuses() locks m_mutex, which is not recursive.
    std::vector<int> connectValues()
    {
        std::vector<int> v;
        for (const Status& s : statuses(CAMERA_STATUS_CONNECT))
            v.push_back(s.value);
        return v;
    }
    std::vector<Status> connectStatuses()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_connectStatuses;
    }
    std::vector<Msg> events()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_events;
    }
    bool anyFrom(void* user)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        for (const Msg& m : m_msgs)
            if (m.user == user)
                return true;
        for (const Status& s : m_statuses)
            if (s.user == user)
                return true;
        for (const Status& s : m_connectStatuses)
            if (s.user == user)
                return true;
        for (const Msg& m : m_events)
            if (m.user == user)
                return true;
        return false;
    }
    // The counters m_connectedOk and m_afterDeath keep their values.
    void clear()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_msgs.clear();
        m_statuses.clear();
        m_connectStatuses.clear();
        m_events.clear();
    }
    // Waits (serving events) until a message of msgId has arrived count times.
    bool waitMsg(int msgId, size_t count, int ms)
    {
        // The count runs from the start or the last clear(), so a caller waiting for a new message
        // passes the earlier count plus one.
        return QTest::qWaitFor([&] { return msgs(msgId).size() >= count; }, ms);
    }
    // Looks through the whole history, not just the latest value: after 1 1 2 11 a wait for 2
    // succeeds at once.
    bool waitConnect(int value, int ms)
    {
        return QTest::qWaitFor(
            [&] {
                for (int v : connectValues())
                    if (v == value)
                        return true;
                return false;
            },
            ms);
    }

    // A camera that is gone: any signal carrying it counts in m_afterDeath.
    void markDead(void* cam) { m_dead = cam; }
    int afterDeath() const { return m_afterDeath.load(); }

    std::atomic<int> m_slowMs{0};
    std::atomic<int> m_connectedOk{0};

private:
    void note(void* user)
    {
        // Compares addresses only, so the destroyed camera is never touched; a null user never
        // counts.
        if (user && user == m_dead.load())
            ++m_afterDeath;
    }
    std::atomic<void*> m_dead{nullptr};
    std::atomic<int> m_afterDeath{0};
    std::mutex m_mutex;
    std::vector<Msg> m_msgs;
    std::vector<Status> m_statuses;
    std::vector<Status> m_connectStatuses;
    std::vector<Msg> m_events;
};

// Takes the bytes of the object itself, padding included, so two records compare equal only if
// their padding matches too.
template <typename T>
std::string recordBytes(const T& rec)
{
    return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// Whether every camera of a list is connected (false for an empty list).
inline bool allConnected(const QList<ZQ_Camera*>& cameras)
{
    for (const ZQ_Camera* c : cameras)
        if (!c->isConnectOK())
            return false;
    return !cameras.isEmpty();
}

// Each camera's identity and connection status, for a failure's message.
inline std::string connectStatuses(const QList<ZQ_Camera*>& cameras)
{
    std::string s;
    for (const ZQ_Camera* c : cameras)
        s += c->signalIdentity().toStdString() + "=" + std::to_string(c->getStatus(CAMERA_STATUS_CONNECT)) + " ";
    return s;
}

// A space follows every number, the last too: {1, 1, 2, 11} gives "1 1 2 11 ", and an empty list
// gives an empty string.
inline std::string text(const std::vector<int>& v)
{
    std::string t;
    for (int x : v)
        t += std::to_string(x) + " ";
    return t;
}

}  // namespace camtest
