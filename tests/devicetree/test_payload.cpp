// The "Drag-Icon" payload: written by the thumbnail, read by the one checked reader. The reader
// answers a camera only for the address of one the device manager holds, and "no camera" for 0,
// short or garbled streams, unknown numbers and drops from another program.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <random>
#include <string>
#include <vector>

#include "TreeTestSupport.h"
#include "WidgetTestEnv.h"
#include "camera/ZQ_DeviceManger.h"
#include "devicetree/TreeItemMimeData.h"
#include "devicetree/ZQ_DragIcon.h"
#include "widgets/ZQ_DragPayload.h"

namespace {

// The square sits off centre on a plain ground, so a mirrored or shifted picture would not compare
// equal. Two calls give the same pixels, which lets a test build the expected picture afresh.
QPixmap swatch()
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QPainter p(&img);
    p.fillRect(5, 5, 10, 10, Qt::yellow);
    return QPixmap::fromImage(img);
}

// Gives the number a payload is expected to carry for an object. The cast goes through uintptr_t
// to get an integer of pointer width, then to the signed 64-bit type that the stream holds.
qint64 addressOf(const void* p)
{
    return static_cast<qint64>(reinterpret_cast<std::uintptr_t>(p));
}

// A camera the device manager holds (added under the default P2P group; it tries to connect to a
// device that is not there, which changes nothing here).
ZQ_Camera* managedCamera()
{
    // The static makes the first call add the device and later calls return the same camera, so
    // the tests here share one entry in the manager.
    static ZQ_Camera* camera = [] {
        ZQ_DeviceInfo info;
        info.name = "payload";
        info.did = "PAYL-000001-ABCDE";
        info.isp2p = 1;
        info.dev_group_id = 3;
        return ZQ_DeviceManger::instance()->addDeviceInfo(&info);
    }();
    return camera;
}

QList<ZQ_Camera*> managerCameras()
{
    return ZQ_DeviceManger::instance()->getAllCamera();
}

}  // namespace

TEST(DragPayload, WrittenFieldsInOrderBigEndian)
{
    // No object lives at this address. It is used purely as a number whose eight bytes all differ,
    // so a wrong byte order would show in the tail.
    const QByteArray bytes = ZQ_DragPayload::write(swatch(), QPoint(7, -3), reinterpret_cast<ZQ_Camera*>(0x1122334455667788));
    // The tail is the point (x, y as 32-bit) and the address (64-bit), all big-endian.
    ASSERT_GT(bytes.size(), 16);
    // 4 bytes of x, 4 of y and 8 of address make 16. The negative y checks the sign: -3 as a
    // 32-bit two's complement number is fffffffd.
    const QByteArray tail = bytes.right(16);
    EXPECT_EQ(tail.toHex(), QByteArray("00000007fffffffd1122334455667788"));
    QDataStream in(bytes);
    QPixmap pm;
    QPoint pt;
    qint64 addr = 0;
    in >> pm >> pt >> addr;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // QImage equality also compares the pixel format, and a pixmap read from a stream may come
    // back in another one, hence the conversion.
    EXPECT_EQ(pm.toImage().convertToFormat(QImage::Format_RGB32), swatch().toImage());
    EXPECT_EQ(pt, QPoint(7, -3));
    EXPECT_EQ(addr, 0x1122334455667788);
}

TEST(DragPayload, RoundTripTable)
{
    ZQ_Camera* camera = managedCamera();
    ASSERT_NE(camera, nullptr);
    // The table's one positive case rests on this: the reader finds a camera by looking in the
    // list it is given.
    ASSERT_TRUE(managerCameras().contains(camera));
    treetest::Fleet fleet;
    // A live camera object all the same, so the case shows that membership in the list decides,
    // not whether the address points at a camera.
    ZQ_Camera* stranger = fleet.camera(fleet.group(3, 1), "stranger", "STRA-000001-ABCDE");  // not the manager's

    const QByteArray whole = ZQ_DragPayload::write(swatch(), QPoint(12, 9), camera);
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 rng(20261216);
    QByteArray noise(whole.size(), '\0');
    for (char& c : noise)
        c = char(rng());

    struct Case {
        std::string what;
        QByteArray bytes;
        // Whether the bytes decode as a complete payload. This is separate from finding a camera:
        // an address of 0 or of a stranger reads whole and still yields null.
        bool readsWhole;
        ZQ_Camera* found;
    };
    std::vector<Case> cases = {
        {"a camera of the manager", whole, true, camera},
        {"no camera (0)", ZQ_DragPayload::write(swatch(), QPoint(1, 1), nullptr), true, nullptr},
        {"a camera that is not the manager's", ZQ_DragPayload::write(swatch(), QPoint(1, 1), stranger), true, nullptr},
        {"a number that is no object",
         ZQ_DragPayload::write(swatch(), QPoint(1, 1), reinterpret_cast<ZQ_Camera*>(addressOf(camera) + 8)), true,
         nullptr},
        {"empty", QByteArray(), false, nullptr},
        {"random bytes", noise, false, nullptr},
        {"random bytes, short", noise.left(11), false, nullptr},
    };
    // The cuts from the end fall at known places in the 16-byte tail: size - 12 keeps x but loses
    // y, size - 8 keeps the point and loses the whole address, size - 1 lacks the address's last
    // byte.
    for (int cut : {1, 4, 8, int(whole.size()) / 2, int(whole.size()) - 12, int(whole.size()) - 8,
                    int(whole.size()) - 1})
        cases.push_back({"cut to " + std::to_string(cut), whole.left(cut), false, nullptr});

    for (const Case& c : cases) {
        const ZQ_DragPayload::Contents got = ZQ_DragPayload::read(c.bytes);
        EXPECT_EQ(got.ok, c.readsWhole) << c.what;
        EXPECT_EQ(ZQ_DragPayload::findCamera(c.bytes, managerCameras()), c.found) << c.what;
        QMimeData data;
        data.setData(ZQ_DragPayload::kMimeType, c.bytes);
        // A plain QObject is enough as the source: what counts is that Qt names one, not which
        // type it has.
        QObject source;
        EXPECT_EQ(ZQ_DragPayload::findCamera(&data, &source, managerCameras()), c.found) << c.what;
        EXPECT_EQ(ZQ_DragIcon::cameraOfDrop(&data, &source), c.found) << c.what;
        // The same bytes from another program (Qt names no source widget) carry no camera.
        EXPECT_EQ(ZQ_DragIcon::cameraOfDrop(&data, nullptr), nullptr) << c.what;
    }
    // The loop compares just the ok flag and the camera, so the decoded point and address are
    // checked here.
    const ZQ_DragPayload::Contents ok = ZQ_DragPayload::read(whole);
    EXPECT_EQ(ok.point, QPoint(12, 9));
    EXPECT_EQ(ok.address, addressOf(camera));

    // Valid bytes under another format name must give no camera, and neither must a drop without
    // any data.
    QMimeData other;
    other.setData("text/plain", whole);
    QObject source;
    EXPECT_EQ(ZQ_DragIcon::cameraOfDrop(&other, &source), nullptr);
    EXPECT_EQ(ZQ_DragIcon::cameraOfDrop(nullptr, &source), nullptr);
}

TEST(DragPayload, TreeItemMimeDataAnswersItsOneFormat)
{
    // retrieveData is protected, as in QMimeData.
    struct Probe : TreeItemMimeData {
        QVariant get(const QString& format) const { return retrieveData(format, QVariant::Bool); }
    };
    Probe empty;
    EXPECT_TRUE(empty.formats().isEmpty());
    EXPECT_FALSE(empty.hasFormat("ItemMimeData"));

    QTreeWidgetItem item;
    Probe data;
    data.setDragData("ItemMimeData", &item, nullptr);
    EXPECT_EQ(data.formats(), QStringList{"ItemMimeData"});
    EXPECT_TRUE(data.hasFormat("ItemMimeData"));
    EXPECT_FALSE(data.hasFormat("itemmimedata"));
    EXPECT_EQ(data.dragItem(), &item);
    EXPECT_EQ(data.get("ItemMimeData"), QVariant(true));

    // The format is set but the item is null: the value answered for the format tells whether
    // there is an item, here false.
    Probe noItem;
    noItem.setDragData("ItemMimeData", nullptr, nullptr);
    EXPECT_EQ(noItem.get("ItemMimeData"), QVariant(false));
}

TEST(DragSource, AMoveBelowTheStartDistanceStartsNothing)
{
    ZQ_DragIcon icon(swatch());
    // With a camera set, the distance is what keeps the drag from starting, not a missing camera.
    icon.m_pCamera = managedCamera();
    icon.resize(40, 40);
    icon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&icon));
    const int d = QApplication::startDragDistance();
    // Below 2 the moves of d - 1 would not leave the press point and the loop would prove nothing.
    ASSERT_GE(d, 2);
    QTest::mousePress(&icon, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(icon.pressPoint(), QPoint(10, 10));
    // A right press does not move the press point.
    QTest::mousePress(&icon, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(icon.pressPoint(), QPoint(10, 10));
    // With d = 10 the moves end at (19,10), (10,19), (14,14) and (1,10), which are 9, 9, 8 and 9
    // from the press point when x and y distances are added.
    for (const QPoint& to : {QPoint(10 + d - 1, 10), QPoint(10, 10 + d - 1), QPoint(10 + (d - 1) / 2, 10 + (d - 1) / 2),
                             QPoint(10 - (d - 1), 10)}) {
        // A move has no button of its own, so the held left button goes in the buttons state, the
        // argument after it.
        QMouseEvent move(QEvent::MouseMove, to, icon.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&icon, &move);
        // A QDrag is a child of its source, so one that had been started would be found among the
        // icon's children.
        EXPECT_TRUE(icon.findChildren<QDrag*>().isEmpty());
        EXPECT_TRUE(icon.isVisible());
    }
    // No button held: nothing at any distance.
    QMouseEvent far(QEvent::MouseMove, QPoint(39, 39), icon.mapToGlobal(QPoint(39, 39)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
    // The left press is still on record and this point is 29 + 29 = 58 away from it, so the empty
    // buttons state has to stop the drag.
    QApplication::sendEvent(&icon, &far);
    EXPECT_TRUE(icon.findChildren<QDrag*>().isEmpty());
    EXPECT_TRUE(icon.isVisible());
}
