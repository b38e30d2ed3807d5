#pragma once
// Audio codec library: 16-bit mono PCM (little-endian, lengths in bytes) to and from the four
// camera audio formats. Codec numbers: 1 IMA ADPCM, 2 G.726 16 kbit/s, 3 G.711 A-law, 4 AAC
// (16000 Hz mono, ADTS frames); frame heads and recordings number them 256 to 259.
// No threads, no locks: the encode and decode sides of one handle are independent, each for one
// thread at a time.
#include <stdint.h>

#include "base/SdkExport.h"

LV_EXTERN_C_BEGIN

// Answers the version 0x01000004. With a buffer longer than 220 bytes it also writes the version
// text, ending with the library's build identifier.
LV_API int VXAudio_GetSdkVer(char* buf, int len);

// Creates a codec object (codec 1..4) and stores its handle through handle. Result 1, or 0 for
// any other codec, a null handle pointer or a coder that cannot open (handle untouched).
LV_API int VXAudio_Create(uint8_t codec, void** handle);

// Releases the object behind *handle (null is ignored). *handle is left as it is and must not be
// used again. Result 1, or 0 for a null pointer.
LV_API int VXAudio_Destroy(void** handle);

// Encodes len bytes of PCM into out and sets *outLen to the bytes written. Result 0 for a null
// handle, PCM or output; otherwise:
//  1 ADPCM: one independent block of len/2 samples, ceil(samples/2) bytes written, *outLen =
//    len/4 (set only when outLen is given); result 1.
//  2 G.726: whole groups of 16 samples, 4 bytes each; result 1 (0 for a null outLen).
//  3 A-law: one byte per sample; result 1 (0 for a null outLen).
//  4 AAC: at most 2048 bytes per call, gathered into 1024-sample frames; out must hold 1031
//    bytes. Result 1 (also when only buffered, *outLen 0), 0 when the encoder gave no frame,
//    -1 for a null outLen or out, or input over 2048 bytes.
LV_API int VXAudio_Encode(void* handle, const uint8_t* pcm, unsigned len, uint8_t* out,
                          unsigned* outLen);

// Decodes len coded bytes into pcm and sets *pcmLen to the PCM bytes written. Result 0 for a
// null handle, data or PCM buffer; otherwise:
//  1 ADPCM: one independent block, 4 x len bytes written; result 1.
//  2 G.726: 8 bytes per input byte; result len (0 for an empty input or a null pcmLen).
//  3 A-law: 2 bytes per input byte; result 1 (0 for a null pcmLen).
//  4 AAC: *pcmLen gives the size of pcm (at least 4096 is enough for one frame). Result the input
//    bytes used (held bytes included), 0 when no whole frame is there yet, or -1, -2 (more than
//    1056 bytes held: all dropped), -5, -6, -7 (PCM does not fit). Negative results drop what
//    was held.
LV_API int VXAudio_Decode(void* handle, const uint8_t* data, unsigned len, uint8_t* pcm,
                          unsigned* pcmLen);

LV_EXTERN_C_END
