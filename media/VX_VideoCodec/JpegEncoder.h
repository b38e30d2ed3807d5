#pragma once
// Baseline JPEG (sequential DCT, Huffman) of a planar YUV 4:2:0 picture: chroma is upsampled and a
// 4:4:4 JFIF file is written with the example quantisation and Huffman tables of the JPEG standard.
#include <cstddef>
#include <cstdint>

enum {
    JPEG_OK = 0,
    JPEG_NO_MEMORY = -1,     // a work plane could not be allocated; nothing written to *outLength
    JPEG_OUT_TOO_SMALL = -5, // the JPEG does not fit in outCapacity; bytes past it are never written
    JPEG_BAD_ARGUMENT = -6,  // a null plane or output, or a size outside 1..65535
};

// Y, U, V: the planes of a width x height picture; luma lines are lineLength bytes, chroma lines
// lineLength / 2 and chroma is (width / 2) x (height / 2) (an odd last row or column reuses the
// last chroma sample). quality is clamped to 1..100. Pictures whose sides are not multiples of 8 are
// completed to whole blocks by repeating the last row and column; the file states the true size.
// width and height must be 1..65535. Answers JPEG_OK with the size in *outLength, or an error above.
int YUV2Jpg(const uint8_t* Y, const uint8_t* U, const uint8_t* V, int width, int height, int quality,
            int lineLength, uint8_t* out, size_t outCapacity, unsigned* outLength);
