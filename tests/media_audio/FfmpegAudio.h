#pragma once
// Test helpers around FFmpeg: fixtures made by the ffmpeg program in a temporary folder (removed
// by the destructor), and FFmpeg's own codecs run through libavcodec for comparison.
#include <cstdint>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace testaudio {

using lvtest::readFile;
using lvtest::runFfmpeg;
using lvtest::writeFile;

// Fixtures go to a folder named after this suite.
class TempDir : public lvtest::TempDir {
public:
    TempDir() : lvtest::TempDir("lv_audio") {}
};

// Raw 16-bit mono PCM made by ffmpeg from a lavfi source: a tone, or a speech-like signal
// (a gliding, amplitude-modulated voiced sound with harmonics and a little noise).
std::vector<int16_t> makeTone(const TempDir& dir, int rate, int hz, double seconds, double amp = 0.5);
std::vector<int16_t> makeSpeechLike(const TempDir& dir, int rate, double seconds);


std::vector<uint8_t> toBytes(const std::vector<int16_t>& pcm);
std::vector<int16_t> toSamples(const uint8_t* data, size_t bytes);

// FFmpeg's encoder by name over mono PCM at the rate; frames of the encoder's frame size (the
// tail that does not fill a frame is dropped unless the encoder takes small frames). Returns the
// packets back to back; empty on failure.
std::vector<uint8_t> ffEncode(const char* encoder, int rate, int64_t bitRate,
                              const std::vector<int16_t>& pcm);
// FFmpeg's decoder by name over packets of packetBytes (the last may be shorter); returns mono
// 16-bit PCM (the first channel); empty on failure.
std::vector<int16_t> ffDecode(const char* decoder, int rate, int64_t bitRate,
                              const std::vector<uint8_t>& data, size_t packetBytes);

// Signal-to-noise ratio in dB of test against ref over their common length (test shifted by
// lag samples: test[i + lag] against ref[i]), skipping the first skip samples of ref.
double snrDb(const std::vector<int16_t>& ref, const std::vector<int16_t>& test, long lag = 0,
             size_t skip = 0);
// The best SNR over lags 0..maxLag, and the lag that gives it.
double bestSnrDb(const std::vector<int16_t>& ref, const std::vector<int16_t>& test, long maxLag,
                 size_t skip, long* bestLag = nullptr);

} // namespace testaudio
