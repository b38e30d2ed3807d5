#include "media/H264Util/H264SeqInfo.h"

#include <cstring>
#include <vector>

namespace {

// Missing bits past the end of the SPS read as 0, so a short SPS gives a result, not an error.
uint32_t readBits(CBitstream* r, uint32_t n)
{
    uint32_t v = 0;
    if (r->getbits(n, &v) != 0)
        return 0;
    return v;
}

// Leading zero bits of a byte: 8 for 0, else 8 minus its bit length.
struct LeadingZeros {
    uint8_t count[256];
    constexpr LeadingZeros() : count()
    {
        for (int i = 0; i < 256; ++i) {
            int len = 0;
            for (int v = i; v; v >>= 1)
                ++len;
            count[i] = static_cast<uint8_t>(8 - len);
        }
    }
};
constexpr LeadingZeros kLeadingZeros;

constexpr uint32_t kMaxSpsPayload = 2048;  // an SPS is far smaller; the rest is never looked at
constexpr uint32_t kMaxMacroblocks = 1024; // 16384 pixels a side: beyond every H.264 level

bool isHighProfileFamily(uint8_t profile)
{
    // Profiles whose SPS carries chroma format, bit depths and scaling matrices. 144 is the retired
    // High 4:4:4 number some old encoders still write.
    switch (profile) {
    case 100: case 110: case 122: case 144: case 244: case 44:
    case 83: case 86: case 118: case 128: case 138: case 139: case 134: case 135:
        return true;
    default:
        return false;
    }
}

}  // namespace

uint32_t h264_ue(CBitstream* reader)
{
    uint32_t zeros = 0;
    while (reader->bits_remain() > 7) {
        uint32_t next = 0;
        if (reader->peekbits(8, &next) != 0 || next != 0)
            break;
        reader->getbits(8, nullptr);
        zeros += 8;
        if (zeros > 32)  // a code this long cannot be a 32-bit value: stop scanning garbage
            return 0;
    }
    uint32_t peek = 0;
    const uint32_t remain = reader->bits_remain();
    if (remain >= 8)
        reader->peekbits(8, &peek);
    else if (remain > 0) {
        reader->peekbits(remain, &peek);
        peek <<= 8 - remain;
    }
    const uint32_t lead = kLeadingZeros.count[peek & 0xFF];
    readBits(reader, lead);
    zeros += lead;
    if (zeros > 31)
        return 0;
    return readBits(reader, zeros + 1) - 1;
}

int32_t h264_se(CBitstream* reader)
{
    const uint32_t k = h264_ue(reader);
    if (k & 1)
        return static_cast<int32_t>((k + 1) / 2);
    return -static_cast<int32_t>(k / 2);
}

void scaling_list(uint32_t size, CBitstream* reader)
{
    int32_t last = 8, next = 8;
    for (uint32_t j = 0; j < size; ++j) {
        if (next != 0) {
            // The delta is -128..127; anything else is damage, kept in range by the modulo.
            next = static_cast<int32_t>((static_cast<int64_t>(last) + h264_se(reader)) & 0xFF);
        }
        if (next != 0)
            last = next;
    }
}

int h264_read_seq_info(const uint8_t* data, uint32_t length, h264_decode_t* record)
{
    if (!data || !record || length < 4)
        return H264_SPS_NO_READER;
    const uint32_t header = data[2] == 1 ? 4 : 5;  // start code plus the one-byte NAL header
    if (length <= header)
        return H264_SPS_NO_READER;

    // Drop the emulation-prevention bytes (00 00 03 -> 00 00); the last 3 bytes go in unchanged.
    const uint32_t avail = length - header;
    const uint32_t n = avail < kMaxSpsPayload ? avail : kMaxSpsPayload;
    const uint8_t* src = data + header;
    uint8_t rbsp[kMaxSpsPayload];
    uint32_t out = 0;
    for (uint32_t i = 0; i < n;) {
        if (i + 3 < n && src[i] == 0 && src[i + 1] == 0 && src[i + 2] == 3) {
            rbsp[out++] = 0;
            rbsp[out++] = 0;
            i += 3;
        } else {
            rbsp[out++] = src[i++];
        }
    }

    CBitstream reader(rbsp, out * 8);
    CBitstream* r = &reader;
    record->profile_idc = static_cast<uint8_t>(readBits(r, 8));
    readBits(r, 8);  // constraint flags
    record->level_idc = static_cast<uint8_t>(readBits(r, 8));
    if (h264_ue(r) > 31)  // seq_parameter_set_id
        return H264_SPS_OUT_OF_RANGE;

    if (isHighProfileFamily(record->profile_idc)) {
        record->chroma_format_idc = h264_ue(r);
        if (record->chroma_format_idc > 3)
            return H264_SPS_OUT_OF_RANGE;
        if (record->chroma_format_idc == 3)
            record->separate_colour_plane_flag = static_cast<uint8_t>(readBits(r, 1));
        record->bit_depth_luma_minus8 = h264_ue(r);
        record->bit_depth_chroma_minus8 = h264_ue(r);
        if (record->bit_depth_luma_minus8 > 6 || record->bit_depth_chroma_minus8 > 6)
            return H264_SPS_OUT_OF_RANGE;
        record->qpprime_y_zero_transform_bypass_flag = static_cast<uint8_t>(readBits(r, 1));
        record->seq_scaling_matrix_present_flag = static_cast<uint8_t>(readBits(r, 1));
        if (record->seq_scaling_matrix_present_flag) {
            // 4:4:4 carries four more 8x8 lists, one pair per chroma plane.
            const int lists = record->chroma_format_idc == 3 ? 12 : 8;
            for (int i = 0; i < lists; ++i) {
                if (readBits(r, 1))
                    scaling_list(i < 6 ? 16 : 64, r);
            }
        }
    }

    record->log2_max_frame_num_minus4 = h264_ue(r);
    if (record->log2_max_frame_num_minus4 > 12)
        return H264_SPS_OUT_OF_RANGE;
    record->pic_order_cnt_type = h264_ue(r);
    if (record->pic_order_cnt_type == 0) {
        record->log2_max_pic_order_cnt_lsb_minus4 = h264_ue(r);
        if (record->log2_max_pic_order_cnt_lsb_minus4 > 12)
            return H264_SPS_OUT_OF_RANGE;
    } else if (record->pic_order_cnt_type == 1) {
        record->delta_pic_order_always_zero_flag = static_cast<uint8_t>(readBits(r, 1));
        record->offset_for_non_ref_pic = h264_se(r);
        record->offset_for_top_to_bottom_field = h264_se(r);
        record->num_ref_frames_in_pic_order_cnt_cycle = h264_ue(r);
        if (record->num_ref_frames_in_pic_order_cnt_cycle > 255)
            return H264_SPS_OUT_OF_RANGE;
        for (uint32_t i = 0; i < record->num_ref_frames_in_pic_order_cnt_cycle; ++i)
            record->offset_for_ref_frame[i] = static_cast<int16_t>(h264_se(r));
    } else if (record->pic_order_cnt_type > 2) {
        return H264_SPS_OUT_OF_RANGE;
    }

    h264_ue(r);      // num_ref_frames
    readBits(r, 1);  // gaps_in_frame_num_value_allowed_flag
    const uint32_t widthMbs = h264_ue(r) + 1;
    const uint32_t heightUnits = h264_ue(r) + 1;
    record->frame_mbs_only_flag = static_cast<uint8_t>(readBits(r, 1));
    // A ue that overflowed wraps to 0 above; both ends are checked, and the height units before
    // they are doubled for field pictures, so a huge count cannot wrap back into range.
    if (widthMbs == 0 || heightUnits == 0 || widthMbs > kMaxMacroblocks || heightUnits > kMaxMacroblocks)
        return H264_SPS_OUT_OF_RANGE;
    const uint32_t heightMbs = heightUnits * (2 - record->frame_mbs_only_flag);
    if (heightMbs > kMaxMacroblocks)
        return H264_SPS_OUT_OF_RANGE;
    record->pic_width = static_cast<int>(widthMbs * 16);
    record->pic_height = static_cast<int>(heightMbs * 16);
    return H264_SPS_OK;
}
