/*
 * Computes the game's "now" as a base moment, pinned or taken from the system clock, plus an
 * offset that successive advances add up. Every call works on one shared static state, which has
 * no lock.
 */
#include "engine/core/clock.h"

#include <optional>

namespace engine {
namespace {

struct ClockState {
  std::chrono::duration<double> offset{0.0};
  std::optional<LocalClock::TimePoint> pinned;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

LocalClock::TimePoint LocalClock::Now() {
  const ClockState& s = State();
  const TimePoint base = s.pinned ? *s.pinned : std::chrono::system_clock::now();
  return base + std::chrono::duration_cast<std::chrono::system_clock::duration>(s.offset);
}

void LocalClock::Advance(double seconds) { State().offset += std::chrono::duration<double>(seconds); }

// Drops earlier advances, so Now() gives exactly this moment until the next Advance.
void LocalClock::Pin(TimePoint moment) {
  State().pinned = moment;
  State().offset = std::chrono::duration<double>(0.0);
}

void LocalClock::Unpin() { State().pinned.reset(); }

void LocalClock::Reset() { State() = ClockState{}; }

}  // namespace engine
