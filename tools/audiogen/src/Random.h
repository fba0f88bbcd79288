#pragma once

#include <cstdint>
#include <string_view>

namespace audiogen {

// A small seeded generator (SplitMix64). Its own integer-to-float mapping keeps
// the output identical on every compiler and standard library, which the
// standard distributions do not promise.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double between(double low, double high) { return low + (high - low) * unit(); }
  // Uniform in [-spread, spread].
  double around(double spread) { return spread * (2.0 * unit() - 1.0); }

 private:
  uint64_t state_;
};

// Stateless white noise for sample index n: lets looping layers repeat the very
// same noise every period without storing it.
inline float hashNoise(uint64_t seed, uint64_t n) {
  Random r(seed * 0x2545F4914F6CDD1DULL + n);
  return static_cast<float>(r.unit() * 2.0 - 1.0);
}

// FNV-1a: turns a clip's name into its default seed.
inline uint64_t hashText(std::string_view text) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

}  // namespace audiogen
