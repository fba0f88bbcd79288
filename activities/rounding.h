#pragma once

#include <cmath>

namespace gigsmith {

// The game's rounding of a double to a whole number: to the nearest, a value exactly halfway
// going to the even neighbour (2.5 gives 2, 3.5 gives 4), whatever the floating-point mode.
inline double RoundHalfToEven(double x) {
  const double nearest = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return nearest;
}

}  // namespace gigsmith
