#pragma once
// The trace sink of the P2P library. Every progress and error trace goes here; it discards all of
// it, so nothing of a session (addresses, IDs, keys) reaches a log.
#include <stdint.h>

void VIRU_VX_DebugTrace(uint32_t mask, const char* format, ...) __attribute__((format(printf, 2, 3)));
