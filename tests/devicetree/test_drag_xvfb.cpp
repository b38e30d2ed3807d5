// A real drag under Xvfb: the thumbnail of a device row dragged onto a drop target that accepts
// as a move, accepts as a copy, or refuses. The target gets the very camera object of the row, and
// the thumbnail is visible again after every drag, however it ended.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "TreeTestSupport.h"
#include "WidgetTestEnv.h"
#include "camera/ZQ_DeviceManger.h"
#include "devicetree/ZQ_DragIcon.h"
#include "widgets/ZQ_DragPayload.h"

namespace {

// Stands in for a video cell: takes "Drag-Icon" drops with the action it is told to answer.
class DropTarget : public QWidget {
public:
    enum Mode { AcceptMove, AcceptCopy, Refuse };
    explicit DropTarget(Mode mode) : m_mode(mode)
    {
        setAcceptDrops(true);
        setMinimumSize(200, 200);
    }
    ZQ_Camera* camera = nullptr;
    int drops = 0;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (e->mimeData()->hasFormat(ZQ_DragPayload::kMimeType))
            e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        if (m_mode == Refuse)
            e->ignore();
        else
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override
    {
        ++drops;
        camera = ZQ_DragIcon::cameraOfDrop(e->mimeData(), e->source());
        if (m_mode == Refuse) {
            e->ignore();
            return;
        }
        e->setDropAction(m_mode == AcceptMove ? Qt::MoveAction : Qt::CopyAction);
        e->accept();
    }

private:
    Mode m_mode;
};

}  // namespace

TEST(DragSourceXvfb, ThumbnailComesBackAfterMoveCopyAndRefusedDrops)
{
    LV_REQUIRE_DISPLAY();
    ZQ_DeviceInfo info;
    info.name = "dragged";
    info.did = "DRAG-000001-ABCDE";
    info.isp2p = 1;
    info.dev_group_id = 3;
    ZQ_Camera* camera = ZQ_DeviceManger::instance()->addDeviceInfo(&info);
    ASSERT_NE(camera, nullptr);

    struct Case {
        const char* what;
        DropTarget::Mode mode;
        ZQ_Camera* expected;
    };
    const std::vector<Case> cases = {
        {"accepted as move", DropTarget::AcceptMove, camera},
        {"accepted as copy", DropTarget::AcceptCopy, camera},
        {"refused", DropTarget::Refuse, nullptr},
        {"accepted as move again", DropTarget::AcceptMove, camera},
    };
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* row = new CDeviceTreeRow(camera, &window);
    row->setCamera(camera);
    row->setMinimumWidth(200);
    layout->addWidget(row);
    std::vector<DropTarget*> targets;
    for (const Case& c : cases) {
        targets.push_back(new DropTarget(c.mode));
        layout->addWidget(targets.back());
    }
    window.move(0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ZQ_DragIcon* icon = row->dragIcon();
    ASSERT_TRUE(widgettest::waitFor([&] { return icon->isVisible(); }));
    QWindow* handle = window.windowHandle();

    for (size_t i = 0; i < cases.size(); ++i) {
        DropTarget* target = targets[i];
        const QPoint start = icon->mapTo(&window, QPoint(10, 10));
        const QPoint over = target->mapTo(&window, target->rect().center());
        bool hiddenDuring = false;
        // The drag runs its own event loop inside the move below; these steps run in it.
        QTimer::singleShot(300, [&] {
            hiddenDuring = !icon->isVisible();
            QTest::mouseMove(handle, over - QPoint(5, 5));
        });
        QTimer::singleShot(600, [&] { QTest::mouseMove(handle, over); });
        QTimer::singleShot(900, [&] { QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, over); });
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(handle, start + QPoint(QApplication::startDragDistance() + 4, 0));
        EXPECT_TRUE(widgettest::waitFor([&] { return icon->isVisible(); }, 5000)) << cases[i].what;
        EXPECT_TRUE(hiddenDuring) << cases[i].what << ": the drag did not start";
        if (cases[i].mode != DropTarget::Refuse) {
            EXPECT_EQ(target->drops, 1) << cases[i].what;
        }
        EXPECT_EQ(target->camera, cases[i].expected) << cases[i].what;
        EXPECT_TRUE(icon->isVisible()) << cases[i].what;
        QTest::qWait(50);
    }
}
