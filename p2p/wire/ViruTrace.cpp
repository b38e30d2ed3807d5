/*
 * Provides an empty trace function; callers still evaluate the arguments they pass.
 */
#include "p2p/wire/ViruTrace.h"

void VIRU_VX_DebugTrace(uint32_t, const char*, ...) {}
