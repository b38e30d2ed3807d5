#pragma once
// The enrolment dialogs opened as the program opens them: the live page's "Add camera" button, a
// group's "Add device" and the device menu's "Edit device", with the playback page beside the live
// page, as the main window holds them. For tests that link the live and playback pages.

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

#include <functional>
#include <memory>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/records/ZQ_GroupInfo.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CGroupRowWgt.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "ui_ZQ_WatchVideoWnd.h"

namespace dlgtest {

// How long the helpers below look for the window the program opens.
constexpr int kOpenMs = 20000;

// A search armed for the next window. It stops, and the timer with what its callbacks hold goes,
// when the handle goes: whether or not the window came, nothing of it outlives the step that armed
// it (a search left running would act on a later step's window, through that step's references).
using Armed = std::unique_ptr<QTimer>;

// Every 10 ms asks `find` for a window; runs `act` on the first it gives and stops, or stops after
// kOpenMs without one. The caller keeps the handle while the window may come.
template <class W>
[[nodiscard]] Armed onNextWindow(std::function<W*()> find, std::function<void(W*)> act)
{
    auto timer = std::make_unique<QTimer>();
    QTimer* t = timer.get();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [t, clock, find, act] {
        W* w = find();
        if (w == nullptr && clock->elapsed() < kOpenMs)
            return;
        t->stop();
        if (w != nullptr)
            act(w);
    });
    t->start();
    return timer;
}

// Runs `fn` on the next modal dialog of class T that the program opens with exec(), then closes
// the dialog when `fn` left it open. *ran tells whether one came.
template <class T>
[[nodiscard]] Armed onNextDialog(std::function<void(T*)> fn, bool* ran)
{
    *ran = false;
    return onNextWindow<T>([] { return qobject_cast<T*>(QApplication::activeModalWidget()); },
                           [fn, ran](T* dlg) {
                               *ran = true;
                               fn(dlg);
                               if (dlg->isVisible())
                                   dlg->reject();
                           });
}

// Chooses the entry of that text in the next menu that pops up (the page opens its menus with
// exec at the cursor) and lists what the menu offered; nothing is chosen when no such entry is
// there.
[[nodiscard]] inline Armed chooseInNextMenu(const QString& text, QStringList* offered)
{
    return onNextWindow<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                               [text, offered](QMenu* menu) {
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
        const Armed dialog = onNextDialog<ZQ_AddDeviceDlg>(std::move(fn), &ran);
        QTest::mousePress(page.form()->btnAdd, Qt::LeftButton);
        QTest::mouseRelease(page.form()->btnAdd, Qt::LeftButton);
        return ran;
    }
    // A group's "Add device". False when the menu offered none or no dialog opened.
    bool addDeviceInGroup(int groupId, std::function<void(ZQ_AddDeviceDlg*)> fn)
    {
        return fromMenu<ZQ_AddDeviceDlg>(QStringLiteral("Add device"), std::move(fn), [&] {
            page.slot_groupRButtonClicked(page.deviceTree()->getGroupRowItem(groupId));
        });
    }
    // The device menu's "Edit device". False when the menu offered none or no dialog opened.
    bool editDevice(ZQ_Camera* camera, std::function<void(ZQ_DeviceEditDlg*)> fn)
    {
        return fromMenu<ZQ_DeviceEditDlg>(QStringLiteral("Edit device"), std::move(fn),
                                          [&] { page.slot_rightPressed_device(camera, nullptr); });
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
    // ... in the live page's tree and both of the playback page's (the SD-card one: P2P only).
    bool rowUnderEverywhere(ZQ_Camera* camera, int groupId) const
    {
        // The SD-card tree holds P2P cameras only.
        const bool sd = camera->getDeviceInfo().isp2p != 0 ? rowUnder(playback.sdCardTree(), camera, groupId)
                                                            : playback.sdCardTree()->getDeviceItem(camera) == nullptr;
        return rowUnder(page.deviceTree(), camera, groupId) && rowUnder(playback.localTree(), camera, groupId) && sd;
    }

    ZQ_WatchVideoWnd page;
    ZQ_PlayBackWnd playback;
    QStringList offered;  // what the last menu offered

private:
    // Chooses `entry` in the menu that `openMenu` pops up; `fn` runs on the dialog it opens.
    template <class T>
    bool fromMenu(const QString& entry, std::function<void(T*)> fn, const std::function<void()>& openMenu)
    {
        bool ran = false;
        offered.clear();
        const Armed dialog = onNextDialog<T>(std::move(fn), &ran);
        const Armed menu = chooseInNextMenu(entry, &offered);
        openMenu();
        return ran;
    }
};

}  // namespace dlgtest
