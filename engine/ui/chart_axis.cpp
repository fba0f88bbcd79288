#include "engine/ui/chart_axis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The smallest step of 1, 2 or 5 times a power of ten that is at least `raw`.
double RoundStep(double raw) {
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= raw * (1.0 - 1e-9)) return factor * power;
  return 10.0 * power;
}

}  // namespace

AxisTicks NiceTicks(double low, double high, int max_ticks) {
  max_ticks = std::max(1, max_ticks);
  if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0.0;
  if (low > high) std::swap(low, high);
  if (high - low < 1e-9) {
    // A flat line sits in the middle of a range of its own size (or of 1 around zero).
    const double pad = std::max(1.0, std::abs(high) * 0.5);
    low = low >= 0.0 && low - pad < 0.0 ? 0.0 : low - pad;
    high = high + pad;
  }
  AxisTicks ticks;
  double step = RoundStep((high - low) / max_ticks);
  double first = std::floor(low / step) * step;
  double last = std::ceil(high / step) * step;
  // Rounding both ends outwards may add a tick: widen the step until they fit.
  while ((last - first) / step > max_ticks + 1e-9) {
    step = RoundStep(step * 1.0001);
    first = std::floor(low / step) * step;
    last = std::ceil(high / step) * step;
  }
  ticks.step = step;
  ticks.min = first;
  ticks.max = last;
  const int count = static_cast<int>(std::lround((last - first) / step));
  for (int i = 0; i <= count; ++i) {
    const double value = first + i * step;
    ticks.values.push_back(std::abs(value) < step * 1e-9 ? 0.0 : value);
  }
  return ticks;
}

}  // namespace engine
