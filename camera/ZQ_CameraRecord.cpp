// The camera's local recording into MP4 files and the names of snapshot files. The bodies here
// are placeholders that never record; the recording work fills them in.
#include "camera/ZQ_Camera.h"

int ZQ_Camera::startRecord(int type)
{
    m_nRecordType = type;
    return startDealLocalRecord();
}
int ZQ_Camera::stopRecord() { return stopDealLocalRecord(); }
int ZQ_Camera::startDealLocalRecord() { return 0; }
int ZQ_Camera::stopDealLocalRecord() { return 0; }
int ZQ_Camera::addOneVideoFrameForRecording(const char*, int, unsigned, unsigned, int) { return -1; }
int ZQ_Camera::addOneAudioFrameForRecording(unsigned char*, int, int) { return 0; }
int ZQ_Camera::getRecordFileMaxTimeLength() { return m_nMaxRecordFileTimeLength; }
QString ZQ_Camera::getRecordFilePath() { return m_sLastRecordPath; }
QString ZQ_Camera::getRecordDir() { return m_sDeviceDirPath; }
QString ZQ_Camera::getSnapPictureFilePath() { return QString(); }
void ZQ_Camera::slot_recordTimeout() {}
