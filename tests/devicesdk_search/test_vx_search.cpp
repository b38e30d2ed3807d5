// The P2P device library's own LAN search against discosim devices in namespaces on one bridge:
// every answer handed over as it came (no de-duplication), the edge cases of its answer test, the
// port choice, and a bounded stop without late callbacks. Built twice where libvxp2p exists: once
// against the static search library, once through libvxp2p's exported entry points (with the
// library initialised, as they need it).
#include <gtest/gtest.h>
#include <arpa/inet.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "SearchNet.h"
#include "devicesdk/search/VXP2P_Search.h"
#ifdef VX_SEARCH_THROUGH_LIBRARY
#include "devicesdk/channel/VXP2P_API.h"
#endif

using namespace schtest;

namespace {

constexpr int kNet = 78;
const bool gNet = enterBridgeNamespace(kNet);

std::string ipOf(int host) { return "10.78.0." + std::to_string(host); }

struct Got {
    std::mutex mutex;
    std::vector<tag_stSearchResp> all;
    std::vector<unsigned long> sizes;
    std::atomic<bool> closed{false};
    std::atomic<int> late{0};

    static void callback(tag_stSearchResp* r, unsigned long size, void* user)
    {
        auto* self = static_cast<Got*>(user);
        if (self->closed)
            self->late++;
        std::lock_guard<std::mutex> lock(self->mutex);
        self->all.push_back(*r);
        self->sizes.push_back(size);
    }
    size_t count(const std::string& id)
    {
        std::lock_guard<std::mutex> lock(mutex);
        size_t n = 0;
        for (const auto& r : all)
            n += id == std::string(r.szDevID, strnlen(r.szDevID, sizeof r.szDevID));
        return n;
    }
    size_t total()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return all.size();
    }
};


class VxSearch : public ::testing::Test {
protected:
#ifdef VX_SEARCH_THROUGH_LIBRARY
    // An empty first init record keeps the P2P library itself down: no packet of it leaves.
    void SetUp() override
    {
        VXP2P_INIT_STR rec[2];
        memset(rec, 0, sizeof rec);
        strcpy(rec[1].prefix, "VXL");
        ASSERT_EQ(VXP2P_Initialize(rec, 2), 0);
    }
    void TearDown() override { VXP2P_DeInitialize(); }
    static int start(VXP2P_SearchCallback callback, void* user) { return VXP2P_StartSearch(callback, user); }
    static int stop() { return VXP2P_StopSearch(); }
#else
    static int start(VXP2P_SearchCallback callback, void* user) { return vxsearch::StartSearch(callback, user); }
    static int stop() { return vxsearch::StopSearch(); }
#endif
};

std::vector<uint8_t> answer(size_t size, char l0, const std::string& id)
{
    std::vector<uint8_t> b(size, 0);
    b[0] = uint8_t(l0);
    b[1] = 'H';
    b[2] = 0x01;
    b[3] = 0x08;
    memcpy(&b[4], "10.78.0.200", 11);
    memcpy(&b[92], id.data(), std::min<size_t>(id.size(), 32));
    return b;
}

TEST_F(VxSearch, EveryAnswerHandedOverAsItCame)
{
    SCH_REQUIRE_NET(gNet);
    HostNs h(kNet, 11);
    SCH_REQUIRE_NET(h.ok());
    std::vector<uint8_t> fullTexts = answer(276, 'D', std::string(32, 'F'));  // ID fills its field
    memset(&fullTexts[4], '9', 16);                                            // and so does the IP
    NsProcess dev(h, {"--proto", "dh", "--ip", ipOf(11), "--mask", "255.255.255.0", "--gateway", "10.78.0.1",
        "--dns1", "1.1.1.1", "--dns2", "9.9.9.9", "--mac", "02:00:00:00:00:11", "--id", "VXL-000011-SDKSR",
        "--name", "sdk search", "--soft-ver", "V11", "--web-ver", "W11", "--http-port", "8011",
        "--also", hex(answer(275, 'D', "TOO-SHORT")),                 // 271 bytes after the head
        "--also", hex(answer(276, 'D', "JUST-RIGHT")),                // 272 after the head
        "--also", hex(answer(276, 'D', "")),                          // no device ID
        "--also", hex(answer(276, 'Y', "YH-ANSWER")),                 // YH letters, same command
        "--also", hex(answer(276, 'X', "BAD-LETTERS")),
        "--also", hex(std::vector<uint8_t>{'D', 'H'}),                // would wrap a 16-bit length
        "--also", hex(fullTexts)});
    ASSERT_TRUE(dev.ok());
    Got got;
    ASSERT_EQ(start(Got::callback, &got), 0);
    EXPECT_EQ(start(Got::callback, &got), 0);  // a second start changes nothing
    // Ten bursts, each answered by the device on 8600: ten reports of it, no de-duplication.
    ASSERT_TRUE(waitFor([&] { return got.count("VXL-000011-SDKSR") >= 10; }, 5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(got.count("VXL-000011-SDKSR"), 10u);
    EXPECT_EQ(got.count("JUST-RIGHT"), 10u);
    EXPECT_EQ(got.count("YH-ANSWER"), 10u);
    EXPECT_EQ(got.count("TOO-SHORT"), 0u);
    EXPECT_EQ(got.count("BAD-LETTERS"), 0u);
    EXPECT_EQ(got.count(std::string(31, 'F')), 10u);  // cut to end inside its field
    EXPECT_EQ(got.total(), 40u);
    ASSERT_EQ(stop(), 0);
    std::lock_guard<std::mutex> lock(got.mutex);
    for (unsigned long s : got.sizes)
        EXPECT_EQ(s, 272u);
    for (const auto& r : got.all) {
        if (std::string(r.szDevID) != "VXL-000011-SDKSR")
            continue;
        EXPECT_STREQ(r.szIP, ipOf(11).c_str());
        EXPECT_STREQ(r.szMask, "255.255.255.0");
        EXPECT_STREQ(r.szGateway, "10.78.0.1");
        EXPECT_STREQ(r.szDns1, "1.1.1.1");
        EXPECT_STREQ(r.szDns2, "9.9.9.9");
        const uint8_t mac[6] = {0x02, 0, 0, 0, 0, 0x11};
        EXPECT_EQ(memcmp(r.mac, mac, 6), 0);
        EXPECT_EQ(r.nHttpPort, 8011);
        EXPECT_STREQ(r.szDevName, "sdk search");
        EXPECT_STREQ(r.szSoftVer, "V11");
        EXPECT_STREQ(r.szWebVer, "W11");
        break;
    }
}

#ifndef VX_SEARCH_THROUGH_LIBRARY
// The class itself (hidden inside libvxp2p, so only in the build against the static library).
TEST_F(VxSearch, PortChoiceAmongTen)
{
    SCH_REQUIRE_NET(gNet);
    std::vector<int> held;
    auto hold = [&](int port) {
        const int s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << port;
        held.push_back(s);
    };
    for (int p = 6801; p <= 6809; ++p)
        hold(p);
    {
        VX_CSearchDVS search(nullptr, nullptr);
        ASSERT_EQ(search.Open(), 1);
        EXPECT_EQ(search.LocalPort(), 6810);
    }
    hold(6810);
    {
        VX_CSearchDVS search(nullptr, nullptr);
        EXPECT_EQ(search.Open(), 0);
        EXPECT_EQ(search.LocalPort(), 0);
    }
    for (int s : held)
        close(s);
}

TEST_F(VxSearch, BodyTestWithoutHead)
{
    Got got;
    VX_CSearchDVS search(Got::callback, &got);
    std::vector<uint8_t> a = answer(276, 'D', "BODY-ONLY");
    search.ProcMessage(0x0801, 272, a.data() + 4);
    search.ProcMessage(0x0801, 271, a.data() + 4);
    search.ProcMessage(0x0802, 272, a.data() + 4);
    a[4 + 88] = 0;
    search.ProcMessage(0x0801, 272, a.data() + 4);
    EXPECT_EQ(got.total(), 1u);
}

#endif

// A stop ends the receive at once and no callback runs after it, while answers keep arriving.
// The camera simulator answers this search too, with its DID.
TEST_F(VxSearch, FindsCamsim)
{
    SCH_REQUIRE_NET(gNet);
    HostNs h(kNet, 13);
    SCH_REQUIRE_NET(h.ok());
    const std::string conf = "/tmp/lvsch-" + std::to_string(getpid()) + "-camsim.conf";
    NsProcess cam(h, {"--lan-only", "--lan-answer", "--settings", conf, "--log", "/dev/null", "VXL-000013-CAMSM"},
                  false, "", "camsim");
    ASSERT_TRUE(cam.ok());
    const std::string bound = "ip netns exec " + h.name() + " ss -Huln sport = :8600 | grep -q 8600";
    ASSERT_TRUE(waitFor([&] { return sh(bound); }, 5000));
    Got got;
    ASSERT_EQ(start(Got::callback, &got), 0);
    ASSERT_TRUE(waitFor([&] { return got.count("VXL-000013-CAMSM") >= 1; }, 5000));
    ASSERT_EQ(stop(), 0);
    std::lock_guard<std::mutex> lock(got.mutex);
    for (const auto& r : got.all) {
        if (std::string(r.szDevID) != "VXL-000013-CAMSM")
            continue;
        EXPECT_STREQ(r.szIP, ipOf(13).c_str());
        EXPECT_STREQ(r.szDevName, "camsim");
        EXPECT_EQ(r.szUser[0], 0);  // no credentials in a broadcast answer
        break;
    }
    unlink(conf.c_str());
}

TEST_F(VxSearch, StopIsBoundedWithoutLateCallbacks)
{
    SCH_REQUIRE_NET(gNet);
    HostNs h(kNet, 12);
    SCH_REQUIRE_NET(h.ok());
    Got got;
    ASSERT_EQ(start(Got::callback, &got), 0);
    NsProcess flood(h, {"send", "--to", "10.78.0.1:6801", "--count", "3000", "--interval", "1",
        hex(answer(276, 'D', "FLOOD"))}, false);
    ASSERT_TRUE(waitFor([&] { return got.total() > 20; }, 5000));
    const auto t0 = Clock::now();
    ASSERT_EQ(stop(), 0);
    got.closed = true;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    EXPECT_LT(ms, 1000.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(got.late.load(), 0);
}

}  // namespace
