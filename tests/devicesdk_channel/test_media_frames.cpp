// The media frames without a session: device heads into stream heads (start states, time stamps,
// audio kinds, the SD-card start state kept apart from live) and talk packing per family.
#include <gtest/gtest.h>

#include <string.h>

#include "base/WireBytes.h"
#include "devicesdk/channel/VX_MediaFrames.h"

using namespace vxmedia;

namespace {

// Feeds hand-made device heads to the head converters and checks the resulting stream heads. The
// video tests carry one VideoStart across several frames, because whether a frame is delivered
// depends on those before it; the converters for empty and audio frames take no such state. The
// talk tests go the other way: raw sound goes into a TalkPacker, and the device head is read back
// from the front of the finished frame. The base head holds 5 s and 250 ms, which the time stamp
// checks build on.
AvHead video(uint8_t type, uint32_t len, uint8_t source = 0)
{
    AvHead d;
    d.type = type;
    d.len = len;
    d.source = source;
    d.ms = 250;
    d.sectime = 5;
    d.word12 = 0x11223344;
    d.connected = 3;
    d.live = 2;
    d.byte27 = 9;
    return d;
}

TEST(MediaFrames, HeadRoundTripAtItsOffsets)
{
    AvHead h = video(1, 1234, 1);
    h.startCode = kStartCode;
    h.audioFormat = 14;
    uint8_t raw[kAvHeadSize];
    // The raw bytes are checked as well as the parsed copy: a writer and a parser that share a
    // wrong offset would still pass a pure round trip.
    WriteAvHead(h, raw);
    EXPECT_EQ(lv::readLE32(raw), kStartCode);
    EXPECT_EQ(raw[4], 1);
    EXPECT_EQ(lv::readLE16(raw + 6), 250);
    EXPECT_EQ(lv::readLE32(raw + 8), 5u);
    EXPECT_EQ(lv::readLE32(raw + 12), 0x11223344u);
    EXPECT_EQ(lv::readLE32(raw + 16), 1234u);
    EXPECT_EQ(raw[21], 1);
    EXPECT_EQ(raw[24], 3);
    EXPECT_EQ(raw[25], 2);
    EXPECT_EQ(raw[26], 14);
    EXPECT_EQ(raw[27], 9);
    const AvHead back = ParseAvHead(raw);
    EXPECT_EQ(back.len, 1234u);
    EXPECT_EQ(back.word12, 0x11223344u);
}

TEST(MediaFrames, StartStates)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> types;     // frames in order
        std::vector<int> kinds;         // kind delivered per frame, -1 dropped
    };
    // The start state decides the outcome. In the third case an end marker that comes first is
    // delivered and shuts out the pictures after it, while a later end marker still gets through.
    // In the fourth a picture has already started the stream, so the same marker is dropped and
    // the next picture goes on as before.
    const Case cases[] = {
        {"P first is delivered", {1, 0, 1}, {2, 2, 2}},
        {"type 2 before a picture is dropped", {2, 1}, {-1, 2}},
        {"end marker first ends the stream", {3, 0, 1, 3}, {1, -1, -1, 1}},
        {"end marker while streaming is dropped", {0, 3, 1}, {2, -1, 2}},
    };
    for (const Case& c : cases) {
        VideoStart st;
        for (size_t i = 0; i < c.types.size(); ++i) {
            tag_stStreamHead h;
            const bool d = VideoFrameHead(video(c.types[i], 100), 0x4D02, &st, &h);
            EXPECT_EQ(d ? int(h.nCodecID) : -1, c.kinds[i]) << c.name << " frame " << i;
            if (d && h.nCodecID == STREAM_KIND_MJPEG) {
                EXPECT_EQ(h.nFrameType, 0) << c.name;
            }
        }
    }
}

TEST(MediaFrames, LostFrameWaitsForTheNextKeyFrame)
{
    VideoStart st;
    tag_stStreamHead h;
    ASSERT_TRUE(VideoFrameHead(video(0, 10), 0x5801, &st, &h));
    // With needKey set, type 1 is refused until a type 0 frame arrives. That frame also clears the
    // flag, which is why the type 1 frame after it passes.
    st.needKey = true;
    EXPECT_FALSE(VideoFrameHead(video(1, 10), 0x5801, &st, &h));
    EXPECT_TRUE(VideoFrameHead(video(0, 10), 0x5801, &st, &h));
    EXPECT_TRUE(VideoFrameHead(video(1, 10), 0x5801, &st, &h));
}

TEST(MediaFrames, FieldsAndTimeStampsPerFamily)
{
    VideoStart st;
    tag_stStreamHead h;
    ASSERT_TRUE(VideoFrameHead(video(0, 100, 1), 0x0100, &st, &h));
    // 5 s * 1000 + 250 ms = 5250.
    EXPECT_EQ(h.nTimeStamp, 5250u);
    EXPECT_EQ(h.nSource, 0) << "family 0x0100 leaves source and the device word 0";
    EXPECT_EQ(h.nDeviceWord, 0u);
    EXPECT_EQ(h.nChannel, 9);
    EXPECT_EQ(h.nConnectClients, 3);
    EXPECT_EQ(h.nLiveClients, 2);
    EXPECT_EQ(h.nPayloadLen, 100u);

    VideoStart st2;
    ASSERT_TRUE(VideoFrameHead(video(0, 100, 1), 0x5801, &st2, &h));
    // The device's clock, as for audio, so sound and picture stay in step.
    EXPECT_EQ(h.nTimeStamp, 5250u);
    EXPECT_EQ(h.nSource, 1);
    EXPECT_EQ(h.nDeviceWord, 0x11223344u);
    AvHead whole = video(1, 100);
    whole.ms = 0;
    whole.sectime = 987654;
    ASSERT_TRUE(VideoFrameHead(whole, 0x5801, &st2, &h));
    EXPECT_EQ(h.nTimeStamp, 987654u) << "milliseconds 0: bytes 8-11 are the whole stamp";
}

TEST(MediaFrames, EmptySdFrames)
{
    tag_stStreamHead h;
    EXPECT_TRUE(EmptyVideoFrameHead(video(3, 0, 1), 0x4D01, &h));
    EXPECT_EQ(h.nCodecID, STREAM_KIND_MJPEG);
    EXPECT_EQ(h.nSource, 1);
    EXPECT_EQ(h.nPayloadLen, 0u);
    // The head still says 250 ms, yet the stamp here is the bare 5 of sectime, not 5250.
    EXPECT_EQ(h.nTimeStamp, 5u);
    EXPECT_FALSE(EmptyVideoFrameHead(video(3, 0, 1), 0x0100, &h));
    EXPECT_FALSE(EmptyVideoFrameHead(video(3, 0, 0), 0x4D01, &h));
    EXPECT_TRUE(EmptyVideoFrameHead(video(1, 0, 1), 0x4D01, &h));
    EXPECT_EQ(h.nCodecID, STREAM_KIND_H264);
    EXPECT_EQ(h.nFrameType, 1);
}

TEST(MediaFrames, AudioKindsAndFormat)
{
    const std::pair<uint8_t, uint32_t> kinds[] = {{6, 256}, {10, 257}, {11, 258}, {12, 259}, {7, 0}, {0, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(AudioKind(k.first), k.second) << int(k.first);
    AvHead a = video(12, 300, 1);
    a.audioFormat = 0;
    tag_stStreamHead h;
    AudioFrameHead(a, 0x5805, &h);
    EXPECT_EQ(h.nCodecID, 259u);
    EXPECT_EQ(h.nFrameType, 2) << "format 0 means 2";
    EXPECT_EQ(h.nSource, 1);
    EXPECT_EQ(h.nConnectClients, 0);
    EXPECT_EQ(h.nDeviceWord, 0x11223344u);
    EXPECT_EQ(h.nTimeStamp, 5250u);
}

std::vector<std::vector<uint8_t>> pack(TalkPacker& p, int len, uint64_t ts, int* rc)
{
    // The buffer has at least one byte, so data() points at real storage even for length 0. The
    // length itself goes to add() unchanged, which leaves the refusal of 0 to the packer.
    std::vector<uint8_t> data(size_t(len > 0 ? len : 1), 0x5A);
    std::vector<std::vector<uint8_t>> frames;
    *rc = p.add(data.data(), len, ts, &frames);
    return frames;
}

TEST(MediaFrames, TalkPackingPerFamily)
{
    int rc = 0;
    {
        TalkPacker p(TalkFormatFor(0x4D02, 0));
        EXPECT_TRUE(pack(p, 320, 1234, &rc).empty());
        EXPECT_EQ(rc, TalkPacker::kOk);
        // 320 + 160 = 480 bytes fill one frame, sent as 32 bytes of head plus 480 of sound. Stamp
        // 1234 splits into 1 s and 234 ms; the 9999 of the second call must not appear.
        const auto f = pack(p, 160, 9999, &rc);
        ASSERT_EQ(f.size(), 1u);
        ASSERT_EQ(f[0].size(), 512u);
        EXPECT_EQ(lv::readLE32(f[0].data()), kStartCode);
        EXPECT_EQ(f[0][4], 11);
        EXPECT_EQ(f[0][5], 1);
        EXPECT_EQ(lv::readLE16(f[0].data() + 6), 234) << "the stamp of the call that began the frame";
        EXPECT_EQ(lv::readLE32(f[0].data() + 8), 1u);
        EXPECT_EQ(lv::readLE32(f[0].data() + 16), 480u);
    }
    {
        TalkPacker p(TalkFormatFor(0x5805, 0));
        const auto f = pack(p, 480, 0, &rc);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].size(), 352u);
        // This family's frame holds 320 bytes (352 with the head). The 480 above left 160 over, so
        // another 160 complete a second frame.
        EXPECT_EQ(pack(p, 160, 0, &rc).size(), 1u) << "one block was left waiting";
    }
    {
        TalkPacker p(TalkFormatFor(0x4D03, 1));
        pack(p, 100, 0, &rc);
        EXPECT_EQ(rc, TalkPacker::kBadLength);
    }
    {
        TalkPacker p(TalkFormatFor(0x0100, 0));
        pack(p, 255, 0, &rc);
        EXPECT_EQ(rc, TalkPacker::kBadLength);
        // The refused 255 bytes must leave nothing behind in the packer: 256 bytes now give
        // exactly one frame of 256 + 32.
        const auto f = pack(p, 256, 0, &rc);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].size(), 288u);
        EXPECT_EQ(lv::readLE32(f[0].data()), 0u);
        EXPECT_EQ(f[0][4], 8);
    }
    {
        TalkPacker p(TalkFormatFor(0x5805, 2));
        const auto f = pack(p, 1024, 0, &rc);
        ASSERT_EQ(f.size(), 1u) << "a whole 1024-byte AAC frame is sent";
        EXPECT_EQ(f[0].size(), 1056u);
        pack(p, 1025, 0, &rc);
        EXPECT_EQ(rc, TalkPacker::kTooLong);
        pack(p, 0, 0, &rc);
        EXPECT_EQ(rc, TalkPacker::kBadLength);
    }
    {
        // A format the family cannot take is a failure, not silence reported as success.
        TalkPacker p(TalkFormatFor(0x4D02, 2));
        pack(p, 160, 0, &rc);
        EXPECT_EQ(rc, TalkPacker::kUnsupported);
        TalkPacker q(TalkFormatFor(0x1234, 0));
        pack(q, 160, 0, &rc);
        EXPECT_EQ(rc, TalkPacker::kUnsupported);
    }
    EXPECT_EQ(TalkStreamId(0), 11);
    EXPECT_EQ(TalkStreamId(1), 10);
    EXPECT_EQ(TalkStreamId(2), 12);
}

}  // namespace
