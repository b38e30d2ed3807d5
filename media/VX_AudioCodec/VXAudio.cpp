/*
 * Puts a C interface over AudioManagerTool. Create hands the object out as an opaque pointer,
 * Encode and Decode cast that pointer back and return the tool's own result unchanged, and Destroy
 * deletes it.
 */
#include "media/VX_AudioCodec/VXAudio.h"

#include <cstdio>

#include "base/SdkVersion.h"
#include "media/VX_AudioCodec/AudioManagerTool.h"

namespace {
constexpr int kVersion = 0x01000004;
constexpr const char kBuildDate[] = "2014-11-18";
// The library's fixed build identifier (44 characters).
constexpr const char kBuildId[] = "VXAU-7c41e09b-2d6f-4a83-b5e2-91f0c3d8a6e4-LV";
// The array also holds the terminating zero, so 45 bytes make 44 characters.
static_assert(sizeof(kBuildId) - 1 == 44);
} // namespace

int VXAudio_GetSdkVer(char* buf, int len)
{
    SdkVersionText(buf, len, "Audio codec", kVersion, kBuildDate, kBuildId);
    return kVersion;
}

int VXAudio_Create(uint8_t codec, void** handle)
{
    if (handle == nullptr)
        return 0;
    AudioManagerTool* tool = AudioManagerTool::create(codec);
    if (tool == nullptr)
        return 0;
    *handle = tool;
    return 1;
}

int VXAudio_Destroy(void** handle)
{
    if (handle == nullptr)
        return 0;
    delete static_cast<AudioManagerTool*>(*handle);
    return 1;
}

int VXAudio_Encode(void* handle, const uint8_t* pcm, unsigned len, uint8_t* out, unsigned* outLen)
{
    if (handle == nullptr || pcm == nullptr || out == nullptr)
        return 0;
    // A null outLen is passed on unchecked because its meaning depends on the codec: ADPCM accepts
    // it, the others answer 0 or -1.
    return static_cast<AudioManagerTool*>(handle)->Audio_encode(pcm, len, out, outLen);
}

int VXAudio_Decode(void* handle, const uint8_t* data, unsigned len, uint8_t* pcm, unsigned* pcmLen)
{
    if (handle == nullptr || data == nullptr || pcm == nullptr)
        return 0;
    return static_cast<AudioManagerTool*>(handle)->Audio_decode(data, len, pcm, pcmLen);
}
