/*
 * Turns constant texts into numbers, vectors and colours, giving nothing unless the whole text
 * fits. The scalar parsers share ParseNumber, while vectors and list-form colours go through
 * ParseFloats and then judge the number of values found. Surrounding blanks are trimmed first.
 */
#include "engine/core/field_value.h"

#include <vector>

namespace engine {
namespace {

// from_chars takes no leading plus, so one is removed here. It may also stop early: "12.5" read as
// an int stops at the point, so ptr is not the end and the text is refused. A value out of range
// is refused through ec.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// One bad part empties the whole list, which callers then refuse by its size. A separator may be
// followed by blanks: "1, 2" gives 1 and 2. In "1 , 2" the blank already separates, the comma then
// leaves an empty part, and the result is empty.
std::vector<float> ParseFloats(std::string_view text) {
  std::vector<float> out;
  text = Trim(text);
  while (!text.empty()) {
    std::size_t space = text.find_first_of(" ,\t");
    std::string_view part = text.substr(0, space);
    auto v = ParseFloat(part);
    if (!v) return {};
    out.push_back(*v);
    if (space == std::string_view::npos) break;
    text = Trim(text.substr(space + 1));
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<Vec2> ParseVec2(std::string_view text) {
  auto v = ParseFloats(text);
  if (v.size() != 2) return std::nullopt;
  return Vec2{v[0], v[1]};
}

std::optional<Vec3> ParseVec3(std::string_view text) {
  auto v = ParseFloats(text);
  if (v.size() == 2) return Vec3{v[0], v[1], 0.0f};
  if (v.size() != 3) return std::nullopt;
  return Vec3{v[0], v[1], v[2]};
}

std::optional<Color> ParseColor(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Two digits make one channel: "#ff8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, while
    // alpha keeps its preset 1. The length check above ensures that i + 1 stays inside the text.
    for (std::size_t i = 0; i < text.size(); i += 2) {
      const int hi = HexDigit(text[i]);
      const int lo = HexDigit(text[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  auto v = ParseFloats(text);
  if (v.size() == 3) return Color{v[0], v[1], v[2], 1.0f};
  if (v.size() == 4) return Color{v[0], v[1], v[2], v[3]};
  return std::nullopt;
}

}  // namespace engine
