// The device role's decisions as tables: what a listen sends at which step, its argument checks,
// its result, and how long an accepted login counts.
#include <gtest/gtest.h>

#include "p2p/ViruApi.h"
#include "p2p/device/ViruListenPlan.h"

using namespace viru;

TEST(ListenPlan, GreetingAndLoginSteps)
{
    struct Case { uint32_t step; bool internet; bool hello; bool login; };
    const Case cases[] = {
        {0, true, true, true},      // greeting and first login at once
        {1, true, false, false},
        {29, true, false, false},
        {30, true, false, true},    // again after 3 s
        {31, true, false, false},
        {399, true, false, false},
        {400, true, false, true},   // then every 40 s
        {430, true, false, false},  // the 3 s repeat is only once
        {800, true, false, true},
        {863990, true, false, false},
        {864000, true, false, true},
        {0, false, false, false},   // a LAN-only device talks to no server
        {30, false, false, false},
        {400, false, false, false},
    };
    for (const Case& c : cases) {
        const ListenStep s = listenStepActions(c.step, c.internet);
        EXPECT_EQ(s.hello, c.hello) << c.step << " internet " << c.internet;
        EXPECT_EQ(s.login, c.login) << c.step << " internet " << c.internet;
    }
}

TEST(ListenPlan, LoginsInSixtySeconds)
{
    int logins = 0, hellos = 0;
    for (uint32_t step = 0; step < 600; ++step) {
        const ListenStep s = listenStepActions(step, true);
        logins += s.login;
        hellos += s.hello;
    }
    EXPECT_EQ(hellos, 1);
    EXPECT_EQ(logins, 3);  // 0 s, 3 s, 40 s
}

TEST(ListenPlan, ArgumentChecks)
{
    struct Case { uint32_t timeOut; const char* prefix; int32_t serial; const char* check; int result; };
    const Case cases[] = {
        {59, "VXL", 1, "ABCDE", VIRU_ERROR_INVALID_PARAMETER},
        {60, "VXL", 1, "ABCDE", 0},
        {86400, "VXL", 1, "ABCDE", 0},
        {86401, "VXL", 1, "ABCDE", VIRU_ERROR_INVALID_PARAMETER},
        {0, "VXL", 1, "ABCDE", VIRU_ERROR_INVALID_PARAMETER},
        {60, "ABCDEFG", 0, "ABCDEFG", 0},              // seven characters fit
        {60, "ABCDEFGH", 1, "ABCDE", VIRU_ERROR_INVALID_ID},
        {60, "VXL", 1, "ABCDEFGH", VIRU_ERROR_INVALID_ID},
        {60, "VXL", -1, "ABCDE", VIRU_ERROR_INVALID_ID},
        {59, "ABCDEFGH", 1, "ABCDE", VIRU_ERROR_INVALID_PARAMETER},  // the time-out is checked first
        {60, nullptr, 1, "ABCDE", VIRU_ERROR_INVALID_ID},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listenArgumentCheck(c.timeOut, c.prefix, c.serial, c.check), c.result)
            << c.timeOut << " " << (c.prefix ? c.prefix : "null") << " " << c.serial << " " << c.check;
}

TEST(ListenPlan, Result)
{
    struct Case { int8_t login; bool ready; bool userBreak; int result; };
    const Case cases[] = {
        {1, true, false, 7},                               // no answer yet, a client came
        {0, true, true, 7},                                // a client outranks a break
        {0, false, true, VIRU_ERROR_USER_LISTEN_BREAK},
        {0, false, false, VIRU_ERROR_TIME_OUT},
        {1, false, false, VIRU_ERROR_TIME_OUT},
        {-1, true, false, VIRU_ERROR_INVALID_ID},          // a refusal outranks everything
        {-2, false, false, VIRU_ERROR_ID_OUT_OF_DATE},
        {-3, false, true, VIRU_ERROR_INVALID_PREFIX},
        {-7, false, false, VIRU_ERROR_INVALID_ID},         // other refusals
        {-128, false, false, VIRU_ERROR_INVALID_ID},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listenResult(c.login, c.ready, c.userBreak, 7), c.result)
            << int(c.login) << " " << c.ready << " " << c.userBreak;
}

TEST(ListenPlan, LoginStatusWindow)
{
    struct Case { int64_t now; int64_t last; bool recent; };
    const Case cases[] = {
        {1000, 1000, true},
        {1060, 1000, true},   // 60 s: still recent
        {1061, 1000, false},  // 61 s: no longer
        {999, 1000, false},   // a clock that went back
        {1000, 0, false},     // never accepted
    };
    for (const Case& c : cases)
        EXPECT_EQ(loginIsRecent(c.now, c.last), c.recent) << c.now << " " << c.last;
}
