/*
 * Turns the matching recordings of a folder into time segments and reduces these to as few as
 * possible. ScanFilesBy comes first and fills m_pFiles in listing order; GetTimeSeg then sorts a
 * copy into m_pSorted and merges it into the caller's buffer, while GetFilenameBy searches the
 * unsorted entries. The sorting and merging helpers are static and touch only the arrays they are
 * given.
 */
#include "playback/ZQ_ScanTickTimeFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#include "media/VX_MP4/VXMP4.h"

ZQ_ScanTickTimeFiles::ZQ_ScanTickTimeFiles(QObject* parent)
    : QObject(parent)
{
    if (VXMP4Read_Create(&m_pReader) < 0) {
        VXMP4Read_Destroy(&m_pReader);
        m_pReader = nullptr;
    }
}

ZQ_ScanTickTimeFiles::~ZQ_ScanTickTimeFiles()
{
    delete[] m_pFiles;
    delete[] m_pSorted;
    VXMP4Read_Destroy(&m_pReader);
}

QByteArray ZQ_ScanTickTimeFiles::cutUtf8(const QByteArray& utf8, int maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    // utf8.at(n) is the first byte cut off and exists because the text is longer than maxBytes.
    // For bytes 61 C3 A9 and a limit of 2, A9 is a continuation byte, so n drops to 1 and only 61
    // is kept.
    int n = std::max(maxBytes, 0);
    // Step back over continuation bytes (10xxxxxx) so the cut falls before a character's first byte.
    while (n > 0 && (uchar(utf8.at(n)) & 0xC0) == 0x80)
        --n;
    return utf8.left(n);
}

int ZQ_ScanTickTimeFiles::ScanFilesBy(char* path, char* prefix)
{
    const QString folder = QString::fromUtf8(path ? path : "");
    const QString wanted = QString::fromUtf8(prefix ? prefix : "");
    QDir dir(folder);
    // An empty path is refused explicitly, because QDir would take it for the current directory.
    if (folder.isEmpty() || !dir.exists())
        return 0;

    // The old entries go before the listing, so a scan without a match leaves a count of 0.
    // m_pSorted still holds the earlier segments until TimeSeg_Shuffle replaces them.
    delete[] m_pFiles;
    m_pFiles = nullptr;
    m_nCount = 0;
    m_strFolder = folder;

    const QFileInfoList all =
        dir.entryInfoList(QStringList() << "*.mp4", QDir::Files | QDir::NoSymLinks, QDir::Time);
    QFileInfoList kept;
    for (const QFileInfo& fi : all) {
        const QStringList parts = fi.fileName().split(QLatin1Char('_'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        // The whole first part has to match: "12" takes "12_a.mp4" but neither "123_a.mp4" nor
        // "12.mp4".
        if (!parts.isEmpty() && parts.first() == wanted)
            kept.append(fi);
    }
    if (kept.isEmpty())
        return 0;

    m_nCount = kept.size();
    m_pFiles = new FileEntry[m_nCount];
    std::memset(m_pFiles, 0, sizeof(FileEntry) * size_t(m_nCount));
    int result = 0;
    for (int i = 0; i < m_nCount; ++i) {
        stVX_MP4_FILE_INFO info;
        std::memset(&info, 0, sizeof info);
        result = VXMP4Read_OpenMp4File(m_pReader, kept[i].absoluteFilePath().toUtf8().constData(), &info);
        VXMP4Read_CloseMp4File(m_pReader);
        m_pFiles[i].seg.begin = 0;
        // A file that fails to open, or reports a negative duration, keeps its entry with the
        // segment 0 to 0.
        m_pFiles[i].seg.end = result == 0 ? std::max(info.nDuration, 0) : 0;
        const QByteArray name = cutUtf8(kept[i].completeBaseName().toUtf8(), int(sizeof m_pFiles[i].name) - 1);
        std::memcpy(m_pFiles[i].name, name.constData(), size_t(name.size()));
        m_pFiles[i].name[name.size()] = '\0';
    }
    return result;
}

void ZQ_ScanTickTimeFiles::TimeSeg_Shuffle()
{
    if (m_nCount <= 0)
        return;
    // The sort works on a copy because GetFilenameBy depends on the listing order of m_pFiles.
    delete[] m_pSorted;
    m_pSorted = new tagTimeSeg[m_nCount];
    for (int i = 0; i < m_nCount; ++i)
        m_pSorted[i] = m_pFiles[i].seg;
    sortSegments(m_pSorted, m_nCount);
}

void ZQ_ScanTickTimeFiles::sortSegments(tagTimeSeg* segs, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (segs[j].begin < segs[i].begin)
                std::swap(segs[i], segs[j]);
    // Swaps only among equal begins, so the order of the first pass holds: (5,9), (0,7), (0,3)
    // becomes (0,7), (0,3), (5,9) and then (0,3), (0,7), (5,9).
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (segs[j].begin == segs[i].begin && segs[j].end < segs[i].end)
                std::swap(segs[i], segs[j]);
}

int ZQ_ScanTickTimeFiles::mergeSorted(tagTimeSeg* in, int n, tagTimeSeg* out)
{
    int count = TimeSeg_CombineOnce(in, n, out);
    int before = n;
    // One pass may leave neighbours that still overlap: (0,10), (5,20), (15,30) gives (0,20),
    // (15,30), and the next pass gives (0,30). The loop ends with the first pass that does not
    // lower the count.
    while (count < before) {
        before = count;
        count = TimeSeg_CombineOnce(out, count, out);
    }
    return count;
}

int ZQ_ScanTickTimeFiles::TimeSeg_CombineOnce(tagTimeSeg* in, int n, tagTimeSeg* out)
{
    if (!in || !out || n <= 0)
        return 0;
    int written = 0;
    int i = 0;
    while (n - i >= 2) {
        // Both are copied before the write, and written never passes i, so out may be the same
        // array as in.
        const tagTimeSeg a = in[i];
        const tagTimeSeg b = in[i + 1];
        // A shared end point is enough: (0,10) and (10,20) merge, (0,10) and (11,20) do not.
        if (a.begin <= b.begin && b.begin <= a.end) {
            out[written++] = {a.begin, std::max(a.end, b.end)};
            i += 2;
        } else {
            out[written++] = a;
            i += 1;
        }
    }
    if (i < n)
        out[written++] = in[i];
    return written;
}

bool ZQ_ScanTickTimeFiles::TimeSeg_isContain(tagTimeSeg a, tagTimeSeg b)
{
    // The end of b plays no part: (0,10) and (5,20) give true.
    return a.begin <= b.begin && b.begin <= a.end;
}

int ZQ_ScanTickTimeFiles::GetTimeSeg(tagTimeSeg* out)
{
    if (!out || m_nCount <= 0)
        return 0;
    // After a scan every segment begins at 0, so durations 60, 30 and 90 merge into the single
    // segment (0,90).
    TimeSeg_Shuffle();
    return mergeSorted(m_pSorted, m_nCount, out);
}

const char* ZQ_ScanTickTimeFiles::GetFilenameBy(int sec) const
{
    // Both ends count as inside. If the newest file ends at 30 and the next at 60, second 45 gives
    // the next one's name. The pointer leads into m_pFiles and ends with the next scan that
    // replaces it.
    for (int i = 0; i < m_nCount; ++i)
        if (m_pFiles[i].seg.begin <= sec && sec <= m_pFiles[i].seg.end)
            return m_pFiles[i].name;
    return nullptr;
}
