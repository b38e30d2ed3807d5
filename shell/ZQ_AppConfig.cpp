/*
 * Carries a fixed set of options between public fields and one INI group. The constructor fills in
 * the defaults and reads no file; the caller decides when to read or write. Reading replaces each
 * field with what the file holds, and writing stores the fields as they stand, so the fields are
 * the only state the two share. Both spell out the same group and key names, which have to stay in
 * step.
 */
#include "shell/ZQ_AppConfig.h"

#include <QSettings>

ZQ_AppConfig::ZQ_AppConfig(QObject* parent) : QObject(parent) { InitData(); }

ZQ_AppConfig::~ZQ_AppConfig() = default;

// Sets every field the config file holds, so the zeros in the header last only until the
// constructor runs. Calling it again throws away values read or edited since.
void ZQ_AppConfig::InitData()
{
    AppTitle = QStringLiteral("Lumivant Camera Client");
    NVRType = QStringLiteral("Recorder A;Recorder B;Recorder C;Recorder D;Recorder E;Recorder F;"
                             "Recorder G;Recorder H;Recorder I;Recorder J;Recorder K");
    IPCType = QStringLiteral("Camera A;Camera B;Camera C;Camera D;Camera E;Camera F");
    AppStyle = QStringLiteral(":/image/silvery.css");
    VideoDelayTime = 300;
    UseVideoOffLineCheck = true;
    VideoOffLineCheckInterval = 30;
    RtspType = 1;
    AutoRun = false;
    AutoPoll = false;
    PollType = 1;
    PollInterval = 30;
    PollSleep = 0;
    VideoType = QStringLiteral("16");
    RtspAddr16 = QStringLiteral("|||||||||||||||");
    LastConfig = QStringLiteral("1");
}

// The defaults do not survive this call: with no file, VideoDelayTime goes from 300 to 0 and
// AppTitle to an empty string. Number text that does not parse also gives 0.
void ZQ_AppConfig::ReadConfig()
{
    QSettings set(ConfigFile(), QSettings::IniFormat);
    set.beginGroup(QStringLiteral("AppConfig"));
    AppTitle = set.value(QStringLiteral("AppTitle")).toString();
    NVRType = set.value(QStringLiteral("NVRType")).toString();
    IPCType = set.value(QStringLiteral("IPCType")).toString();
    AppStyle = set.value(QStringLiteral("AppStyle")).toString();
    VideoDelayTime = set.value(QStringLiteral("VideoDelayTime")).toInt();
    UseVideoOffLineCheck = set.value(QStringLiteral("UseVideoOffLineCheck")).toBool();
    VideoOffLineCheckInterval = set.value(QStringLiteral("VideoOffLineCheckInterval")).toInt();
    RtspType = set.value(QStringLiteral("RtspType")).toInt();
    AutoRun = set.value(QStringLiteral("AutoRun")).toBool();
    AutoPoll = set.value(QStringLiteral("AutoPoll")).toBool();
    PollType = set.value(QStringLiteral("PollType")).toInt();
    PollInterval = set.value(QStringLiteral("PollInterval")).toInt();
    PollSleep = set.value(QStringLiteral("PollSleep")).toInt();
    VideoType = set.value(QStringLiteral("VideoType")).toString();
    RtspAddr16 = set.value(QStringLiteral("RtspAddr16")).toString();
    LastConfig = set.value(QStringLiteral("LastConfig")).toString();
    set.endGroup();
}

void ZQ_AppConfig::WriteConfig()
{
    QSettings set(ConfigFile(), QSettings::IniFormat);
    set.beginGroup(QStringLiteral("AppConfig"));
    set.setValue(QStringLiteral("AppTitle"), AppTitle);
    // The semicolons are part of one string; QSettings quotes such a value in the file, so it
    // reads back whole.
    set.setValue(QStringLiteral("NVRType"), NVRType);
    set.setValue(QStringLiteral("IPCType"), IPCType);
    set.setValue(QStringLiteral("AppStyle"), AppStyle);
    set.setValue(QStringLiteral("VideoDelayTime"), VideoDelayTime);
    set.setValue(QStringLiteral("UseVideoOffLineCheck"), UseVideoOffLineCheck);
    set.setValue(QStringLiteral("VideoOffLineCheckInterval"), VideoOffLineCheckInterval);
    set.setValue(QStringLiteral("RtspType"), RtspType);
    set.setValue(QStringLiteral("AutoRun"), AutoRun);
    set.setValue(QStringLiteral("AutoPoll"), AutoPoll);
    set.setValue(QStringLiteral("PollType"), PollType);
    set.setValue(QStringLiteral("PollInterval"), PollInterval);
    set.setValue(QStringLiteral("PollSleep"), PollSleep);
    set.setValue(QStringLiteral("VideoType"), VideoType);
    set.setValue(QStringLiteral("RtspAddr16"), RtspAddr16);
    set.setValue(QStringLiteral("LastConfig"), LastConfig);
    set.endGroup();
    // Puts the changes in the file here, before the local object's destructor would.
    set.sync();
}
