/*
 * Reads edge widths from scene text, either one number or exactly four, and turns an alignment
 * into one factor per axis.
 */
#include "engine/ui/ui_types.h"

#include <vector>

namespace engine {

std::optional<Insets> ParseInsets(std::string_view text) {
  std::vector<float> values;
  std::string_view rest = Trim(text);
  while (!rest.empty()) {
    const std::size_t space = rest.find_first_of(" \t");
    auto v = ParseFloat(rest.substr(0, space));
    if (!v) return std::nullopt;
    values.push_back(*v);
    if (space == std::string_view::npos) break;
    rest = Trim(rest.substr(space));
  }
  if (values.size() == 1) return Insets{values[0], values[0], values[0], values[0]};
  if (values.size() == 4) return Insets{values[0], values[1], values[2], values[3]};
  return std::nullopt;
}

Vec2 AlignmentFactors(Alignment a) {
  // Relies on Alignment being declared row by row, three to a row: MiddleRight is 5, giving column
  // 2 and row 1, so {1, 0.5}.
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
