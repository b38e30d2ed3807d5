#pragma once
// Beside the flat interface of libvxvideo: how many pictures a decoding handle gave out damaged,
// for a caller that watches its stream's health (a camera, a test).
#include <cstdint>

#include "base/SdkExport.h"

namespace vxvideo {

// Pictures the H.264 decoder behind handle (VXVideo_Create type 1) delivered or dropped for a
// later one since it was made, that FFmpeg marked damaged: parts of it concealed (slices missing
// or broken), a reference missing, or the picture flagged corrupt. 0 for a null handle, a handle
// of another type, or a decoder that failed to open. Call it on the thread that decodes.
LV_API uint64_t DamagedPictures(const void* handle);

}  // namespace vxvideo
