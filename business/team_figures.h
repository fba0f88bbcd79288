#pragma once

#include "core/game_model.h"

namespace gigsmith {

// The fill of an employee's energy bar on the seat panel: a real fraction, and 0 when there is
// no maximum to fill.
inline float EnergyFraction(const TeamMemeber& member) {
  if (member.energy_max <= 0) return 0.0f;
  return static_cast<float>(member.energy) / static_cast<float>(member.energy_max);
}

}  // namespace gigsmith
