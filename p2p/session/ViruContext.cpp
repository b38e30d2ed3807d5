#include "p2p/session/ViruContext.h"

namespace viru {

namespace {
Context gContext;
}  // namespace

Context& ctx() { return gContext; }

}  // namespace viru
