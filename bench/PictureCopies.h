#pragma once
// Counts the copies of a picture that a benchmark program makes, wherever they are made: this
// header defines memcpy for the program (include it in exactly one source file of a benchmark), so
// every call to it from our libraries, Qt, FFmpeg and the OpenGL driver comes here first and goes on
// to the C library's. A call that copies exactly a picture of the size being watched (w x h: YUV
// 4:2:0 whole, its Y plane, a chroma plane, RGB24, RGB32) is counted by kind; the bytes of every other
// call of at least a chroma plane are summed (the window's and the driver's own large copies).
// Copies made another way (a loop, a conversion, per row) are not counted: a conversion is not a
// copy, and a copy per row would show in the code read beside these figures.
//
// A benchmark calls watch(w, h) before it measures and reads snapshot() before and after.
#include <dlfcn.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace picturecopies {

struct Counts {
    long long yuv = 0, yPlane = 0, cPlane = 0, rgb24 = 0, rgb32 = 0;
    long long otherBytes = 0;  // other copies of at least a chroma plane

    // Whole-picture copies: a YUV or RGB picture counts one, a plane its share of the YUV picture.
    double pictures() const { return double(yuv + rgb24 + rgb32) + double(yPlane) * 4.0 / 6.0 + double(cPlane) / 6.0; }
    Counts operator-(const Counts& o) const
    {
        return Counts{yuv - o.yuv, yPlane - o.yPlane, cPlane - o.cPlane, rgb24 - o.rgb24, rgb32 - o.rgb32,
                      otherBytes - o.otherBytes};
    }
};

namespace detail {
inline std::atomic<size_t> yBytes{0};  // 0: nothing watched
inline std::atomic<long long> yuv{0}, yPlane{0}, cPlane{0}, rgb24{0}, rgb32{0}, otherBytes{0};

inline void count(size_t n)
{
    const size_t y = yBytes.load(std::memory_order_relaxed);
    if (y == 0 || n < y / 4)
        return;
    if (n == y * 3 / 2)
        yuv.fetch_add(1, std::memory_order_relaxed);
    else if (n == y)
        yPlane.fetch_add(1, std::memory_order_relaxed);
    else if (n == y / 4)
        cPlane.fetch_add(1, std::memory_order_relaxed);
    else if (n == y * 3)
        rgb24.fetch_add(1, std::memory_order_relaxed);
    else if (n == y * 4)
        rgb32.fetch_add(1, std::memory_order_relaxed);
    else
        otherBytes.fetch_add((long long)n, std::memory_order_relaxed);
}
}  // namespace detail

// Watches pictures of w x h (even sides) from now on.
inline void watch(int w, int h)
{
    detail::yBytes.store(size_t(w) * size_t(h));
}

inline Counts snapshot()
{
    using namespace detail;
    return Counts{yuv.load(), yPlane.load(), cPlane.load(), rgb24.load(), rgb32.load(), otherBytes.load()};
}

}  // namespace picturecopies

extern "C" {
// The C library's memcpy, found on the first call. While it is being found (the dynamic linker may
// copy meanwhile) bytes are copied one by one.
using LvMemcpy = void* (*)(void*, const void*, size_t);
static std::atomic<LvMemcpy> lv_libc_memcpy{nullptr};
static std::atomic<bool> lv_finding_memcpy{false};

__attribute__((optimize("no-tree-loop-distribute-patterns"))) void* memcpy(void* __restrict dst,
                                                                           const void* __restrict src,
                                                                           size_t n) noexcept
{
    LvMemcpy f = lv_libc_memcpy.load(std::memory_order_acquire);
    if (f == nullptr && !lv_finding_memcpy.exchange(true)) {
        f = reinterpret_cast<LvMemcpy>(dlsym(RTLD_NEXT, "memcpy"));
        lv_libc_memcpy.store(f, std::memory_order_release);
    }
    if (f == nullptr) {
        auto* d = static_cast<volatile unsigned char*>(dst);
        const auto* s = static_cast<const volatile unsigned char*>(src);
        for (size_t i = 0; i < n; ++i)
            d[i] = s[i];
        return dst;
    }
    picturecopies::detail::count(n);
    return f(dst, src, n);
}
}
