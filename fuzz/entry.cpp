// libFuzzer's entry point for one target; GIGSMITH_FUZZ_ENTRY names the target's function.
#include "engine/core/log.h"
#include "fuzz/targets/fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Millions of refused inputs would otherwise flood the console with their reasons.
  engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return gigsmith::fuzz::GIGSMITH_FUZZ_ENTRY(data, size);
}
