/*
 * Pure decisions of the listen: the caller's loop passes in the step number, the arguments and the
 * session's answers, acts on what comes back, and nothing is remembered between calls.
 */
#include "p2p/device/ViruListenPlan.h"

#include <string.h>

#include "p2p/ViruApi.h"

namespace viru {

namespace {
constexpr uint32_t kLoginAgainStep = 30;    // 3 s: the first login is repeated soon
constexpr uint32_t kLoginPeriodSteps = 400; // then every 40 s
constexpr uint32_t kMinTimeOut = 60;
constexpr uint32_t kMaxTimeOut = 86400;
constexpr int64_t kLoginFreshSeconds = 60;
}  // namespace

ListenStep listenStepActions(uint32_t step, bool internet)
{
    ListenStep s;
    if (!internet)
        return s;
    s.hello = step == 0;
    // Logins fall on steps 0, 30, 400, 800 and so on, which at 100 ms a step is 0 s, 3 s, 40 s and
    // 80 s.
    s.login = step == kLoginAgainStep || step % kLoginPeriodSteps == 0;
    return s;
}

int listenArgumentCheck(uint32_t timeOutSeconds, const char* prefix, int32_t serial, const char* check)
{
    if (timeOutSeconds < kMinTimeOut || timeOutSeconds > kMaxTimeOut)
        return VIRU_ERROR_INVALID_PARAMETER;
    if (!prefix || !check || strlen(prefix) > 7 || strlen(check) > 7 || serial < 0)
        return VIRU_ERROR_INVALID_ID;
    return 0;
}

int listenResult(int8_t loginResult, bool ready, bool userBreak, int handle)
{
    // A refusal is looked at before readiness, so a refused login returns its error even when the
    // session became ready meanwhile.
    switch (loginResult) {
    case -1: return VIRU_ERROR_INVALID_ID;
    case -2: return VIRU_ERROR_ID_OUT_OF_DATE;
    case -3: return VIRU_ERROR_INVALID_PREFIX;
    default: break;
    }
    // Any other refusal: the servers do not take this ID.
    if (loginResult < 0)
        return VIRU_ERROR_INVALID_ID;
    if (ready)
        return handle;
    if (userBreak)
        return VIRU_ERROR_USER_LISTEN_BREAK;
    return VIRU_ERROR_TIME_OUT;
}

bool loginIsRecent(int64_t now, int64_t lastSuccessLogin)
{
    if (lastSuccessLogin == 0)
        return false;
    // A login stamped later than now gives a negative age and counts as not recent.
    const int64_t age = now - lastSuccessLogin;
    return age >= 0 && age <= kLoginFreshSeconds;
}

}  // namespace viru
