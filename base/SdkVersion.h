#pragma once
// The version text every media library's GetSdkVer writes: "<name> lib.ver:a.b.c.d;bulid:<date>;
// fingerprint:<id>", the four parts being the version's bytes from the highest. Nothing is written
// unless the buffer holds more than 220 bytes.
#include <cstddef>
#include <cstdio>

inline void SdkVersionText(char* buf, int len, const char* name, unsigned int version, const char* buildDate,
    const char* buildId)
{
    if (buf == nullptr || len <= 220)
        return;
    std::snprintf(buf, static_cast<size_t>(len), "%s lib.ver:%u.%u.%u.%u;bulid:%s;fingerprint:%s", name,
        (version >> 24) & 0xFF, (version >> 16) & 0xFF, (version >> 8) & 0xFF, version & 0xFF, buildDate, buildId);
}
