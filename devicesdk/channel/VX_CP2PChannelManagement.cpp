/*
 * Keeps a fixed table of device sessions and forwards each call to the channel whose slot holds
 * the given DID. Start fills a free slot with a channel and its two rings; the forwarding calls
 * look the slot up and use its channel under the table lock. Stopping takes two steps: detach
 * empties the slot under the lock, then finish waits for the channel's threads without it.
 * Channels that don't end in time are parked in an orphan list, which later Start, Stop, StopAll
 * and orphanCount calls clear.
 */
#include "devicesdk/channel/VX_CP2PChannelManagement.h"

#include <string.h>

VX_CP2PChannelManagement::VX_CP2PChannelManagement()
{
    // All zero means every slot is free: valid is 0 and the pointers are null.
    memset(m_slots, 0, sizeof(m_slots));
    memset(m_liveVideo, 0, sizeof(m_liveVideo));
}

VX_CP2PChannelManagement::~VX_CP2PChannelManagement() { StopAll(); }

int VX_CP2PChannelManagement::find(const char* did) const
{
    // A null or empty DID matches no slot, so the forwarding calls answer it as they answer an
    // unknown device.
    if (!did || !*did)
        return -1;
    for (int i = 0; i < VXP2P_MAX_CHANNELS; ++i)
        if (m_slots[i].valid && strcmp(m_slots[i].did, did) == 0)
            return i;
    return -1;
}

int VX_CP2PChannelManagement::Start(const char* did, const char* user, const char* pwd)
{
    SdkMutexLocker g(m_lock);
    reapOrphans();
    const int found = find(did);
    if (found >= 0) {
        // A repeated Start keeps the existing channel, and the user and pwd passed this time are
        // ignored.
        m_slots[found].channel->ReconnectImmediately();
        return 2;
    }
    for (int i = 0; i < VXP2P_MAX_CHANNELS; ++i) {
        Slot& s = m_slots[i];
        if (s.valid)
            continue;
        // The slot is marked used before its channel exists; the lock held throughout keeps others
        // from seeing it half filled.
        s.valid = 1;
        strncpy(s.did, did, sizeof(s.did) - 1);
        s.did[sizeof(s.did) - 1] = '\0';
        m_liveVideo[i] = 0;
        s.liveRing = new VX_CCircleBuf();
        s.playbackRing = new VX_CCircleBuf();
        // The channel works on the rings but the table owns them, so they are created before it
        // and deleted after it.
        s.channel = new VX_CP2PChannel(s.liveRing, s.playbackRing, did, user, pwd);
        s.channel->Start();
        return 1;
    }
    return 0;
}

VX_CP2PChannelManagement::Detached VX_CP2PChannelManagement::detach(int index)
{
    Slot& s = m_slots[index];
    // The pointers are copied out before the slot is zeroed; from then on the returned record is
    // the only owner of the channel and rings.
    Detached d{s.channel, s.liveRing, s.playbackRing};
    // Tell it to stop at once, while still under the lock, so no new work starts.
    s.channel->SetStop();
    memset(&s, 0, sizeof(s));
    m_liveVideo[index] = 0;
    return d;
}

// Call without m_lock: Stop can wait for threads, and the lock is taken here only to park an
// orphan.
void VX_CP2PChannelManagement::finish(const Detached& d)
{
    if (d.channel->Stop() == 0) {
        delete d.channel;
        delete d.liveRing;
        delete d.playbackRing;
        return;
    }
    // A thread is still inside an application callback: the channel stays alive until it has
    // left, and is freed by a later table operation.
    SdkMutexLocker g(m_lock);
    m_orphans.push_back(d);
}

// Caller holds m_lock.
void VX_CP2PChannelManagement::reapOrphans()
{
    for (size_t i = 0; i < m_orphans.size();) {
        if (m_orphans[i].channel->ThreadsEnded()) {
            delete m_orphans[i].channel;  // its Stop now joins at once
            delete m_orphans[i].liveRing;
            delete m_orphans[i].playbackRing;
            // Erasing moves the next orphan into position i, so i stays put: with A, B, C and B
            // ended, C lands at index 1 and is checked next.
            m_orphans.erase(m_orphans.begin() + long(i));
        } else {
            ++i;
        }
    }
}

int VX_CP2PChannelManagement::Stop(const char* did)
{
    Detached d;
    {
        SdkMutexLocker g(m_lock);
        reapOrphans();
        const int i = find(did);
        if (i < 0)
            return 0;
        d = detach(i);
    }
    finish(d);
    return 1;
}

void VX_CP2PChannelManagement::StopAll()
{
    std::vector<Detached> all;
    {
        SdkMutexLocker g(m_lock);
        // Every channel is told to stop before the first wait in finish, so they wind down side by
        // side, not one after another.
        for (int i = 0; i < VXP2P_MAX_CHANNELS; ++i)
            if (m_slots[i].valid)
                m_slots[i].channel->SetStop();
        Orvixnet_Connect_Break();
        for (int i = 0; i < VXP2P_MAX_CHANNELS; ++i)
            if (m_slots[i].valid)
                all.push_back(detach(i));
    }
    for (const Detached& d : all)
        finish(d);
    SdkMutexLocker g(m_lock);
    reapOrphans();
}

size_t VX_CP2PChannelManagement::orphanCount()
{
    SdkMutexLocker g(m_lock);
    // Reaping first leaves only channels whose threads are still running in the count.
    reapOrphans();
    return m_orphans.size();
}

uint16_t VX_CP2PChannelManagement::GetProductType(const char* did, int* firmwareVersion, int* icType,
    char* resolutionCodes, np_stAVParameter* av)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    return m_slots[i].channel->GetProductType(firmwareVersion, icType, resolutionCodes, av);
}

int VX_CP2PChannelManagement::GetAudioFormat(int* audioArg, const char* did, int index)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    // An unknown DID gives -1 here, unlike the 0 of most other calls.
    if (i < 0)
        return -1;
    return m_slots[i].channel->GetAudioFormat(audioArg, index);
}

int VX_CP2PChannelManagement::RegistStreamCallBack(const char* did, VXP2P_StreamCallback cb, void* user)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    // The registration goes to the channel object, so it needs an earlier Start, and has to be
    // made again after a Stop and new Start.
    return i < 0 ? 0 : m_slots[i].channel->RegistStreamCallBack(cb, user);
}

int VX_CP2PChannelManagement::RegistRecvMsgCallBack(const char* did, VXP2P_RecvMsgCallback cb, void* user)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    return i < 0 ? 0 : m_slots[i].channel->RegistRecvMsgCallBack(cb, user);
}

int VX_CP2PChannelManagement::RegistEventCallBack(const char* did, VXP2P_EventCallback cb, void* user)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    return i < 0 ? 0 : m_slots[i].channel->RegistEventCallBack(cb, user);
}

int VX_CP2PChannelManagement::VIRUSetSystemParams(const char* did, int code, const char* payload, int len)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    const int rc = m_slots[i].channel->SetSystemParams(code, payload, len);
    // Any other result is folded into failure: an rc of 7 or -1 comes back as 0.
    return rc == -5 ? -5 : (rc == 1 ? 1 : 0);
}

int VX_CP2PChannelManagement::VIRUUserMsg(const char* did, int msgId, const char* payload, int len)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    const int rc = m_slots[i].channel->HandleUserMsg(msgId, payload, len);
    return rc == -5 ? -5 : (rc == 1 ? 1 : 0);
}

int VX_CP2PChannelManagement::GetCGI(const char* did, int command)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    // Unlike the calls that pass a payload, a -5 from the channel isn't kept apart here; it
    // becomes 0.
    return m_slots[i].channel->get_cgi(command) == 1 ? 1 : 0;
}

int VX_CP2PChannelManagement::VIRURequest(const char* did, int msgId, const char* payload, int len)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    const int rc = m_slots[i].channel->Request(msgId, payload, len);
    // An SD-card playback start restarts the playback stream's start state, not the live one.
    if (rc == 1 && msgId == VXP2P_MSG_START_PLAY_REC_FILE)
        m_slots[i].channel->RestartPlaybackStream();
    return rc == -5 ? -5 : (rc == 1 ? 1 : 0);
}

int VX_CP2PChannelManagement::FormatSDCard(const char* did) { return GetCGI(did, 0x6028); }

bool VX_CP2PChannelManagement::LiveVideoOn(const char* did)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    return i >= 0 && m_liveVideo[i] != 0;
}

int VX_CP2PChannelManagement::StartVIRULivestream(const char* did, int streamId, int resolution, int channel)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    const int rc = m_slots[i].channel->cgi_livestream(1, streamId, resolution, channel);
    // A failed start leaves the flag as it was, so live video started earlier still counts as on.
    if (rc > 0)
        m_liveVideo[i] = 1;
    return rc;
}

int VX_CP2PChannelManagement::StopVIRULivestream(const char* did, int channel)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    // Start 0 selects the stop path; 16 is the stream id the audio and talk stops send too.
    m_slots[i].channel->cgi_livestream(0, 16, -1, channel);
    m_liveVideo[i] = 0;
    return 1;
}

int VX_CP2PChannelManagement::StartVIRUAudio(const char* did, int channel)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    return m_liveVideo[i] ? m_slots[i].channel->StartAudio(channel) : 2;
}

int VX_CP2PChannelManagement::StopVIRUAudio(const char* did, int channel)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    // Stopping isn't gated on live video, so audio can still be closed after the live stream was
    // stopped.
    return i < 0 ? 0 : m_slots[i].channel->StopAudio(channel);
}

int VX_CP2PChannelManagement::StartVIRUTalk(const char* did, int channel)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    if (i < 0)
        return 0;
    // A 0 can also come from the channel, for instance while an earlier talk thread is still
    // running.
    return m_liveVideo[i] ? m_slots[i].channel->StartTalk(channel) : 2;
}

int VX_CP2PChannelManagement::StopVIRUTalk(const char* did, int channel)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    return i < 0 ? 0 : m_slots[i].channel->StopTalk(channel);
}

int VX_CP2PChannelManagement::TalkAudioData(const char* did, const char* data, int length, uint64_t timestampMs)
{
    SdkMutexLocker g(m_lock);
    const int i = find(did);
    // The channel checks the length before it looks for an open talk, so an oversized block gives
    // kTooLong even when no talk was started.
    return i < 0 ? 0 : m_slots[i].channel->TalkAudioData(data, length, timestampMs);
}
