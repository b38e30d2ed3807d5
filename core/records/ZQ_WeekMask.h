#pragma once

#include <cstdint>

// The week format shared by recording plans, the schedule grid and the cameras' schedules: 21
// words, three per day (Sunday first); bit k of word m of day d is quarter hour 32 m + k of that
// day. One copy of the bit arithmetic, used by every holder of the 21 words.
namespace ZQ_WeekMask {

constexpr int kDays = 7;
constexpr int kQuarters = 96;
constexpr int kWordCount = 21;

inline bool validSlot(int day, int quarter)
{
    return day >= 0 && day < kDays && quarter >= 0 && quarter < kQuarters;
}

// Index of the word that holds the slot; callers check validSlot first.
inline int wordIndex(int day, int quarter) { return 3 * day + quarter / 32; }

inline bool bitOf(int32_t word, int quarter)
{
    return ((static_cast<uint32_t>(word) >> (quarter % 32)) & 1u) != 0;
}

inline int32_t withBit(int32_t word, int quarter, bool on)
{
    const uint32_t mask = 1u << (quarter % 32);
    const uint32_t bits = static_cast<uint32_t>(word);
    return static_cast<int32_t>(on ? (bits | mask) : (bits & ~mask));
}

// On a block of 21 words; a slot outside the week reads false and changes nothing.
inline bool get(const int32_t* words, int day, int quarter)
{
    return validSlot(day, quarter) && bitOf(words[wordIndex(day, quarter)], quarter);
}

inline void set(int32_t* words, int day, int quarter, bool on)
{
    if (!validSlot(day, quarter))
        return;
    int32_t& w = words[wordIndex(day, quarter)];
    w = withBit(w, quarter, on);
}

}  // namespace ZQ_WeekMask
