#include "camera/ZQ_NVRCamera.h"

#include <QtGlobal>

#include "base/VX_StreamHead.h"
#include "camera/ZQ_CameraSession.h"

namespace {

// The camera of one recorder channel. It has no session of its own: the recorder hands it the
// frames of its channel and its connection status.
class ZQ_NVRChannelCamera : public ZQ_Camera {
public:
    ZQ_NVRChannelCamera(const ZQ_DeviceInfo& info, QObject* parent) : ZQ_Camera(info, parent) {}

    // Takes the recorder's connection status; a change is signalled as the camera's own.
    void shareStatus(int status)
    {
        if (getStatus(CAMERA_STATUS_CONNECT) != status)
            setConnectStatus(status);
    }
};

constexpr unsigned kConnectStatusMsg = 256;

}  // namespace

ZQ_NVRCamera::ZQ_NVRCamera(const ZQ_DeviceInfo& info, QObject* parent) : ZQ_Camera(info, parent)
{
    for (int channel = 0; channel < info.dev_max_chan_num; ++channel) {
        ZQ_DeviceInfo child = info;
        child.reserve1 = channel;  // the channel its stream requests ask for
        m_children.append(new ZQ_NVRChannelCamera(child, parent));
    }
    // Every change of the recorder's connection (a disconnect from here included) reaches the
    // children; the status message also hands it on at once on the library's thread.
    connect(this, &ZQ_Camera::sig_deviceStatusChange, this, [this](const QString&, int type, int value, void*) {
        if (type == CAMERA_STATUS_CONNECT) {
            for (ZQ_Camera* child : m_children)
                static_cast<ZQ_NVRChannelCamera*>(child)->shareStatus(value);
        }
    });
}

ZQ_NVRCamera::~ZQ_NVRCamera()
{
    beginDestruction();
    // No callback may route a frame to a child being destroyed: the gate is closed first (the base
    // destructor finds it closed). A callback still inside after the bound keeps the children alive.
    if (m_pGate && !m_pGate->closeAndDrain(kSessionBoundMs)) {
        qWarning("recorder camera: a callback is still running; its channel cameras are left alive");
        m_children.clear();
        return;
    }
    qDeleteAll(m_children);
    m_children.clear();
}

ZQ_Camera* ZQ_NVRCamera::channelCamera(int channel) const
{
    return channel >= 0 && channel < m_children.size() ? m_children.at(channel) : nullptr;
}

ZQ_Camera* ZQ_NVRCamera::childOfFrame(const char* data, unsigned len) const
{
    if (data == nullptr || len < kStreamHeadSize)
        return nullptr;
    const int channel = static_cast<uint8_t>(data[offsetof(tag_stStreamHead, nChannel)]);
    ZQ_Camera* child = channelCamera(channel);
    if (child != nullptr)
        static_cast<ZQ_NVRChannelCamera*>(child)->shareStatus(getStatus(CAMERA_STATUS_CONNECT));
    return child;
}

void ZQ_NVRCamera::shareStatusWithChildren(unsigned msgId)
{
    if (msgId != kConnectStatusMsg)
        return;
    const int status = getStatus(CAMERA_STATUS_CONNECT);
    for (ZQ_Camera* child : m_children)
        static_cast<ZQ_NVRChannelCamera*>(child)->shareStatus(status);
}

int ZQ_NVRCamera::dealStreamCallback_NVR(char* data, unsigned len)
{
    ZQ_Camera* child = childOfFrame(data, len);
    if (child == nullptr)
        return -1;
    child->dealStreamCallback(data, len);
    dealStreamCallback(data, len);
    return 1;
}

int ZQ_NVRCamera::dealStreamCallback_NVR_NP(char* data, unsigned len)
{
    ZQ_Camera* child = childOfFrame(data, len);
    if (child == nullptr)
        return -1;
    child->dealStreamCallback_NP(data, len);
    return 1;
}

int ZQ_NVRCamera::dealMsgCallback_NVR(unsigned msgId, char* data, unsigned len)
{
    ZQ_Camera::dealMsgCallback_NVR(msgId, data, len);
    shareStatusWithChildren(msgId);
    return 1;
}

int ZQ_NVRCamera::dealEventCallback_NVR(unsigned eventType, char* data, unsigned len)
{
    ZQ_Camera::dealEventCallback_NVR(eventType, data, len);
    return 1;
}

int ZQ_NVRCamera::dealMsgCallback_NVR_NP(unsigned msgId, char* data, unsigned len)
{
    ZQ_Camera::dealMsgCallback_NVR_NP(msgId, data, len);
    shareStatusWithChildren(msgId);
    return 1;
}

int ZQ_NVRCamera::dealEventCallback_NVR_NP(unsigned eventType, char* data, unsigned len)
{
    ZQ_Camera::dealEventCallback_NVR_NP(eventType, data, len);
    return 1;
}
