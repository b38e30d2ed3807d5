/*
 * Puts a flat C interface over an H.264 decoder and a set of picture converters. A handle is a
 * VideoManagerTool that owns one CH264Decoder. Both decode calls take their picture through
 * nextPicture, compare its size with the caller's buffer and either copy it out or leave it with
 * the decoder through refuseTooSmall. The conversion to RGB565 borrows the decoder's tables and so
 * needs a handle, while RGB24 and JPEG work from their arguments alone. Sizes are computed in 64
 * bits before they are compared with buffer lengths.
 */
#include "media/VX_VideoCodec/VXVideoCodec.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "base/SdkVersion.h"
#include "media/VX_VideoCodec/CH264Decoder.h"
#include "media/VX_VideoCodec/ColorConvert.h"
#include "media/VX_VideoCodec/JpegEncoder.h"
#include "media/VX_VideoCodec/VXVideoDamage.h"

namespace {

constexpr unsigned int kVersion = 0x01000300;
constexpr char kBuildDate[] = "2015-06-25";
constexpr char kBuildId[] = "LMV0VXVIDEO0H264DEC0YUV0RGB0JPEG01000300A7F3";
static_assert(sizeof(kBuildId) - 1 == 44, "build identifier is 44 characters");
constexpr int kJpegQuality = 75;

// What a handle points at. Owns its decoder.
struct VideoManagerTool {
    uint8_t type = 0;
    // Null when its allocation failed in VXVideo_Create, so users of the handle check it.
    CH264Decoder* decoder = nullptr;
    // The last picture did not fit the caller's buffer (-1): it stays with the decoder until the
    // caller fetches it with a bigger buffer (frameLen 0) or moves on to the next frame.
    bool held = false;
};

// Decodes the frame, or with frameLen 0 takes the picture held back by a -1. Answers true with
// the picture's size when there is a picture to deliver.
bool nextPicture(VideoManagerTool* tool, const uint8_t* frame, unsigned long frameLen, int* w, int* h)
{
    if (!tool->decoder)
        return false;
    // The decode functions reject a null frame before they get here, so a caller fetching a kept
    // picture must still pass a non-null pointer with the zero length.
    if (frameLen == 0) {
        if (!tool->held)
            return false;
        tool->decoder->PictureSize(w, h);
        return true;
    }
    // Cleared before decoding, so a new frame gives up the kept picture even when it yields none
    // itself.
    tool->held = false;
    return tool->decoder->DecoderFrame(frame, frameLen, w, h) > 0;
}

// A picture bigger than the buffer: the caller learns the size it needs and may fetch the picture.
int refuseTooSmall(VideoManagerTool* tool, unsigned long long need, unsigned long* len, int w, int h, int* width,
                   int* height)
{
    // The flag belongs to the handle, not to the output format: a picture refused by one decode
    // function can be fetched through the other.
    tool->held = true;
    *len = static_cast<unsigned long>(need);
    if (width)
        *width = w;
    if (height)
        *height = h;
    return -1;
}

VideoManagerTool* toTool(void* handle) { return static_cast<VideoManagerTool*>(handle); }

}  // namespace

LV_EXTERN_C_BEGIN

unsigned int VXVideo_GetSdkVer(char* buf, int bufLen)
{
    SdkVersionText(buf, bufLen, "Video codec", kVersion, kBuildDate, kBuildId);
    return kVersion;
}

// A handle is stored and 1 answered even when the decoder could not be allocated. Decoding with
// such a handle answers -3 and VXVideo_YUV420toRGB565 answers 0.
int VXVideo_Create(uint8_t type, void** handle)
{
    if (type != VXVIDEO_TYPE_H264_DECODE || !handle)
        return 0;
    auto* tool = new (std::nothrow) VideoManagerTool();
    if (!tool)
        return 0;
    tool->type = type;
    tool->decoder = new (std::nothrow) CH264Decoder();
    *handle = tool;
    return 1;
}

// Clearing the caller's pointer makes a second call with the same variable do nothing. Other
// copies of the handle are left dangling.
void VXVideo_Destroy(void** handle)
{
    if (!handle || !*handle)
        return;
    VideoManagerTool* tool = toTool(*handle);
    delete tool->decoder;
    delete tool;
    *handle = nullptr;
}

int VXVideo_Encode(void*, const uint8_t*, unsigned long, uint8_t*, unsigned long*) { return 0; }

int VXVideo_Decode2YUV(void* handle, const uint8_t* frame, unsigned long frameLen, uint8_t* yuv,
                       unsigned long* yuvLen, int* width, int* height)
{
    VideoManagerTool* tool = toTool(handle);
    if (!tool || !frame || !yuv || !yuvLen || tool->type != VXVIDEO_TYPE_H264_DECODE)
        return 0;
    int w = 0, h = 0;
    if (!nextPicture(tool, frame, frameLen, &w, &h))
        return -3;
    // Widening before the multiplication keeps large sizes from overflowing int. A 640 x 480
    // picture needs 460800 bytes.
    const unsigned long long need = static_cast<unsigned long long>(w) * static_cast<unsigned long long>(h) * 3 / 2;
    if (*yuvLen < need)
        return refuseTooSmall(tool, need, yuvLen, w, h, width, height);
    // From here the picture counts as delivered, even if the copy fails, so a call with frameLen 0
    // cannot fetch it again.
    tool->held = false;
    if (tool->decoder->GetYUVBuffer(yuv) != 1) {
        *yuvLen = 0;
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return -2;
    }
    *yuvLen = static_cast<unsigned long>(need);
    if (width)
        *width = w;
    if (height)
        *height = h;
    return 1;
}

int VXVideo_Decode2RGB565(void* handle, const uint8_t* frame, unsigned long frameLen, uint8_t* rgb,
                          unsigned long* rgbLen, int* width, int* height)
{
    VideoManagerTool* tool = toTool(handle);
    if (!tool || !frame || !rgb || !rgbLen || tool->type != VXVIDEO_TYPE_H264_DECODE)
        return 0;
    int w = 0, h = 0;
    if (!nextPicture(tool, frame, frameLen, &w, &h))
        return -3;
    // Two bytes per pixel: 640 x 480 needs 614400.
    const unsigned long long need = static_cast<unsigned long long>(w) * static_cast<unsigned long long>(h) * 2;
    if (*rgbLen < need)
        return refuseTooSmall(tool, need, rgbLen, w, h, width, height);
    tool->held = false;
    // On this path *rgbLen, width and height keep the caller's values, unlike the -2 path of
    // VXVideo_Decode2YUV, which zeroes them.
    if (tool->decoder->GetRGB565Buffer(rgb) != 1)
        return -3;  // the decoder's tables could not be built
    *rgbLen = static_cast<unsigned long>(need);
    if (width)
        *width = w;
    if (height)
        *height = h;
    return 1;
}

int VXVideo_YUV420toRGB565(void* handle, const uint8_t* yuv, uint8_t* rgb565, unsigned* length, int width,
                           int height)
{
    VideoManagerTool* tool = toTool(handle);
    if (!tool || !tool->decoder || !yuv || !rgb565 || !length || width <= 0 || height <= 0)
        return 0;
    const unsigned long long need =
        static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) * 2;
    if (*length < need)
        return 0;
    // The tables belong to the decoder, so the handle must outlive the call. A null coeffBlock
    // means there are no tables to convert with.
    const Rgb565Tables& t = tool->decoder->tables();
    if (!t.coeffBlock)
        return 0;
    const size_t ySize = static_cast<size_t>(width) * static_cast<size_t>(height);
    // U starts after w*h bytes and V a quarter of that later: for 640 x 480, at 307200 and 384000.
    DisplayYUV_16(t, rgb565, yuv, yuv + ySize, yuv + ySize * 5 / 4, width, height, width, width / 2, width);
    *length = static_cast<unsigned>(need);
    return 1;
}

int VXVideo_YUV420toRGB24(const uint8_t* yuv, unsigned long yuvLen, uint8_t* rgb, unsigned long* rgbLen, int width,
                          int height)
{
    if (!yuv || !rgb || !rgbLen || yuvLen == 0 || width <= 0 || height <= 0)
        return 0;
    const unsigned long long need =
        static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) * 3;
    // Checked before the input length, so a call with both buffers too short answers -1 and not 0.
    if (*rgbLen < need) {
        *rgbLen = 0;
        return -1;
    }
    // U starts at w*h and V at w*h*5/4; V's (w/2)*(h/2) samples must lie inside the buffer.
    const unsigned long long ySize = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height);
    // For 5 x 5, ySize is 25, V starts at 31 and has 2 x 2 samples, so 35 bytes are required. When
    // either side is 1 there is no chroma and only the luma length is checked.
    const unsigned long long cSize = static_cast<unsigned long long>(width / 2) * static_cast<unsigned long long>(height / 2);
    if (yuvLen < ySize || (cSize > 0 && yuvLen < ySize * 5 / 4 + cSize))
        return 0;
    yuv420torgb24_c(yuv, width, yuv + ySize, yuv + ySize * 5 / 4, width / 2, rgb, width, height);
    *rgbLen = static_cast<unsigned long>(need);
    return 1;
}

int VXVideo_YUV420toJPG(const uint8_t* yuv, unsigned long yuvLen, uint8_t* jpeg, unsigned long* jpegLen, int width,
                        int height)
{
    if (!yuv || !jpeg || !jpegLen)
        return -3;
    // Computed in double because width and height have not been range-checked yet and their int
    // product could overflow. This test precedes the size test, so an oversized picture with a
    // small buffer answers -4, not -6.
    if (static_cast<double>(width) * static_cast<double>(height) * 1.5 > static_cast<double>(*jpegLen))
        return -4;
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return -6;
    const unsigned long long ySize = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height);
    const unsigned long long cSize = static_cast<unsigned long long>(width / 2) * static_cast<unsigned long long>(height / 2);
    if (yuvLen < ySize + ySize / 4 + cSize)
        return -6;
    unsigned outLen = 0;
    // The luma line length is the width itself, as the planes are packed. The encoder's 0, -1 and
    // -5 pass through as they are, so success is 0 here and not 1.
    const int rc = YUV2Jpg(yuv, yuv + ySize, yuv + ySize + ySize / 4, width, height, kJpegQuality, width, jpeg,
                           *jpegLen, &outLen);
    if (rc == JPEG_OK)
        *jpegLen = outLen;
    return rc == JPEG_BAD_ARGUMENT ? -6 : rc;
}

LV_EXTERN_C_END

uint64_t vxvideo::DamagedPictures(const void* handle)
{
    // Answers 0 also for a null handle or one without a decoder, so 0 alone does not prove that
    // anything was decoded.
    const auto* tool = static_cast<const VideoManagerTool*>(handle);
    if (!tool || tool->type != VXVIDEO_TYPE_H264_DECODE || !tool->decoder)
        return 0;
    return tool->decoder->DamagedPictures();
}
