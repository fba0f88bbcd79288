#pragma once

#include <cstdint>

namespace engine {

// The seedable generator behind every draw of the game. Integer ranges exclude the upper
// bound, float ranges include both bounds; an empty or inverted range gives its lower bound.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  int Range(int min_inclusive, int max_exclusive);
  float Range(float min_inclusive, float max_inclusive);
  // A float in [0, 1], both ends included.
  float Value();
  std::uint64_t NextBits();

  // The generator the game draws from; the runner seeds it with --seed.
  static Random& Global();

 private:
  std::uint64_t state_[4]{};
};

}  // namespace engine
