#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/ui/ui_types.h"

namespace engine {

// A fingerprint of the values a frame is laid out and drawn from. Components add what they
// draw from (next to the code that draws it); when the fingerprint of a frame equals the last
// one, the frame is the same and is neither laid out nor built again. Any value written by any
// code shows up here, so a change cannot be missed by a setter that was not called.
class StateHash {
 public:
  // A multiply and a shift per word keep the fingerprint cheap; each step is a bijection of
  // the running value, so a change of any single value always changes the result. The shift
  // folds the high half back down: a multiply alone carries a change only upwards, and two
  // values changed in their high bits alike (a colour's red and blue, say) would cancel out
  // one time in a few hundred.
  void Add(std::uint64_t v) {
    h_ = (h_ ^ v) * 0x9e3779b97f4a7c15ull;
    h_ ^= h_ >> 32;
  }
  void Add(const void* p) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void Add(bool v) { Add(std::uint64_t{v ? 1u : 2u}); }
  void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void Add(long v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void Add(float v) { Add(std::uint64_t{Bits(v)} | (std::uint64_t{1} << 40)); }
  void Add(Vec2 v) { Add(Pair(v.x, v.y)); }
  void Add(Vec3 v) { Add(Pair(v.x, v.y)), Add(v.z); }
  void Add(Color c) { Add(Pair(c.r, c.g)), Add(Pair(c.b, c.a)); }
  void Add(const Rect& r) { Add(Pair(r.x, r.y)), Add(Pair(r.w, r.h)); }
  void Add(const Insets& i) { Add(Pair(i.left, i.top)), Add(Pair(i.right, i.bottom)); }
  void Add(std::string_view s) {
    Add(static_cast<std::uint64_t>(s.size()));
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, s.data() + i, 8);
      Add(word);
    }
    if (i < s.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, s.data() + i, s.size() - i);
      Add(word);
    }
  }
  void Add(const std::string& s) { Add(std::string_view(s)); }
  void Add(const char*) = delete;  // would be taken for a pointer
  template <class E>
  requires std::is_enum_v<E>
  void Add(E e) {
    Add(static_cast<std::uint64_t>(static_cast<std::underlying_type_t<E>>(e)) | (std::uint64_t{2} << 40));
  }

  // The running value, mixed so that every bit of it depends on every word added.
  std::uint64_t value() const {
    std::uint64_t x = h_;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
  }

 private:
  static std::uint32_t Bits(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
  }
  static std::uint64_t Pair(float a, float b) { return (std::uint64_t{Bits(a)} << 32) | Bits(b); }
  std::uint64_t h_ = 0x243f6a8885a308d3ull;
};

}  // namespace engine
