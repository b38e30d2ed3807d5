// The discovery front object ZQ_SearchDevice against discosim devices in namespaces of their own
// (LanSearchNet.h): what each search type starts, the records that raise a signal and those that
// do not, no signal once StopSearch returned while a peer keeps answering, and an adapter list
// never written past the room its caller gave.
#include <gtest/gtest.h>

#include <QTest>

#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include "LanSearchNet.h"
#include "enrolment/ZQ_SearchDevice.h"

namespace {

using lantest::gNet;
using lantest::ipOf;
using lantest::macOf;
using lantest::Peer;

// What the object's signals carried; they come on the library's threads.
struct Signals {
    explicit Signals(ZQ_SearchDevice& s)
    {
        QObject::connect(&s, &ZQ_SearchDevice::signal_SearchOneDevice, &s,
                         [this](const tag_stSCHSearchResp* r) {
                             std::lock_guard<std::mutex> lock(m);
                             found.push_back(*r);
                         },
                         Qt::DirectConnection);
        QObject::connect(&s, &ZQ_SearchDevice::signal_SetDeviceInfoFinished, &s,
                         [this](int result) {
                             std::lock_guard<std::mutex> lock(m);
                             results.push_back(result);
                         },
                         Qt::DirectConnection);
    }
    std::set<int> kinds()
    {
        std::lock_guard<std::mutex> lock(m);
        std::set<int> k;
        for (const auto& r : found)
            k.insert(r.nSearchKind);
        return k;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(m);
        return found.size() + results.size();
    }
    std::mutex m;
    std::vector<tag_stSCHSearchResp> found;
    std::vector<int> results;
};

TEST(SearchDevice, WhatEachSearchTypeStarts)
{
    SCH_REQUIRE_NET(gNet);
    Peer p2p(30, "p2p", {"--id", "ABCD-730-EFGH"});
    Peer yh(31, "yh");
    Peer dh(32, "dh");
    SCH_REQUIRE_NET(p2p.ok() && yh.ok() && dh.ok());
    struct Case {
        int type;
        std::set<int> kinds;  // searcher kinds whose devices must come
        std::set<int> never;  // and those that must not
    };
    const Case cases[] = {
        {0, {9}, {2, 3, 4, 5}},
        {1, {3, 5}, {9}},
        {2, {3, 5, 9}, {}},
        {7, {}, {2, 3, 4, 5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ZQ_SearchDevice search;
        Signals seen(search);
        EXPECT_EQ(search.StartSearch(c.type), 0);
        for (int kind : c.kinds)
            EXPECT_TRUE(QTest::qWaitFor([&] { return seen.kinds().count(kind) == 1; }, 4000)) << kind;
        if (c.kinds.empty()) {
            // Nothing was started: no device is even asked.
            const size_t asked = yh.lines("search from").size() + p2p.lines("search from").size();
            QTest::qWait(400);
            EXPECT_EQ(yh.lines("search from").size() + p2p.lines("search from").size(), asked);
        }
        for (int kind : c.never)
            EXPECT_EQ(seen.kinds().count(kind), 0u) << kind;
        EXPECT_EQ(search.StopSearch(), 0);
    }
}

TEST(SearchDevice, RecordsThatRaiseASignalAndThoseThatDoNot)
{
    ZQ_SearchDevice search;
    Signals seen(search);
    tag_stSCHSearchResp r;
    memset(&r, 0, sizeof r);
    r.nMagic = SCH_RESP_MAGIC;
    r.nKind = SCH_KIND_FOUND;
    r.nResult = -1;
    EXPECT_EQ(start_search_callback(&r, sizeof r, &search), 0);
    EXPECT_EQ(seen.count(), 0u) << "a found record with a result";
    r.nKind = 700;
    r.nResult = 0;
    EXPECT_EQ(start_search_callback(&r, sizeof r, &search), 0);
    EXPECT_EQ(start_search_callback(nullptr, sizeof r, &search), 0);
    EXPECT_EQ(start_search_callback(&r, sizeof r, nullptr), 0);
    EXPECT_EQ(seen.count(), 0u);

    r.nKind = SCH_KIND_CHANGE_RESULT;
    r.nResult = -1002;
    EXPECT_EQ(start_search_callback(&r, SCH_RESULT_RECORD_SIZE, &search), 0);
    ASSERT_EQ(seen.results.size(), 1u);
    EXPECT_EQ(seen.results[0], -1002);

    r.nKind = SCH_KIND_FOUND;
    r.nResult = 0;
    snprintf(r.szMac, sizeof r.szMac, "02:00:00:00:00:01");
    EXPECT_EQ(start_search_callback(&r, sizeof r, &search), 0);
    ASSERT_EQ(seen.found.size(), 1u);
    EXPECT_EQ(memcmp(&seen.found[0], &r, sizeof r), 0);
}

// A YH answer of a device with this MAC, as the bytes a device sends.
std::string yhAnswer(int n)
{
    std::vector<uint8_t> p(276, 0);
    p[0] = 'Y';
    p[1] = 'H';
    p[2] = 0x01;
    p[3] = 0x08;
    const std::string ip = ipOf(40);
    memcpy(&p[4], ip.data(), ip.size());
    memcpy(&p[20], "255.255.255.0", 13);
    memcpy(&p[36], "10.161.0.1", 10);
    const uint8_t mac[6] = {0x02, 0x00, 0x00, 0x00, 0x40, uint8_t(n)};
    memcpy(&p[84], mac, 6);
    p[90] = 80;
    return schtest::hex(p);
}

TEST(SearchDevice, NoSignalOnceStopSearchReturnedWhileAPeerKeepsAnswering)
{
    SCH_REQUIRE_NET(gNet);
    schtest::HostNs ns(lantest::kNet, 40);
    SCH_REQUIRE_NET(ns.ok());
    ZQ_SearchDevice search;
    Signals seen(search);
    ASSERT_EQ(search.StartSearch(1), 0);
    // Answers with a new MAC every few milliseconds to the YH searcher's port, asked or not.
    std::vector<std::string> args = {"send", "--to", ipOf(1) + ":8603", "--count", "40", "--interval", "15"};
    for (int n = 0; n < 40; ++n)
        args.push_back(yhAnswer(n));
    schtest::NsProcess sender(ns, args);
    ASSERT_TRUE(sender.ok());
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.count() >= 1; }, 3000));
    EXPECT_EQ(search.StopSearch(), 0);
    const size_t atStop = seen.count();
    EXPECT_TRUE(sender.finish(5000));
    EXPECT_EQ(seen.count(), atStop);
}

TEST(SearchDevice, TheAdapterListGetsNoMoreThanItsRoom)
{
    SCH_REQUIRE_NET(gNet);
    // Three adapters here: the bridge and two more.
    ASSERT_TRUE(schtest::sh("ip link add lvd1 type bridge && ip addr add 10.201.0.1/24 dev lvd1 && ip link set lvd1 up"
                            " && ip link add lvd2 type bridge && ip addr add 10.202.0.1/24 dev lvd2"
                            " && ip link set lvd2 up"));
    ZQ_SearchDevice search;
    for (unsigned room : {1u, 2u, 3u, 12u}) {
        SCOPED_TRACE(room);
        std::vector<tag_MY_ADAPTER_INFO> list(room + 1);
        memset(list.data(), 0x5A, sizeof(tag_MY_ADAPTER_INFO) * list.size());
        tag_MY_ADAPTER_INFO* p = list.data();
        const int n = search.GetNetAdapter(&p, room);
        EXPECT_EQ(n, int(std::min(room, 3u)));
        for (int i = 0; i < n; ++i)
            EXPECT_NE(strstr("br0 lvd1 lvd2", list[size_t(i)].szName), nullptr) << list[size_t(i)].szName;
        // Past what it returned, the caller's list is as it was.
        const auto* rest = reinterpret_cast<const uint8_t*>(&list[size_t(n)]);
        for (size_t b = 0; b < sizeof(tag_MY_ADAPTER_INFO) * (list.size() - size_t(n)); ++b)
            ASSERT_EQ(rest[b], 0x5A) << b;
    }
    schtest::sh("ip link del lvd1; ip link del lvd2");
}

}  // namespace
