/*
 * Ties the application's stored settings, sysconfig.ini, translations, dialogs and record folder
 * together in one lazily created object. Construction opens the database manager, loads the
 * default NTP servers and lets the ini file override them. The static getters go through
 * Instance() to the database manager's values, while dialogs are forwarded to a services object
 * that must be set first and may be absent. Recorder threads share just the display flag, which is
 * atomic, and the set of files being written, which has its own mutex; the low-disk clean-up works
 * from a copy of that set.
 */
#include "core/app/ZQ_AppManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>

#include <mutex>

#include "core/app/ZQ_RecordCleanup.h"
#include "core/app/ZQ_UiServices.h"
#include "core/constants/ZQ_ConstDef.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/utils/ZQ_Utils.h"

namespace {

std::atomic<ZQ_AppManager*> gInstance{nullptr};

std::mutex& instanceMutex()
{
    // A function-local static is built on first use and thread-safely, so Instance() also works
    // when called during static initialization.
    static std::mutex m;
    return m;
}

// The position is the language number kept in the settings, so entries must not be reordered.
// kLanguageNames runs in parallel: 8 is language_Hungary.qm here and "Hungarian" there. The
// spellings are the file names looked up on disk.
const char* const kLanguageFiles[] = {
    "language_cn.qm",        "language_english.qm", "language_french.qm",     "language_german.qm",
    "language_korean.qm",    "language_portuguese.qm", "language_russian.qm", "language_spanish.qm",
    "language_Hungary.qm",   "language_janpanese.qm", "language_tradtionChinese.qm",
};
constexpr int kLanguageCount = sizeof(kLanguageFiles) / sizeof(kLanguageFiles[0]);
constexpr int kEnglish = 1;

// Must have as many entries as kLanguageFiles, because kLanguageCount is taken from that table and
// also bounds the loops and checks over this one. The macro only marks the texts for translation;
// tr() is applied when they are read.
const char* const kLanguageNames[] = {
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Chinese"),    QT_TRANSLATE_NOOP("ZQ_AppManager", "English"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "French"),     QT_TRANSLATE_NOOP("ZQ_AppManager", "German"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Korean"),     QT_TRANSLATE_NOOP("ZQ_AppManager", "Portuguese"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Russian"),    QT_TRANSLATE_NOOP("ZQ_AppManager", "Spanish"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Hungarian"),  QT_TRANSLATE_NOOP("ZQ_AppManager", "Janpanese"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Tradition Chinese"),
};

// Indexed by the connection state code, from 0 for "Status unknown" to 11 for "Connected".
const char* const kStatusTexts[] = {
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Status unknown"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Connecting"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Initializing"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Connect Failed"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Disconnected"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Invalid ID"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Offline"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Connect timeout"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Username or password error"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Invalid App"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Exceed max user"),
    QT_TRANSLATE_NOOP("ZQ_AppManager", "Connected"),
};
constexpr int kStatusUnknownAlias = 0xFFFFFF;

QString styleSub(const QString& folder)
{
    return folder + QDir::separator() + QString::number(ZQ_Utils::kStyleType);
}

int runBox(ZQ_UiServices::BoxIcon icon, const QString& text, bool withCancel)
{
    ZQ_UiServices* ui = ZQ_AppManager::Instance()->uiServices();
    // With no services set, the answer is the same as a press on Cancel, so a question nobody
    // could see is never taken as agreed.
    if (ui == nullptr)
        return ZQ_UiServices::kCancel;
    return ui->runMessageBox(icon, ZQ_AppManager::tr("Tips"), text, ZQ_AppManager::tr("Ok"),
                             withCancel ? ZQ_AppManager::tr("Cancel") : QString());
}

}  // namespace

ZQ_AppManager::ZQ_AppManager() : QObject(nullptr), m_db(ZQ_Utils::GetAppRootPath())
{
    // The defaults go in first because readIniFile returns early when the file is missing or
    // unreadable. This constructor runs while Instance() holds its non-recursive mutex, so nothing
    // called from here may call Instance() or Db(): the thread would lock itself out.
    m_ntpServers = defaultNtpServers();
    readIniFile();
}

ZQ_AppManager* ZQ_AppManager::Instance()
{
    // Acquire pairs with the release store below: a thread that sees the pointer also sees the
    // fully built object, and later calls need no lock.
    ZQ_AppManager* hub = gInstance.load(std::memory_order_acquire);
    if (hub != nullptr)
        return hub;
    std::lock_guard<std::mutex> lock(instanceMutex());
    // Looked at again under the lock, since another thread may have created the hub between the
    // first load and the lock. Relaxed is enough here because the mutex gives the ordering.
    hub = gInstance.load(std::memory_order_relaxed);
    if (hub == nullptr) {
        hub = new ZQ_AppManager();  // never destroyed: cameras and windows keep using it to the end
        gInstance.store(hub, std::memory_order_release);
    }
    return hub;
}

MainWidget* ZQ_AppManager::App()
{
    return Instance()->m_pMainWidget;
}

void ZQ_AppManager::AppAttach(MainWidget* mainWindow)
{
    m_pMainWidget = mainWindow;
}

void ZQ_AppManager::AppDetach()
{
    m_pMainWidget = nullptr;
}

ZQ_DBManager* ZQ_AppManager::Db()
{
    return &Instance()->m_db;
}

void ZQ_AppManager::setUiServices(ZQ_UiServices* services)
{
    m_pUi = services;
}

// ---- Settings

QString ZQ_AppManager::setting(const char* key)
{
    return Db()->GetSettingVaule(QString::fromLatin1(key));
}

int ZQ_AppManager::settingInt(const char* key)
{
    bool ok = false;
    // The whole trimmed text must be a number: " 30 " gives 30, while "30s" and an empty value
    // give 0.
    const int value = setting(key).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

bool ZQ_AppManager::isAutoPlay() { return settingInt(ZQ_SettingKey::AutoPlay) != 0; }
bool ZQ_AppManager::IsNeedLogin() { return settingInt(ZQ_SettingKey::NeedLogin) != 0; }
bool ZQ_AppManager::isNeedLogin() { return IsNeedLogin(); }
bool ZQ_AppManager::isAutoRun() { return settingInt(ZQ_SettingKey::AutoRunning) != 0; }
// The same key serves as switch and interval: 0 means no automatic connection, any other number
// turns it on.
bool ZQ_AppManager::isAutoConnect() { return settingInt(ZQ_SettingKey::AutoConnectTime) != 0; }
int ZQ_AppManager::getAutoConnectTime() { return settingInt(ZQ_SettingKey::AutoConnectTime); }
QString ZQ_AppManager::getLoginPassword() { return setting(ZQ_SettingKey::LoginPassword); }
QString ZQ_AppManager::getCurPlanRecordName() { return setting(ZQ_SettingKey::PlanRecordID); }
int ZQ_AppManager::getRecordFileTimeLength() { return settingInt(ZQ_SettingKey::RecordFileTimeLength); }
int ZQ_AppManager::getLanguage() { return settingInt(ZQ_SettingKey::LanguageType); }
bool ZQ_AppManager::isCoverRecordWhenLessMinSpace() { return settingInt(ZQ_SettingKey::RewriteWhenLessDisk) != 0; }
int ZQ_AppManager::getMinSpaceForCoverRecord() { return settingInt(ZQ_SettingKey::RewriteWhenLessDiskValue); }
bool ZQ_AppManager::isStopRecordWhenLessMinSpace() { return settingInt(ZQ_SettingKey::StopWhenLessDisk) != 0; }
int ZQ_AppManager::getMinSpaceForStopRecord() { return settingInt(ZQ_SettingKey::StopWhenLessDiskValue); }

// ---- sysconfig.ini

QString ZQ_AppManager::iniFilePath() const
{
    return ZQ_Utils::GetFileFolderPath() + QDir::separator() + QLatin1String(kIniFileName);
}

void ZQ_AppManager::setVideoDisplayMode(int mode)
{
    // Any other mode leaves the flag as it is, and the current value is still saved below.
    if (mode == 1)
        m_bAllowRGB.store(true, std::memory_order_relaxed);
    else if (mode == 0)
        m_bAllowRGB.store(false, std::memory_order_relaxed);
    saveIniFile();
}

QStringList ZQ_AppManager::defaultNtpServers()
{
    QStringList hosts;
    for (const tag_stConstItem& row : g_stNtpServerTable)
        hosts.append(row.text);
    return hosts;
}

void ZQ_AppManager::readIniFile()
{
    const QString path = iniFilePath();
    const QFileInfo info(path);
    if (!info.exists()) {
        qInfo().noquote() << "no sysconfig.ini, keeping the default display mode:" << path;
        return;
    }
    QFile probe(path);
    // Opening the file once shows whether it can be read at all, so a folder or a file without
    // read permission is reported here and not taken for an empty set of settings.
    if (!info.isFile() || !probe.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "sysconfig.ini cannot be read, keeping the default display mode:" << path;
        return;
    }
    probe.close();
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        qWarning().noquote() << "sysconfig.ini is not a valid settings file, keeping the defaults:" << path;
        return;
    }
    ini.beginGroup(QLatin1String(kIniGroup));
    // A readable file without this key sets the flag to false; the earlier value survives only the
    // early returns above.
    m_bAllowRGB.store(ini.value(QLatin1String(kIniAllowRgb), 0).toInt() != 0, std::memory_order_relaxed);
    const QString pwd = ini.value(QLatin1String(kIniDefaultDevicePwd)).toString();
    // An empty or missing password leaves the one ZQ_DeviceInfo already has.
    if (!pwd.isEmpty())
        ZQ_DeviceInfo::setDefaultPassword(pwd);
    QStringList ntp;
    // QSettings splits an unquoted comma-separated value into a list, and a single name becomes a
    // list of one. Blank entries are skipped, so "a, ,b" gives the two hosts a and b.
    for (const QString& host : ini.value(QLatin1String(kIniNtpServers)).toStringList())
        if (!host.trimmed().isEmpty())
            ntp.append(host.trimmed());
    m_ntpServers = ntp.isEmpty() ? defaultNtpServers() : ntp;
    ini.endGroup();
}

namespace {

// Writes one integer into the hub's group of sysconfig.ini, creating the file (and its folder)
// first when missing.
bool writeIniInt(const QString& path, const char* key, int value)
{
    // Creates the folder and an empty file first, so a path that cannot be written is reported
    // before QSettings is involved. WriteOnly would truncate, but this branch runs only when no
    // file exists.
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly)) {
            qWarning().noquote() << "sysconfig.ini cannot be created:" << path;
            return false;
        }
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(ZQ_AppManager::kIniGroup));
    ini.setValue(QLatin1String(key), value);
    ini.endGroup();
    // QSettings would otherwise put off the write, and a failure would come after the status
    // check. Keys other than this one keep their values.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        qWarning().noquote() << "sysconfig.ini cannot be written:" << path;
        return false;
    }
    return true;
}

}  // namespace

bool ZQ_AppManager::saveIniFile()
{
    return writeIniInt(iniFilePath(), kIniAllowRgb, isAllowRGB() ? 1 : 0);
}

bool ZQ_AppManager::setDefaultRecordDirOnFirstStart()
{
    const QString path = iniFilePath();
    int firstRun = 0;
    // No file counts as a first start, the same as a file without the key or with 0 in it.
    if (QFileInfo(path).isFile()) {
        QSettings ini(path, QSettings::IniFormat);
        firstRun = ini.value(QLatin1String(kIniGroup) + QLatin1Char('/') + QLatin1String(kIniFirstRun), 0).toInt();
    }
    if (firstRun != 0)
        return false;
    // The database comes before the mark: if the setting cannot be stored, the file stays unmarked
    // and the next start tries again.
    if (!m_db.UpdateSysSettingValue(QString::fromLatin1(ZQ_SettingKey::RecordDir), getSystemDefaultDocumentDir()))
        return false;
    writeIniInt(path, kIniFirstRun, 1);
    return true;
}

// ---- Languages

QString ZQ_AppManager::languageFileName(int index)
{
    if (index < 0 || index >= kLanguageCount)
        index = kEnglish;
    return QString::fromLatin1(kLanguageFiles[index]);
}

QString ZQ_AppManager::getLanguageDestribe(int index)
{
    if (index < 0 || index >= kLanguageCount)
        index = kEnglish;
    return tr(kLanguageNames[index]);
}

int ZQ_AppManager::getLanguageTypeByDestribe(const QString& name)
{
    for (int i = 0; i < kLanguageCount; ++i) {
        // The translated name matches only while its language is installed, the source text under
        // any language. A name that fits neither falls back to English.
        if (name == tr(kLanguageNames[i]) || name == QLatin1String(kLanguageNames[i]))
            return i;
    }
    return kEnglish;
}

bool ZQ_AppManager::setLanguage(int index)
{
    const QString file = getLanguageDir() + QDir::separator() + languageFileName(index);
    // A failed load also empties the translator, so the previous language does not linger.
    if (!m_translator.load(file))
        qWarning().noquote() << "translation cannot be loaded, the source texts stay:" << file;
    // Re-installing sends the language-change event that makes every window re-translate.
    // An empty translator is installed too (Qt then answers false): remove first, never twice.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    return true;
}

// ---- Tips, boxes, login

void ZQ_AppManager::showTipDlg(const QString& text)
{
    if (m_pUi == nullptr)
        return;
    const QRect g = m_pUi->mainWindowGeometry();
    // QRect::right() is left + width - 1, so the 1 added gives the true edge. A window at 0,0 of
    // 1200 x 800 puts the tip's top left corner at 600,400.
    const QPoint topLeft((g.right() + 1) / 2, (g.bottom() + 1) / 2);
    m_pUi->showTip(text, topLeft, QSize(150, 70), kTipLifeMs);
}

int ZQ_AppManager::ShowMessageBoxInfo(const QString& text)
{
    return runBox(ZQ_UiServices::BoxIcon::Information, text, false);
}

int ZQ_AppManager::ShowMessageBoxQuesion(const QString& text)
{
    return runBox(ZQ_UiServices::BoxIcon::Question, text, true);
}

int ZQ_AppManager::ShowMessageBoxError(const QString& text)
{
    return runBox(ZQ_UiServices::BoxIcon::Critical, text, false);
}

void ZQ_AppManager::ShowAppIsRunningTip()
{
    ShowMessageBoxQuesion(tr("This program is running already."));
}

void ZQ_AppManager::showLoginDlg()
{
    if (m_pUi != nullptr)
        m_pUi->showLoginDlg();
}

void ZQ_AppManager::hideLoginDlg()
{
    if (m_pUi != nullptr)
        m_pUi->hideLoginDlg();
}

// ---- Texts

QString ZQ_AppManager::GetDeviceStatusStringByValue(int code)
{
    // The large alias is folded into 0 before the range check, which would otherwise turn it into
    // an empty text.
    if (code == kStatusUnknownAlias)
        code = 0;
    if (code < 0 || code >= static_cast<int>(sizeof(kStatusTexts) / sizeof(kStatusTexts[0])))
        return QString();
    return tr(kStatusTexts[code]);
}

QString ZQ_AppManager::GetTheWifiEncryptType(int type)
{
    static const char* const names[] = {"WEP-NONE", "WEP", "WPA-PSK TKIP", "WPA-PSK AES", "WPA2-PSK TKIP", "WPA2-PSK AES"};
    // The bound is written out and must follow the table's length. Type 4 gives "WPA2-PSK TKIP"; 6
    // or -1 gives an empty string.
    if (type < 0 || type >= 6)
        return QString();
    return QString::fromLatin1(names[type]);
}

QString ZQ_AppManager::GetTheWifiEncryptMode(int mode)
{
    static const char* const names[] = {"infra", "WEP", "AES", "TKIP", "AES", "TKIP"};
    if (mode < 0 || mode >= 6)
        return QString();
    return QString::fromLatin1(names[mode]);
}

// ---- Folders

QString ZQ_AppManager::getStyleDir() { return styleSub(ZQ_Utils::GetStyleFolderPath()); }
QString ZQ_AppManager::getImageDir() { return ZQ_Utils::GetImageFolderPath(); }
// Languages and styles have a subfolder per style number, unlike images and files, so setLanguage
// looks for its file inside that subfolder.
QString ZQ_AppManager::getLanguageDir() { return styleSub(ZQ_Utils::GetLanguageFolderPath()); }
QString ZQ_AppManager::getFileDir() { return ZQ_Utils::GetFileFolderPath(); }

// ---- Record folder

QString ZQ_AppManager::getRecordDir()
{
    return setting(ZQ_SettingKey::RecordDir);
}

QString ZQ_AppManager::getSystemDefaultDocumentDir()
{
    QString product = QString::fromLatin1(kProductName);
    // Spaces are dropped and the rest is lowercased, so the product name "Lumivant" gives the
    // folder lumivant_record.
    product.remove(QLatin1Char(' '));
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
                        + QStringLiteral("%1_record").arg(product.toLower());
    // A failure is only logged: the path is returned either way, so a caller cannot take it as
    // proof that the folder exists.
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
        qWarning().noquote() << "the default record folder cannot be made:" << dir;
    return dir;
}

bool ZQ_AppManager::IsCameraRecording()
{
    const ZQ_UiServices* ui = Instance()->uiServices();
    return ui != nullptr && ui->isCameraRecording();
}

void ZQ_AppManager::addRecordingFile(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_recordingMutex);
    // A set does not count: a path added twice is gone after one removal.
    m_recordingFiles.insert(path);
}

void ZQ_AppManager::removeRecordingFile(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_recordingMutex);
    m_recordingFiles.remove(path);
}

bool ZQ_AppManager::removeFirstDayRecord()
{
    const QString dir = getRecordDir();
    QSet<QString> writing;
    {
        std::lock_guard<std::mutex> lock(m_recordingMutex);
        // Copied so the mutex is free again before the slow deletion starts; recorder threads that
        // open or close a file meanwhile do not wait for the disk.
        writing = m_recordingFiles;
    }
    // The setting is multiplied by 1024 to compare with mebibytes: 2 becomes 2048. It is widened
    // to 64 bits first, so a large setting cannot overflow.
    const int64_t limitMiB = static_cast<int64_t>(getMinSpaceForCoverRecord()) * 1024;
    // Without a limit (or an answer from the file system) every device folder loses its oldest day.
    const auto enoughSpace = [&dir, limitMiB]() {
        if (limitMiB <= 0)
            return false;
        const int64_t freeMiB = ZQ_Utils::GetDiskFreeSpaceMB(dir);
        // Strictly above the limit: with 2048 required, 2048 free is not enough and 2049 is. A
        // negative answer means the free space is unknown and counts as not enough.
        return freeMiB >= 0 && freeMiB > limitMiB;
    };
    // The clean-up gets the space test as a callback, so the free space is measured afresh
    // whenever it asks, not once at the start.
    const ZQ_RecordCleanup::Result r = ZQ_RecordCleanup::removeOldestDays(dir, writing, enoughSpace);
    for (const QString& path : r.deleted)
        qDebug().noquote() << "low disk: deleted" << path;
    // Tells only that the record folder was found; true is also the answer when nothing was
    // deleted.
    return r.folderExists;
}
