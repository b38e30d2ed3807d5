#pragma once
// libvxvideo: H.264 decoding to planar YUV 4:2:0 (or RGB565), YUV to RGB24 and RGB565, and YUV to
// JPEG, as flat C functions over an opaque handle. No threads and no locks: a handle is used by one
// thread at a time; different handles and the handle-free functions may run in parallel.
//
// Planar YUV buffers hold Y (w*h bytes), then U, then V ((w/2)*(h/2) bytes each) back to back.
// Results: 1 success, 0 bad argument, negative codes per function (the JPEG encoder: 0 success).
#include <cstdint>

#include "base/SdkExport.h"

// Codec types of VXVideo_Create.
#define VXVIDEO_TYPE_H264_DECODE 1

LV_EXTERN_C_BEGIN

// Answers the library version, one byte per component (0x01000300 is 1.0.3.0). Writes the version
// text into buf only when buf is not null and bufLen is over 220 bytes.
LV_API unsigned int VXVideo_GetSdkVer(char* buf, int bufLen);

// Creates a codec object. type 1 (H.264 decoding): stores the handle in *handle and answers 1.
// Any other type, or a null handle pointer: answers 0 and leaves *handle untouched.
LV_API int VXVideo_Create(uint8_t type, void** handle);

// Releases the object behind *handle and sets *handle to null. A null handle: nothing.
LV_API void VXVideo_Destroy(void** handle);

// Encoding is not offered: always 0, nothing written.
LV_API int VXVideo_Encode(void* handle, const uint8_t* in, unsigned long inLen, uint8_t* out,
                          unsigned long* outLen);

// Decodes one H.264 access unit (Annex B, a key frame carrying its SPS and PPS) into yuv.
// *yuvLen holds the buffer size in and the picture size (w*h*3/2) out; width and height may be null.
// 1 picture written; 0 null handle, frame, buffer or size pointer, or a handle not of type 1;
// -1 buffer smaller than the picture (a new picture size mid-stream): nothing written, *yuvLen,
// width and height give the size needed, and the picture is kept: call again with a buffer that
// big and frameLen 0 to have it (the next frame given instead drops it);
// -2 picture could not be copied (size, width and height set to 0); -3 no picture for this frame
// (not complete yet, damaged, before the first key frame, a decoder that failed to open, or
// frameLen 0 with no picture kept). Frames must come in stream order; start a new stream at a key
// frame.
LV_API int VXVideo_Decode2YUV(void* handle, const uint8_t* frame, unsigned long frameLen, uint8_t* yuv,
                              unsigned long* yuvLen, int* width, int* height);

// Like VXVideo_Decode2YUV but writes the picture as little-endian RGB565 (w*h*2 bytes, lines of w
// pixels; an odd last row or column is left as it was). 1, 0, -1 (kept as above) or -3.
LV_API int VXVideo_Decode2RGB565(void* handle, const uint8_t* frame, unsigned long frameLen, uint8_t* rgb,
                                 unsigned long* rgbLen, int* width, int* height);

// Converts a planar YUV picture (full-range formula, the handle's tables) to RGB565.
// 1 with *length = w*h*2; 0 for a null handle, yuv, buffer or length, w or h not positive, or
// *length below w*h*2. yuv must hold w*h*3/2 bytes.
LV_API int VXVideo_YUV420toRGB565(void* handle, const uint8_t* yuv, uint8_t* rgb565, unsigned* length,
                                  int width, int height);

// Converts a planar YUV picture (BT.601 studio range) to packed R, G, B bytes. Needs no handle.
// 1 with *rgbLen = w*h*3; 0 for null pointers, yuvLen 0, w or h not positive, or yuvLen shorter
// than the picture; -1 when *rgbLen is below w*h*3 (then *rgbLen is set to 0, nothing written).
LV_API int VXVideo_YUV420toRGB24(const uint8_t* yuv, unsigned long yuvLen, uint8_t* rgb, unsigned long* rgbLen,
                                 int width, int height);

// Encodes a planar YUV picture as a baseline JPEG of quality 75. *jpegLen holds the buffer size in
// and the JPEG size out. 0 success; -1 out of memory; -3 yuv, jpeg or jpegLen null; -4 buffer
// below w*h*1.5 bytes; -5 the JPEG does not fit the buffer (nothing past it is written, *jpegLen
// unchanged); -6 width or height outside 1..65535 or yuvLen shorter than the picture.
LV_API int VXVideo_YUV420toJPG(const uint8_t* yuv, unsigned long yuvLen, uint8_t* jpeg, unsigned long* jpegLen,
                               int width, int height);

LV_EXTERN_C_END
