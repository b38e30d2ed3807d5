#pragma once
// The MP4 recordings of one folder whose names start with a given text, as time segments: one per
// file (every segment begins at second 0; the start of a recording is not read from its name),
// then sorted and merged where they overlap or touch. Answers which file covers a given second.
// Everything runs on the calling thread; one MP4 reader opens the files one after the other.

#include <QObject>
#include <QString>

struct tagTimeSeg {
    int begin;
    int end;
};
static_assert(sizeof(tagTimeSeg) == 8, "a time segment is 8 bytes");

class ZQ_ScanTickTimeFiles : public QObject {
public:
    // One scanned file: its segment and its base name in UTF-8, NUL-terminated, at most 31 bytes.
    struct FileEntry {
        tagTimeSeg seg;
        char name[32];
    };
    static_assert(sizeof(FileEntry) == 40, "a file entry is 40 bytes");

    explicit ZQ_ScanTickTimeFiles(QObject* parent = nullptr);
    ~ZQ_ScanTickTimeFiles() override;

    // Scans the folder `path` for "*.mp4" files (newest first) whose name up to its first "_" equals
    // `prefix` exactly. Returns the result of the last open of the MP4 reader, or 0 when the folder
    // does not exist (the previous results stay) or no file matched.
    int ScanFilesBy(char* path, char* prefix);
    // Writes the merged segments to out (room for at least fileCount() segments); returns their number.
    int GetTimeSeg(tagTimeSeg* out);
    // The base name of the first file (listing order) whose segment holds `sec`, or null.
    const char* GetFilenameBy(int sec) const;

    // Rebuilds the sorted segments from the file entries.
    void TimeSeg_Shuffle();
    // One merging pass over n segments sorted by begin; returns the number written (in may be out).
    static int TimeSeg_CombineOnce(tagTimeSeg* in, int n, tagTimeSeg* out);
    // True when b begins inside a.
    static bool TimeSeg_isContain(tagTimeSeg a, tagTimeSeg b);
    void PrintLog(tagTimeSeg*, int) {}

    int fileCount() const { return m_nCount; }
    const FileEntry* fileEntries() const { return m_pFiles; }
    const tagTimeSeg* sortedSegments() const { return m_pSorted; }
    QString folder() const { return m_strFolder; }

    // The ordering of TimeSeg_Shuffle on n segments in place: by begin, then equal begins by end.
    static void sortSegments(tagTimeSeg* segs, int n);
    // Merging passes over n sorted segments into out (room for n; may be in) until a pass merges
    // nothing more; returns the number of segments left.
    static int mergeSorted(tagTimeSeg* in, int n, tagTimeSeg* out);
    // `utf8` cut to at most maxBytes bytes, never inside a character.
    static QByteArray cutUtf8(const QByteArray& utf8, int maxBytes);

private:
    FileEntry* m_pFiles = nullptr;   // m_nCount entries, owned
    tagTimeSeg* m_pSorted = nullptr; // m_nCount segments after TimeSeg_Shuffle, owned
    int m_nCount = 0;
    QString m_strFolder;
    void* m_pReader = nullptr;       // MP4 reader; null when it could not be created
};
