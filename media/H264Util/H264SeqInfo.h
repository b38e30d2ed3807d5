#pragma once
// Sequence parameter set parsing: just enough of an H.264 SPS to learn the coded picture size.
#include <cstdint>

#include "media/H264Util/CBitstream.h"

// What the parser fills, named by the H.264 syntax elements. The caller clears it before the call.
struct h264_decode_t {
    uint8_t profile_idc;
    uint8_t level_idc;
    uint32_t chroma_format_idc;
    uint8_t separate_colour_plane_flag;
    uint32_t bit_depth_luma_minus8;
    uint32_t bit_depth_chroma_minus8;
    uint8_t qpprime_y_zero_transform_bypass_flag;
    uint8_t seq_scaling_matrix_present_flag;
    uint32_t log2_max_frame_num_minus4;
    uint32_t log2_max_pic_order_cnt_lsb_minus4;
    uint32_t pic_order_cnt_type;
    uint8_t frame_mbs_only_flag;
    uint8_t delta_pic_order_always_zero_flag;
    int32_t offset_for_non_ref_pic;
    int32_t offset_for_top_to_bottom_field;
    uint32_t num_ref_frames_in_pic_order_cnt_cycle;
    int16_t offset_for_ref_frame[256];
    int pic_width;   // pixels, whole macroblocks (no cropping)
    int pic_height;  // pixels, whole macroblocks (no cropping)
};

// Results of h264_read_seq_info.
enum {
    H264_SPS_OK = 0,
    H264_SPS_NO_READER = -3,    // no data, or no reader could be made
    H264_SPS_OUT_OF_RANGE = -4, // a field outside the range H.264 allows; the record is incomplete
};

// Unsigned and signed Exp-Golomb values. Past the end of the data the missing bits read as 0.
uint32_t h264_ue(CBitstream* reader);
int32_t h264_se(CBitstream* reader);
// Reads and discards one scaling list of `size` entries.
void scaling_list(uint32_t size, CBitstream* reader);
// Parses the SPS NAL unit at data (beginning with its 3- or 4-byte start code), `length` bytes.
// Answers H264_SPS_OK with width and height set, or a negative H264_SPS_* code.
int h264_read_seq_info(const uint8_t* data, uint32_t length, h264_decode_t* record);
