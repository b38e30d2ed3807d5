#pragma once

#include <QObject>
#include <QString>

// A small set of shell options kept with built-in defaults and read from or written to the INI
// file "config.txt" (group "AppConfig") in the working directory. The settings the program really
// uses live in the database and sysconfig.ini; this keeps the file's format fixed.
class ZQ_AppConfig : public QObject {
    Q_OBJECT
public:
    explicit ZQ_AppConfig(QObject* parent = nullptr);
    ~ZQ_AppConfig() override;

    // Every key is read without a fallback: one the file lacks reads as "", 0 or false.
    void ReadConfig();
    // All sixteen keys; other groups and keys of the file stay.
    void WriteConfig();
    void InitData();

    QString ConfigFile() const { return m_sPathPrefix + QStringLiteral("config.txt"); }

    QString AppTitle;
    QString NVRType;
    QString IPCType;
    QString AppStyle;
    int VideoDelayTime = 0;
    bool UseVideoOffLineCheck = false;
    int VideoOffLineCheckInterval = 0;
    int RtspType = 0;
    bool AutoRun = false;
    bool AutoPoll = false;
    int PollType = 0;
    int PollInterval = 0;
    int PollSleep = 0;
    QString VideoType;
    QString RtspAddr16;
    QString LastConfig;

private:
    QString m_sPathPrefix;  // nothing sets it: the file is in the working directory
};
