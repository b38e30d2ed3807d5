#pragma once
// What the page dialogs' tests share: the hub's window services swapped for a recorder of tips and
// boxes, the sqlite3 program's view of the test's database file, camsim in address mode, and the
// live and playback pages through whose button and menus the dialogs are opened as the program
// opens them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QWidget>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "WidgetTestEnv.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core_app/RecordingUi.h"
#include "core_db/DbTestUtil.h"
#include "devicesdk_channel/ChannelE2E.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CGroupRowWgt.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "ui_ZQ_WatchVideoWnd.h"

namespace dlgtest {

// The child of that object name and class; a failure when there is none.
template <class T>
T* field(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Tips and boxes go to a recorder for the life of the object; boxes answer `answer`.
class RecordedUi {
public:
    RecordedUi() { ZQ_AppManager::Instance()->setUiServices(&ui); }
    ~RecordedUi() { ZQ_AppManager::Instance()->setUiServices(widgettest::Env::services()); }
    std::vector<QString> tipTexts() const
    {
        std::vector<QString> out;
        for (const auto& t : ui.tips)
            out.push_back(t.text);
        return out;
    }
    QString lastTip() const { return ui.tips.empty() ? QString() : ui.tips.back().text; }
    RecordingUi ui;
};

inline std::string dbFile()
{
    return (widgettest::Env::dir() + QStringLiteral("/Data/db_lumivant.db")).toStdString();
}

// The sqlite3 program's answer on the test's database file, without the final line break.
inline std::string sql(const std::string& statement)
{
    std::string out = dbtest::sqlite3Cli(dbFile(), statement);
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// camsim answering as a device reached by address on 127.0.0.1 (a port of its own), with the
// password the tests store.
class Camsim {
public:
    static constexpr const char* kPassword = "dlg-test-pw";

    explicit Camsim(const std::string& tag)
    {
        const std::string dir = widgettest::Env::dir().toStdString();
        const char* bin = getenv("LV_BINARY_DIR");
        const std::string exe = std::string(bin ? bin : ".") + "/bin/camsim";
        m_child = std::make_unique<chtest::Child>(
            std::vector<std::string>{exe, "--address", "127.0.0.1:0", "--settings", dir + "/" + tag + ".conf",
                                     "--log", dir + "/" + tag + ".log"},
            std::vector<std::string>{std::string("CAMSIM_PASSWORD=") + kPassword}, dir + "/" + tag + ".err");
        if (m_child->said("address mode on", 20000)) {
            std::smatch m;
            const std::string err = m_child->err();
            if (std::regex_search(err, m, std::regex("address mode on 127\\.0\\.0\\.1:([0-9]+)")))
                port = std::stoi(m[1]);
        }
    }
    std::string err() const { return m_child->err(); }
    int port = 0;

private:
    std::unique_ptr<chtest::Child> m_child;
};

// How long the helpers below look for the window the program opens.
constexpr int kOpenMs = 20000;

// Runs `fn` on the next modal dialog of class T that the program opens with exec(), then closes
// the dialog when `fn` left it open. *ran tells whether one came.
template <class T>
void onNextDialog(std::function<void(T*)> fn, bool* ran)
{
    *ran = false;
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, fn, ran] {
        T* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dlg == nullptr && clock->elapsed() < kOpenMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (dlg == nullptr)
            return;
        *ran = true;
        fn(dlg);
        if (dlg->isVisible())
            dlg->reject();
    });
    timer->start();
}

// Chooses the entry of that text in the next menu that pops up (the page opens its menus with
// exec at the cursor) and lists what the menu offered; nothing is chosen when no such entry is
// there.
inline void chooseInNextMenu(const QString& text, QStringList* offered)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, text, offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr && clock->elapsed() < kOpenMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (menu == nullptr)
            return;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            *offered << a->text();
            if (a->text() == text)
                chosen = a;
        }
        if (chosen != nullptr)
            chosen->trigger();
        menu->close();
    });
    timer->start();
}

// The live page and the playback page as the main window holds them, built from the device
// manager; the dialogs are opened through the live page's own button and menus. Only one should
// exist at a time (the dialogs find the pages by their slots).
class Pages {
public:
    Pages()
    {
        page.resize(1124, 700);
        page.show();
    }
    ~Pages() { page.StopAllVideo(); }

    // "Add camera": `fn` runs on the dialog the button opened. False when none opened.
    bool addCamera(std::function<void(ZQ_AddDeviceDlg*)> fn)
    {
        bool ran = false;
        onNextDialog<ZQ_AddDeviceDlg>(std::move(fn), &ran);
        QTest::mousePress(page.form()->btnAdd, Qt::LeftButton);
        QTest::mouseRelease(page.form()->btnAdd, Qt::LeftButton);
        return ran;
    }
    // A group's "Add device". False when the menu offered none or no dialog opened.
    bool addDeviceInGroup(int groupId, std::function<void(ZQ_AddDeviceDlg*)> fn)
    {
        bool ran = false;
        offered.clear();
        onNextDialog<ZQ_AddDeviceDlg>(std::move(fn), &ran);
        chooseInNextMenu(QStringLiteral("Add device"), &offered);
        page.slot_groupRButtonClicked(page.deviceTree()->getGroupRowItem(groupId));
        return ran;
    }
    // The device menu's "Edit device". False when the menu offered none or no dialog opened.
    bool editDevice(ZQ_Camera* camera, std::function<void(ZQ_DeviceEditDlg*)> fn)
    {
        bool ran = false;
        offered.clear();
        onNextDialog<ZQ_DeviceEditDlg>(std::move(fn), &ran);
        chooseInNextMenu(QStringLiteral("Edit device"), &offered);
        page.slot_rightPressed_device(camera, nullptr);
        return ran;
    }
    // A sub-group stored through the device manager and shown in the live page's tree, as the
    // page's "Add group" does.
    ZQ_GroupInfo* subGroup(const QString& name, int father)
    {
        ZQ_GroupInfo* g = ZQ_DeviceManger::instance()->addGroup(name, father);
        if (g != nullptr)
            page.deviceTree()->onGroupAddedToFatherGroup(g, father);
        return g;
    }
    // A camera stored by the test itself, shown on the live page as after an add.
    void show(ZQ_Camera* camera)
    {
        if (camera != nullptr && page.deviceTree()->getDeviceItem(camera) == nullptr)
            page.slot_succeedAddOneDevice(camera);
    }
    // Whether the camera's row stands under the group in a tree.
    static bool rowUnder(CDeviceTree* tree, ZQ_Camera* camera, int groupId)
    {
        QTreeWidgetItem* item = tree->getDeviceItem(camera);
        return item != nullptr && item->parent() == tree->getGroupItem(groupId);
    }
    // ... in the live page's tree and both of the playback page's.
    bool rowUnderEverywhere(ZQ_Camera* camera, int groupId) const
    {
        return rowUnder(page.deviceTree(), camera, groupId) && rowUnder(playback.localTree(), camera, groupId)
               && rowUnder(playback.sdCardTree(), camera, groupId);
    }

    ZQ_WatchVideoWnd page;
    ZQ_PlayBackWnd playback;
    QStringList offered;  // what the last menu offered
};

}  // namespace dlgtest
