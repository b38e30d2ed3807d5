// The caller's Write, Read and Check_Buffer of a ready session: the handle and close-mark tests of
// the session table, then the session's data-phase link under the link's own lock.
#include <string.h>

#include <chrono>
#include <memory>
#include <thread>

#include "p2p/ViruApi.h"
#include "p2p/data/DrwLink.h"
#include "p2p/session/ViruContext.h"

namespace viru {

namespace {

// The tests every interface call makes first, in the order of the interface: -1, -11 (handle
// outside 0..63, a free slot or one still being set up), then the close marks -14, -20, -13 and
// -12. On 0, *link is the session's link.
int openSession(int handle, std::shared_ptr<DataLink>* link)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (handle < 0 || handle >= VIRU_MAX_SESSIONS)
        return VIRU_ERROR_INVALID_SESSION_HANDLE;
    const Session& s = ctx().sessions[handle];
    {
        std::lock_guard<std::mutex> lk(ctx().sessionMutex);
        if (s.Skt < 0)
            return VIRU_ERROR_INVALID_SESSION_HANDLE;
        *link = ctx().data->linkLocked(handle);
        if (!*link)
            return VIRU_ERROR_INVALID_SESSION_HANDLE;
    }
    if (s.bClosedByCaller)
        return VIRU_ERROR_SESSION_CLOSED_CALLED;
    return 0;
}

}  // namespace

}  // namespace viru

using namespace viru;

int VIRU_Write(int handle, uint8_t channel, const char* data, int len)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (channel >= DrwLink::kChannels || !data || len <= 0)
        return VIRU_ERROR_INVALID_PARAMETER;
    std::shared_ptr<DataLink> link;
    if (const int rc = openSession(handle, &link))
        return rc;
    int rc;
    unsigned wakes;
    {
        std::lock_guard<std::mutex> lk(link->lock);
        rc = link->link.write(channel, reinterpret_cast<const uint8_t*>(data), len);
        wakes = link->wakesDue();  // the send thread; the readers when a write ran out of memory
    }
    link->notify(wakes);
    return rc;
}

int VIRU_Read(int handle, uint8_t channel, char* buf, int* len, uint32_t timeoutMs)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (channel >= DrwLink::kChannels || !buf || !len || *len <= 0)
        return VIRU_ERROR_INVALID_PARAMETER;
    std::shared_ptr<DataLink> link;
    if (const int rc = openSession(handle, &link)) {
        *len = 0;
        return rc;
    }
    return link->read(channel, reinterpret_cast<uint8_t*>(buf), len, timeoutMs, [] { return monoMs(); });
}

int VIRU_Check_Buffer(int handle, uint8_t channel, uint32_t* writeSize, uint32_t* readSize)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (channel >= DrwLink::kChannels)
        return VIRU_ERROR_INVALID_PARAMETER;
    std::shared_ptr<DataLink> link;
    if (const int rc = openSession(handle, &link))
        return rc;
    std::lock_guard<std::mutex> lk(link->lock);
    return link->link.checkBuffer(channel, writeSize, readSize);
}
