/*
 * Expands one 64-bit seed into four state words and derives every draw from them. The integer and
 * float draws are arithmetic on the output of NextBits, which advances the shared state, so a
 * result depends on the seed and on how many draws came before it.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**: fast, well distributed, and identical on every platform.
std::uint64_t Random::NextBits() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int min_inclusive, int max_exclusive) {
  // Returns before drawing, so an empty range leaves the sequence where it was.
  if (max_exclusive <= min_inclusive) return min_inclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min_inclusive);
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For a span of 10 the limit ends in ...610, a multiple of 10, and the six values from there up
  // are drawn again.
  std::uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return static_cast<int>(static_cast<std::int64_t>(min_inclusive) + static_cast<std::int64_t>(bits % span));
}

float Random::Value() {
  constexpr std::uint64_t kSteps = (1ULL << 24) - 1;  // 2^24 - 1 steps so both 0 and 1 are reachable
  // The top 24 bits run from 0 to kSteps, hence 0 to 1.
  return static_cast<float>(static_cast<double>(NextBits() >> 40) / static_cast<double>(kSteps));
}

float Random::Range(float min_inclusive, float max_inclusive) {
  // Written as a negation so that a NaN bound also returns here.
  if (!(max_inclusive > min_inclusive)) return min_inclusive;
  const float v = min_inclusive + (max_inclusive - min_inclusive) * Value();
  return v > max_inclusive ? max_inclusive : v;
}

Random& Random::Global() {
  static Random global;
  return global;
}

}  // namespace engine
