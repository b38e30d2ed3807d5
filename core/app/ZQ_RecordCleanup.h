#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Freeing disk space in the record folder: the recorder's decision before a recording starts and
// the deletion of the oldest day of recordings. The decisions are plain functions over names,
// times and numbers; removeOldestDays is the only one that touches the disk.
namespace ZQ_RecordCleanup {

// What the recorder does before it starts a file.
enum class LowDiskAction {
    Record,           // enough space, or no limit applies
    CleanThenRecord,  // rewrite is on and the space is at the rewrite limit: free a day, then record
    Refuse,           // rewrite is off and the space is at the stop limit
};

// freeMiB is ZQ_Utils::GetDiskFreeSpaceMB (negative when the file system gave no answer, which
// never blocks recording); limits are whole GB, compared as GB x 1024 MiB, "at most" inclusive.
// A limit of 0 or less never applies.
LowDiskAction decideLowDisk(int64_t freeMiB, bool rewrite, int rewriteLimitGB, int stopLimitGB);

// The day of one of the recorder's files ("P_", "A_" or "H_", the start time as
// yyyy-MM-dd__hh-mm-ss, ".mp4" in any letter case), or an empty text for any other name.
QString recordingDay(const QString& fileName);

struct ListedFile {
    QString name;      // file name inside the device folder
    QDateTime mtime;   // last modification
};

// The names to delete in one device folder: every recording of the day of the oldest recording
// (by modification time, then by name), none when the folder holds at most one recording, and
// never a name in `writing` (files a camera has open). Names that are not recordings are ignored.
// The day is answered in *day when not null (empty when nothing goes).
QStringList pickOldestDay(const QList<ListedFile>& files, const QSet<QString>& writing, QString* day = nullptr);

struct Result {
    bool folderExists = false;
    QStringList deleted;  // absolute paths, in deletion order
};

// Walks the device folders of recordDir (real directories only; symbolic links are not followed,
// hidden entries are skipped) and deletes in each the recordings of its oldest day, the folders
// with the oldest such day first. Before each folder enoughSpace() is asked; once it answers true
// the walk stops. `writing` holds absolute paths of files being written, which stay. A file that
// cannot be deleted stays and the walk goes on.
Result removeOldestDays(const QString& recordDir, const QSet<QString>& writing,
                        const std::function<bool()>& enoughSpace);

}  // namespace ZQ_RecordCleanup
