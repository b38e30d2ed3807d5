#pragma once
// Timing helpers the streaming benchmarks share: CPU time of the whole process, the wall clock in
// the 32-bit milliseconds a frame head carries (camsim stamps frames with it), and percentiles.
#include <sys/resource.h>
#include <sys/time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace benchtiming {

// User and system CPU seconds of every thread of this process so far.
inline double cpuSeconds()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The wall clock in milliseconds, cut to 32 bits as in a frame head's time stamp.
inline uint32_t wallMs32()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return uint32_t(uint64_t(tv.tv_sec) * 1000u + uint64_t(tv.tv_usec) / 1000u);
}

// The p-th quantile (0..1) of the samples, or -1 when there are none.
inline int percentile(std::vector<int> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

}  // namespace benchtiming
