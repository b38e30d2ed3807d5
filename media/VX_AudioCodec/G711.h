#pragma once
// G.711 A-law and mu-law conversions. The A-law coder of the camera format works through two
// tables built from the formulas below; the computed conversions also serve the G.726 coder for
// its A-law and mu-law sample modes. All PCM is 16-bit signed mono.
#include <cstdint>

// Encodes len/2 16-bit samples to one A-law byte each. Sets *outLength to len/2; result 1.
int g711a_Encode(const uint8_t* pcm, unsigned length, uint8_t* codes, unsigned* outLength);
// Decodes one 16-bit sample per A-law byte. Sets *outLength to 2 x length (0 for length <= 0);
// result 1.
int g711a_Decode(const uint8_t* codes, int length, uint8_t* pcm, unsigned* outLength);

// One value through the tables: a negative sample is coded by its magnitude.
uint8_t g711a_linear2alaw(int16_t sample);
int16_t g711a_alaw2linear(uint8_t code);

// One value by segment search (a negative sample is taken by its one's complement).
uint8_t linear2alaw(int sample);
int alaw2linear(uint8_t code);
uint8_t linear2ulaw(int sample);
int ulaw2linear(uint8_t code);
