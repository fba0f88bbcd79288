// The fingerprint of what a frame is made from: whatever runs before them, values changed
// together must still change it, or a window keeps showing the old picture.

#include "engine/ui/state_hash.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

std::uint64_t Fingerprint(std::uint64_t before, Color colour, std::uint64_t after) {
  StateHash h;
  h.Add(before);
  h.Add(colour);
  h.Add(after);
  return h.value();
}

TEST(StateHashTest, ColoursChangedInSeveralChannelsAlwaysChangeTheFingerprint) {
  // White to green changes red and blue alike, in the high bits of two words: with a
  // multiply alone the two changes cancelled for about one running value in five hundred.
  const Color pairs[][2] = {
      {{1, 1, 1, 1}, {0, 1, 0, 1}},
      {{1, 1, 1, 1}, {0, 0, 0, 0}},
      {{0.5f, 0.5f, 0.5f, 1}, {1, 0.5f, 1, 1}},
  };
  for (const auto& pair : pairs) {
    int same = 0;
    for (std::uint64_t i = 1; i <= 20000; ++i) {
      const std::uint64_t before = i * 0x2545f4914f6cdd1dull;  // running values of all kinds
      same += Fingerprint(before, pair[0], i) == Fingerprint(before, pair[1], i) ? 1 : 0;
    }
    EXPECT_EQ(same, 0);
  }
}

}  // namespace
}  // namespace engine
