#pragma once
// The device role's process-wide state (library-internal): the running listen's time-out and break
// flag, the time of the last accepted server login, and the super device that relays for others
// when this device shares its bandwidth.
#include <atomic>
#include <cstdint>

namespace viru {

// Seconds of the running listen; each listen sets it, VIRU_Listen_Break sets 0. It applies to every
// running listen.
extern std::atomic<uint32_t> gListenTimeOut;
// Set by VIRU_Listen_Break, cleared when a listen takes its slot.
extern std::atomic<bool> gFlagUserBreakListen;
// time() of the last login answer with result 0 from any device session, 0 for none.
extern std::atomic<int64_t> gLastSuccessLoginTime;

// Starts the super device under the given DID when sharing is on and it is stopped; called by the
// protocol receive thread for MSG_SDEV_RUN. Returns at once.
void startSuperDevice(const char* prefix, uint32_t serial, const char* check);
// Stops the super device and waits for its thread (bounded by its 100 ms passes).
void stopSuperDevice();
// Back to the start: sharing off, stopped, no accepted login. The super device must be stopped.
void resetDeviceRole();

}  // namespace viru
