#pragma once
// The table of device sessions behind the VXP2P_* interface: up to 64 channels keyed by DID.
// One table lock guards the slots and the live-video flags; every operation that reaches a
// channel runs under it, except the end of a channel: a slot is emptied under the lock and its
// channel stopped after the lock is released, so that a callback blocked on the caller's thread
// cannot hold up every other device (or the caller itself) while the channel's threads end.
#include <cstdint>
#include <vector>

#include "devicesdk/channel/VX_CP2PChannel.h"

class VX_CP2PChannelManagement {
public:
    VX_CP2PChannelManagement();
    ~VX_CP2PChannelManagement();
    VX_CP2PChannelManagement(const VX_CP2PChannelManagement&) = delete;
    VX_CP2PChannelManagement& operator=(const VX_CP2PChannelManagement&) = delete;

    // 2 when the DID is present (its reconnect is hurried), 1 started, 0 no free slot.
    int Start(const char* did, const char* user, const char* pwd);
    // 1 stopped, 0 unknown DID. Returns once the channel's threads ended or their bound ran out.
    int Stop(const char* did);
    void StopAll();

    uint16_t GetProductType(const char* did, int* firmwareVersion, int* icType, char* resolutionCodes,
        np_stAVParameter* av);
    int GetAudioFormat(int* audioArg, const char* did, int index);

    int RegistStreamCallBack(const char* did, VXP2P_StreamCallback cb, void* user);
    int RegistRecvMsgCallBack(const char* did, VXP2P_RecvMsgCallback cb, void* user);
    int RegistEventCallBack(const char* did, VXP2P_EventCallback cb, void* user);
    // -5 when the channel returned -5, 1 when it returned 1, else 0.
    int VIRUSetSystemParams(const char* did, int code, const char* payload, int len);
    int VIRUUserMsg(const char* did, int msgId, const char* payload, int len);
    int GetCGI(const char* did, int command);
    // The request of one application message: 1 queued, -5 refused, else 0.
    int VIRURequest(const char* did, int msgId, const char* payload, int len);
    int FormatSDCard(const char* did);
    // Live video: the channel's result (the live-video flag is set when above 0) / 1, the flag
    // cleared whatever the channel returned.
    int StartVIRULivestream(const char* did, int streamId, int resolution, int channel);
    int StopVIRULivestream(const char* did, int channel);
    // Audio and talk: 2 without the live-video flag (nothing called), else the channel's result;
    // 0 for an unknown DID.
    int StartVIRUAudio(const char* did, int channel);
    int StopVIRUAudio(const char* did, int channel);
    int StartVIRUTalk(const char* did, int channel);
    int StopVIRUTalk(const char* did, int channel);
    // The channel's TalkAudioData result; 0 for an unknown DID.
    int TalkAudioData(const char* did, const char* data, int length, uint64_t timestampMs);
    // The live-video gate: whether a live-stream start was queued for the DID.
    bool LiveVideoOn(const char* did);

    // For tests: channels whose threads were still in a callback when they were stopped.
    size_t orphanCount();

private:
    struct Slot {
        char did[64];
        VX_CP2PChannel* channel;
        VX_CCircleBuf* liveRing;
        VX_CCircleBuf* playbackRing;
        int valid;
    };
    struct Detached {
        VX_CP2PChannel* channel;
        VX_CCircleBuf* liveRing;
        VX_CCircleBuf* playbackRing;
    };

    // Index of the slot in use holding did, or -1. Caller holds m_lock.
    int find(const char* did) const;
    Detached detach(int index);
    void finish(const Detached& d);
    void reapOrphans();

    // --- Guarded by m_lock.
    Slot m_slots[VXP2P_MAX_CHANNELS];
    uint8_t m_liveVideo[VXP2P_MAX_CHANNELS];
    std::vector<Detached> m_orphans;
    VX_Mutex m_lock;
};
