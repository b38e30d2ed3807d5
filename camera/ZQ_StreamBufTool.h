#pragma once
#include <mutex>
#include <QObject>

#include <memory>

#include "base/VX_StreamHead.h"
#include "camera/ZQ_CCircleBuf.h"

// The RTSP-side name of the 24-byte frame head: the same layout.
using rtsp_stStreamHead = tag_stStreamHead;

// A byte ring that hands frames out only whole. A frame is the 24-byte tag_stStreamHead (whose
// payload length at byte 8 is the only field read here) followed by exactly that many payload
// bytes, stored with one addOneFrame call, so it is held whole or not at all. The same tool also
// serves as a plain byte ring (microphone samples) through addOneFrame / getRawData.
//
// Lock order: the owner's mutex for this ring (if any), then the tool's m_mutex, then the ring's
// own lock. Overflow policy belongs to the producers: they reset the ring when a frame is refused.
class ZQ_StreamBufTool : public QObject {
    Q_OBJECT
public:
    explicit ZQ_StreamBufTool(int size, QObject* parent = nullptr);
    ~ZQ_StreamBufTool() override;

    // Creates the ring's storage when it was not created yet. Answers whether the ring is usable.
    bool createBuf(int size);
    void destoryBuf();
    // Stores the whole block (len bytes) or nothing. len, or 0.
    int addOneFrame(const char* data, int len);
    // Takes exactly len bytes, or nothing. len, or 0.
    int getRawData(char* dst, int len);
    // Bytes held: a hint that the caller confirms with an all-or-nothing read.
    int getValidByteLength();
    void resetBuf();
    // Takes one whole frame: a new[] array whose first len bytes are the payload (the caller
    // delete[]s it), the head copied into head. A head alone (length 0) gives a non-null array
    // with len 0. Null (len 0) when no whole frame is held; then nothing is taken.
    char* getRemoveOneFrame(int& len, tag_stStreamHead& head);
    // Takes one whole frame, head and payload, into a new[] array given back through out.
    // 24 + payload length, or 0 (out untouched) when no whole frame is held.
    int getRemoveOneFrame(char** out);
    char* getRemoveOneRTSPFrame(int& len, rtsp_stStreamHead& head);

private:
    // With m_mutex held: the payload length of the frame at the read position when the whole
    // frame is held, else -1.
    long long wholeFrameLengthLocked();

    std::mutex m_mutex;
    // --- Guarded by m_mutex.
    std::unique_ptr<ZQ_CCircleBuf> m_pRing;
    bool m_bCreated = false;
};
