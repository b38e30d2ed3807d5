#pragma once

#include <QList>

#include "camera/ZQ_Camera.h"

// A camera object for a network video recorder: the recorder's own session, plus one child camera
// per recorder channel that receives the stream frames of its channel (byte 6 of the frame head).
//
// The children share the recorder's session: they never connect themselves, their connection
// status follows the recorder's (so they take frames exactly while the recorder is connected), and
// child n puts channel n into its stream requests. Children are built with the recorder's parent
// and destroyed with the recorder.
//
// The handlers run on the device SDK's threads, as the base camera's do.
class ZQ_NVRCamera : public ZQ_Camera {
    Q_OBJECT
public:
    ZQ_NVRCamera(const ZQ_DeviceInfo& info, QObject* parent);
    ~ZQ_NVRCamera() override;

    // Child n receives the frames of channel n; null outside 0..channelCount()-1.
    ZQ_Camera* channelCamera(int channel) const;
    int channelCount() const { return m_children.size(); }

    // -1 for a frame without a whole head or of a channel without a child; otherwise the child of
    // the channel and then the recorder itself take the frame as an ordinary P2P frame; 1.
    int dealStreamCallback_NVR(char* data, unsigned len) override;
    int dealMsgCallback_NVR(unsigned msgId, char* data, unsigned len) override;
    int dealEventCallback_NVR(unsigned eventType, char* data, unsigned len) override;
    // -1 as above; otherwise only the child of the channel takes the frame as an ordinary frame of
    // a device reached by address; 1.
    int dealStreamCallback_NVR_NP(char* data, unsigned len) override;
    int dealMsgCallback_NVR_NP(unsigned msgId, char* data, unsigned len) override;
    int dealEventCallback_NVR_NP(unsigned eventType, char* data, unsigned len) override;

private:
    ZQ_Camera* childOfFrame(const char* data, unsigned len) const;
    void shareStatusWithChildren(unsigned msgId);

    QList<ZQ_Camera*> m_children;  // owned, in channel order; fixed after construction
};
