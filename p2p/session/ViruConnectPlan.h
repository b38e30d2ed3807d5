#pragma once
// The decisions of a connect, tick by tick, without sockets, threads or sleeps: when to broadcast
// the LAN search, when to ask the servers for the device, when to ask for relays and for a relay
// order, when to restart the relay negotiation, and when to give up. The connecting thread calls
// next() with what the protocol receive thread has recorded, performs the returned step (sends,
// writes back the relay state), sleeps one tick when the step says so, and calls next() again until
// a step is finished.
//
// Phases: an optional LAN search (bit 0 of the mode: 14 ticks, a broadcast every second tick), the
// P2P request phase (bits 1..4: 0 gives 45 ticks, 15 none, n gives 10 n ticks; a request to the
// servers every fifth tick; an accepted or not-online answer makes the counter step by two), then
// the relay phase of at most 80 ticks.
#include <cstdint>

namespace viru {

class ConnectPlan {
public:
    static constexpr uint8_t kRelayAskList = 251;
    static constexpr uint8_t kRelayGotList = 252;
    static constexpr uint8_t kRelayGotHelloAck = 253;
    static constexpr uint8_t kRelayRequested = 254;
    static constexpr uint8_t kRelayAccepted = 255;
    static constexpr uint8_t kRelayed = 1;
    static constexpr int kRelayTicks = 80;
    static constexpr int kLastRelayStretch = 40;  // the last ticks, in which only the last relay is greeted
    static constexpr int kStuckLimit = 5;

    // What the protocol receive thread and the caller have recorded, read at the start of a tick.
    struct Inputs {
        bool ready = false;
        int8_t p2pResult = 1;
        uint8_t relayState = 0;
        int8_t needRelay = 0;
        bool breakRequested = false;
    };

    // What to do in this tick, in this order: write back the relay fields, send, then sleep.
    struct Step {
        bool setNeedRelay = false;
        int8_t needRelay = 0;
        bool setRelayState = false;
        uint8_t relayState = 0;
        bool lanSearch = false;    // broadcast MSG_LAN_SEARCH
        bool p2pRequest = false;   // MSG_P2P_REQ to each server
        bool listRequest = false;  // MSG_LIST_REQ1 to each server
        bool relayRequest = false; // MSG_RLY_REQ to each server
        bool sleep = false;        // one tick
        bool finished = false;     // the connect's waiting is over; see result()
    };

    enum class Phase { P2P, Relay, Done };

    explicit ConnectPlan(uint8_t mode);
    Step next(const Inputs& in);
    Phase phase() const { return m_phase; }
    int p2pCounter() const { return m_counter; }
    int relayTicksLeft() const { return m_relayTicks; }

    // The connect's result once finished: -8, -6, -4 for the servers' answers -3, -2, -1; -3 for any
    // other negative answer; else the handle when ready; else -19 after a break; else -3.
    static int result(int8_t p2pResult, bool ready, bool breakRequested, int handle);

private:
    Step p2pTick(const Inputs& in);
    Step relayTick(const Inputs& in);
    void restart(Step& s, uint8_t& state);

    const uint8_t m_mode;
    Phase m_phase = Phase::P2P;

    // P2P phase.
    int m_counter;
    int m_limit;

    // Relay phase.
    bool m_relayStarted = false;
    int m_relayTicks = kRelayTicks;
    uint8_t m_prevState = 250;
    int m_stuckTicks = 0;
    int m_reRequests = 0;
    uint8_t m_handled = 0;
    bool m_tickPending = false;  // the previous tick's stuck count is settled at the next call
};

}  // namespace viru
