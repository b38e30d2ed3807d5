// The frame rings: the byte ring's all-or-nothing writes and reads with wrap-around, and the
// frame tool that gives frames out only whole.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "camera/ZQ_CCircleBuf.h"
#include "camera/ZQ_StreamBufTool.h"

namespace {

// Exercises a byte ring directly, then a frame tool that stores heads with payloads. bytes() gives
// runs of values that count up from a start, so a test can tell exactly which stored bytes came
// back and in what order; frame() gives a head and a uniform payload, told apart by time stamp and
// fill. Tests check answers together with the bytes still held, because a refused call must change
// nothing. Frames taken from the tool are heap arrays that the caller frees with delete[]. The
// last test shares one tool between two threads with no lock around the calls.
std::vector<char> bytes(int n, char start = 0)
{
    std::vector<char> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = char(start + i);
    return v;
}

// Fills the whole buffer first, then writes the head over its front, so frame(10, 100, 'a') is
// kStreamHeadSize + 10 bytes and ends in ten 'a'. The head is zeroed beforehand, which leaves the
// fields not set here at 0.
std::vector<char> frame(uint32_t payload, uint32_t ts = 0, char fill = 'x')
{
    tag_stStreamHead head;
    memset(&head, 0, sizeof head);
    head.nCodecID = STREAM_KIND_H264;
    head.nPayloadLen = payload;
    head.nTimeStamp = ts;
    std::vector<char> v(kStreamHeadSize + payload, fill);
    StreamHead_Write(reinterpret_cast<uint8_t*>(v.data()), head);
    return v;
}

TEST(CircleBuf, CreateRefusesSizesBelowOneAndKeepsTheOldBuffer)
{
    ZQ_CCircleBuf ring;
    ASSERT_TRUE(ring.Create(16));
    std::vector<char> in = bytes(5);
    ASSERT_EQ(ring.Write(in.data(), 5), 5);
    // Both sizes are tried on the same ring, so the second pass also shows that the first refusal
    // left the ring intact.
    for (int size : {0, -1}) {
        EXPECT_FALSE(ring.Create(size)) << size;
        EXPECT_EQ(ring.GetSize(), 16) << size;
        EXPECT_EQ(ring.GetStock(), 5) << size;
    }
}

TEST(CircleBuf, WritesAndReadsAreAllOrNothingWithWrapAround)
{
    // Steps on a ring of 10 bytes: positive write n bytes, negative read n bytes; the expected
    // answer and the stock after the step.
    struct Step {
        int n;
        int answer;
        int stock;
    };
    // The third step is the one that wraps: after 6 bytes in and 4 out, the 8 new bytes start at
    // offset 6 and pass the end after 4 of them.
    const Step steps[] = {
        {6, 6, 6},    {-4, 4, 2},   {8, 8, 10},   // a write of exactly the free space fills the ring
        {1, 0, 10},   // one more byte is refused
        {-11, 0, 10}, // more than held: nothing taken
        {-10, 10, 0}, // read across the end
        {10, 10, 10}, {-6, 6, 4},   {-4, 4, 0},   {-1, 0, 0},
    };
    ZQ_CCircleBuf ring;
    ASSERT_TRUE(ring.Create(10));
    // The values of the next byte to write and the next byte to read. They advance only on
    // accepted steps, so a refused write leaves no gap: the steps store 0..5, then 6..13, and the
    // read of 10 after the read of 4 must give 4..13.
    char next = 0, expect = 0;
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        const Step& s = steps[i];
        if (s.n > 0) {
            std::vector<char> in = bytes(s.n, next);
            EXPECT_EQ(ring.Write(in.data(), s.n), s.answer) << "step " << i;
            if (s.answer)
                next = char(next + s.n);
        } else {
            // The 0x55 filling makes a partial copy visible when the read is refused.
            std::vector<char> out(size_t(-s.n), 0x55);
            EXPECT_EQ(ring.Read(out.data(), -s.n), s.answer) << "step " << i;
            if (s.answer) {
                EXPECT_EQ(out, bytes(-s.n, expect)) << "step " << i;
                // s.n is negative here, so subtracting it moves forward: after the step -4, expect
                // goes from 0 to 4.
                expect = char(expect - s.n);
            } else {
                EXPECT_EQ(out, std::vector<char>(size_t(-s.n), 0x55)) << "nothing copied, step " << i;
            }
        }
        EXPECT_EQ(ring.GetStock(), s.stock) << "step " << i;
    }
}

TEST(CircleBuf, PeekGivesTheSameBytesTwiceAndTakesNothing)
{
    ZQ_CCircleBuf ring;
    ASSERT_TRUE(ring.Create(8));
    std::vector<char> in = bytes(6, 10);
    ASSERT_EQ(ring.Write(in.data(), 6), 6);
    // Taking 4 of the values 10..15 leaves 14 and 15; the five values from 16 on then make a stock
    // of 7, which is why the peeks must show 14..20 and a peek of 8 must answer 0.
    char skip[4];
    ASSERT_EQ(ring.Read(skip, 4), 4);
    std::vector<char> more = bytes(5, 16);
    ASSERT_EQ(ring.Write(more.data(), 5), 5);  // wraps
    char a[7], b[7];
    EXPECT_EQ(ring.ReadByPeer(a, 7), 7);
    EXPECT_EQ(ring.ReadByPeer(b, 7), 7);
    EXPECT_EQ(memcmp(a, b, 7), 0);
    EXPECT_EQ(std::vector<char>(a, a + 7), bytes(7, 14));
    EXPECT_EQ(ring.GetStock(), 7);
    EXPECT_EQ(ring.ReadByPeer(a, 8), 0);
}

TEST(CircleBuf, ReleaseLeavesAnEmptyRingThatRefusesWrites)
{
    ZQ_CCircleBuf ring;
    ASSERT_TRUE(ring.Create(8));
    ring.Release();
    EXPECT_FALSE(ring.IsCreated());
    char c = 1;
    EXPECT_EQ(ring.Write(&c, 1), 0);
    EXPECT_EQ(ring.Read(&c, 1), 0);
}

TEST(StreamBufTool, FramesComeOutWholeAndInOrder)
{
    ZQ_StreamBufTool tool(1024);
    const std::vector<char> f1 = frame(10, 100, 'a'), f2 = frame(0, 200), f3 = frame(30, 300, 'c');
    for (const auto* f : {&f1, &f2, &f3})
        ASSERT_EQ(tool.addOneFrame(f->data(), int(f->size())), int(f->size()));
    const struct {
        int len;
        uint32_t ts;
        char fill;
    } expect[] = {{10, 100, 'a'}, {0, 200, 0}, {30, 300, 'c'}};
    for (const auto& e : expect) {
        // Starts at -1 so that the 0 expected for the head-only frame has to come from the call.
        int len = -1;
        tag_stStreamHead head;
        char* data = tool.getRemoveOneFrame(len, head);
        ASSERT_NE(data, nullptr) << e.ts;  // a head alone is a frame too (an end marker)
        EXPECT_EQ(len, e.len);
        EXPECT_EQ(head.nTimeStamp, e.ts);
        EXPECT_EQ(head.nPayloadLen, uint32_t(e.len));
        for (int i = 0; i < len; ++i)
            ASSERT_EQ(data[i], e.fill);
        delete[] data;
    }
    int len = -1;
    tag_stStreamHead head;
    // With nothing left, the null result comes with a length of 0, so len is written on failure
    // too.
    EXPECT_EQ(tool.getRemoveOneFrame(len, head), nullptr);
    EXPECT_EQ(len, 0);
}

TEST(StreamBufTool, AHeadWithoutItsPayloadStaysUntilThePayloadArrives)
{
    ZQ_StreamBufTool tool(256);
    const std::vector<char> f = frame(40, 7, 'p');
    // addOneFrame takes any run of bytes, not just a complete frame, which lets the test deliver
    // the head and the payload in two calls.
    ASSERT_EQ(tool.addOneFrame(f.data(), int(kStreamHeadSize)), int(kStreamHeadSize));
    int len = -1;
    tag_stStreamHead head;
    EXPECT_EQ(tool.getRemoveOneFrame(len, head), nullptr);
    char* whole = nullptr;
    EXPECT_EQ(tool.getRemoveOneFrame(&whole), 0);
    // Neither failed attempt may consume the head; otherwise the payload added next would be read
    // as a head.
    EXPECT_EQ(tool.getValidByteLength(), int(kStreamHeadSize));
    ASSERT_EQ(tool.addOneFrame(f.data() + kStreamHeadSize, 40), 40);
    // This form hands out head and payload in one array and answers their total length, while the
    // other form splits the head off and returns the payload alone.
    EXPECT_EQ(tool.getRemoveOneFrame(&whole), int(f.size()));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(memcmp(whole, f.data(), f.size()), 0);
    delete[] whole;
}

TEST(StreamBufTool, ALyingLengthNeverReadsPastWhatIsHeld)
{
    ZQ_StreamBufTool tool(256);
    std::vector<char> f = frame(8);
    // Overwrites the payload length in the stored head, little-endian at byte 8. The value is -16
    // as a signed 32-bit number, and adding 16 to it in 32 bits gives 0, so a careless comparison
    // with the stock could take the frame for complete.
    lv::writeLE32(reinterpret_cast<uint8_t*>(f.data()) + 8, 0xFFFFFFF0u);
    ASSERT_EQ(tool.addOneFrame(f.data(), int(f.size())), int(f.size()));
    int len = -1;
    tag_stStreamHead head;
    EXPECT_EQ(tool.getRemoveOneFrame(len, head), nullptr);
    EXPECT_EQ(tool.getValidByteLength(), int(f.size()));
}

TEST(StreamBufTool, ARefusedFrameStoresNothingAndResetEmpties)
{
    // The small frame leaves 90 bytes less one head free, and the big one needs 80 bytes plus a
    // head, so it cannot fit.
    ZQ_StreamBufTool tool(100);
    const std::vector<char> big = frame(80), small = frame(10, 5);
    ASSERT_EQ(tool.addOneFrame(small.data(), int(small.size())), int(small.size()));
    EXPECT_EQ(tool.addOneFrame(big.data(), int(big.size())), 0);
    EXPECT_EQ(tool.getValidByteLength(), int(small.size()));
    tool.resetBuf();
    EXPECT_EQ(tool.getValidByteLength(), 0);
    const std::vector<char> after = frame(3, 9);
    ASSERT_EQ(tool.addOneFrame(after.data(), int(after.size())), int(after.size()));
    int len = 0;
    tag_stStreamHead head;
    char* data = tool.getRemoveOneFrame(len, head);
    ASSERT_NE(data, nullptr);
    // Time stamp 9 rather than 5 shows that the small frame stored before the reset is gone.
    EXPECT_EQ(head.nTimeStamp, 9u);
    delete[] data;
}

TEST(StreamBufTool, RawBytesAndDestroyedBuffer)
{
    ZQ_StreamBufTool tool(64);
    std::vector<char> in = bytes(40);
    ASSERT_EQ(tool.addOneFrame(in.data(), 40), 40);
    char out[50];
    // Raw reads need no head but are all-or-nothing too: asking for 50 of 40 bytes takes none, so
    // the next call still finds all 40.
    EXPECT_EQ(tool.getRawData(out, 50), 0);
    EXPECT_EQ(tool.getRawData(out, 40), 40);
    tool.destoryBuf();
    EXPECT_EQ(tool.addOneFrame(in.data(), 4), 0);
    // A destroyed tool can be given a new buffer, and its full 32 bytes are usable at once.
    EXPECT_TRUE(tool.createBuf(32));
    EXPECT_EQ(tool.addOneFrame(in.data(), 32), 32);
}

// One producer, one consumer: every frame arrives whole, in order, none twice.
TEST(StreamBufTool, ProducerAndConsumerThreads)
{
    ZQ_StreamBufTool tool(4096);
    constexpr uint32_t kFrames = 20000;
    std::atomic<bool> done{false};
    std::thread producer([&] {
        // i moves on only when the frame was stored. A full ring therefore makes the producer
        // build the same frame again and retry, and no number is skipped.
        for (uint32_t i = 1; i <= kFrames;) {
            // Payloads run from 0 to 96 bytes, so the frames keep meeting the end of the ring at
            // different places, and each multiple of 97 is a head alone. The fill repeats every
            // 256 frames; the time stamp is what identifies a frame.
            const std::vector<char> f = frame(i % 97, i, char(i));
            if (tool.addOneFrame(f.data(), int(f.size())))
                ++i;
            else
                std::this_thread::yield();
        }
        done = true;
    });
    uint32_t expect = 1;
    while (expect <= kFrames) {
        int len = 0;
        tag_stStreamHead head;
        char* data = tool.getRemoveOneFrame(len, head);
        if (!data) {
            std::this_thread::yield();
            continue;
        }
        // Exact equality catches a lost, repeated or reordered frame at the first one that
        // differs.
        ASSERT_EQ(head.nTimeStamp, expect);
        ASSERT_EQ(len, int(expect % 97));
        for (int k = 0; k < len; ++k)
            ASSERT_EQ(data[k], char(expect));
        delete[] data;
        ++expect;
    }
    producer.join();
    EXPECT_TRUE(done);
}

}  // namespace
