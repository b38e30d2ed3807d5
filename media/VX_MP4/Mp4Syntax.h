#pragma once
// The byte work of the MP4 library, without FFmpeg and without files: H.264 start codes and NAL
// units, the parameter sets of a key frame, the decoder configuration record (avcC) of a file,
// length-prefixed samples to Annex B, and the two AAC headers (AudioSpecificConfig for the file,
// ADTS for frames handed out).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mp4 {

// H.264 NAL unit types this library looks at.
enum NalType { NAL_SLICE = 1, NAL_IDR = 5, NAL_SEI = 6, NAL_SPS = 7, NAL_PPS = 8, NAL_AUD = 9 };
inline bool isVclNal(int type) { return type >= 1 && type <= 5; }

// Position of the first 00 00 01 lying wholly in [p, end), moved back one byte onto a leading zero
// (a 4-byte start code 00 00 00 01) when that zero is at or after p; end when there is none.
const uint8_t* FindStartCode(const uint8_t* p, const uint8_t* end);

// One NAL unit of an Annex B frame: [start, end) holds its start code; the unit itself (header byte
// first) begins at body.
struct AnnexBNal {
    const uint8_t* start;
    const uint8_t* body;
    const uint8_t* end;
    int type; // low 5 bits of the header byte; -1 for a start code with nothing behind it
};

// Calls visit(nal) for each NAL unit of the frame in order until visit answers false. Bytes before
// the first start code are not a NAL unit and are skipped.
template <typename Visit>
void ForEachAnnexBNal(const uint8_t* data, size_t len, Visit visit)
{
    const uint8_t* end = data + len;
    const uint8_t* sc = FindStartCode(data, end);
    while (sc < end) {
        const uint8_t* body = sc;
        while (body < end && *body == 0)
            ++body;
        ++body; // the 0x01
        const uint8_t* next = body < end ? FindStartCode(body, end) : end;
        AnnexBNal nal{sc, body, next, body < next ? (body[0] & 0x1F) : -1};
        if (!visit(nal))
            return;
        sc = next;
    }
}

// The SPS and PPS units (bodies without start codes) met before the first slice of a frame.
struct ParameterSets {
    std::vector<std::vector<uint8_t>> sps;
    std::vector<std::vector<uint8_t>> pps;
    bool complete() const { return !sps.empty() && !pps.empty(); }
    // Annex B form, every unit behind 00 00 00 01: SPS first, then PPS.
    std::vector<uint8_t> annexB() const;
    bool contains(const uint8_t* body, size_t len) const;
};
ParameterSets CollectParameterSets(const uint8_t* frame, size_t len);

// The spans of a key frame that stay in its sample: every byte except the SPS and PPS units that
// equal ones in `known` (those live in the file's decoder configuration). Parameter sets that
// differ (a new picture size) stay in the sample so the decoder sees them. Answers the kept spans
// as (offset, length) pairs over frame.
struct Span {
    size_t offset;
    size_t length;
};
std::vector<Span> KeptSpans(const uint8_t* frame, size_t len, const ParameterSets& known);

// The parts of a decoder configuration record that a reader needs.
struct AvcConfig {
    int lengthSize = 4;          // bytes of each NAL length field: 1, 2 or 4
    std::vector<uint8_t> annexB; // every SPS, then every PPS, each behind 00 00 00 01
};
// Parses an avcC record. False for a record that is too short, not version 1, has a length size of
// 3, or whose set lengths run past its end.
bool ParseAvcC(const uint8_t* data, size_t len, AvcConfig* out);

// Writes a length-prefixed sample as Annex B (every NAL behind 00 00 00 01) into out. When prefix
// is not empty it is put after the sample's leading access unit delimiters (a key frame's parameter
// sets). Answers the bytes written; -1 when the sample is damaged (a length field cut short or
// running past the sample); -2 when the result would not fit in cap bytes (nothing promised in out).
long SampleToAnnexB(const uint8_t* sample, size_t size, int lengthSize, const uint8_t* prefix,
                    size_t prefixLen, uint8_t* out, size_t cap);

// MPEG-4 sampling-frequency index of a rate; -1 for a rate outside the table.
int AacRateIndex(int sampleRate);
// The 2-byte AudioSpecificConfig of AAC LC at the rate and channel count. False (nothing written)
// for a rate outside the table.
bool AacSpecificConfig(int sampleRate, int channels, uint8_t out[2]);

// The fixed part of the ADTS headers written in front of a track's AAC frames.
struct AdtsTemplate {
    uint8_t profile = 1;    // ADTS profile: object type - 1 (1 = AAC LC)
    uint8_t rateIndex = 8;  // 16000 Hz
    uint8_t channelConfig = 1;
};
// From the track's AudioSpecificConfig when it has a usable one, else from its rate and channel
// count; a rate outside the table keeps 16000 Hz, a channel count without a configuration gives 0.
AdtsTemplate MakeAdtsTemplate(const uint8_t* asc, size_t ascLen, int sampleRate, int channels);
constexpr size_t kAdtsHeaderLen = 7;
constexpr size_t kAdtsMaxFrame = 0x1FFF; // the 13-bit length field, header included
// Writes the 7-byte header (MPEG-2 identifier, no CRC) for a frame of frameLen bytes, header
// included; frameLen must not exceed kAdtsMaxFrame.
void WriteAdtsHeader(const AdtsTemplate& t, size_t frameLen, uint8_t out[7]);
// Length of the ADTS header at the start of an AAC frame (7, or 9 with a CRC); 0 when the frame
// does not start with one.
size_t AdtsHeaderLength(const uint8_t* data, size_t len);

} // namespace mp4
