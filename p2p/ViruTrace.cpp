/*
 * Discards trace calls; the arguments are accepted and never printed.
 */
#include "p2p/ViruTrace.h"

void VIRU_VX_DebugTrace(uint32_t, const char*, ...) {}
