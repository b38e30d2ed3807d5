/*
 * Resolves the resource folders, composes style sheets and wraps C library calls for time, disk
 * space and allocator settings. The folder methods build on each other: GetAppRootPath() gives the
 * override or the executable's folder, GetResFolderPath() looks for Res from there, and the others
 * append a sub-folder, so one override moves them all. No folder is cached, so a changed override
 * shows at the next call; a mutex guards it.
 */
#include "core/utils/ZQ_Utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/statvfs.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/time.h>

#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

// A function-local static is built on first use, so the override can be set even while other
// static objects are being initialised.
std::mutex& rootMutex()
{
    static std::mutex m;
    return m;
}

QString& rootOverride()
{
    static QString dir;
    return dir;
}

QString sep()
{
    return QString(QDir::separator());
}

QString join(const QString& a, const QString& b)
{
    return a + sep() + b;
}

struct tm localNow()
{
    const time_t now = time(nullptr);
    struct tm parts {};
    // Fills the caller's struct, where localtime() would share one static buffer between threads.
    localtime_r(&now, &parts);
    return parts;
}

// The position is the resolution code, so the order must stay as it is: 480P is 2 and 360P is 3,
// although that is not sorted by height.
const char* const kResoNames[] = {"120P", "240P", "480P", "360P", "720P", "960P", "1080P", "1296P"};
constexpr int kResoCount = sizeof(kResoNames) / sizeof(kResoNames[0]);

}  // namespace

void ZQ_Utils::SetAppRootPath(const QString& dir)
{
    std::lock_guard<std::mutex> lock(rootMutex());
    rootOverride() = dir;
}

QString ZQ_Utils::GetAppRootPath(bool)
{
    {
        // The lock also covers copying the override into the result, since SetAppRootPath() may
        // replace it from another thread.
        std::lock_guard<std::mutex> lock(rootMutex());
        if (!rootOverride().isEmpty())
            return rootOverride();
    }
    return QCoreApplication::applicationDirPath();
}

QString ZQ_Utils::GetResFolderPath(bool)
{
    const QString app = GetAppRootPath();
    const QString beside = join(app, QStringLiteral("Res"));
    if (QFileInfo(beside).isDir())
        return beside;
    const QString above = join(join(app, QStringLiteral("..")), QStringLiteral("Res"));
    if (QFileInfo(above).isDir())
        return above;
    return app;
}

QString ZQ_Utils::GetFileFolderPath(bool)
{
    return join(GetResFolderPath(), QStringLiteral("files"));
}

QString ZQ_Utils::GetImageFolderPath(bool)
{
    return join(GetImageFolder2Path(), QString::number(kStyleType));
}

QString ZQ_Utils::GetImageFolder2Path(bool)
{
    return join(GetResFolderPath(), QStringLiteral("image"));
}

QString ZQ_Utils::GetLanguageFolderPath(bool)
{
    return join(GetResFolderPath(), QStringLiteral("language"));
}

QString ZQ_Utils::GetStyleFolderPath(bool)
{
    return join(GetResFolderPath(), QStringLiteral("style"));
}

QString ZQ_Utils::GetHTMLFolderPath(bool)
{
    return join(GetResFolderPath(), QStringLiteral("html"));
}

bool ZQ_Utils::ComposeStyleSheet(const QString& cssFile, const QString& current, bool append,
                                 bool replaceImageFolder, QString* out)
{
    QFile file(cssFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "style sheet cannot be read, the window keeps its style:" << cssFile;
        return false;
    }
    QByteArray bytes = file.readAll();
    QString text;
    if (replaceImageFolder) {
        text = QString::fromUtf8(bytes);
    } else {
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        text = QString::fromUtf8(bytes);
    }
    // Joined before the replacement below, so placeholders still present in the current sheet are
    // resolved too.
    if (append)
        text.prepend(current);
    if (replaceImageFolder) {
        // The trailing separator belongs to the replacement: url(APP_EXCUTE_DIR___a.png) becomes a
        // path ending in image/1/a.png.
        const QString images = GetWindowAbsolutePath22(GetImageFolderPath() + sep());
        text.replace(QLatin1String(kCssImagePlaceholder), images, Qt::CaseSensitive);
    }
    *out = text;
    return true;
}

// Anchored with \A and \z so that a trailing line break does not pass, and without Unicode
// properties so that \d is an ASCII digit only.
bool ZQ_Utils::IsIP(const QString& text)
{
    // The alternatives take 200 to 249, 250 to 255 and 0 to 199. In 256 the last one takes only
    // 25, and the 6 stands where a dot or the end must follow.
    static const QRegularExpression re(QStringLiteral(
        "\\A((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\z"));
    return re.match(text).hasMatch();
}

bool ZQ_Utils::IsNumber(const QString& text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString ZQ_Utils::GetWindowAbsolutePath22(const QString& path)
{
    QString out;
    out.reserve(path.size());
    // Tells whether the previous character was a backslash, so only the first of a run writes a
    // slash. Slashes already present are not merged: a slash followed by a backslash gives two
    // slashes.
    bool inRun = false;
    for (QChar c : path) {
        if (c == QLatin1Char('\\')) {
            if (!inRun)
                out += QLatin1Char('/');
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

uint64_t ZQ_Utils::GetSystemCurrentTime()
{
    struct timeval tv {};
    gettimeofday(&tv, nullptr);
    // Seconds are widened before the multiplication; 1700000000 s and 123456 us give
    // 1700000000123.
    return static_cast<uint64_t>(tv.tv_sec) * 1000u + static_cast<uint64_t>(tv.tv_usec) / 1000u;
}

int64_t ZQ_Utils::GetSystemTimeFrom1970()
{
    return static_cast<int64_t>(time(nullptr));
}

int ZQ_Utils::GetTimezoneOffsetFromUTC()
{
    // Sets timezone from the zone in force before it is read. The value leaves out daylight
    // saving: one hour east of UTC it is -3600, so the result is 3600 in summer too.
    tzset();
    // The C library keeps seconds west of UTC.
    return static_cast<int>(-timezone);
}

void ZQ_Utils::LimitAllocatorRetention(int arenas)
{
#if defined(__GLIBC__) && defined(M_ARENA_MAX)
    // A count of 0 or less leaves the arena limit alone; the mapping threshold is set either way.
    if (arenas > 0)
        mallopt(M_ARENA_MAX, arenas);
    // Setting it turns off the library's raising of it.
    mallopt(M_MMAP_THRESHOLD, kAllocatorMappedBlock);
#else
    (void)arenas;
#endif
}

int ZQ_Utils::GetCurYear()
{
    return localNow().tm_year + 1900;
}

int ZQ_Utils::GetCurMonth()
{
    return localNow().tm_mon + 1;
}

int ZQ_Utils::GetCurDay()
{
    return localNow().tm_mday;
}

int ZQ_Utils::GetCurHour()
{
    return localNow().tm_hour;
}

int ZQ_Utils::GetCurMini()
{
    return localNow().tm_min;
}

int ZQ_Utils::GetCurSecond()
{
    return localNow().tm_sec;
}

QString ZQ_Utils::GetCurWeekString()
{
    const struct tm parts = localNow();
    char buf[64] = {};
    const size_t n = strftime(buf, sizeof(buf), "%A", &parts);
    return QString::fromLocal8Bit(buf, static_cast<int>(n));
}

QString ZQ_Utils::GetTimeStr(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    // 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, so 01:02:05.
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

int64_t ZQ_Utils::GetDiskFreeSpaceMB(const QString& path)
{
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(path).constData(), &fs) != 0)
        return -1;
    // The block counts are in units of f_frsize, with f_bsize standing in when that is 0. At 4096
    // bytes a unit, 262144 available blocks make 1024 MiB.
    const unsigned long long block = fs.f_frsize != 0 ? fs.f_frsize : fs.f_bsize;
    const unsigned long long total = block * fs.f_blocks;
    const unsigned long long freeBytes = block * fs.f_bfree;
    const unsigned long long avail = block * fs.f_bavail;
    constexpr unsigned long long kMiB = 1ull << 20, kGiB = 1ull << 30;
    printf("Total_size = %llu B = %llu KB = %llu MB = %llu GB\n", total, total >> 10, total / kMiB,
           total / kGiB);
    printf("Disk_free = %llu MB = %llu GB\nDisk_available = %llu MB = %llu GB\n", freeBytes / kMiB,
           freeBytes / kGiB, avail / kMiB, avail / kGiB);
    // Blocks kept back for the superuser cannot take our recordings, so they do not count.
    return static_cast<int64_t>(avail / kMiB);
}

QString ZQ_Utils::getResoDecribe(int code)
{
    if (code < 0 || code >= kResoCount)
        return QString();
    return QString::fromLatin1(kResoNames[code]);
}

int ZQ_Utils::getResoByItemText(const QString& text)
{
    for (int i = 0; i < kResoCount; ++i) {
        if (text == QLatin1String(kResoNames[i]))
            return i;
    }
    // Also the code of 120P, so a caller cannot tell the two apart. The comparison is exact: 720p
    // in lower case ends here.
    return 0;
}
