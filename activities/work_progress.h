#pragma once

#include "core/game_model.h"

namespace gigsmith {

// How far the shared work has come, for the work bars and the skip panels: current over max
// points in single precision, and 0 when there is no total to measure against (no work, or a
// work that ended while its panel was open).
inline float WorkProgress(const WorkState& work) {
  if (work.max_points <= 0) return 0.0f;
  return static_cast<float>(work.current_points) / static_cast<float>(work.max_points);
}

}  // namespace gigsmith
