#pragma once

// The bodies of the fuzz targets. Each takes one input as libFuzzer hands it over and feeds it
// to a reader of the game exactly as a file from the disk would reach it. The same functions
// replay the stored corpora and the inputs of past crashes in the normal test suite
// (tests/robustness), so a fault found once stays fixed.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gigsmith::fuzz {

// A broken property of a reader (not a crash, which the sanitizers report themselves): by
// default it prints the reason and aborts, which libFuzzer records as a crash; the replaying
// tests turn it into a test failure.
using FailureHandler = void (*)(std::string_view what);
void SetFailureHandler(FailureHandler handler);
void Require(bool ok, std::string_view what);

// libFuzzer's convention: 0 keeps the input, -1 tells it not to add the input to the corpus
// (the scenario target refuses scripts that would run for too long).
int FuzzGameDataFile(const std::uint8_t* data, std::size_t size);
int FuzzSettingsFile(const std::uint8_t* data, std::size_t size);
int FuzzSceneFile(const std::uint8_t* data, std::size_t size);
int FuzzScenarioScript(const std::uint8_t* data, std::size_t size);
int FuzzLanguageDocument(const std::uint8_t* data, std::size_t size);
int FuzzCatalogue(const std::uint8_t* data, std::size_t size);
int FuzzGameStart(const std::uint8_t* data, std::size_t size);
int FuzzGameServiceRecords(const std::uint8_t* data, std::size_t size);

}  // namespace gigsmith::fuzz
