#pragma once

#include <vector>

namespace engine {

// The value axis of a chart: round ticks (1, 2 or 5 times a power of ten apart) from a round
// value at or below the lowest figure to one at or above the highest, at most `max_ticks` + 1
// of them. A flat range (every figure the same) gets room around it; zero is always on an axis
// whose range crosses it.
struct AxisTicks {
  double min = 0.0;
  double max = 1.0;
  double step = 1.0;
  std::vector<double> values;
};
AxisTicks NiceTicks(double low, double high, int max_ticks);

}  // namespace engine
