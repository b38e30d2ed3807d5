#pragma once
// 4-bit IMA/DVI-style ADPCM of the camera's audio format 1. Every call codes one independent
// block: predictor and step index restart from zero, so encoder and decoder must cut a stream
// into the same blocks. The step change is (m x step) / 4 + step / 8 with truncating divisions,
// which is what the cameras compute (it differs from the bit-by-bit sum of the usual IMA coder).
// Two codes per byte, the first sample in the high nibble.
#include <cstdint>

class CAdpcm {
public:
    // Encodes length/2 samples (nothing for length < 2) into ceil(samples/2) bytes.
    void ADPCMEncode(const uint8_t* pcm, int length, uint8_t* codes);
    // Decodes 2 x length codes into 2 x length samples (4 x length bytes); nothing for length <= 0.
    void ADPCMDecode(const uint8_t* codes, int length, uint8_t* pcm);

    void EncoderClr() { m_encPredictor = 0; m_encIndex = 0; }
    void DecoderClr() { m_decPredictor = 0; m_decIndex = 0; }

private:
    // --- Encode side and decode side are independent: one thread may encode while another decodes.
    int m_encPredictor = 0;
    int m_encIndex = 0;
    int m_decPredictor = 0;
    int m_decIndex = 0;
};
