#pragma once
// libvxmp4: writing camera frames into MP4 or MOV recordings (VXMP4_*) and reading them back frame
// by frame with seeking (VXMP4Read_*), as flat C functions over opaque handles.
//
// Results: 0 success, -1 null handle (or a bad argument where said), -2 to -6 per function; the
// writer passes other negative values from FFmpeg's muxer on.
#include <stdint.h>

#include "base/SdkExport.h"

// File information of an opened recording.
typedef struct stVX_MP4_FILE_INFO {
    int nVideoCodec;     // 2 H.264, 1 Motion JPEG, 0 other or none
    int nWidth;
    int nHeight;
    int nAudioCodec;     // 256 IMA ADPCM, 257 G.726, 258 G.711 A-law, 259 AAC, 0 other or none
    int nSampleRate;
    int nBitsPerSample;  // 16 whenever there is audio
    int nChannels;
    int nDuration;       // whole seconds
    int64_t nFileSize;   // bytes
} stVX_MP4_FILE_INFO;
#ifdef __cplusplus
static_assert(sizeof(stVX_MP4_FILE_INFO) == 40, "file information is 40 bytes");
#endif

// Audio types of VXMP4_OpenMp4File (the frame-head codec numbers).
#define VXMP4_AUDIO_NONE 0
#define VXMP4_AUDIO_ADPCM 256
#define VXMP4_AUDIO_G726 257
#define VXMP4_AUDIO_G711A 258
#define VXMP4_AUDIO_AAC 259

LV_EXTERN_C_BEGIN

// Answers the version 0x01000403 (1.0.4.3). Writes the version text into buf only when buf is not
// null and bufLen is over 220 bytes.
LV_API unsigned int VXMP4_GetSdkVer(char* buf, int bufLen);
// Keeps a copy of text (at most 199 characters; null empties it). Always 0.
LV_API int VXMP4_Init(const char* text);
LV_API void VXMP4_Uninit(void);

// Creates a writer and stores it in *handle. 0; -1 null handle pointer or no memory.
LV_API int VXMP4_Create(void** handle);
// Frees the writer behind *handle (a file still open is finished first) and sets *handle to null.
LV_API void VXMP4_Destroy(void** handle);

// Prepares a recording at path: video codec 1 Motion JPEG, 2..259 H.264; audio type 0 (or below)
// none, else VXMP4_AUDIO_* with its sample rate and channel count. H.264 with no audio or AAC makes
// an MP4 file, everything else a MOV file. Nothing is on disk until the first video frame; a file
// still open in this writer is finished first.
// 0; -1 null handle or path, negative width or height; -2 video codec outside 1..259; -3 an
// unknown audio type, or audio without a positive sample rate and channel count.
LV_API int VXMP4_OpenMp4File(void* handle, const char* path, int width, int height, int videoCodec,
                             int sampleRate, int channels, int audioType);

// Adds one video frame (H.264 in Annex B form; the first must carry SPS and PPS before its first
// slice) with its time stamp in milliseconds; isKey 1 for a key frame.
// 0; -1 null handle, or a first H.264 frame without parameter sets (the next key frame may start the
// file); -2 / -3 the file or its header could not be written: the recording has ended (nothing left
// on disk) and later frames get -6; -6 not open; another negative: FFmpeg's error.
LV_API int VXMP4_AddVideoFrame(void* handle, const uint8_t* data, int length, unsigned int timestamp,
                               int isKey);

// Adds one audio frame (AAC with or without its ADTS header) with its time stamp in milliseconds.
// 0; -1 null handle; -2 no file prepared; -3 time stamp before the first video frame; -4 no video
// frame yet (nothing written); -5 the file has no audio; -6 not open; another negative: FFmpeg's.
LV_API int VXMP4_AddAudioFrame(void* handle, const uint8_t* data, int length, unsigned int timestamp);

// Finishes the recording (a file that received no video frame leaves nothing on disk).
// 0; -1 null handle; -2 the file could not be finished.
LV_API int VXMP4_CloseMp4File(void* handle);

// Width and height from the SPS at the start of an H.264 key frame; needs no handle. When count > 1,
// wh[0] and wh[1] are set. 0; -2 data does not start with an SPS; another negative: damaged SPS.
LV_API int VXMP4_PreGetWHFromIFrame(const uint8_t* data, int length, int* wh, int count);

// Creates a reader and stores it in *handle. 0; -1 null handle pointer or no memory.
LV_API int VXMP4Read_Create(void** handle);
// Frees the reader behind *handle (closing a file still open) and sets *handle to null.
LV_API void VXMP4Read_Destroy(void** handle);

// Opens a recording and fills *info when info is not null.
// 0; -1 null handle or path; -2 the file would not open as MP4 or MOV; -3 no audio or video stream.
LV_API int VXMP4Read_OpenMp4File(void* handle, const char* path, stVX_MP4_FILE_INFO* info);

// Reads the next frame into buffer: the 24-byte frame head, then the frame.
// 0 a frame, or an all-zero head (length 0) for a packet of another stream, to be skipped;
// -1 null handle or buffer, or size under 0x60000; -2 not open; -3 end of file or read error;
// -4 the frame is larger than the buffer; -5 a damaged frame. After -4 or -5 the next read goes on
// with the frame after it.
LV_API int VXMP4Read_ReadOneFrame(void* handle, uint8_t* buffer, unsigned int size);

// Makes the next read start at the key frame at or before `seconds` (only while open). 0; -1 null.
LV_API int VXMP4Read_SetBeginPos(void* handle, int seconds);

// Closes the recording. 0; -1 null handle.
LV_API int VXMP4Read_CloseMp4File(void* handle);

LV_EXTERN_C_END
