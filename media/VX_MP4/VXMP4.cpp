/*
 * C entry points that put the MP4 writer and the MP4 reader behind opaque handles. A Create
 * function makes the object, the caller passes its handle to the other functions of the same
 * family, and Destroy deletes it and clears the caller's pointer. Functions that need a handle
 * answer -1 for a null one, while Destroy ignores it. The two families share no state here.
 */
#include "media/VX_MP4/VXMP4.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "base/SdkVersion.h"
#include "media/VX_MP4/MP4.h"
#include "media/VX_MP4/MP4Read.h"

namespace {

constexpr unsigned int kVersion = 0x01000403;
constexpr char kBuildDate[] = "2016-12-17";
constexpr char kBuildId[] = "LMV0VXMP40MUXER0DEMUXER0H264AAC0MOV01000403C";
// sizeof counts the closing zero as well, hence the - 1.
static_assert(sizeof(kBuildId) - 1 == 44, "build identifier is 44 characters");

// The text of VXMP4_Init; kept, read by nothing else.
std::mutex g_initMutex;
char g_initText[200];

// The cast cannot check what the handle points to: a reader handle given to a writer function, or
// the reverse, is undefined behaviour.
MP4* toWriter(void* handle) { return static_cast<MP4*>(handle); }
MP4Read* toReader(void* handle) { return static_cast<MP4Read*>(handle); }

} // namespace

LV_EXTERN_C_BEGIN

unsigned int VXMP4_GetSdkVer(char* buf, int bufLen)
{
    // The text goes into the caller's buffer, while the number is returned as well.
    SdkVersionText(buf, bufLen, "Mp4", kVersion, kBuildDate, kBuildId);
    return kVersion;
}

int VXMP4_Init(const char* text)
{
    std::lock_guard<std::mutex> lock(g_initMutex);
    // A null text is stored as an empty one, and a text over 199 characters is cut to leave room
    // for the closing zero.
    std::snprintf(g_initText, sizeof(g_initText), "%s", text ? text : "");
    return 0;
}

// Nothing to release: the text of VXMP4_Init sits in a fixed array.
void VXMP4_Uninit(void) {}

int VXMP4_Create(void** handle)
{
    if (!handle)
        return -1;
    // The nothrow form turns a failed allocation into -1 instead of an exception crossing into C
    // callers; *handle is then left as it was.
    MP4* w = new (std::nothrow) MP4();
    if (!w)
        return -1;
    *handle = w;
    return 0;
}

void VXMP4_Destroy(void** handle)
{
    if (!handle || !*handle)
        return;
    // Takes the address of the handle so that it can be nulled, which makes a second Destroy
    // through the same variable harmless.
    delete toWriter(*handle);
    *handle = nullptr;
}

int VXMP4_OpenMp4File(void* handle, const char* path, int width, int height, int videoCodec, int sampleRate,
                      int channels, int audioType)
{
    if (!handle)
        return -1;
    return toWriter(handle)->OpenMp4File(path, width, height, videoCodec, sampleRate, channels, audioType);
}

int VXMP4_AddVideoFrame(void* handle, const uint8_t* data, int length, unsigned int timestamp, int isKey)
{
    if (!handle)
        return -1;
    return toWriter(handle)->AddVideoFrame(data, length, timestamp, isKey);
}

int VXMP4_AddAudioFrame(void* handle, const uint8_t* data, int length, unsigned int timestamp)
{
    if (!handle)
        return -1;
    return toWriter(handle)->AddAudioFrame(data, length, timestamp);
}

int VXMP4_CloseMp4File(void* handle)
{
    if (!handle)
        return -1;
    return toWriter(handle)->CloseMp4File();
}

int VXMP4_PreGetWHFromIFrame(const uint8_t* data, int length, int* wh, int count)
{
    // Needs no handle, so a caller can look at a key frame before creating a writer.
    return MP4::PreGetWHFromIFrame(data, length, wh, count);
}

int VXMP4Read_Create(void** handle)
{
    if (!handle)
        return -1;
    MP4Read* r = new (std::nothrow) MP4Read();
    if (!r)
        return -1;
    *handle = r;
    return 0;
}

void VXMP4Read_Destroy(void** handle)
{
    if (!handle || !*handle)
        return;
    delete toReader(*handle);
    *handle = nullptr;
}

int VXMP4Read_OpenMp4File(void* handle, const char* path, stVX_MP4_FILE_INFO* info)
{
    if (!handle || !path)
        return -1;
    return toReader(handle)->OpenMp4File(path, info);
}

int VXMP4Read_ReadOneFrame(void* handle, uint8_t* buffer, unsigned int size)
{
    if (!handle)
        return -1;
    return toReader(handle)->ReadOneFrame(buffer, size);
}

int VXMP4Read_SetBeginPos(void* handle, int seconds)
{
    if (!handle)
        return -1;
    // The answer is 0 once the call has been made; it tells nothing about where the reader now
    // stands.
    toReader(handle)->SetBeginPos(seconds);
    return 0;
}

int VXMP4Read_CloseMp4File(void* handle)
{
    if (!handle)
        return -1;
    return toReader(handle)->CloseMp4File();
}

LV_EXTERN_C_END
