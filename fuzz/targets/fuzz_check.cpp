/*
 * Sends each failed check to one replaceable global handler; if that handler returns, the target
 * simply runs on.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets/fuzz_targets.h"

namespace gigsmith::fuzz {
namespace {

void AbortWithReason(std::string_view what) {
  std::fprintf(stderr, "fuzz target property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

FailureHandler g_handler = &AbortWithReason;

}  // namespace

// Null brings back the aborting default, so Require can call the handler untested.
void SetFailureHandler(FailureHandler handler) { g_handler = handler != nullptr ? handler : &AbortWithReason; }

void Require(bool ok, std::string_view what) {
  if (!ok) g_handler(what);
}

}  // namespace gigsmith::fuzz
