/*
 * Checks SdkCircleBuf, a byte ring of fixed size, first through raw writes and reads and then
 * through whole frames. A write that does not fit, or a read of more than is held, returns 0 and
 * leaves the stock as it was. A frame is a stVX_VIDEO_BUF_HEAD with its payload behind it; the
 * frame reads hand back just the payload in an array the caller must delete[].
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/SdkPrefixes.h"

namespace {

// A refused read becomes "<refused>", so the caller's comparison fails with a readable text. n may
// be 0: &out[0] of an empty string refers to its terminator.
std::string readAll(SdkCircleBuf& ring, int n)
{
    std::string out(static_cast<size_t>(n), '\0');
    if (ring.Read(&out[0], n) != n)
        return "<refused>";
    return out;
}

// lenField is passed apart from the payload so that a test can store a head whose nLen disagrees
// with the bytes behind it. A failed ASSERT leaves only this helper; the calling test runs on.
void writeFrame(SdkCircleBuf& ring, uint32_t ts, const std::string& payload, uint32_t lenField)
{
    stVX_VIDEO_BUF_HEAD h{0x00FF00FF, ts, 0, lenField, 7};
    std::vector<char> buf(sizeof h + payload.size());
    memcpy(buf.data(), &h, sizeof h);
    memcpy(buf.data() + sizeof h, payload.data(), payload.size());
    ASSERT_EQ(ring.Write(buf.data(), static_cast<int>(buf.size())), static_cast<int>(buf.size()));
}

}  // namespace

TEST(CircleBuf, CreateRefusesNonPositiveAndEmptiesOnRecreate)
{
    SdkCircleBuf ring;
    EXPECT_EQ(ring.Write("abc", 3), 0) << "no storage yet";
    EXPECT_EQ(ring.Create(0), 0);
    EXPECT_EQ(ring.Create(-4), 0);
    ASSERT_EQ(ring.Create(8), 1);
    EXPECT_EQ(ring.Write("abcd", 4), 4);
    ASSERT_EQ(ring.Create(0), 0);
    EXPECT_EQ(ring.GetStock(), 4) << "a refused Create keeps the old contents";
    ASSERT_EQ(ring.Create(16), 1);
    EXPECT_EQ(ring.GetStock(), 0);
    EXPECT_EQ(ring.GetSize(), 16);
}

TEST(CircleBuf, FullAndEmptyEdges)
{
    struct Case { int size, held, write; int expect; };
    const Case cases[] = {
        {8, 6, 2, 2},  // becomes exactly full
        {8, 6, 3, 0},  // one byte too many: refused whole
        {8, 0, 8, 8},  // empty to full in one write
        {8, 8, 1, 0},  // full
        {8, 0, 9, 0},  // larger than the ring
    };
    for (const auto& c : cases) {
        SdkCircleBuf ring;
        ASSERT_EQ(ring.Create(c.size), 1);
        std::string held(static_cast<size_t>(c.held), 'h');
        if (c.held) {
            ASSERT_EQ(ring.Write(held.data(), c.held), c.held);
        }
        std::string more(static_cast<size_t>(c.write), 'w');
        EXPECT_EQ(ring.Write(more.data(), c.write), c.expect) << c.size << "/" << c.held << "/" << c.write;
        // A refused write must add nothing: 6 held and 3 refused stays 6, while 6 held and 2
        // accepted gives 8.
        EXPECT_EQ(ring.GetStock(), c.held + c.expect);
        EXPECT_EQ(readAll(ring, c.held), held) << "earlier contents unchanged";
    }
}

TEST(CircleBuf, WrapAroundKeepsOrder)
{
    SdkCircleBuf ring;
    ASSERT_EQ(ring.Create(8), 1);
    ASSERT_EQ(ring.Write("012345", 6), 6);
    ASSERT_EQ(readAll(ring, 6), "012345");  // read and write positions now 6
    ASSERT_EQ(ring.Write("ABCDE", 5), 5);   // 2 bytes at the end, 3 at the start
    EXPECT_EQ(ring.GetStock(), 5);
    EXPECT_EQ(readAll(ring, 5), "ABCDE");
    // A write that ends exactly at the end of storage leaves the position at 0.
    ASSERT_EQ(ring.Write("xyz", 3), 3);  // positions 3..5
    ASSERT_EQ(readAll(ring, 3), "xyz");
    ASSERT_EQ(ring.Write("pq", 2), 2);   // 6..7
    // The write position is back at 0, so these six bytes go to 0..5, behind "pq" in reading
    // order, and the ring is exactly full.
    ASSERT_EQ(ring.Write("rstuvw", 6), 6);
    EXPECT_EQ(readAll(ring, 8), "pqrstuvw");
}

TEST(CircleBuf, ReadMoreThanHeldTakesNothing)
{
    SdkCircleBuf ring;
    ASSERT_EQ(ring.Create(8), 1);
    ASSERT_EQ(ring.Write("abc", 3), 3);
    char buf[8];
    EXPECT_EQ(ring.Read(buf, 4), 0);
    EXPECT_EQ(ring.GetStock(), 3);
    ring.Reset();
    EXPECT_EQ(ring.GetStock(), 0);
    EXPECT_EQ(ring.GetSize(), 8);
    ring.Release();
    EXPECT_EQ(ring.GetSize(), 0);
    EXPECT_EQ(ring.Write("a", 1), 0);
}

TEST(CircleBuf, WholeFrameReads)
{
    SdkCircleBuf ring;
    ASSERT_EQ(ring.Create(64), 1);
    // Starts at -1 so that the 0 checked below can only have been stored by the call.
    int len = -1;
    EXPECT_EQ(ring.ReadOneFrame(&len), nullptr);
    EXPECT_EQ(len, 0);

    writeFrame(ring, 1000, "hello", 5);
    writeFrame(ring, 1040, "frame two", 9);
    char* p = ring.ReadOneFrame(&len);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p, static_cast<size_t>(len)), "hello");
    delete[] p;

    stVX_VIDEO_BUF_HEAD head{};
    p = ring.ReadOneFrame1(&len, &head);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p, static_cast<size_t>(len)), "frame two");
    EXPECT_EQ(head.nMarker, 0x00FF00FFu);
    EXPECT_EQ(head.nTimeStamp, 1040u);
    EXPECT_EQ(head.nLen, 9u);
    EXPECT_EQ(head.nFrameType, 7u);
    delete[] p;
    EXPECT_EQ(ring.GetStock(), 0);
}

TEST(CircleBuf, FrameAcrossWrapAndLyingLength)
{
    SdkCircleBuf ring;
    ASSERT_EQ(ring.Create(40), 1);
    std::string filler(30, 'f');
    ASSERT_EQ(ring.Write(filler.data(), 30), 30);
    ASSERT_EQ(readAll(ring, 30), filler);
    // The 20-byte head is itself split, 10 bytes at 30..39 and 10 at the start, so it has to be
    // joined before nLen can be used.
    writeFrame(ring, 5, "0123456789", 10);  // 30 bytes starting at 30: wraps
    int len = 0;
    char* p = ring.ReadOneFrame(&len);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p, static_cast<size_t>(len)), "0123456789");
    delete[] p;

    // A head that claims more than is held: the head is consumed, nothing is allocated or returned.
    writeFrame(ring, 6, "abc", 0x7FFFFFF0u);
    p = ring.ReadOneFrame(&len);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(len, 0);
    // Of the 23 bytes written the 20-byte head is gone and "abc" stays, so the next read would
    // start in payload, not at a head.
    EXPECT_EQ(ring.GetStock(), 3);
}
