#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <atomic>
#include <mutex>

#include "core/database/ZQ_DBManager.h"

class MainWidget;
class ZQ_UiServices;

// Setting keys of tab_sys_setting; every value is text, flags "0"/"1", numbers decimal.
namespace ZQ_SettingKey {
inline constexpr const char* NeedLogin = "bNeedLogin";
inline constexpr const char* AutoRunning = "bAutoRunning";
inline constexpr const char* AutoConnectTime = "nAutoConnectTime";
inline constexpr const char* AutoPlay = "bAutoPlay";
inline constexpr const char* LoginName = "sLoginName";
inline constexpr const char* LoginPassword = "sLoginPassword";
inline constexpr const char* LanguageType = "nLanguageType";
inline constexpr const char* RecordDir = "PlanRecord_RecordDir";
inline constexpr const char* RecordFileTimeLength = "nPlanRecord_RecordFileTimeLength";
inline constexpr const char* RewriteWhenLessDisk = "bPlanRecord_RecordRewriteWhenLessDisk";
inline constexpr const char* RewriteWhenLessDiskValue = "nPlanRecord_RecordRewriteWhenLessDiskValue";
inline constexpr const char* StopWhenLessDisk = "bPlanRecord_RecordStopWhenLessDisk";
inline constexpr const char* StopWhenLessDiskValue = "nPlanRecord_RecordStopWhenLessDiskValue";
inline constexpr const char* PlanRecordID = "nPlanRecordID";
}  // namespace ZQ_SettingKey

// The process-wide hub: the database manager, the typed settings, the video display mode of
// sysconfig.ini, the interface language, tips and message boxes, screen lock and login dialog,
// the texts of connection states, the SDK versions, the resource folders and the record folder
// with its low-disk clean-up.
//
// Created on the first Instance() and never destroyed. User-interface thread only, except
// Instance() (any thread), isAllowRGB() (the cameras' workers read it per frame) and the set of
// files being recorded (guarded by its own mutex).
class ZQ_AppManager : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kProductName = "Lumivant";
    static constexpr const char* kIniFileName = "sysconfig.ini";
    static constexpr const char* kIniGroup = "APP_COMMON_SETTING";
    static constexpr const char* kIniAllowRgb = "IS_APP_ALLOW_RGB";
    static constexpr const char* kIniFirstRun = "IS_APP_FIRST_RUN";
    // The cameras' factory password that new device records take: a setting of the installation.
    static constexpr const char* kIniDefaultDevicePwd = "DEFAULT_DEVICE_PASSWORD";
    // The NTP servers the date page offers, comma-separated host names; four public servers
    // when the key is missing or names none.
    static constexpr const char* kIniNtpServers = "NTP_SERVERS";
    static constexpr int kTipLifeMs = 2000;

    // ---- Singleton and access
    static ZQ_AppManager* Instance();
    static MainWidget* App();
    void AppAttach(MainWidget* mainWindow);
    void AppDetach();
    static ZQ_DBManager* Db();
    // The widget toolkit's services (not owned); null leaves tips, boxes and login inert.
    void setUiServices(ZQ_UiServices* services);
    ZQ_UiServices* uiServices() const { return m_pUi; }

    // ---- Typed settings, from the database manager's cache; a missing or non-numeric value
    // reads as 0 / false / empty.
    static bool isAutoPlay();
    static bool IsNeedLogin();
    static bool isNeedLogin();
    static bool isAutoRun();
    static bool isAutoConnect();
    static int getAutoConnectTime();
    static QString getLoginPassword();
    static QString getCurPlanRecordName();
    static int getRecordFileTimeLength();
    static int getLanguage();
    static bool isCoverRecordWhenLessMinSpace();
    static int getMinSpaceForCoverRecord();
    static bool isStopRecordWhenLessMinSpace();
    static int getMinSpaceForStopRecord();

    // ---- Video display mode (sysconfig.ini)
    bool isAllowRGB() const { return m_bAllowRGB.load(std::memory_order_relaxed); }
    // 1 allows RGB (no GPU), 0 clears it, other modes keep it; the file is written in every case.
    void setVideoDisplayMode(int mode);
    // Takes the mode (and the default device password) from the file when it exists and reads;
    // otherwise keeps the current values and logs one line when the file is there but unreadable.
    void readIniFile();
    // Writes the mode, creating the file when missing; false (one log line) when it cannot.
    bool saveIniFile();
    QString iniFilePath() const;
    // The NTP server presets of the installation (sysconfig.ini, else the four defaults).
    QStringList ntpServers() const { return m_ntpServers; }
    static QStringList defaultNtpServers();
    // First start: sets the record folder to its default and marks the file. False when this is
    // not the first start or the setting could not be written.
    bool setDefaultRecordDirOnFirstStart();

    // ---- Languages
    static QString languageFileName(int index);  // English for any index outside 0..10
    static QString getLanguageDestribe(int index);
    static int getLanguageTypeByDestribe(const QString& name);
    // Loads the file of `index` into the hub's translator and installs it in the application.
    // A file that cannot be loaded leaves the source texts (one log line). Always true.
    bool setLanguage(int index);

    // ---- Tips and message boxes (through the widget toolkit's services)
    void showTipDlg(const QString& text);
    static int ShowMessageBoxInfo(const QString& text);
    static int ShowMessageBoxQuesion(const QString& text);
    static int ShowMessageBoxError(const QString& text);
    static void ShowAppIsRunningTip();

    // ---- Login and screen lock
    void showLoginDlg();
    void hideLoginDlg();
    bool IsScreenLocked() const { return m_bScreenLocked; }
    void setScreenLocked(bool locked) { m_bScreenLocked = locked; }

    // ---- Texts
    static QString GetDeviceStatusStringByValue(int code);
    static QString GetTheWifiEncryptType(int type);
    static QString GetTheWifiEncryptMode(int mode);

    // ---- SDK versions
    void setP2PSDKVer(const QString& ver) { m_strP2PSDKVer = ver; }
    QString getP2PSDKVer() const { return m_strP2PSDKVer; }
    void setNOP2PSDKVer(const QString& ver) { m_strNOP2PSDKVer = ver; }
    QString getNOP2PSDKVer() const { return m_strNOP2PSDKVer; }

    // ---- Folders
    static QString getStyleDir();     // Res/style/S
    static QString getImageDir();     // Res/image/S
    static QString getLanguageDir();  // Res/language/S
    static QString getFileDir();      // Res/files

    // ---- Record folder and low-disk clean-up
    static QString getRecordDir();
    // Documents folder + "/lumivant_record", created (one level) when missing.
    static QString getSystemDefaultDocumentDir();
    static bool IsCameraRecording();
    // A camera tells which file it writes, so the clean-up leaves it alone. Any thread.
    void addRecordingFile(const QString& path);
    void removeRecordingFile(const QString& path);
    // Deletes the recordings of the oldest day of each device folder, the oldest days first,
    // until the free space is above the rewrite limit. False when the record folder is missing.
    bool removeFirstDayRecord();

    // --- Written by the add-device dialog; read by nothing, never stored.
    bool m_bRememberPwd = false;
    QString m_strRememberPwd;

private:
    ZQ_AppManager();
    static QString setting(const char* key);
    static int settingInt(const char* key);

    // --- User-interface thread only.
    ZQ_DBManager m_db;  // built first, lives as long as the hub
    MainWidget* m_pMainWidget = nullptr;
    ZQ_UiServices* m_pUi = nullptr;
    QTranslator m_translator;
    QStringList m_ntpServers;
    QString m_strP2PSDKVer;
    QString m_strNOP2PSDKVer;
    bool m_bScreenLocked = false;
    // --- Written on the user-interface thread, read by the cameras' workers.
    std::atomic<bool> m_bAllowRGB{false};
    // --- Guarded by m_recordingMutex.
    std::mutex m_recordingMutex;  // a standard mutex: recorder threads take it, and ThreadSanitizer sees its ordering
    QSet<QString> m_recordingFiles;
};
