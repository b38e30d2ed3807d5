// The shell's config file "config.txt" in the working directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "WidgetTestEnv.h"
#include "shell/ZQ_AppConfig.h"

namespace {

// Runs a test in an empty working directory of its own.
struct InTempDir {
    // The member dir is built before this body runs, so its path is ready here, and old has
    // already saved the folder to go back to.
    InTempDir() : old(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    // The members are destroyed after this body, so the temporary folder is no longer the working
    // one when QTemporaryDir removes it.
    ~InTempDir() { QDir::setCurrent(old); }
    QTemporaryDir dir;
    QString old;
};

TEST(AppConfig, Defaults)
{
    ZQ_AppConfig c;
    EXPECT_FALSE(c.AppTitle.isEmpty());
    EXPECT_EQ(c.NVRType.split(';').size(), 11);
    EXPECT_EQ(c.IPCType.split(';').size(), 6);
    EXPECT_EQ(c.AppStyle, ":/image/silvery.css");
    EXPECT_EQ(c.VideoDelayTime, 300);
    EXPECT_TRUE(c.UseVideoOffLineCheck);
    EXPECT_EQ(c.VideoOffLineCheckInterval, 30);
    EXPECT_EQ(c.RtspType, 1);
    EXPECT_FALSE(c.AutoRun);
    EXPECT_FALSE(c.AutoPoll);
    EXPECT_EQ(c.PollType, 1);
    EXPECT_EQ(c.PollInterval, 30);
    EXPECT_EQ(c.PollSleep, 0);
    EXPECT_EQ(c.VideoType, "16");
    EXPECT_EQ(c.RtspAddr16, "|||||||||||||||");
    // Fifteen bars separate sixteen empty fields, in step with the default VideoType of 16.
    EXPECT_EQ(c.RtspAddr16.count('|'), 15);
    EXPECT_EQ(c.LastConfig, "1");
    EXPECT_EQ(c.ConfigFile(), "config.txt");
}

TEST(AppConfig, ReadWithoutFileGivesEmptyValues)
{
    InTempDir tmp;
    ZQ_AppConfig c;
    // A missing file does not leave the constructor's defaults standing: VideoDelayTime drops from
    // 300 to 0, and only InitData brings 300 back.
    c.ReadConfig();
    for (const QString* s : {&c.AppTitle, &c.NVRType, &c.IPCType, &c.AppStyle, &c.VideoType, &c.RtspAddr16,
                             &c.LastConfig})
        EXPECT_TRUE(s->isEmpty());
    for (int v : {c.VideoDelayTime, c.VideoOffLineCheckInterval, c.RtspType, c.PollType, c.PollInterval,
                  c.PollSleep})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(c.UseVideoOffLineCheck);
    EXPECT_FALSE(c.AutoRun);
    EXPECT_FALSE(c.AutoPoll);
    // Reading alone must not create the file.
    EXPECT_FALSE(QFile::exists("config.txt"));
    c.InitData();
    EXPECT_EQ(c.VideoDelayTime, 300);
}

TEST(AppConfig, WriteReadRoundTripKeepsOtherKeys)
{
    InTempDir tmp;
    {
        // The enclosing block destroys this object, which flushes its keys to disk, before
        // WriteConfig runs. The seeded delay of 1 has to give way to 450, while the other two keys
        // have to stay.
        QSettings other("config.txt", QSettings::IniFormat);
        other.setValue("Other/Key", "stay");
        other.setValue("AppConfig/Extra", 42);
        other.setValue("AppConfig/VideoDelayTime", 1);
    }
    ZQ_AppConfig w;
    w.AppTitle = QString::fromUtf8("Überwachung 监控");
    // Only the first and last of the sixteen fields are filled, so losing an empty field in
    // between would change the bar count.
    w.RtspAddr16 = QStringLiteral("rtsp://a/1|||||||||||||||rtsp://b/16");
    w.VideoDelayTime = 450;
    w.AutoPoll = true;
    w.UseVideoOffLineCheck = false;
    w.PollSleep = -3;
    w.WriteConfig();

    ZQ_AppConfig r;
    r.ReadConfig();
    EXPECT_EQ(r.AppTitle, w.AppTitle);
    EXPECT_EQ(r.RtspAddr16, w.RtspAddr16);
    EXPECT_EQ(r.RtspAddr16.count('|'), 15);
    EXPECT_EQ(r.VideoDelayTime, 450);
    EXPECT_TRUE(r.AutoPoll);
    EXPECT_FALSE(r.UseVideoOffLineCheck);
    EXPECT_EQ(r.PollSleep, -3);
    EXPECT_EQ(r.NVRType, w.NVRType);
    EXPECT_EQ(r.IPCType, w.IPCType);
    EXPECT_EQ(r.AppStyle, w.AppStyle);
    EXPECT_EQ(r.VideoType, "16");
    EXPECT_EQ(r.LastConfig, "1");

    // The defaults' empty addresses survive too.
    ZQ_AppConfig d;
    d.WriteConfig();
    r.ReadConfig();
    EXPECT_EQ(r.RtspAddr16, "|||||||||||||||");

    // Opened after both writes, the second one with plain defaults, so the foreign keys must have
    // outlived two saves.
    QSettings check("config.txt", QSettings::IniFormat);
    EXPECT_EQ(check.value("Other/Key").toString(), "stay");
    EXPECT_EQ(check.value("AppConfig/Extra").toInt(), 42);
    EXPECT_EQ(check.value("AppConfig/AutoRun").toString(), "false");
}

}  // namespace
