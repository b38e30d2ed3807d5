#pragma once
// What the live page's window tests share: camsim cameras (P2P, in the test's own network
// namespace with the server stand-in) stored through the program's device manager, small clips
// made with FFmpeg (a colour each, so a grabbed cell tells which camera it shows), and the record
// folder. The namespace is entered before any thread starts; the display (xvfb-run) is reached
// through its socket file, which the namespace does not hide.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <map>
#include <string>

#include "CamsimFleet.h"
#include "WidgetTestEnv.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_DeviceInfo.h"

namespace livetest {

// A clip of one colour (x264, no B-frames), small and slow so 36 cameras stay light.
inline bool makeColourClip(const std::string& path, const std::string& colour)
{
    const std::string cmd = "ffmpeg -nostdin -y -loglevel error -f lavfi -i color=c=" + colour
                            + ":size=160x120:rate=10 -t 2 -c:v libx264 -bf 0 -g 10 -pix_fmt yuv420p "
                              "-bsf:v h264_metadata=aud=insert -f h264 '" + path + "'";
    return system(cmd.c_str()) == 0;
}

// The device ID of camera n, as the server stand-in's "VXL" prefix expects.
inline std::string did(int n)
{
    char buf[32];
    snprintf(buf, sizeof buf, "VXL-%06d-LVGRD", 100 + n);
    return buf;
}

// Stores a P2P camera in the program's device manager (which connects it) in group 3.
inline ZQ_Camera* addCamera(const fleet::Camsim& c, const QString& name, int group = 3)
{
    ZQ_DeviceInfo info;
    info.name = name;
    info.did = QString::fromStdString(c.did);
    info.port = 80;
    info.isp2p = 1;
    info.user = "admin";
    info.pwd = fleet::kPassword;
    info.dev_group_id = group;
    return ZQ_DeviceManger::instance()->addDeviceInfo(&info);
}

// Sets the record folder (the first start is marked over, so it stays).
inline bool setRecordDir(const QString& dir)
{
    ZQ_AppManager::Instance()->setDefaultRecordDirOnFirstStart();
    return ZQ_AppManager::Db()->UpdateSysSettingValue(QStringLiteral("PlanRecord_RecordDir"), dir);
}

// The colour in the middle of a grabbed widget.
inline QColor centre(QWidget* w)
{
    const QImage img = w->grab().toImage();
    return img.isNull() ? QColor() : QColor(img.pixel(img.width() / 2, img.height() / 2));
}

// Decoded colours drift a little through YUV.
inline bool isRed(const QColor& c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }
inline bool isBlue(const QColor& c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; }

}  // namespace livetest
