/*
 * Writes encoded frames into MP4 files through muxer handles and moves from one file to the next
 * without stopping the stream. A caller opens a file, feeds it video and audio, and answers the
 * rotation request with a prepared file, which addVideo swaps in. The file records sit in shared
 * state under the mutex; whoever takes one out passes it to finish, which closes the handle and
 * reports the path. Sound depends on video: it is dropped until the current file has its first
 * picture.
 */
#include "camera/ZQ_Mp4Recorder.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

#include <cstring>

#include <chrono>

#include "media/VX_MP4/VXMP4.h"

namespace {
int64_t steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// The muxer's answer for a frame it cannot take (a time stamp out of order): that frame only.
constexpr int kFrameOnlyError = -22;  // AVERROR(EINVAL)
}  // namespace

// Walks the top-level boxes, each led by a 4-byte size and a 4-byte type. With 600 bytes of
// leading boxes, a moof of 200 and then a cut-off mdat, pos reaches 800 but goodEnd stays 600, so
// the file is cut to 600.
bool ZQ_Mp4Recorder::trimToWholeFragments(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = f.size();
    qint64 pos = 0, goodEnd = 0;
    while (pos + 8 <= size) {
        uchar head[16];
        f.seek(pos);
        // Eight bytes are enough near the end of the file: the second half of head is used only
        // for a 64-bit size.
        if (f.read(reinterpret_cast<char*>(head), 16) < 8)
            break;
        quint64 boxSize = qFromBigEndian<quint32>(head);
        if (boxSize == 1) {
            if (pos + 16 > size)
                break;
            boxSize = qFromBigEndian<quint64>(head + 8);
        }
        // Size 0 (to the end of the file) or a box past the end: the cut-off part starts here.
        if (boxSize < 8 || boxSize > static_cast<quint64>(size - pos))
            break;
        // A fragment's header counts only together with its complete media data.
        if (std::memcmp(head + 4, "moof", 4) != 0)
            goodEnd = pos + static_cast<qint64>(boxSize);
        pos += static_cast<qint64>(boxSize);
    }
    // Stray bytes too short for a box header, or a last moof without its data, also leave goodEnd
    // below size.
    if (goodEnd == size)
        return true;
    qWarning() << "recording" << path << "cut back to its last whole fragment at" << goodEnd << "of" << size << "bytes";
    return f.resize(goodEnd);
}

ZQ_Mp4Recorder::ZQ_Mp4Recorder(Clock clock) : m_clock(clock ? std::move(clock) : Clock(steadyMs)) {}

ZQ_Mp4Recorder::~ZQ_Mp4Recorder()
{
    close();
}

void ZQ_Mp4Recorder::setRotationHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onRotate = std::move(handler);
}

void ZQ_Mp4Recorder::setFailureHandler(std::function<void(int)> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onFailure = std::move(handler);
}

void ZQ_Mp4Recorder::setFileClosedHandler(std::function<void(const QString&)> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onClosed = std::move(handler);
}

// Must be called without m_mutex held, since it locks it to copy the handler. An empty record is
// skipped, so callers may pass one without checking.
void ZQ_Mp4Recorder::finish(File& f)
{
    if (!f.writer)
        return;
    VXMP4_CloseMp4File(f.writer);
    VXMP4_Destroy(&f.writer);
    std::function<void(const QString&)> onClosed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        onClosed = m_onClosed;
    }
    if (onClosed)
        onClosed(f.path);
    // Clearing the record drops the destroyed handle, so a second finish on it does nothing.
    f = File();
}

// Runs without the lock, so frames can still be written to the current file meanwhile. On failure
// the writer is destroyed here and out stays untouched.
int ZQ_Mp4Recorder::makeFile(const QString& path, const Params& p, File* out)
{
    void* writer = nullptr;
    if (VXMP4_Create(&writer) != 0 || !writer)
        return -2;
    const QByteArray utf8 = path.toUtf8();
    if (path.isEmpty() || VXMP4_OpenMp4File(writer, utf8.constData(), p.width, p.height, p.videoCodec, p.sampleRate,
                                            p.channels, p.audioType) < 0) {
        VXMP4_Destroy(&writer);
        return -5;
    }
    out->writer = writer;
    out->path = path;
    out->openedAt = m_clock();
    out->firstTs = 0;
    return 1;
}

int ZQ_Mp4Recorder::open(const QString& path, const Params& params, int64_t maxFileMs)
{
    // Only an early answer that spares making a file; the check under the lock below decides.
    if (m_bRecording.load())
        return 0;
    File f;
    const int r = makeFile(path, params, &f);
    if (r != 1)
        return r;
    bool stale = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_current.writer) {  // another open won the race
            stale = true;
        } else {
            m_current = f;
            m_maxFileMs = maxFileMs > 0 ? maxFileMs : 1800000;
            m_bRotationAsked = false;
            m_bStopped = false;
            m_bRecording.store(true);
        }
    }
    if (stale) {
        // The losing call closes its own file, and the closed handler hears of that path too.
        finish(f);
        return 0;
    }
    m_nFilesStarted.fetch_add(1);
    return 1;
}

int ZQ_Mp4Recorder::prepareNext(const QString& path, const Params& params)
{
    if (!m_bRecording.load())
        return 0;
    File f;
    const int r = makeFile(path, params, &f);
    if (r != 1)
        return r;
    File unused;
    bool taken = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Checked again because close or a failed write may have emptied m_current while the file
        // was being made.
        if (!m_current.writer) {  // closed or failed meanwhile
            unused = f;
        } else {
            unused = m_next;  // a second preparation replaces the first
            m_next = f;
            taken = true;
        }
    }
    finish(unused);
    return taken ? 1 : 0;
}

// Both records leave the shared state in one locked step, so a writing thread finds either a
// usable writer or none. The result speaks of the current file only, not of a prepared one.
int ZQ_Mp4Recorder::close()
{
    File current, next;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        current = m_current;
        next = m_next;
        m_current = File();
        m_next = File();
        m_bStopped = true;
        m_bRecording.store(false);
    }
    finish(next);
    if (!current.writer)
        return 0;
    finish(current);
    return 1;
}

QString ZQ_Mp4Recorder::currentPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current.path;
}

// Decides and writes under the lock, and only collects there what must follow: closing files,
// trimming and calling handlers come after it is released.
int ZQ_Mp4Recorder::addVideo(const uint8_t* data, int len, uint32_t ts, bool isKey)
{
    // Writers to close once the lock is released: the file a rotation left, a failed file and the
    // prepared file that never got a frame.
    File done[3];
    int failure = 0;
    QString failedPath;
    int answer = ADD_WRITTEN;
    std::function<void()> onRotate;
    std::function<void(int)> onFailure;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // m_bStopped is true from construction, so the count of started files tells a stopped
        // recording from one that never began.
        if (!m_current.writer)
            return m_bStopped && m_nFilesStarted.load() > 0 ? ADD_STOPPED : ADD_NOT_RECORDING;
        if (!data || len < 2)
            return ADD_BAD_DATA;
        // Zero marks "no frame yet" in firstTs and lastTs, so it cannot serve as a real stamp.
        if (ts == 0)
            return ADD_ZERO_TIME;
        // A prepared next file takes over at a key frame.
        if (isKey && m_next.writer) {
            // The swap comes before the write, so this key frame lands in the new file. That
            // record's lastTs is 0, so its stamps need not pass those of the old file.
            done[0] = m_current;
            m_current = m_next;
            m_current.openedAt = m_clock();  // its length counts from its first frame
            m_next = File();
            m_bRotationAsked = false;
            m_nFilesStarted.fetch_add(1);
        }
        if (m_current.firstTs == 0 && !isKey)
            return ADD_WAIT_KEY_FRAME;
        // The flag limits the request to one per file. With a limit of 1800000 ms, the first frame
        // that gets here at 1800001 ms or later raises it.
        if (!m_bRotationAsked && m_clock() - m_current.openedAt > m_maxFileMs) {
            m_bRotationAsked = true;
            onRotate = m_onRotate;
        }
        // After 5000, two more frames stamped 5000 are written as 5010 and 5020.
        if (m_current.lastTs != 0 && ts <= m_current.lastTs)
            ts = m_current.lastTs + 10;
        // Writing under the lock keeps close from taking the writer away during the call.
        const int r = VXMP4_AddVideoFrame(m_current.writer, data, len, ts, isKey ? 1 : 0);
        if (r == 0) {
            if (m_current.firstTs == 0)
                m_current.firstTs = ts;
            m_current.lastTs = ts;
        } else if (r == -1 || r == kFrameOnlyError) {
            answer = ADD_REFUSED;
        } else {
            // The file cannot be written: the recording ends with the fragments it has.
            failure = r;
            failedPath = m_current.path;
            done[1] = m_current;
            done[2] = m_next;
            m_current = File();
            m_next = File();
            m_bStopped = true;
            m_bRecording.store(false);
            onRotate = nullptr;
            onFailure = m_onFailure;
            answer = ADD_FAILED;
        }
    }
    // Closing comes before the trim, which must see the file as the muxer leaves it.
    for (File& f : done)
        finish(f);
    if (failure) {
        qWarning() << "recording ended: the file could not be written, error" << failure;
        trimToWholeFragments(failedPath);
        if (onFailure)
            onFailure(failure);
    } else if (onRotate) {
        onRotate();
    }
    return answer;
}

// Has its own codes: -1 bad data, -2 zero stamp, 0 not written, 1 written. A failed sound write
// does not end the recording; only addVideo does that.
int ZQ_Mp4Recorder::addAudio(const uint8_t* data, int len, uint32_t ts)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!data || len < 2)
        return -1;
    if (ts == 0)
        return -2;
    if (!m_current.writer || m_current.firstTs == 0)
        return 0;
    return VXMP4_AddAudioFrame(m_current.writer, data, len, ts) == 0 ? 1 : 0;
}
