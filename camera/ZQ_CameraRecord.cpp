// The camera's local recording into MP4 files and the names of snapshot files. The files
// themselves are the recorder's (ZQ_Mp4Recorder): it starts every file at a key frame and rotates
// at one; the camera chooses names, applies the low-disk policy at the start of a recording and at
// every rotation, and reports the recording's state.
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_RecordPolicy.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"

// The recorder's calls reach the camera's thread: rotation asks for the next file there, a failed
// write reports the end of the recording there, and finished files leave the clean-up's list.
void ZQ_Camera::hookRecorder()
{
    if (m_bRecorderHooked)
        return;
    m_bRecorderHooked = true;
    m_recorder.setRotationHandler([this] { emit sig_recordTimeout(); });
    m_recorder.setFailureHandler([this](int error) {
        runOnCameraThread([this, error] {
            qWarning() << "recording of" << did() << "stopped: its file could not be written, error" << error;
            m_bRecording = 0;
            emitStatusChange(CAMERA_STATUS_RECORD, 0);
        });
    });
    m_recorder.setFileClosedHandler([](const QString& path) {
        if (ZQ_AppManager* hub = ZQ_AppManager::Instance())
            hub->removeRecordingFile(path);
    });
}

ZQ_Mp4Recorder::Params ZQ_Camera::recordParams()
{
    const np_stAVParameter av = getAVParam();
    const ZQ_DeviceInfo info = getDeviceInfo();
    ZQ_Mp4Recorder::Params p;
    // The table's size; the writer takes the picture's real size from the first key frame's SPS.
    ZQ_RecordPolicy::declaredSize(info.video_reso, &p.width, &p.height);
    p.videoCodec = ZQ_RecordPolicy::videoCodecForKind(int(av.video_kind));
    p.audioType = ZQ_RecordPolicy::audioTypeForCodec(int(av.audio_codec));
    if (p.audioType != 0) {
        // The rate the audio frames carry; before any arrived, the one the device reported.
        const int seen = m_nLiveAudioRate.load();
        p.sampleRate = seen > 0 ? seen : ZQ_RecordPolicy::sampleRateForFormatCode(av.audio_format);
    }
    p.channels = 1;
    return p;
}

int ZQ_Camera::startRecord(int type)
{
    m_nRecordType = type;
    const bool rewrite = ZQ_AppManager::isCoverRecordWhenLessMinSpace();
    const int rewriteLimit = ZQ_AppManager::getMinSpaceForCoverRecord();
    const int stopLimit = ZQ_AppManager::getMinSpaceForStopRecord();
    // Measured where the files go (made first: a folder not there yet gives no answer).
    const int64_t freeMiB = ZQ_Utils::GetDiskFreeSpaceMB(getRecordDir());
    qDebug() << "record start of" << did() << "type" << type << "limits" << rewriteLimit << stopLimit << "GB, free"
             << freeMiB << "MiB, rewrite" << rewrite;
    switch (ZQ_RecordPolicy::lowDiskAction(rewrite, rewriteLimit, stopLimit, freeMiB)) {
    case ZQ_RecordPolicy::LOWDISK_CLEAN_THEN_RECORD:
        if (ZQ_AppManager* hub = ZQ_AppManager::Instance())
            hub->removeFirstDayRecord();
        break;
    case ZQ_RecordPolicy::LOWDISK_REFUSE:
        stopDealLocalRecord();
        return -11;
    case ZQ_RecordPolicy::LOWDISK_RECORD:
        break;
    }
    return startDealLocalRecord();
}

int ZQ_Camera::stopRecord()
{
    return stopDealLocalRecord();
}

int ZQ_Camera::startDealLocalRecord()
{
    if (m_recorder.isRecording())
        return 0;
    hookRecorder();
    // Sound of an earlier recording that its worker did not write any more.
    m_recordAudio.clear();
    const ZQ_Mp4Recorder::Params params = recordParams();
    const int maxMs = getRecordFileMaxTimeLength();
    const QString path = getRecordFilePath();
    qDebug() << "recording of" << did() << "to" << path << "in files of" << maxMs << "ms";
    if (ZQ_AppManager* hub = ZQ_AppManager::Instance())
        hub->addRecordingFile(path);
    const int r = m_recorder.open(path, params, maxMs);
    if (r != 1) {
        if (ZQ_AppManager* hub = ZQ_AppManager::Instance())
            hub->removeRecordingFile(path);
        if (r < 0) {
            m_bRecording = 0;
            emitStatusChange(CAMERA_STATUS_RECORD, 0);
        }
        return r;
    }
    m_bRecording = 1;
    emitStatusChange(CAMERA_STATUS_RECORD, 1);
    return 1;
}

int ZQ_Camera::stopDealLocalRecord()
{
    qDebug() << "recording of" << did() << "stops";
    const bool was = m_bRecording.exchange(0) != 0;
    const int r = m_recorder.close();
    if (was || r == 1)
        emitStatusChange(CAMERA_STATUS_RECORD, 0);
    return r;
}

int ZQ_Camera::addOneVideoFrameForRecording(const char* data, int len, unsigned ts, unsigned, int isKey)
{
    return m_recorder.addVideo(reinterpret_cast<const uint8_t*>(data), len, ts, isKey != 0);
}

int ZQ_Camera::addOneAudioFrameForRecording(unsigned char* data, int len, int ts)
{
    if (!data || len < 2)
        return -1;
    if (ts <= 0)
        return -2;
    if (!m_recorder.isRecording())
        return 0;
    return m_recorder.addAudio(data, len, uint32_t(ts)) == 1 ? 1 : 0;
}

int ZQ_Camera::getRecordFileMaxTimeLength()
{
    const int minutes = ZQ_AppManager::getRecordFileTimeLength();
    m_nMaxRecordFileTimeLength = int(ZQ_RecordPolicy::maxFileLengthMs(minutes));
    qDebug() << "record file length setting" << minutes << "min, files of" << m_nMaxRecordFileTimeLength << "ms";
    return m_nMaxRecordFileTimeLength;
}

QString ZQ_Camera::getRecordFilePath()
{
    const QString dir = getRecordDir();
    // A name already taken (a recording stopped and started again within the same second) moves
    // on to the next free second rather than overwrite the earlier file.
    QDateTime t = QDateTime::currentDateTime();
    QString path = ZQ_RecordPolicy::recordFilePath(dir, m_nRecordType.load(), t);
    for (int i = 0; i < 60 && (QFileInfo::exists(path) || path == m_recorder.currentPath()); ++i) {
        t = t.addSecs(1);
        path = ZQ_RecordPolicy::recordFilePath(dir, m_nRecordType.load(), t);
    }
    m_sLastRecordPath = path;
    return path;
}

QString ZQ_Camera::getRecordDir()
{
    const QString root = ZQ_AppManager::getRecordDir();
    QString folder = getDeviceInfo().getFileFolderName();
    const QString dir = root + QDir::separator() + folder;
    if (!QDir().mkpath(root))
        qDebug() << "the record folder cannot be made:" << root;
    else if (!QDir().mkpath(dir))
        qDebug() << "the device folder cannot be made:" << dir;
    m_sDeviceDirPath = dir;
    return dir;
}

QString ZQ_Camera::getSnapPictureFilePath()
{
    return ZQ_RecordPolicy::snapshotFilePath(getRecordDir(), QDateTime::currentDateTime());
}

// Rotation: the file passed its length. The low-disk policy is applied again (a disk that ran low
// while recording stops the recording here, or makes room), then the next file is prepared; the
// recorder switches to it at the next key frame, so no frame is lost.
void ZQ_Camera::slot_recordTimeout()
{
    if (!m_recorder.isRecording())
        return;
    qDebug() << "record file of" << did() << "is full: next file";
    const bool rewrite = ZQ_AppManager::isCoverRecordWhenLessMinSpace();
    const int64_t freeMiB = ZQ_Utils::GetDiskFreeSpaceMB(getRecordDir());
    switch (ZQ_RecordPolicy::lowDiskAction(rewrite, ZQ_AppManager::getMinSpaceForCoverRecord(),
                                           ZQ_AppManager::getMinSpaceForStopRecord(), freeMiB)) {
    case ZQ_RecordPolicy::LOWDISK_CLEAN_THEN_RECORD:
        if (ZQ_AppManager* hub = ZQ_AppManager::Instance())
            hub->removeFirstDayRecord();
        break;
    case ZQ_RecordPolicy::LOWDISK_REFUSE:
        qWarning() << "recording of" << did() << "stopped: the disk is low at" << freeMiB << "MiB";
        stopDealLocalRecord();
        return;
    case ZQ_RecordPolicy::LOWDISK_RECORD:
        break;
    }
    const QString path = getRecordFilePath();
    if (ZQ_AppManager* hub = ZQ_AppManager::Instance())
        hub->addRecordingFile(path);
    const int r = m_recorder.prepareNext(path, recordParams());
    if (r != 1) {
        if (ZQ_AppManager* hub = ZQ_AppManager::Instance())
            hub->removeRecordingFile(path);
        if (r < 0) {
            qWarning() << "recording of" << did() << "stopped: the next file" << path << "cannot be made";
            stopDealLocalRecord();
        }
    }
}
