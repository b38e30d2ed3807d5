#pragma once
// An audio codec handle of the flat interface that destroys itself.
#include <cstdint>

#include "media/VX_AudioCodec/VXAudio.h"

namespace testaudio {

struct Handle {
    explicit Handle(uint8_t codec) { ok = VXAudio_Create(codec, &h) == 1; }
    ~Handle()
    {
        if (ok)
            VXAudio_Destroy(&h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    void* h = nullptr;
    bool ok = false;
};

}  // namespace testaudio
