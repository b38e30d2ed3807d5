#pragma once
// Two ways to learn the picture size of an H.264 stream from its first key frame: parsing its
// sequence parameter set, or decoding it once. The MP4 library offers both under its own names.
#include <cstdint>

struct AVCodecContext;

// Width and height from the SPS at the start of `data` (Annex B, start code 00 00 01 or
// 00 00 00 01, NAL type 7). When count > 1, wh[0] and wh[1] get width and height (whole
// macroblocks, no cropping: 1920 x 1080 gives 1088; 0 x 0 when the SPS is damaged).
// Answers 0, -2 when data is not an SPS, or a negative h264_read_seq_info code.
int H264_PreGetWHFromIFrame(const uint8_t* data, uint32_t length, int* wh, int count);

// Width and height of the picture that a trial decode of the whole key frame yields (cropped, as
// displayed). When count > 1, wh[0] and wh[1] are set (0 when no picture came out).
// Answers 0 with a picture; -1 no H.264 decoder, -2 no context, -3 decoder would not open,
// -4 no frame; otherwise the decoder's last result without a picture (a negative FFmpeg error).
int H264_GetWHDecodeIFrame(const uint8_t* data, uint32_t length, int* wh, int count);

// Closes and frees a codec context with everything it owns, and clears the pointer.
void my_avcodec_free_context(AVCodecContext** context);
