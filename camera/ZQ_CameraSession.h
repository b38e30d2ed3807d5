#pragma once
// Two helpers that keep a camera's session operations off the device libraries' threads' way:
//
// ZQ_CameraSession runs the blocking session calls of one camera (connect, disconnect) on a
// thread of their own, one after another in the order they were asked for. The caller on the
// user-interface thread waits for its call with a bound and keeps serving events meanwhile, so a
// blocking delivery from a device thread that waits for the user-interface thread can finish and
// the library's disconnect (which joins that device thread) can end.
//
// ZQ_CallbackGate stands between the device libraries and a camera. The libraries hold the gate's
// key as the user pointer of the camera's callbacks, never an address: a library thread may call
// with that value after the camera (and its gate) are gone, and a key is only looked up, never
// followed. Every callback enters the gate first; the camera closes the gate before it is
// destroyed and waits (bounded, serving events) until no callback is inside, so no callback and no
// signal reaches a destroyed camera. A callback inside holds its own reference to the gate.
#include <QObject>

#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class ZQ_Camera;

// The outcome of one queued session call, shared by the session thread and the waiting caller.
struct ZQ_SessionCall {
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_bDone = false;      // guarded by m_mutex
    int m_nResult = 0;         // guarded by m_mutex
    QObject* m_pWakeLoop = nullptr;  // guarded by m_mutex: the waiter's event loop, while it runs
};

class ZQ_CameraSession {
public:
    ZQ_CameraSession();
    // Stops the thread after the calls already queued, waiting at most boundMs in all; a thread
    // still busy then is left to finish on its own (its calls own everything they use).
    ~ZQ_CameraSession();
    ZQ_CameraSession(const ZQ_CameraSession&) = delete;
    ZQ_CameraSession& operator=(const ZQ_CameraSession&) = delete;

    // Queues a call and waits at most boundMs for its result. On the thread that runs a Qt event
    // loop the wait serves events (user input excluded); elsewhere it is a plain bounded wait.
    // Returns true with *result set when the call ended in time; false when the bound ran out
    // (the call still runs, in order, later).
    bool run(std::function<int()> call, int boundMs, int* result);
    // Queues a call without waiting.
    void post(std::function<int()> call);
    // Waits (bounded, serving events like run) until every call queued so far has ended.
    bool drain(int boundMs);

    // Waits until done() (called with mutex held) or until boundMs passed on the monotonic
    // clock. On a thread with a Qt event loop the wait serves events (user input excluded) and
    // *wakeLoop holds its loop while it runs; notify() then wakes it. Elsewhere it waits on cv.
    static bool waitServingEvents(std::mutex& mutex, std::condition_variable& cv, QObject** wakeLoop,
                                  const std::function<bool()>& done, int boundMs);
    // With mutex held, after the state done() looks at changed.
    static void notify(std::condition_variable& cv, QObject* wakeLoop);

private:
    struct Shared;
    static void loop(std::shared_ptr<Shared> shared);
    std::shared_ptr<ZQ_SessionCall> enqueue(std::function<int()> call);
    static bool wait(const std::shared_ptr<ZQ_SessionCall>& call, int boundMs);

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

class ZQ_CallbackGate {
public:
    // A gate for camera, entered in the table of keys until it is destroyed.
    static std::shared_ptr<ZQ_CallbackGate> create(ZQ_Camera* camera);
    ~ZQ_CallbackGate();
    ZQ_CallbackGate(const ZQ_CallbackGate&) = delete;
    ZQ_CallbackGate& operator=(const ZQ_CallbackGate&) = delete;

    // What the device libraries are given as the user pointer: a number never used twice in the
    // program's life, so a late callback with a dead gate's key finds nothing.
    void* key() const { return reinterpret_cast<void*>(m_nKey); }
    // The gate of key while it lives, else null.
    static std::shared_ptr<ZQ_CallbackGate> find(void* key);

    // Enters the gate: the camera while the gate is open, else null (the callback then returns
    // without touching the camera). Every non-null enter() is paired with one leave().
    ZQ_Camera* enter();
    void leave();
    // Closes the gate and waits at most boundMs (serving events on the camera's thread) until no
    // callback is inside. true when none is.
    bool closeAndDrain(int boundMs);
    bool isOpen() const { return !m_bClosed.load(); }

private:
    ZQ_CallbackGate(ZQ_Camera* camera, uintptr_t key) : m_pCamera(camera), m_nKey(key) {}

    std::mutex m_mutex;
    std::condition_variable m_idle;
    ZQ_Camera* const m_pCamera;
    const uintptr_t m_nKey;
    std::atomic<bool> m_bClosed{false};
    int m_nInside = 0;              // guarded by m_mutex
    QObject* m_pWakeLoop = nullptr; // guarded by m_mutex
};

// A callback's stay inside the gate of the key it was called with; it keeps the gate alive.
class ZQ_GateGuard {
public:
    explicit ZQ_GateGuard(void* key)
        : m_pGate(ZQ_CallbackGate::find(key)), m_pCamera(m_pGate ? m_pGate->enter() : nullptr) {}
    ~ZQ_GateGuard()
    {
        if (m_pCamera)
            m_pGate->leave();
    }
    ZQ_GateGuard(const ZQ_GateGuard&) = delete;
    ZQ_GateGuard& operator=(const ZQ_GateGuard&) = delete;
    ZQ_Camera* camera() const { return m_pCamera; }

private:
    std::shared_ptr<ZQ_CallbackGate> m_pGate;
    ZQ_Camera* m_pCamera;
};
