/*
 * Converts H.264 and AAC between the forms used in MP4 files and in raw streams. For H.264 it
 * finds start codes, collects parameter sets or cuts known ones out of a frame, and rewrites
 * length-prefixed samples with start codes, using the length size and sets that ParseAvcC
 * extracts. For AAC it builds the two-byte configuration and the ADTS header, whose constant
 * fields are worked out once in a template and combined with each frame's length. No function
 * keeps state between calls.
 */
#include "media/VX_MP4/Mp4Syntax.h"

#include <cstring>

#include "base/WireBytes.h"

namespace mp4 {

namespace {

const uint8_t kStartCode[4] = {0, 0, 0, 1};

// A start code found at s (first of 00 00 01): back onto a zero before it when that is allowed.
const uint8_t* backUp(const uint8_t* p, const uint8_t* s)
{
    // With a zero in front the code is the four-byte form, and that zero must not count as the
    // last byte of the preceding unit. The s > p test prevents a read before the buffer.
    return (s > p && s[-1] == 0) ? s - 1 : s;
}

} // namespace

const uint8_t* FindStartCode(const uint8_t* p, const uint8_t* end)
{
    // Fewer than three bytes cannot hold a start code; end is the answer for "none found".
    if (!p || p >= end || end - p < 3)
        return end;
    const uint8_t* a = p;
    // Unaligned head, byte by byte.
    const uint8_t* aligned = p + ((4 - (reinterpret_cast<uintptr_t>(p) & 3)) & 3);
    for (; a < aligned && a + 3 <= end; ++a)
        if (a[0] == 0 && a[1] == 0 && a[2] == 1)
            return backUp(p, a);
    // Four bytes at a time: look closer only at words that hold a zero byte.
    for (; a + 4 <= end; a += 4) {
        uint32_t x;
        std::memcpy(&x, a, 4);
        // Nonzero exactly when one of the four bytes is zero. For 0x11220033 the subtraction gives
        // 0x1020FF32, and the two masks leave 0x00008000. A start code begins with a zero byte, so
        // other words can be skipped.
        if ((x - 0x01010101u) & ~x & 0x80808080u) {
            for (int k = 0; k < 4; ++k) {
                // Only the first byte of the code has to lie in this word; the other two may be in
                // the next, so codes across a word boundary are found too.
                const uint8_t* s = a + k;
                if (s + 3 <= end && s[0] == 0 && s[1] == 0 && s[2] == 1)
                    return backUp(p, s);
            }
        }
    }
    // The tail shorter than a word.
    for (; a + 3 <= end; ++a)
        if (a[0] == 0 && a[1] == 0 && a[2] == 1)
            return backUp(p, a);
    return end;
}

std::vector<uint8_t> ParameterSets::annexB() const
{
    std::vector<uint8_t> out;
    // Sequence sets go before picture sets, because a picture set refers to a sequence set.
    for (const auto* list : {&sps, &pps})
        for (const auto& u : *list) {
            out.insert(out.end(), kStartCode, kStartCode + 4);
            out.insert(out.end(), u.begin(), u.end());
        }
    return out;
}

bool ParameterSets::contains(const uint8_t* body, size_t len) const
{
    // The comparison covers the whole unit, so a set that was changed but kept its ID counts as
    // unknown.
    for (const auto* list : {&sps, &pps})
        for (const auto& u : *list)
            if (u.size() == len && std::memcmp(u.data(), body, len) == 0)
                return true;
    return false;
}

ParameterSets CollectParameterSets(const uint8_t* frame, size_t len)
{
    ParameterSets sets;
    ForEachAnnexBNal(frame, len, [&](const AnnexBNal& nal) {
        // Parameter sets stand in front of the picture they apply to, so false at the first slice
        // spares a search through the picture data.
        if (isVclNal(nal.type))
            return false;
        if (nal.type == NAL_SPS)
            sets.sps.emplace_back(nal.body, nal.end);
        else if (nal.type == NAL_PPS)
            sets.pps.emplace_back(nal.body, nal.end);
        return true;
    });
    return sets;
}

std::vector<Span> KeptSpans(const uint8_t* frame, size_t len, const ParameterSets& known)
{
    std::vector<Span> spans;
    // Start of the bytes not yet assigned to a span. With a delimiter at 0..6, known sets at 6..36
    // and a slice at 36..100, the result is {0, 6} and {36, 64}.
    size_t keepFrom = 0;
    ForEachAnnexBNal(frame, len, [&](const AnnexBNal& nal) {
        if (isVclNal(nal.type))
            return false;
        if ((nal.type == NAL_SPS || nal.type == NAL_PPS) &&
            known.contains(nal.body, static_cast<size_t>(nal.end - nal.body))) {
            const size_t s = static_cast<size_t>(nal.start - frame);
            // Two dropped units in a row have nothing between them, and this avoids an empty span.
            if (s > keepFrom)
                spans.push_back({keepFrom, s - keepFrom});
            keepFrom = static_cast<size_t>(nal.end - frame);
        }
        return true;
    });
    // The rest of the frame, slices included, forms one span. If nothing was dropped, that is the
    // whole frame.
    if (keepFrom < len)
        spans.push_back({keepFrom, len - keepFrom});
    return spans;
}

bool ParseAvcC(const uint8_t* data, size_t len, AvcConfig* out)
{
    if (!data || len < 7 || data[0] != 1)
        return false;
    // The field stores the length size minus one, so low bits 3 mean 4 bytes. A size of 3 is not
    // allowed by the format, and SampleToAnnexB refuses it as well.
    const int lengthSize = (data[4] & 3) + 1;
    if (lengthSize == 3)
        return false;
    // Filled locally, so a record that turns out damaged leaves *out unchanged.
    AvcConfig cfg;
    cfg.lengthSize = lengthSize;
    size_t pos = 5;
    for (int kind = 0; kind < 2; ++kind) {
        if (pos >= len)
            return false;
        // The sequence set count shares its byte with three other bits, so 0xE1 means one set; the
        // picture set count uses the full byte.
        const unsigned count = kind == 0 ? (data[pos] & 0x1F) : data[pos];
        ++pos;
        for (unsigned i = 0; i < count; ++i) {
            if (len - pos < 2)
                return false;
            const size_t n = lv::readBE16(data + pos);
            pos += 2;
            if (len - pos < n)
                return false;
            cfg.annexB.insert(cfg.annexB.end(), kStartCode, kStartCode + 4);
            cfg.annexB.insert(cfg.annexB.end(), data + pos, data + pos + n);
            pos += n;
        }
    }
    *out = std::move(cfg);
    return true;
}

// Returns the bytes written, -1 for a damaged sample or -2 when out is too small; after an error,
// out may be partly filled. With length size 4, 00 00 00 05 and five bytes become 00 00 00 01 and
// the same five. With size 2, every unit grows by two bytes.
long SampleToAnnexB(const uint8_t* sample, size_t size, int lengthSize, const uint8_t* prefix,
                    size_t prefixLen, uint8_t* out, size_t cap)
{
    if (lengthSize != 1 && lengthSize != 2 && lengthSize != 4)
        return -1;
    size_t pos = 0;
    size_t w = 0;
    bool prefixDone = prefixLen == 0;
    auto put = [&](const uint8_t* p, size_t n) {
        if (cap - w < n)
            return false;
        std::memcpy(out + w, p, n);
        w += n;
        return true;
    };
    while (pos < size) {
        if (size - pos < static_cast<size_t>(lengthSize))
            return -1;
        size_t n = 0;
        for (int k = 0; k < lengthSize; ++k)
            n = (n << 8) | sample[pos + k];
        pos += static_cast<size_t>(lengthSize);
        if (size - pos < n)
            return -1;
        // An empty unit is left out; it has no header byte for the type test below to read.
        if (n == 0)
            continue;
        // An access unit delimiter must stay first in its access unit, so the prefix waits for the
        // first unit of another type.
        if (!prefixDone && (sample[pos] & 0x1F) != NAL_AUD) {
            if (!put(prefix, prefixLen))
                return -2;
            prefixDone = true;
        }
        if (!put(kStartCode, 4) || !put(sample + pos, n))
            return -2;
        pos += n;
    }
    // A sample that is empty or holds only delimiters still gets the prefix, at its end.
    if (!prefixDone && !put(prefix, prefixLen))
        return -2;
    return static_cast<long>(w);
}

namespace {
const int kAacRates[16] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050,
                           16000, 12000, 11025, 8000,  7350,  0,     0,     0};
}

int AacRateIndex(int sampleRate)
{
    // The unused table entries are 0, so a zero rate would otherwise match index 13.
    if (sampleRate <= 0)
        return -1;
    for (int i = 0; i < 16; ++i)
        if (kAacRates[i] == sampleRate)
            return i;
    return -1;
}

bool AacSpecificConfig(int sampleRate, int channels, uint8_t out[2])
{
    const int i = AacRateIndex(sampleRate);
    if (i < 0)
        return false;
    // Five bits of object type 2 (AAC LC), four of rate index, four of channels. 48000 Hz stereo
    // has index 3 and gives 0x11 0x90.
    out[0] = static_cast<uint8_t>(0x10 | (i >> 1));
    out[1] = static_cast<uint8_t>(((i & 1) << 7) | ((channels & 0x0F) << 3));
    return true;
}

AdtsTemplate MakeAdtsTemplate(const uint8_t* asc, size_t ascLen, int sampleRate, int channels)
{
    AdtsTemplate t;
    if (asc && ascLen >= 2) {
        const int aot = asc[0] >> 3;
        const int sfi = ((asc[0] & 7) << 1) | (asc[1] >> 7);
        const int cfg = (asc[1] >> 3) & 0x0F;
        // Object type 31 announces a longer form with other bit positions, and ADTS has just three
        // bits for channels. Such input falls through to the rate and channel arguments. Bytes
        // 0x12 0x10 pass: type 2, index 4 (44100 Hz), two channels.
        if (aot != 0 && aot != 31 && sfi < 13 && cfg < 8) {
            // ADTS carries the profiles 0..3; HE-AAC and the rest are signalled as AAC LC.
            t.profile = static_cast<uint8_t>(aot >= 1 && aot <= 4 ? aot - 1 : 1);
            t.rateIndex = static_cast<uint8_t>(sfi);
            t.channelConfig = static_cast<uint8_t>(cfg);
            return t;
        }
    }
    const int i = AacRateIndex(sampleRate);
    if (i >= 0 && i < 13)
        t.rateIndex = static_cast<uint8_t>(i);
    // Configurations 1 to 6 equal the channel count and 7 means eight channels. Other counts get
    // 0, which leaves the layout unstated in the header.
    t.channelConfig = static_cast<uint8_t>(channels >= 1 && channels <= 6 ? channels : (channels == 8 ? 7 : 0));
    return t;
}

// The length is split over 13 bits, so frameLen must stay below 8192 and, as ADTS defines it,
// include these 7 bytes. A 300-byte payload gives 307: top bits 0, out[4] 0x26, out[5] 0x7F.
void WriteAdtsHeader(const AdtsTemplate& t, size_t frameLen, uint8_t out[7])
{
    out[0] = 0xFF;
    out[1] = 0xF9; // MPEG-2 identifier, layer 0, no CRC
    out[2] = static_cast<uint8_t>((t.profile << 6) | (t.rateIndex << 2) | ((t.channelConfig >> 2) & 1));
    out[3] = static_cast<uint8_t>(((t.channelConfig & 3) << 6) | ((frameLen >> 11) & 3));
    out[4] = static_cast<uint8_t>((frameLen >> 3) & 0xFF);
    out[5] = static_cast<uint8_t>(((frameLen & 7) << 5) | 0x1F);
    out[6] = 0xFC; // buffer fullness all ones, one raw data block
}

size_t AdtsHeaderLength(const uint8_t* data, size_t len)
{
    // The mask checks the rest of the sync word and layer 0 but ignores the MPEG version and CRC
    // bits, so 0xF1 and 0xF9 both pass.
    if (!data || len < kAdtsHeaderLen || data[0] != 0xFF || (data[1] & 0xF6) != 0xF0)
        return 0;
    // A set low bit means no checksum; otherwise two CRC bytes follow the 7-byte header.
    const size_t h = (data[1] & 1) ? 7 : 9;
    return len >= h ? h : 0;
}

} // namespace mp4
