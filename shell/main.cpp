// The program's entry: one instance per user, the main window (hidden behind the unlock dialog when
// the setting bNeedLogin asks for it), the event loop, and an ordered, bounded end.
#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QFont>
#include <QSurfaceFormat>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "shell/MainWidget.h"
#include "shell/ZQ_LockFilter.h"
#include "shell/ZQ_ShellServices.h"
#include "shell/ZQ_SingleInstance.h"

MainWidget* wGlobalWnd = nullptr;

namespace {

// The end of the program gets this long for stopping recordings, streams and sessions; past it the
// process leaves without waiting for a device that no longer answers.
constexpr auto kEndBound = std::chrono::seconds(30);

// Ends the process if the teardown does not finish within kEndBound (monotonic clock).
class EndWatchdog {
public:
    EndWatchdog(int exitCode)
        : m_thread([this, exitCode] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, kEndBound, [this] { return m_finished; })) {
                  fprintf(stderr, "lumivant: the devices did not stop within %d s; leaving without them\n",
                          int(kEndBound.count()));
                  fflush(stderr);
                  _exit(exitCode);
              }
          })
    {
    }
    ~EndWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;  // guarded by m_mutex
    std::thread m_thread;     // last: starts once the members above exist
};

// Ends held PTZ moves: a press on an arrow from before the lock would otherwise never see its
// release, which the lock filter now takes.
void stopHeldPtzMoves()
{
    for (ZQ_Camera* camera : ZQ_DeviceManger::instance()->getAllCamera()) {
        if (camera->isPTZRepeating())
            camera->stopPTZ();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    ZQ_Utils::LimitAllocatorRetention();  // before any thread starts
    QApplication app(argc, argv);
    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    QApplication::setFont(font);
    QSurfaceFormat format;
    format.setVersion(4, 1);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);

    ZQ_ShellServices services;
    ZQ_AppManager::Instance()->setUiServices(&services);

    ZQ_SingleInstance guard;
    QString why;
    switch (guard.acquire(&why)) {
    case ZQ_SingleInstance::Result::Acquired:
        break;
    case ZQ_SingleInstance::Result::HeldElsewhere:
        ZQ_AppManager::ShowAppIsRunningTip();
        ZQ_AppManager::Instance()->setUiServices(nullptr);
        return 0;
    case ZQ_SingleInstance::Result::Failed:
        fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        ZQ_AppManager::Instance()->setUiServices(nullptr);
        return -1;
    }
    // The device library's trace lock is a static object, ready before main.

    auto* window = new MainWidget(nullptr);
    wGlobalWnd = window;
    window->setMinimumSize(MainWidget::kMinWidth, MainWidget::kMinHeight);
    window->resize(MainWidget::kWidth, MainWidget::kHeight);
    ZQ_AppManager::Instance()->AppAttach(window);
    services.setMainWindow(window);
    const QRect desktop = QApplication::desktop()->geometry();
    window->move((desktop.width() - window->width()) / 8, (desktop.height() - window->height()) / 8);
    QObject::connect(&app, &QApplication::lastWindowClosed, window, &MainWidget::slot_appQuit);

    ZQ_LockFilter lockFilter([] { return ZQ_AppManager::Instance()->IsScreenLocked(); },
                             [] { ZQ_AppManager::Instance()->showLoginDlg(); }, stopHeldPtzMoves);
    lockFilter.setMainWindow(window);
    app.installEventFilter(&lockFilter);

    const QString needLogin = ZQ_AppManager::Db()->GetSettingVaule(QString::fromLatin1(ZQ_SettingKey::NeedLogin));
    if (needLogin.toInt() != 0) {
        window->hide();
        ZQ_AppManager::Instance()->showLoginDlg();
    } else {
        window->slot_showWnd();
    }

    const int result = app.exec();

    // The end, in order: no more input; the pages (their cells let go of the cameras); every
    // camera's recording finished, streams and talk stopped, sessions closed; then the device SDK.
    // Each camera call is bounded on its own, and the whole is bounded by the watchdog.
    app.removeEventFilter(&lockFilter);
    {
        EndWatchdog watchdog(result);
        services.hideLoginDlg();
        ZQ_AppManager::Instance()->AppDetach();
        window->clearResource();
        services.setMainWindow(nullptr);
        wGlobalWnd = nullptr;
        delete window;
    }
    ZQ_AppManager::Instance()->setUiServices(nullptr);
    return result;
}
