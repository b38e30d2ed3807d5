// The media deframer without a session: the four faults camsim's --video-fault injects, fed as a
// session that already holds everything and as a reader that takes only what is wanted; the
// limits; devices without start codes; audio.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/WireBytes.h"
#include "devicesdk/channel/VX_MediaDeframer.h"

using vxmedia::AvHead;
using Fault = VX_MediaDeframer::Fault;

namespace {

std::string avHead(uint32_t len, uint32_t number, bool startCode = true, uint8_t type = vxmedia::kFrameP)
{
    AvHead h;
    h.startCode = startCode ? vxmedia::kStartCode : 0;
    h.type = type;
    h.len = len;
    h.word12 = number;
    std::string out(vxmedia::kAvHeadSize, '\0');
    vxmedia::WriteAvHead(h, reinterpret_cast<uint8_t*>(&out[0]));
    return out;
}

// Frame n's payload: no start code can form in it (consecutive bytes rise by one).
std::string payload(uint32_t n)
{
    std::string p(1000 + n * 37 % 3000, '\0');
    for (size_t j = 0; j < p.size(); ++j)
        p[j] = char((n + j) % 200 + 1);
    return p;
}

struct Got {
    uint32_t number;
    std::string payload;
};

struct Collect : VX_MediaDeframer::Sink {
    std::vector<Got> frames;
    std::vector<Fault> faults;
    void onFrame(const AvHead& head, uint8_t* frame, size_t len) override
    {
        EXPECT_EQ(head.len, len);
        frames.push_back({head.word12, std::string(reinterpret_cast<char*>(frame) + vxmedia::kAvHeadSize, len)});
    }
    void onDropped(Fault f) override { faults.push_back(f); }
};

// What camsim sends with --video-fault KIND: 60 frames, the fault at frame 30.
std::string camsimStream(const std::string& kind)
{
    std::string s;
    for (uint32_t n = 0; n < 60; ++n) {
        const std::string p = payload(n);
        uint32_t announced = uint32_t(p.size());
        if (n == 30) {
            if (kind == "oversize")
                s += avHead(0x70000, 0xFFFF) + std::string(0x70000, '\x11');
            else if (kind == "garbage")
                s += std::string(50, '\x42');
            else if (kind == "short-length")
                announced -= 100;
            else if (kind == "long-length")
                announced += 100;
        }
        s += avHead(announced, n, true, n % 10 == 0 ? vxmedia::kFrameI : vxmedia::kFrameP) + p;
    }
    return s;
}

enum class Feed { AllThere, OnlyWanted };

void run(VX_MediaDeframer& d, const std::string& bytes, Feed how, Collect& sink)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
    if (how == Feed::AllThere) {
        d.feed(p, bytes.size(), sink);
        return;
    }
    size_t at = 0;
    while (at < bytes.size() && !d.failed()) {
        size_t n = d.wanted();
        ASSERT_GT(n, 0u);
        n = std::min(n, bytes.size() - at);
        d.feed(p + at, n, sink);
        at += n;
    }
}

}  // namespace

TEST(MediaDeframer, CamsimVideoFaults)
{
    struct Case {
        const char* kind;
        Feed feed;
        std::vector<uint32_t> lost;      // frames not delivered
        std::vector<uint32_t> damaged;   // delivered, but not as sent
        std::vector<Fault> faults;
    };
    const Case cases[] = {
        {"", Feed::AllThere, {}, {}, {}},
        {"", Feed::OnlyWanted, {}, {}, {}},
        // The oversize head is dropped and its payload searched through for the next code.
        {"oversize", Feed::AllThere, {}, {}, {Fault::BadHead}},
        {"oversize", Feed::OnlyWanted, {}, {}, {Fault::BadHead}},
        // Garbage right after frame 29 looks like a frame that was longer than it said, when it
        // is there to be seen; otherwise it is a bad head.
        {"garbage", Feed::AllThere, {29}, {}, {Fault::ShortLength}},
        {"garbage", Feed::OnlyWanted, {}, {}, {Fault::BadHead}},
        // Too short: the rest of the frame stands where the next head should be.
        {"short-length", Feed::AllThere, {30}, {}, {Fault::ShortLength}},
        {"short-length", Feed::OnlyWanted, {}, {30}, {Fault::BadHead}},
        // Too long: the next head is inside the payload, and the stream goes on from it.
        {"long-length", Feed::AllThere, {30}, {}, {Fault::LongLength}},
        {"long-length", Feed::OnlyWanted, {30}, {}, {Fault::LongLength}},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.kind) + (c.feed == Feed::AllThere ? " all there" : " only wanted");
        VX_MediaDeframer d{VX_MediaDeframer::Limits()};
        Collect sink;
        run(d, camsimStream(c.kind), c.feed, sink);
        EXPECT_FALSE(d.failed()) << name;
        EXPECT_EQ(sink.faults, c.faults) << name;
        EXPECT_EQ(d.droppedFrames(), long(c.faults.size())) << name;
        std::vector<uint32_t> lost, damaged;
        size_t i = 0;
        for (uint32_t n = 0; n < 60; ++n) {
            if (i < sink.frames.size() && sink.frames[i].number == n) {
                if (sink.frames[i].payload != payload(n))
                    damaged.push_back(n);
                ++i;
            } else {
                lost.push_back(n);
            }
        }
        EXPECT_EQ(i, sink.frames.size()) << name << ": frames out of order or unknown";
        EXPECT_EQ(lost, c.lost) << name;
        EXPECT_EQ(damaged, c.damaged) << name;
        // Nothing is left half done: the reader next wants a whole head.
        EXPECT_EQ(d.wanted(), size_t(vxmedia::kAvHeadSize)) << name;
    }
}

TEST(MediaDeframer, LimitsAndDevicesWithoutStartCodes)
{
    VX_MediaDeframer::Limits small;
    small.maxLen = 4096;
    small.resyncLimit = 1000;
    small.skipLimit = 5000;
    // The limits on their own: bytes after a frame decide nothing here (see the fault table).
    small.checkLengths = false;
    VX_MediaDeframer::Limits audio;
    audio.maxLen = vxmedia::kMaxAudioLen;
    audio.checkLengths = false;
    const std::string a = avHead(10, 1) + std::string(10, 'a');
    const std::string b = avHead(20, 2) + std::string(20, 'b');
    struct Case {
        const char* name;
        VX_MediaDeframer::Limits limits;
        std::string bytes;
        std::vector<uint32_t> delivered;
        size_t faults;
        bool failed;
    };
    const Case cases[] = {
        {"length at the limit", small, avHead(4096, 1) + std::string(4096, 'x') + b, {1, 2}, 0, false},
        {"length over the limit", small, avHead(4097, 1) + std::string(500, 'x') + b, {2}, 1, false},
        {"search within its limit", small, a + avHead(1, 9, false) + std::string(900, 'z') + b, {1, 2}, 1, false},
        {"search beyond its limit", small, a + avHead(1, 9, false) + std::string(1200, 'z') + b, {1}, 1, true},
        {"empty frames are frames", small, avHead(0, 1) + b + avHead(0, 3), {1, 2, 3}, 0, false},
        {"no start codes: an oversize head is skipped by its length", small,
            avHead(10, 1, false) + std::string(10, 'a') + avHead(4500, 9, false) + std::string(4500, 'z')
                + avHead(20, 2, false) + std::string(20, 'b'),
            {1, 2}, 1, false},
        {"no start codes: a skip beyond its limit fails", small,
            avHead(10, 1, false) + std::string(10, 'a') + avHead(6000, 9, false) + std::string(6000, 'z'), {1}, 1, true},
        {"no start codes: no length checks", small,
            avHead(10, 1, false) + std::string(10, 'a') + avHead(5, 2, false) + std::string(30, 'b'), {1, 2}, 0, false},
        {"audio over its limit", audio, a + avHead(3000, 9) + std::string(3000, 'z') + b, {1, 2}, 1, false},
        // Audio frames are not held to the length checks: stray bytes after a frame cost the
        // head they spoil, and the search begins after it (so here the next frame's code too).
        {"audio keeps a frame followed by stray bytes", audio, a + "zzzz" + b + a, {1, 1}, 1, false},
    };
    for (const Case& c : cases) {
        for (Feed how : {Feed::AllThere, Feed::OnlyWanted}) {
            VX_MediaDeframer d(c.limits);
            Collect sink;
            run(d, c.bytes, how, sink);
            std::vector<uint32_t> numbers;
            for (const Got& g : sink.frames)
                numbers.push_back(g.number);
            const std::string name = std::string(c.name) + (how == Feed::AllThere ? " (all there)" : " (only wanted)");
            EXPECT_EQ(numbers, c.delivered) << name;
            EXPECT_EQ(sink.faults.size(), c.faults) << name;
            EXPECT_EQ(d.failed(), c.failed) << name;
            if (c.failed) {
                EXPECT_EQ(d.wanted(), 0u) << name;
            }
        }
    }
}
