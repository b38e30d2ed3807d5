/*
 * Runs a connect as a state machine that returns steps and performs none of them: next() hands the
 * tick to the current phase, and p2pTick() passes on to relayTick() in the same call once its
 * limit is reached or a break is requested. relayTick() works on a copy of the relay state and
 * puts its changes into the step, so the caller must write them back before the next call.
 */
#include "p2p/session/ViruConnectPlan.h"

#include "p2p/ViruApi.h"

namespace viru {

ConnectPlan::ConnectPlan(uint8_t mode)
    : m_mode(mode)
{
    // Mode 7 has bit 0 set and length 3, so the counter runs from -14 up to a limit of 30. With
    // length 15 and no LAN bit, the first call goes straight to the relay phase.
    m_counter = (mode & 1) ? -14 : 0;
    const int length = (mode >> 1) & 0x0F;
    m_limit = length == 0 ? 45 : length == 15 ? 0 : length * 10;
}

ConnectPlan::Step ConnectPlan::next(const Inputs& in)
{
    switch (m_phase) {
    case Phase::P2P:
        return p2pTick(in);
    case Phase::Relay:
        return relayTick(in);
    case Phase::Done:
        break;
    }
    Step s;
    s.finished = true;
    return s;
}

ConnectPlan::Step ConnectPlan::p2pTick(const Inputs& in)
{
    Step s;
    if (m_counter >= m_limit || in.breakRequested) {
        m_phase = Phase::Relay;
        return relayTick(in);
    }
    if ((m_mode & 1) && m_counter < 0 && m_counter % 2 == 0)
        s.lanSearch = true;
    // Steps of two still land on a multiple of 5 every fifth tick (0, 2, 4, 6, 8, 10), but use up
    // the limit twice as fast.
    if (m_counter >= 0 && m_counter % 5 == 0)
        s.p2pRequest = true;
    // Every refusal but "not online" (which a later answer may overtake) ends the phase.
    if (in.ready || (in.p2pResult < 0 && in.p2pResult != -2)) {
        // Leave the phase; the sends of this tick still go out.
        m_counter = m_limit;
        return s;
    }
    m_counter += (in.p2pResult == 0 || in.p2pResult == -2) ? 2 : 1;
    s.sleep = true;
    return s;
}

void ConnectPlan::restart(Step& s, uint8_t& state)
{
    state = kRelayAskList;
    s.setRelayState = true;
    s.relayState = state;
    // 250 matches no negotiation state, which is how the ask-list case knows to send its request.
    // m_relayTicks is left alone, so a restart never lengthens the phase.
    m_prevState = 250;
    m_stuckTicks = 0;
    m_reRequests = 0;
}

ConnectPlan::Step ConnectPlan::relayTick(const Inputs& in)
{
    Step s;
    uint8_t state = in.relayState;
    int8_t needRelay = in.needRelay;
    if (!m_relayStarted) {
        m_relayStarted = true;
        needRelay = 0;
        s.setNeedRelay = true;
        s.needRelay = 0;
        restart(s, state);
    } else if (m_tickPending) {
        // The end of the previous tick, now that its sleep is over.
        m_tickPending = false;
        // m_prevState still holds the state handled two ticks ago, so a state first counts as
        // stuck on its third tick.
        if (m_prevState == state)
            ++m_stuckTicks;
        else
            m_stuckTicks = 0;
        m_prevState = m_handled;
    }

    // A result of -2 was tolerated in the P2P phase but ends the connect here.
    if (m_relayTicks <= 0 || in.breakRequested || in.ready || in.p2pResult < 0) {
        m_phase = Phase::Done;
        s.finished = true;
        return s;
    }
    // Set to 1 with 40 ticks left, needRelay reaches 20 with 21 left and 40 with 1 left, and
    // restarts the negotiation both times.
    if (needRelay > 0) {
        ++needRelay;
        s.setNeedRelay = true;
        s.needRelay = needRelay;
        if (needRelay % 20 == 0)
            restart(s, state);
    }
    if (m_relayTicks < kLastRelayStretch + 1 && needRelay == 0) {
        needRelay = 1;
        s.setNeedRelay = true;
        s.needRelay = 1;
    }

    switch (state) {
    case kRelayAskList:
        if (m_stuckTicks >= kStuckLimit)
            restart(s, state);
        if (m_prevState == 250)
            s.listRequest = true;
        m_handled = kRelayAskList;
        break;
    case kRelayGotList:
    case kRelayGotHelloAck:
        m_handled = state;
        // A stalled negotiation starts over; its next list request follows once the restarted
        // state has itself stood still long enough.
        if (m_stuckTicks >= kStuckLimit)
            restart(s, state);
        break;
    case kRelayRequested:
        if (m_prevState != kRelayRequested) {
            s.relayRequest = true;
            if (m_prevState == kRelayAccepted)
                ++m_reRequests;
        }
        m_handled = kRelayRequested;
        break;
    case kRelayAccepted:
        if (m_prevState == kRelayAccepted && m_stuckTicks >= 1) {
            if (m_reRequests == 0) {
                state = kRelayRequested;
                s.setRelayState = true;
                s.relayState = state;
            } else {
                restart(s, state);
            }
        }
        // This stays at accepted even after the switch back to requested, so the next tick sends
        // the order again and counts it in m_reRequests; a second stall then restarts the
        // negotiation.
        m_handled = kRelayAccepted;
        break;
    default:
        // Not a negotiation state (a relayed session sets its ready flag first): look again at once.
        return s;
    }
    --m_relayTicks;
    m_tickPending = true;
    s.sleep = true;
    return s;
}

int ConnectPlan::result(int8_t p2pResult, bool ready, bool breakRequested, int handle)
{
    if (p2pResult == -3)
        return VIRU_ERROR_INVALID_PREFIX;
    if (p2pResult == -2)
        return VIRU_ERROR_DEVICE_NOT_ONLINE;
    if (p2pResult == -1)
        return VIRU_ERROR_INVALID_ID;
    if (p2pResult < 0)
        return VIRU_ERROR_TIME_OUT;
    if (ready)
        return handle;
    if (breakRequested)
        return VIRU_ERROR_USER_CONNECT_BREAK;
    return VIRU_ERROR_TIME_OUT;
}

}  // namespace viru
