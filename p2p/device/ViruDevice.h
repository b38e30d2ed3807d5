#pragma once
// The super device (library-internal), which relays for others when this device shares its
// bandwidth; its state and the listen's lives in the library's context (ViruContext.h).
#include <cstdint>

namespace viru {

// Starts the super device under the given DID when sharing is on and it is stopped; called by the
// protocol receive thread for MSG_SDEV_RUN (through the context). Returns at once.
void startSuperDevice(const char* prefix, uint32_t serial, const char* check);
// Stops the super device and waits for its thread (bounded by its 100 ms passes).
void stopSuperDevice();

}  // namespace viru
