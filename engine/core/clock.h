#pragma once

#include <chrono>

namespace engine {

// The local date and time as the game sees it. The scenario runner moves it with `clock`,
// so tests of offline earnings and saved dates do not depend on the real clock.
class LocalClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // Moves the game's idea of "now" by the given number of seconds (negative: back).
  static void Advance(double seconds);
  // Pins "now" to a fixed moment (tests); Unpin returns to the real clock plus the offset.
  static void Pin(TimePoint moment);
  static void Unpin();
  static void Reset();
};

}  // namespace engine
