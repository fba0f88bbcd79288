#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {

// An axis-aligned rectangle; in screen pixels the origin is the top left and y grows down.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Rect Intersect(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Four edge widths: padding, 9-slice borders. Scene text "l t r b", or one value for all.
struct Insets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  bool empty() const { return left == 0.0f && top == 0.0f && right == 0.0f && bottom == 0.0f; }
  friend bool operator==(const Insets&, const Insets&) = default;
};
std::optional<Insets> ParseInsets(std::string_view text);

template <>
struct FieldTraits<Insets> {
  static constexpr const char* kName = "insets \"left top right bottom\"";
  static bool Assign(Insets& out, const FieldSource& s, LoadContext&, std::string& error) {
    return detail::AssignScalar(out, s, error, ParseInsets, kName);
  }
  static std::optional<Insets> Parse(std::string_view text) { return ParseInsets(text); }
};

// Enumerations that scenes name by word. A type opts in by specialising EnumNames with a
// table of {word, value} pairs; the scene loader then rejects any other word with the list.
template <class E>
struct EnumNames;

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::kNames)>> : std::true_type {};

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
  for (const auto& [name, value] : EnumNames<E>::kNames)
    if (text == name) return value;
  return std::nullopt;
}

template <class E>
const char* EnumName(E value) {
  for (const auto& [name, v] : EnumNames<E>::kNames)
    if (v == value) return name;
  return "?";
}

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E> && HasEnumNames<E>::value>> {
  static constexpr const char* kName = "word";
  static bool Assign(E& out, const FieldSource& s, LoadContext&, std::string& error) {
    if (!s.is_list) {
      if (auto v = ParseEnum<E>(Trim(s.text))) {
        out = *v;
        return true;
      }
    }
    error = "expected one of";
    for (const auto& [name, value] : EnumNames<E>::kNames) error += std::string(" ") + name;
    error += ", found \"" + s.text + "\"";
    return false;
  }
  static std::optional<E> Parse(std::string_view text) { return ParseEnum<E>(Trim(text)); }
};

// Where a text block or a row of children sits inside its rectangle.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
template <>
struct EnumNames<Alignment> {
  static constexpr std::array<std::pair<const char*, Alignment>, 9> kNames{{
      {"upper-left", Alignment::UpperLeft},
      {"upper-center", Alignment::UpperCenter},
      {"upper-right", Alignment::UpperRight},
      {"middle-left", Alignment::MiddleLeft},
      {"middle-center", Alignment::MiddleCenter},
      {"middle-right", Alignment::MiddleRight},
      {"lower-left", Alignment::LowerLeft},
      {"lower-center", Alignment::LowerCenter},
      {"lower-right", Alignment::LowerRight},
  }};
};
// 0, 0.5 or 1 along each axis.
Vec2 AlignmentFactors(Alignment a);

// Colour helpers shared by the widgets.
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
inline Color LerpColor(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
