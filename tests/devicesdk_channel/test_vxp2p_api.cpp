// The VXP2P_* interface without a device: initialisation, the version, result codes of every
// call for unknown DIDs and bad arguments, the request checks, and the 64 slots. The P2P library
// stays uninitialised (the first init record is empty), so every connect fails at once with
// status 3 and no packet leaves the machine.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>

#include "devicesdk/channel/VXP2P_API.h"
#include "devicesdk/search/VXP2P_Search.h"

namespace {

char kDid[] = "VXL-000001-AAAAA";

class VxP2PApi : public ::testing::Test {
protected:
    void SetUp() override
    {
        memset(m_rec, 0, sizeof(m_rec));
        strcpy(m_rec[0].prefix, "VXL");
        strcpy(m_rec[1].prefix, "ABC");
        ASSERT_EQ(VXP2P_Initialize(m_rec, 2), 0);
    }
    void TearDown() override { VXP2P_DeInitialize(); }
    VXP2P_INIT_STR m_rec[18];
};

TEST(VxP2PVersion, VersionAndText)
{
    char small[100];
    memset(small, 'x', sizeof(small));
    EXPECT_EQ(VXP2P_GetSDKVersion(small, sizeof(small)), 0x01000201u);
    EXPECT_EQ(small[0], 'x');
    char buf[256];
    EXPECT_EQ(VXP2P_GetSDKVersion(buf, sizeof(buf)), 0x01000201u);
    EXPECT_EQ(std::string(buf).rfind("Orvixnet SDK(1070000), 64Bit, BuildTime:2017-05-27, Maximum concurrent connect number:64,fingerprint:", 0), 0u) << buf;
    EXPECT_EQ(VXP2P_GetSDKVersion(nullptr, 256), 0x01000201u);
}

void searchCallback(tag_stSearchResp*, unsigned long, void*) {}

// Every function but Initialize, DeInitialize and GetSDKVersion answers -1 while the library is
// not initialised: before the first initialisation, after one refused for too many records, and
// after a de-initialisation. Each call is made with arguments it would otherwise take.
TEST(VxP2PInit, EveryCallRefusedWhileNotInitialised)
{
    char talk[2] = {0, 0};
    uint16_t range[2] = {30000, 30100};
    np_stAVParameter av;
    const struct {
        const char* name;
        std::function<int()> call;
    } calls[] = {
        {"SetAPIEnv", [&] { return VXP2P_SetAPIEnv(range); }},
        {"StartSearch", [] { return VXP2P_StartSearch(searchCallback, nullptr); }},
        {"StopSearch", [] { return VXP2P_StopSearch(); }},
        {"Connect", [] { return VXP2P_Connect(kDid, nullptr, nullptr); }},
        {"Disconnect", [] { return VXP2P_Disconnect(kDid); }},
        {"GetAVParameterSupported", [&] { return VXP2P_GetAVParameterSupported(kDid, &av); }},
        {"SendMsg", [] { return VXP2P_SendMsg(kDid, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0); }},
        {"SetStreamCallback", [] { return VXP2P_SetStreamCallback(kDid, nullptr, nullptr); }},
        {"SetRecvMsgCallback", [] { return VXP2P_SetRecvMsgCallback(kDid, nullptr, nullptr); }},
        {"SetEventCallback", [] { return VXP2P_SetEventCallback(kDid, nullptr, nullptr); }},
        {"SendTalkData", [&] { return VXP2P_SendTalkData(kDid, talk, 2, 0); }},
    };
    auto allRefused = [&](const char* when) {
        for (const auto& c : calls)
            EXPECT_EQ(c.call(), -1) << c.name << " " << when;
    };
    allRefused("before the first initialisation");
    VXP2P_INIT_STR rec[18];
    memset(rec, 0, sizeof(rec));
    EXPECT_EQ(VXP2P_Initialize(rec, 18), -5);
    allRefused("after a refused initialisation");
    strcpy(rec[1].prefix, "VXL");
    ASSERT_EQ(VXP2P_Initialize(rec, 2), 0);
    // Initialised, the same calls are taken (a device without a session answers -203; a start of
    // the search would broadcast from this machine, so only the stop is made).
    EXPECT_EQ(VXP2P_StopSearch(), 0);
    EXPECT_EQ(VXP2P_SetRecvMsgCallback(kDid, nullptr, nullptr), -203);
    EXPECT_EQ(VXP2P_DeInitialize(), 0);
    allRefused("after the de-initialisation");
    EXPECT_EQ(VXP2P_DeInitialize(), 0);
    EXPECT_EQ(VXP2P_GetSDKVersion(nullptr, 0), 0x01000201u);
}

TEST_F(VxP2PApi, UnknownDidsAndBadArguments)
{
    EXPECT_EQ(VXP2P_Initialize(m_rec, 2), 0);  // already: nothing changes
    EXPECT_EQ(VXP2P_Connect(nullptr, nullptr, nullptr), -5);
    EXPECT_EQ(VXP2P_Disconnect(nullptr), -5);
    EXPECT_EQ(VXP2P_Disconnect(kDid), -203);
    EXPECT_EQ(VXP2P_SetRecvMsgCallback(kDid, nullptr, nullptr), -203);
    EXPECT_EQ(VXP2P_SetStreamCallback(kDid, nullptr, nullptr), -203);
    EXPECT_EQ(VXP2P_SetEventCallback(kDid, nullptr, nullptr), -203);
    EXPECT_EQ(VXP2P_SetRecvMsgCallback(const_cast<char*>(""), nullptr, nullptr), -203);
    np_stAVParameter av;
    EXPECT_EQ(VXP2P_GetAVParameterSupported(nullptr, &av), -5);
    EXPECT_EQ(VXP2P_GetAVParameterSupported(kDid, &av), -3);
    EXPECT_EQ(VXP2P_GetAVParameterSupported(kDid, nullptr), 0);
    EXPECT_EQ(VXP2P_SetAPIEnv(nullptr), -5);
}

TEST_F(VxP2PApi, RequestChecks)
{
    ASSERT_EQ(VXP2P_Connect(kDid, const_cast<char*>("admin"), const_cast<char*>("pw")), 0);
    EXPECT_EQ(VXP2P_Connect(kDid, nullptr, nullptr), -201);
    char rec[1024];
    memset(rec, 0, sizeof(rec));
    struct Case {
        int id;
        bool payload;
        unsigned length;
        uint8_t byte0, byte1;
        int expect;
    };
    const Case cases[] = {
        {VXP2P_MSG_PTZ_CONTROL, true, 16, 64, 16, -5},       // preset above 15
        {VXP2P_MSG_PTZ_CONTROL, false, 16, 0, 0, -5},        // no record
        {VXP2P_MSG_PTZ_CONTROL, true, 15, 0, 0, -5},         // too short
        {VXP2P_MSG_SET_CAMERA_PARAM, true, 56, 0, 0, -5},    // set mask 0
        {VXP2P_MSG_GET_NVR_CHANNEL_INFO, false, 0, 0, 0, -5},
        {VXP2P_MSG_GET_DEVICE_VERSION, true, 15, 0, 0, -5},  // a record shorter than 16
        {VXP2P_MSG_GET_UART_CTRL, true, 15, 0, 0, -5},
        {VXP2P_MSG_SET_CURRENT_WIFI, true, 813, 0, 0, -203},
        {VXP2P_MSG_START_AUDIO, false, 0, 0, 0, -206},       // live video not started
        {VXP2P_MSG_START_TALK, false, 0, 0, 0, -206},
        {5000, true, 4097, 0, 0, -5},
        {VXP2P_MSG_GET_CAMERA_PARAM, false, 0, 0, 0, -203},  // the session is not open
        {5000, true, 4096, 0, 0, -203},
    };
    for (const Case& c : cases) {
        std::vector<char> p(c.length + 1, 0);
        if (!p.empty()) {
            p[0] = char(c.byte0);
            if (p.size() > 1)
                p[1] = char(c.byte1);
        }
        EXPECT_EQ(VXP2P_SendMsg(kDid, c.id, c.payload ? p.data() : nullptr, c.length), c.expect) << c.id;
    }
    EXPECT_EQ(VXP2P_SendMsg(nullptr, 288, nullptr, 0), -5);
    EXPECT_EQ(VXP2P_SendMsg(kDid, 288, nullptr, unsigned(-1)), -5);
    EXPECT_EQ(VXP2P_SendMsg(const_cast<char*>("VXL-999999-ZZZZZ"), 288, nullptr, 0), -203);
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
    EXPECT_EQ(VXP2P_Disconnect(kDid), -203);
}

TEST_F(VxP2PApi, SixtyFourSlots)
{
    for (int i = 0; i < 64; ++i) {
        std::string did = "VXL-" + std::to_string(100000 + i) + "-AAAAA";
        ASSERT_EQ(VXP2P_Connect(&did[0], nullptr, nullptr), 0) << i;
    }
    char extra[] = "VXL-200000-AAAAA";
    EXPECT_EQ(VXP2P_Connect(extra, nullptr, nullptr), -200);
    char first[] = "VXL-100000-AAAAA";
    EXPECT_EQ(VXP2P_Disconnect(first), 0);
    EXPECT_EQ(VXP2P_Connect(extra, nullptr, nullptr), 0);
    // DeInitialize ends all 64 within its bounds.
}

}  // namespace
