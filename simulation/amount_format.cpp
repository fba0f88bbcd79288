/*
 * Rounds first, prints the magnitude and then groups its digits, so the sign follows the rounded
 * value.
 */
#include "simulation/amount_format.h"

#include <cmath>
#include <cstdio>

#include "engine/core/platform.h"

namespace gigsmith {

std::string FormatN0(double value) {
  static constexpr std::string_view kNoBreakSpace = "\u00A0";
  return FormatN0(value, engine::Platform::SystemLanguage() == "ru" ? kNoBreakSpace : std::string_view(","));
}

std::string FormatN0(double value, std::string_view separator) {
  if (!std::isfinite(value)) value = 0.0;
  const double rounded = std::round(value);
  // The largest double has 309 digits before the point.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
  const std::string_view text(digits);

  std::string out;
  if (rounded < 0.0) out += '-';
  for (std::size_t i = 0; i < text.size(); ++i) {
    // 1234567 has seven digits: separators go in at i = 1 and i = 4, giving 1,234,567.
    if (i > 0 && (text.size() - i) % 3 == 0) out += separator;
    out += text[i];
  }
  return out;
}

}  // namespace gigsmith
