// The baseline JPEG encoder: its headers, its bounds, and pictures that FFmpeg decodes faithfully.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "media_video/VideoFixture.h"

using vxtest::TempDir;

namespace {

// Capacity goes in through len and the JPEG's length comes back through it, so the vector is cut
// to what was written. On a non-zero rc the result is empty; callers assert rc before they look at
// the bytes.
std::vector<uint8_t> encode(const std::vector<uint8_t>& yuv, int w, int h, int* rc, size_t cap = 0)
{
    std::vector<uint8_t> out(cap ? cap : static_cast<size_t>(w) * h * 4 + 4096);
    unsigned long len = out.size();
    *rc = VXVideo_YUV420toJPG(yuv.data(), yuv.size(), out.data(), &len, w, h);
    out.resize(*rc == 0 ? len : 0);
    return out;
}

// Decodes a JPEG with FFmpeg's decoder into three full-size planes.
bool decodeJpeg(const std::vector<uint8_t>& jpg, int* w, int* h, std::vector<uint8_t> planes[3])
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!ctx || avcodec_open2(ctx, codec, nullptr) < 0)
        return false;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // FFmpeg's bit readers may run past the end of the packet, so the data needs
    // AV_INPUT_BUFFER_PADDING_SIZE zero bytes behind it. pkt->size leaves them out. The packet
    // only borrows this vector, which av_packet_free does not release.
    std::vector<uint8_t> padded(jpg);
    padded.resize(jpg.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    pkt->data = padded.data();
    pkt->size = static_cast<int>(jpg.size());
    // One packet must give one frame. Only 4:4:4 formats pass, because the copy below takes width
    // x height bytes from every plane; a subsampled picture would have smaller chroma planes.
    bool ok = avcodec_send_packet(ctx, pkt) >= 0 && avcodec_receive_frame(ctx, frame) >= 0 &&
              (frame->format == AV_PIX_FMT_YUVJ444P || frame->format == AV_PIX_FMT_YUV444P);
    if (ok) {
        *w = frame->width;
        *h = frame->height;
        for (int p = 0; p < 3; ++p) {
            planes[p].resize(static_cast<size_t>(*w) * *h);
            // Rows are copied one at a time because linesize can be larger than the width.
            for (int r = 0; r < *h; ++r)
                std::memcpy(&planes[p][static_cast<size_t>(r) * *w], frame->data[p] + r * frame->linesize[p], *w);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return ok;
}

// Peak signal-to-noise ratio for 8-bit samples: 10 * log10(255² / mean squared error). If every
// sample is off by 8, the mean is 64 and the result about 30.07 dB, so the 30 dB limit used below
// allows a root mean square error of about 8. Equal planes return 99 instead of dividing by zero.
// b must be at least as long as a.
double psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    double se = 0;
    for (size_t i = 0; i < a.size(); ++i)
        se += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    if (se == 0)
        return 99.0;
    return 10.0 * std::log10(255.0 * 255.0 * a.size() / se);
}

// SOI, then the APP0 marker with length 16 and the zero-terminated text JFIF.
const uint8_t kHead[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00};
// SOI 2, APP0 18, two DQT segments of 69 (marker 2, length 2, id 1, 64 entries), SOF0 19, Huffman
// tables 432 (two DC segments of 33 and two AC of 183), SOS 14. That makes 623 bytes before the
// first coded bit.
constexpr size_t kHeaderBytes = 2 + 18 + 2 * 69 + 19 + 432 + 14;

TEST(Jpeg, UniformGreyCodesOnlyZeroDifferencesAndEndOfBlock)
{
    // 128 is the level JPEG subtracts before the transform, so every coefficient of every block is
    // zero and the coded bits can be worked out by hand.
    const std::vector<uint8_t> yuv(16 * 16 * 3 / 2, 128);
    int rc = -99;
    const auto jpg = encode(yuv, 16, 16, &rc);
    ASSERT_EQ(0, rc);
    // Stops the test here if the output is too short for the fixed offsets read below.
    ASSERT_GT(jpg.size(), kHeaderBytes + 2);
    EXPECT_EQ(0, std::memcmp(jpg.data(), kHead, sizeof(kHead)));
    EXPECT_EQ(0xFF, jpg[jpg.size() - 2]);
    EXPECT_EQ(0xD9, jpg[jpg.size() - 1]);
    // DQT: quality 75 halves the standard tables; their first entries become 8 and 9.
    EXPECT_EQ(0xFF, jpg[20]);
    // The first DQT starts at 20, after SOI and APP0: marker at 20, length at 22, table id at 24,
    // first entry at 25. The second table lies 69 bytes further on. Its first entry, 17, halves to
    // 8.5 and is rounded up to 9.
    EXPECT_EQ(0xDB, jpg[21]);
    EXPECT_EQ(0x00, jpg[24]);
    EXPECT_EQ(8, jpg[25]);
    EXPECT_EQ(0x01, jpg[24 + 69]);
    EXPECT_EQ(9, jpg[25 + 69]);
    // SOF0 states 16 x 16 with three 1x1 components.
    const size_t sof = 20 + 2 * 69;
    // After the length 17 come the precision 8, height, width and component count, then id,
    // sampling and quantization table for each component. Y uses table 0, both chroma components
    // table 1.
    const uint8_t sofBytes[] = {0xFF, 0xC0, 0x00, 0x11, 8, 0, 16, 0, 16, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1};
    EXPECT_EQ(0, std::memcmp(jpg.data() + sof, sofBytes, sizeof(sofBytes)));
    // Four MCUs of (Y: DC 00, EOB 1010; Cb: 00, 00; Cr: 00, 00) = 14 bits each, 56 bits in all.
    const uint8_t mcu4[] = {0x28, 0x00, 0xA0, 0x02, 0x80, 0x0A, 0x00};
    ASSERT_EQ(kHeaderBytes + sizeof(mcu4) + 2, jpg.size());
    EXPECT_EQ(0, std::memcmp(jpg.data() + kHeaderBytes, mcu4, sizeof(mcu4)));

    int w = 0, h = 0;
    std::vector<uint8_t> planes[3];
    ASSERT_TRUE(decodeJpeg(jpg, &w, &h, planes));
    // Zero coefficients survive quantization unchanged, so exact equality can be asked for here
    // instead of a PSNR limit.
    for (const auto& p : planes)
        EXPECT_EQ(std::vector<uint8_t>(256, 128), p);
}

// Test pictures through the encoder and back through FFmpeg: above 30 dB on every plane, also for
// sizes that are not whole blocks.
TEST(Jpeg, DecodedPictureIsCloseToTheSource)
{
    struct Case {
        int w, h;
        const char* source;
    };
    // 100x70 covers 12.5 x 8.75 blocks, and 2x2 is a single block that is mostly filler. All sizes
    // are even, as the halved chroma planes require.
    const Case cases[] = {{320, 240, "testsrc2"}, {100, 70, "testsrc2"}, {64, 48, "smptebars"}, {2, 2, "testsrc2"}};
    TempDir dir;
    for (const auto& c : cases) {
        const std::string tag = std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.source;
        const std::string raw = dir.file("pic.yuv");
        ASSERT_TRUE(vxtest::makeRawPicture(raw, c.w, c.h, c.source)) << tag;
        const auto yuv = vxtest::readFile(raw);
        ASSERT_EQ(static_cast<size_t>(c.w * c.h * 3 / 2), yuv.size());
        int rc = -99;
        const auto jpg = encode(yuv, c.w, c.h, &rc);
        ASSERT_EQ(0, rc) << tag;

        int w = 0, h = 0;
        std::vector<uint8_t> planes[3];
        ASSERT_TRUE(decodeJpeg(jpg, &w, &h, planes)) << tag;
        ASSERT_EQ(c.w, w);
        ASSERT_EQ(c.h, h);
        std::vector<uint8_t> srcY(yuv.begin(), yuv.begin() + c.w * c.h), srcU(c.w * c.h), srcV(c.w * c.h);
        // The planes follow each other: for 100x70, Y takes 7000 bytes, U starts at 7000 and V at
        // 8750.
        const uint8_t* U = yuv.data() + c.w * c.h;
        const uint8_t* V = U + c.w * c.h / 4;
        for (int r = 0; r < c.h; ++r)
            for (int x = 0; x < c.w; ++x) {
                // The decoded chroma is full size, so each source sample is repeated over 2x2
                // pixels before comparing. At width 100, row 3 and column 5 read sample 1 * 50 + 2
                // = 52.
                srcU[r * c.w + x] = U[(r / 2) * (c.w / 2) + x / 2];
                srcV[r * c.w + x] = V[(r / 2) * (c.w / 2) + x / 2];
            }
        EXPECT_GT(psnr(srcY, planes[0]), 30.0) << tag;
        EXPECT_GT(psnr(srcU, planes[1]), 30.0) << tag;
        EXPECT_GT(psnr(srcV, planes[2]), 30.0) << tag;

        // The ffmpeg program reads the file as well.
        vxtest::writeFile(dir.file("pic.jpg"), jpg);
        EXPECT_TRUE(vxtest::run("ffmpeg -nostdin -v error -y -i '" + dir.file("pic.jpg") + "' -f rawvideo '" +
                                dir.file("back.raw") + "'"))
            << tag;
        EXPECT_FALSE(vxtest::readFile(dir.file("back.raw")).empty()) << tag;
    }
}

TEST(Jpeg, ArgumentsAndBounds)
{
    const int w = 64, h = 48;
    std::vector<uint8_t> noise(w * h * 3 / 2);
    // A fixed seed makes the noise the same on every run. The top byte is taken because the low
    // bits of such a generator repeat after short periods.
    uint32_t x = 99;
    for (auto& b : noise)
        b = static_cast<uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    // The picture is 4608 bytes; the 16 extra bytes filled with 0xEE show any write past a stated
    // capacity of 4608.
    std::vector<uint8_t> out(w * h * 3 / 2 + 16, 0xEE);
    // One byte below the smallest capacity accepted, 4607, which gives -4 and leaves len as it
    // was.
    unsigned long len = w * h * 3 / 2 - 1;

    EXPECT_EQ(-4, VXVideo_YUV420toJPG(noise.data(), noise.size(), out.data(), &len, w, h));
    EXPECT_EQ(static_cast<unsigned long>(w * h * 3 / 2 - 1), len);
    // len is still too small here, so -3 also shows that null pointers are refused before the
    // capacity is judged.
    EXPECT_EQ(-3, VXVideo_YUV420toJPG(nullptr, noise.size(), out.data(), &len, w, h));
    EXPECT_EQ(-3, VXVideo_YUV420toJPG(noise.data(), noise.size(), nullptr, &len, w, h));
    EXPECT_EQ(-3, VXVideo_YUV420toJPG(noise.data(), noise.size(), out.data(), nullptr, w, h));
    // Enough capacity again, so the -6 results below come from the picture size alone.
    len = out.size();
    EXPECT_EQ(-6, VXVideo_YUV420toJPG(noise.data(), noise.size() - 1, out.data(), &len, w, h));
    EXPECT_EQ(-6, VXVideo_YUV420toJPG(noise.data(), noise.size(), out.data(), &len, 0, h));
    EXPECT_EQ(-6, VXVideo_YUV420toJPG(noise.data(), noise.size(), out.data(), &len, -8, h));
    // None of the refused calls has touched the output.
    EXPECT_EQ(std::vector<uint8_t>(out.size(), 0xEE), out);

    // Noise does not compress: a buffer of 1.5 x w x h passes the first check but cannot hold it.
    // Nothing is written past the size given.
    len = w * h * 3 / 2;
    EXPECT_EQ(-5, VXVideo_YUV420toJPG(noise.data(), noise.size(), out.data(), &len, w, h));
    EXPECT_EQ(static_cast<unsigned long>(w * h * 3 / 2), len);
    // After -5 the first 4608 bytes may hold part of a picture; only the guard bytes behind them
    // are checked.
    for (size_t i = w * h * 3 / 2; i < out.size(); ++i)
        EXPECT_EQ(0xEE, out[i]) << i;

    // With room it encodes, and the size is exact.
    std::vector<uint8_t> big(w * h * 8, 0);
    len = big.size();
    ASSERT_EQ(0, VXVideo_YUV420toJPG(noise.data(), noise.size(), big.data(), &len, w, h));
    // A length above 4608 confirms that the -5 above was due. The end marker lying at len - 2 in a
    // zero-filled buffer shows that len is the true end.
    EXPECT_GT(len, static_cast<unsigned long>(w * h * 3 / 2));
    EXPECT_EQ(0xFF, big[len - 2]);
    EXPECT_EQ(0xD9, big[len - 1]);
}

}  // namespace
