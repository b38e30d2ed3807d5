// The data phase of a ready session before the reliable channels are wired in: nothing to start,
// nothing pending, nothing to stop.
#include "p2p/ViruDataHooks.h"

namespace viru {

int dataStart(int) { return 0; }
int dataCloseCode(int) { return 0; }
bool dataExiting(int) { return false; }
bool dataDrained(int) { return true; }
void dataBeginClose(int) {}
void dataFinish(int) {}
void dataForceClose(int) {}

}  // namespace viru
