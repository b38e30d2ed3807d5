#include "camera/ZQ_CameraSession.h"

#include <QAbstractEventDispatcher>
#include <QDebug>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <unordered_map>

using Clock = std::chrono::steady_clock;

struct ZQ_CameraSession::Shared {
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;  // guarded by m_mutex: set once, then notify
    std::deque<std::pair<std::function<int()>, std::shared_ptr<ZQ_SessionCall>>> m_calls;  // guarded
};

bool ZQ_CameraSession::waitServingEvents(std::mutex& mutex, std::condition_variable& cv, QObject** wakeLoop,
                                         const std::function<bool()>& done, int boundMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(boundMs > 0 ? boundMs : 0);
    const bool serveEvents = QAbstractEventDispatcher::instance(QThread::currentThread()) != nullptr;
    std::unique_lock<std::mutex> lock(mutex);
    if (!serveEvents)
        return cv.wait_until(lock, deadline, done);
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(int(left));
        *wakeLoop = &loop;
        lock.unlock();
        // A blocking delivery waiting for this thread is served here, so the device thread it
        // holds can end and the call this thread waits for can finish.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        lock.lock();
        *wakeLoop = nullptr;
    }
    return true;
}

void ZQ_CameraSession::notify(std::condition_variable& cv, QObject* wakeLoop)
{
    cv.notify_all();
    if (wakeLoop)
        QMetaObject::invokeMethod(wakeLoop, "quit", Qt::QueuedConnection);
}

ZQ_CameraSession::ZQ_CameraSession() : m_shared(std::make_shared<Shared>())
{
    m_thread = std::thread(&ZQ_CameraSession::loop, m_shared);
}

ZQ_CameraSession::~ZQ_CameraSession()
{
    // The calls already queued run first; each is bounded by the library it calls.
    const bool drained = drain(8000);
    {
        std::lock_guard<std::mutex> g(m_shared->m_mutex);
        m_shared->m_bStop = true;
    }
    m_shared->m_wake.notify_all();
    if (drained) {
        m_thread.join();  // nothing left to run: it ends at once
    } else {
        // The thread holds its own reference to the shared state and its calls own what they
        // use, so it may finish on its own.
        qWarning() << "ZQ_CameraSession: session calls still running at destruction, left to finish";
        m_thread.detach();
    }
}

void ZQ_CameraSession::loop(std::shared_ptr<Shared> shared)
{
    for (;;) {
        std::function<int()> fn;
        std::shared_ptr<ZQ_SessionCall> call;
        {
            std::unique_lock<std::mutex> lock(shared->m_mutex);
            shared->m_wake.wait(lock, [&] { return shared->m_bStop || !shared->m_calls.empty(); });
            if (shared->m_calls.empty())
                return;  // stop asked and nothing left
            fn = std::move(shared->m_calls.front().first);
            call = std::move(shared->m_calls.front().second);
            shared->m_calls.pop_front();
        }
        const int result = fn ? fn() : 0;
        std::lock_guard<std::mutex> g(call->m_mutex);
        call->m_bDone = true;
        call->m_nResult = result;
        notify(call->m_done, call->m_pWakeLoop);
    }
}

std::shared_ptr<ZQ_SessionCall> ZQ_CameraSession::enqueue(std::function<int()> fn)
{
    auto call = std::make_shared<ZQ_SessionCall>();
    {
        std::lock_guard<std::mutex> g(m_shared->m_mutex);
        m_shared->m_calls.emplace_back(std::move(fn), call);
    }
    m_shared->m_wake.notify_all();
    return call;
}

bool ZQ_CameraSession::wait(const std::shared_ptr<ZQ_SessionCall>& call, int boundMs)
{
    return waitServingEvents(call->m_mutex, call->m_done, &call->m_pWakeLoop, [&] { return call->m_bDone; },
                             boundMs);
}

bool ZQ_CameraSession::run(std::function<int()> fn, int boundMs, int* result)
{
    auto call = enqueue(std::move(fn));
    if (!wait(call, boundMs))
        return false;
    if (result) {
        std::lock_guard<std::mutex> g(call->m_mutex);
        *result = call->m_nResult;
    }
    return true;
}

void ZQ_CameraSession::post(std::function<int()> fn)
{
    enqueue(std::move(fn));
}

bool ZQ_CameraSession::drain(int boundMs)
{
    return wait(enqueue(nullptr), boundMs);
}

namespace {

// The live gates by key. Lock order: this table's mutex, then a gate's m_mutex (find() takes
// only the first; enter() and leave() only the second).
struct GateTable {
    std::mutex m_mutex;
    uintptr_t m_nLastKey = 0;  // guarded by m_mutex
    std::unordered_map<uintptr_t, std::weak_ptr<ZQ_CallbackGate>> m_gates;  // guarded by m_mutex
};

GateTable& gateTable()
{
    // Never destroyed: a library thread may still look a key up while the program exits.
    static GateTable* table = new GateTable;
    return *table;
}

}  // namespace

std::shared_ptr<ZQ_CallbackGate> ZQ_CallbackGate::create(ZQ_Camera* camera)
{
    GateTable& t = gateTable();
    std::lock_guard<std::mutex> g(t.m_mutex);
    std::shared_ptr<ZQ_CallbackGate> gate(new ZQ_CallbackGate(camera, ++t.m_nLastKey));
    t.m_gates.emplace(gate->m_nKey, gate);
    return gate;
}

ZQ_CallbackGate::~ZQ_CallbackGate()
{
    GateTable& t = gateTable();
    std::lock_guard<std::mutex> g(t.m_mutex);
    t.m_gates.erase(m_nKey);
}

std::shared_ptr<ZQ_CallbackGate> ZQ_CallbackGate::find(void* key)
{
    GateTable& t = gateTable();
    std::lock_guard<std::mutex> g(t.m_mutex);
    const auto it = t.m_gates.find(reinterpret_cast<uintptr_t>(key));
    return it == t.m_gates.end() ? nullptr : it->second.lock();
}

ZQ_Camera* ZQ_CallbackGate::enter()
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_bClosed.load())
        return nullptr;
    ++m_nInside;
    return m_pCamera;
}

void ZQ_CallbackGate::leave()
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (--m_nInside == 0)
        ZQ_CameraSession::notify(m_idle, m_pWakeLoop);
}

bool ZQ_CallbackGate::closeAndDrain(int boundMs)
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_bClosed = true;
    }
    return ZQ_CameraSession::waitServingEvents(m_mutex, m_idle, &m_pWakeLoop, [&] { return m_nInside == 0; },
                                               boundMs);
}
