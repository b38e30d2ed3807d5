// Ordered packet lists over a wrapping 16-bit index.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "p2p/wire/ViruSll.h"

namespace {

// A list of 0x10000-ring packets, released after each test.
struct Sll : ::testing::Test {
    SLL list;
    // The ring size given here is the modulus for index distances, so 65535 and 0 are neighbours;
    // sll_Dump prints it as Max_I.
    void SetUp() override { sll_Init(&list, 0x10000); }
    void TearDown() override { sll_DeInit(&list); }
    int put(uint32_t index, uint32_t size = 10) { return sll_Put(&list, sll_element_Allocate(index, size)); }
    // Both ends are included, because the stop test comes after the put: fill(65530, 65535) puts
    // six packets. The mask carries the counter from 65535 to 0, so a range may cross the wrap. A
    // failed ASSERT_EQ leaves this helper but not the calling test.
    void fill(uint32_t from, uint32_t to)
    {
        for (uint32_t i = from;; i = (i + 1) & 0xFFFF) {
            ASSERT_EQ(put(i), 1) << i;
            if (i == to)
                break;
        }
    }
    // Besides collecting the indexes, a call checks the links: the back pointers must mirror the
    // forward walk, the walk must end at list.last, and its length must match list.count.
    // Comparing the result with a vector therefore tests structure as well as order.
    std::vector<uint32_t> order() const
    {
        std::vector<uint32_t> v;
        const SLL_ELEMENT* prev = nullptr;
        for (const SLL_ELEMENT* e = list.first; e; e = e->next) {
            EXPECT_EQ(e->previous, prev);
            prev = e;
            v.push_back(e->index);
        }
        EXPECT_EQ(list.last, prev);
        EXPECT_EQ(v.size(), list.count);
        return v;
    }
};

} // namespace

// A distance beyond half the ring is folded back by 65536: 1 - 65535 = -65534 becomes 2, and 0 -
// 32769 becomes 32767. Exactly half is not folded, so 32768 against 0 stays positive and 0 against
// 32768 negative.
TEST(SllCompare, DistancesOnTheRing)
{
    struct Case {
        uint32_t a, b;
        int32_t expect;
    };
    const Case cases[] = {
        {1, 65535, 2},
        {65535, 1, -2},
        {32768, 0, 32768},
        {0, 32768, -32768},
        {5, 5, 0},
        {100, 90, 10},
        {90, 100, -10},
        {0, 32769, 32767},
        {32769, 0, -32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SllIndexCompare(c.a, c.b, 0x10000), c.expect) << c.a << " vs " << c.b;
        // IndexCompare yields just -1, 0 or 1, so the expected distance is reduced to its sign.
        int sign = c.expect > 0 ? 1 : (c.expect < 0 ? -1 : 0);
        EXPECT_EQ(IndexCompare(uint16_t(c.a), uint16_t(c.b)), sign) << c.a << " vs " << c.b;
    }
}

// A new packet may lie at most 21845 steps from the far end of the list. With 100..110 stored,
// 21945 is exactly 21845 past the first element and is accepted.
TEST_F(Sll, PutKeepsRangeAndRefusesFarAndDuplicateIndexes)
{
    fill(100, 110);
    struct Case {
        uint32_t index;
        int expect;
        bool last;  // becomes the last element
    };
    // The rows build on each other. 21946 is next to the last element put by the first row, yet it
    // is refused because its distance from the first element counts. The final row is a duplicate
    // only because the first row succeeded.
    const Case cases[] = {
        {21945, 1, true},   // dFirst 21845: appended
        {21946, -1, false}, // dFirst 21846: too far ahead
        {105, 0, false},    // duplicate
        {21945, 0, false},  // duplicate of the new last
    };
    for (const auto& c : cases) {
        EXPECT_EQ(put(c.index), c.expect) << c.index;
        if (c.last) {
            EXPECT_EQ(list.last->index, c.index);
        }
    }
    EXPECT_EQ(list.count, 12u);
    EXPECT_EQ(list.total, 120u);

    // The list is filled again without another sll_Init, so the test relies on sll_DeInit leaving
    // an empty list that still works.
    sll_DeInit(&list);
    fill(100, 110);
    EXPECT_EQ(put(43801), 1);  // dLast -21845: the new first
    EXPECT_EQ(list.first->index, 43801u);
    sll_DeInit(&list);
    fill(100, 110);
    EXPECT_EQ(put(43800), -1); // dLast -21846
    EXPECT_EQ(list.count, 11u);
}

TEST_F(Sll, WrapAroundPutSearchRemove)
{
    fill(65530, 65535);
    // 2 follows 65535 by three steps on the ring, so the numerically smallest index becomes the
    // last element.
    EXPECT_EQ(put(2), 1);
    EXPECT_EQ(list.last->index, 2u);
    EXPECT_EQ(put(0), 1);      // between 65535 and 2, walked from the nearer end
    EXPECT_EQ(put(65528), 1);  // before the first
    EXPECT_EQ(put(1), 1);
    EXPECT_EQ(put(65533), 0);
    EXPECT_EQ(order(), (std::vector<uint32_t>{65528, 65530, 65531, 65532, 65533, 65534, 65535, 0, 1, 2}));

    struct Case {
        uint32_t index;
        bool found;
        uint32_t position;
    };
    const Case cases[] = {
        {65528, true, 0}, {65535, true, 6}, {0, true, 7}, {1, true, 8}, {2, true, 9},
        {65529, false, 0}, {3, false, 0}, {65527, false, 0}, {30000, false, 0},
    };
    for (const auto& c : cases) {
        // The marker value is never compared after a miss; the position is checked for found
        // elements only.
        uint32_t pos = 12345;
        SLL_ELEMENT* e = sll_Search_ByIndex(&list, c.index, &pos);
        EXPECT_EQ(e != nullptr, c.found) << c.index;
        if (e) {
            EXPECT_EQ(e->index, c.index);
            EXPECT_EQ(pos, c.position) << c.index;
        }
    }

    // The three removals take a middle, the last and the first element, which are the different
    // ways of relinking neighbours and list ends.
    SLL_ELEMENT* e = sll_Remove_ByIndex(&list, 0);
    ASSERT_NE(e, nullptr);
    // A removed element must come back with both links cleared, so it holds no pointer into the
    // list.
    EXPECT_EQ(e->next, nullptr);
    EXPECT_EQ(e->previous, nullptr);
    sll_element_Free(e);
    e = sll_Remove_ByIndex(&list, 2);
    sll_element_Free(e);
    e = sll_Remove_ByIndex(&list, 65528);
    sll_element_Free(e);
    EXPECT_EQ(sll_Remove_ByIndex(&list, 0), nullptr);
    EXPECT_EQ(order(), (std::vector<uint32_t>{65530, 65531, 65532, 65533, 65534, 65535, 1}));
    EXPECT_EQ(list.total, 70u);

    // Numbers count from zero at the head, so 5 is the sixth element, 65535. Six elements remain
    // afterwards, numbered 0 to 5, which makes 6 out of range below.
    e = sll_Remove_ByNumber(&list, 5);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->index, 65535u);
    sll_element_Free(e);
    EXPECT_EQ(sll_Remove_ByNumber(&list, 6), nullptr);
    EXPECT_EQ(order(), (std::vector<uint32_t>{65530, 65531, 65532, 65533, 65534, 1}));
}

TEST_F(Sll, EmptyAndSingleElementCases)
{
    EXPECT_EQ(sll_Search_ByNumber(&list, 0), nullptr);
    EXPECT_EQ(sll_Search_ByIndex(&list, 0, nullptr), nullptr);
    EXPECT_EQ(sll_Remove_ByNumber(&list, 0), nullptr);
    // Each index meets an empty list, so the distance limit has nothing to measure against and any
    // index is accepted. Removing the sole element must reset both ends and both counters.
    for (uint32_t index : {0u, 32768u, 65535u}) {
        EXPECT_EQ(put(index, 7), 1) << index;
        EXPECT_EQ(sll_Search_ByNumber(&list, 0), list.first);
        SLL_ELEMENT* e = sll_Remove_ByIndex(&list, index);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->length, 7u);
        sll_element_Free(e);
        EXPECT_EQ(list.first, nullptr);
        EXPECT_EQ(list.last, nullptr);
        EXPECT_EQ(list.count, 0u);
        EXPECT_EQ(list.total, 0u);
    }
    SLL_ELEMENT* e = sll_element_Allocate(3, 5);
    ASSERT_NE(e, nullptr);
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(e->data[i], 0);
    sll_element_Free(e);
    sll_element_Free(nullptr);
    EXPECT_EQ(sll_Put(&list, nullptr), -1);
}

TEST_F(Sll, ManyPacketsAcrossTheWrapStayOrdered)
{
    // Out-of-order arrival of 400 packets around the wrap point, in a fixed scrambled order.
    std::vector<uint32_t> expect;
    // k = 136 is the first packet past the wrap, with index 0. The whole run spans 399 steps, far
    // below the 21845 limit, so no arrival order can cause a refusal.
    for (uint32_t k = 0; k < 400; ++k)
        expect.push_back((65400 + k) & 0xFFFF);
    for (uint32_t k = 0; k < 400; ++k) {
        uint32_t pick = (k * 167) % 400;  // 167 is prime to 400: every packet once
        ASSERT_EQ(put(expect[pick]), 1) << expect[pick];
    }
    EXPECT_EQ(order(), expect);
    for (uint32_t k = 0; k < 400; k += 37) {
        uint32_t pos = 0;
        ASSERT_NE(sll_Search_ByIndex(&list, expect[k], &pos), nullptr);
        EXPECT_EQ(pos, k);
    }
}

TEST_F(Sll, DumpPrintsTotalsHeadAndTail)
{
    // Output already buffered by stdout would otherwise be flushed into the capture and spoil the
    // exact comparison.
    fflush(stdout);
    testing::internal::CaptureStdout();
    sll_Dump(&list, 1);
    std::string empty = testing::internal::GetCapturedStdout();
    EXPECT_EQ(empty, "Total num = 0, Total Size=0, Max_I=65536\n");
    put(7, 3);
    put(9, 4);
    testing::internal::CaptureStdout();
    sll_Dump(&list, 2);
    std::string two = testing::internal::GetCapturedStdout();
    EXPECT_NE(two.find("Total num = 2, Total Size=7, Max_I=65536\n0: Idx=000007"), std::string::npos) << two;
    EXPECT_NE(two.find("1: Idx=000009"), std::string::npos) << two;
}

// Puts and removes in a window that slides across the wrap, checked against a plain ordered map
// keyed by the unwrapped index.
TEST_F(Sll, MatchesAReferenceWhileTheWindowSlides)
{
    // The fixed seed makes the same sequence of operations run each time, so a reported step
    // number can be reproduced.
    std::mt19937 rng(1234);
    std::map<uint64_t, uint32_t> model;  // unwrapped index -> length
    uint64_t base = 65000;                // the window's oldest unwrapped index
    for (int step = 0; step < 20000; ++step) {
        // Live packets stay within roughly 300 steps of each other, so put should answer 1 or 0
        // here and never -1 for distance.
        uint64_t u = base + rng() % 300;
        uint32_t wrapped = uint32_t(u & 0xFFFF);
        if (rng() % 3) {
            uint32_t len = rng() % 50;
            int expect = model.count(u) ? 0 : 1;
            ASSERT_EQ(put(wrapped, len), expect) << "step " << step << " index " << wrapped;
            if (expect)
                model[u] = len;
        } else {
            SLL_ELEMENT* e = sll_Remove_ByIndex(&list, wrapped);
            ASSERT_EQ(e != nullptr, model.count(u) == 1) << "step " << step << " index " << wrapped;
            if (e) {
                EXPECT_EQ(e->length, model[u]);
                model.erase(u);
                sll_element_Free(e);
            }
        }
        // Retire the oldest packets as a reader would, moving the window forward.
        while (!model.empty() && model.begin()->first < base) {
            // The smallest unwrapped key in the model must be element 0 of the list, even when its
            // wrapped index is numerically larger than those behind it.
            SLL_ELEMENT* e = sll_Remove_ByNumber(&list, 0);
            ASSERT_NE(e, nullptr);
            ASSERT_EQ(e->index, uint32_t(model.begin()->first & 0xFFFF));
            model.erase(model.begin());
            sll_element_Free(e);
        }
        // The base moves 400 times by 7, from 65000 to 67800, so packets on both sides of 65536
        // share the list for part of the run.
        if (step % 50 == 0)
            base += 7;
    }
    std::vector<uint32_t> expect;
    uint32_t total = 0;
    for (const auto& kv : model) {
        expect.push_back(uint32_t(kv.first & 0xFFFF));
        total += kv.second;
    }
    EXPECT_EQ(order(), expect);
    EXPECT_EQ(list.total, total);
    EXPECT_GT(base, 65536u);  // the run really crossed the wrap
}
