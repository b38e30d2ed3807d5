// The advanced-settings and alarm-settings dialogs as the live page runs them: built with one
// camera and the page as parent, modal under exec(), closed and destroyed; they hold the camera
// and name it, and leave it as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

#include "WidgetTestEnv.h"
#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "remotesettings/ZQ_DeviceAdvanceSetDlg.h"
#include "widgets/CCustomizedDlg.h"

namespace {

// Looks the DID up in the device manager first, so a camera already registered under it comes back
// as it is and the given name is ignored. Only an unknown DID is added, in group 3.
ZQ_Camera* camera(const QString& name, const QString& did)
{
    if (ZQ_Camera* known = ZQ_DeviceManger::instance()->getCamera(did))
        return known;
    ZQ_DeviceInfo info;
    info.name = name;
    info.did = did;
    info.dev_group_id = 3;
    return ZQ_DeviceManger::instance()->addDeviceInfo(&info);
}

// One row per dialog class. heldCamera casts without a check, so it may only be given a dialog
// built by make of the same row.
struct Kind {
    const char* what;
    std::function<CCustomizedDlg*(ZQ_Camera*, QWidget*)> make;
    std::function<ZQ_Camera*(CCustomizedDlg*)> heldCamera;
    const char* title;
};

const Kind kKinds[] = {
    {"advanced", [](ZQ_Camera* c, QWidget* p) { return new ZQ_DeviceAdvanceSetDlg(c, p); },
     [](CCustomizedDlg* d) { return static_cast<ZQ_DeviceAdvanceSetDlg*>(d)->camera(); }, "Advanced Settings"},
    {"alarm", [](ZQ_Camera* c, QWidget* p) { return new ZQ_DeviceAlarmSetDlg(c, p); },
     [](CCustomizedDlg* d) { return static_cast<ZQ_DeviceAlarmSetDlg*>(d)->camera(); }, "Alarm Settings"},
};

TEST(SettingsDialogs, RunModallyOverTheirCameraAndClose)
{
    ZQ_Camera* cam = camera("Porch", "LVSIM-000201-SETAA");
    ASSERT_NE(cam, nullptr);
    // A copy taken before either dialog exists, so the comparisons after the loop cover both runs
    // together.
    const ZQ_DeviceInfo before = cam->getDeviceInfo();
    QWidget page;
    page.show();
    for (const Kind& k : kKinds) {
        // The dialog is also a child of page. Deleting it at the end of each pass takes it off
        // page's child list, so page does not delete it again.
        std::unique_ptr<CCustomizedDlg> dlg(k.make(cam, &page));
        EXPECT_EQ(dlg->parentWidget(), &page) << k.what;
        EXPECT_EQ(k.heldCamera(dlg.get()), cam) << k.what;
        EXPECT_EQ(dlg->windowTitle(), k.title) << k.what;
        bool wasModal = false;
        // Must be queued before exec(), which blocks until the dialog closes. The zero timer fires
        // once exec() runs its event loop, when the dialog is already modal; without the close()
        // here the test would hang.
        QTimer::singleShot(0, [&] {
            wasModal = QApplication::activeModalWidget() == dlg.get() && dlg->isVisible();
            dlg->close();
        });
        dlg->exec();
        EXPECT_TRUE(wasModal) << k.what;
        EXPECT_FALSE(dlg->isVisible()) << k.what;
    }
    EXPECT_TRUE(cam->getDeviceInfo().isTheSame(before));
    EXPECT_EQ(cam->getDeviceInfo().name, before.name);
}

TEST(SettingsDialogs, WithoutACameraTheyStillOpen)
{
    ZQ_DeviceAdvanceSetDlg advanced(nullptr);
    ZQ_DeviceAlarmSetDlg alarm(nullptr);
    EXPECT_EQ(advanced.windowTitle(), "Advanced Settings");
    EXPECT_EQ(alarm.windowTitle(), "Alarm Settings");
    EXPECT_EQ(alarm.size(), QSize(1000, 772));
    EXPECT_EQ(advanced.minimumSize(), QSize(850, 500));
    // The pages' "quit" request closes the advanced dialog.
    advanced.show();
    // Called directly with no event loop running, so the dialog has to be hidden by the time the
    // slot returns. The show() before it keeps the visibility check from passing trivially.
    advanced.slot_quitSetDialog();
    EXPECT_FALSE(advanced.isVisible());
}

}  // namespace
