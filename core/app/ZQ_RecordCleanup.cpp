/*
 * Frees space in a record folder by deleting, per device folder, the recordings of one day.
 * decideLowDisk only turns numbers into an action and deletes nothing. In removeOldestDays each
 * folder's listing goes through pickOldestDay, which relies on recordingDay to recognise files and
 * read their day from the name. The resulting plans are first collected for all folders and sorted
 * by day, and deletion starts only after that. One call therefore removes at most one day per
 * folder.
 */
#include "core/app/ZQ_RecordCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace ZQ_RecordCleanup {

LowDiskAction decideLowDisk(int64_t freeMiB, bool rewrite, int rewriteLimitGB, int stopLimitGB)
{
    if (freeMiB < 0)
        return LowDiskAction::Record;
    const int limitGB = rewrite ? rewriteLimitGB : stopLimitGB;
    // A free space equal to the limit already counts as low: with a limit of 2 GB, 2048 MiB
    // triggers the action and 2049 MiB does not. The cast makes the multiplication 64-bit, so a
    // large limit cannot overflow int.
    if (limitGB <= 0 || freeMiB > static_cast<int64_t>(limitGB) * 1024)
        return LowDiskAction::Record;
    return rewrite ? LowDiskAction::CleanThenRecord : LowDiskAction::Refuse;
}

QString recordingDay(const QString& fileName)
{
    // Only the shape is checked, not the calendar: P_2024-99-99__00-00-00.mp4 would match and
    // yield 2024-99-99. The prefix letter must be upper case.
    static const QRegularExpression ours(
        QStringLiteral("^[PAH]_(\\d{4}-\\d{2}-\\d{2})__\\d{2}-\\d{2}-\\d{2}\\.[mM][pP]4$"));
    const QRegularExpressionMatch m = ours.match(fileName);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {

struct Recording {
    ListedFile file;
    QString day;
};

QList<Recording> recordingsOldestFirst(const QList<ListedFile>& files)
{
    QList<Recording> out;
    for (const ListedFile& f : files) {
        const QString day = recordingDay(f.name);
        if (!day.isEmpty())
            out.append({f, day});
    }
    std::stable_sort(out.begin(), out.end(), [](const Recording& a, const Recording& b) {
        if (a.file.mtime != b.file.mtime)
            return a.file.mtime < b.file.mtime;
        return a.file.name < b.file.name;
    });
    return out;
}

}  // namespace

QStringList pickOldestDay(const QList<ListedFile>& files, const QSet<QString>& writing, QString* day)
{
    if (day != nullptr)
        day->clear();
    const QList<Recording> recs = recordingsOldestFirst(files);
    // A single recording may be the one a camera is writing: a folder keeps its last file.
    if (recs.size() <= 1)
        return {};
    // The day is fixed before open files are left out. If every recording of that day is being
    // written, the result is empty and the next day is not tried.
    const QString oldest = recs.first().day;
    QStringList names;
    for (const Recording& r : recs) {
        if (r.day == oldest && !writing.contains(r.file.name))
            names.append(r.file.name);
    }
    if (day != nullptr && !names.isEmpty())
        *day = oldest;
    return names;
}

Result removeOldestDays(const QString& recordDir, const QSet<QString>& writing,
                        const std::function<bool()>& enoughSpace)
{
    Result result;
    const QFileInfo rootInfo(recordDir);
    if (recordDir.isEmpty() || !rootInfo.isDir())
        return result;
    result.folderExists = true;
    const QString root = rootInfo.canonicalFilePath();
    // Open files are matched by their real path, however the camera spelt the record folder.
    QSet<QString> writingReal;
    for (const QString& w : writing) {
        const QString real = QFileInfo(w).canonicalFilePath();
        if (!real.isEmpty())
            writingReal.insert(real);
    }

    struct Plan {
        QString folder;
        QString day;
        QStringList names;
    };
    QList<Plan> plans;
    const QFileInfoList folders =
        QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& folder : folders) {
        if (folder.isSymLink())
            continue;
        const QDir dir(folder.absoluteFilePath());
        QList<ListedFile> files;
        QSet<QString> writingHere;
        // Qt matches this filter without regard to case unless told otherwise, so .MP4 files are
        // listed too, in line with the pattern in recordingDay.
        const QFileInfoList entries = dir.entryInfoList(QStringList{QStringLiteral("*.mp4")},
                                                        QDir::Files | QDir::NoSymLinks, QDir::NoSort);
        for (const QFileInfo& e : entries) {
            if (e.isSymLink() || !e.isFile())
                continue;
            files.append({e.fileName(), e.lastModified()});
            if (writingReal.contains(e.canonicalFilePath()))
                writingHere.insert(e.fileName());
        }
        Plan plan;
        plan.folder = dir.absolutePath();
        plan.names = pickOldestDay(files, writingHere, &plan.day);
        if (!plan.names.isEmpty())
            plans.append(plan);
    }
    // The oldest recordings of the whole folder go first, so stopping early spares newer days.
    std::stable_sort(plans.begin(), plans.end(), [](const Plan& a, const Plan& b) { return a.day < b.day; });

    // The closing slash keeps a sibling out: without it, a root of /data/rec would also accept
    // /data/rec2.
    const QString rootPrefix = root + QLatin1Char('/');
    for (const Plan& plan : plans) {
        // Asked between folders, not between files, so a day once begun is worked through to its
        // end. An empty function means no early stop.
        if (enoughSpace && enoughSpace())
            break;
        // Looked at again right before deleting: a folder or file swapped for a link since the
        // listing is left alone, so nothing outside the record folder can go.
        const QFileInfo folderNow(plan.folder);
        if (folderNow.isSymLink() || !folderNow.canonicalFilePath().startsWith(rootPrefix))
            continue;
        for (const QString& name : plan.names) {
            const QString path = plan.folder + QLatin1Char('/') + name;
            const QFileInfo fileNow(path);
            if (fileNow.isSymLink() || !fileNow.isFile())
                continue;
            if (QFile::remove(path))
                result.deleted.append(path);
        }
    }
    return result;
}

}  // namespace ZQ_RecordCleanup
