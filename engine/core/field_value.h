#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/math.h"

namespace engine {

// Names of asset files as scenes and catalogues give them ("art/pc/case_0.svg",
// "icon:cat", "sfx/purchase"). What they load is the renderer's and the mixer's business.
struct SpriteRef {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};
struct SoundRef {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const SoundRef&, const SoundRef&) = default;
};
struct FontRef {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const FontRef&, const FontRef&) = default;
};

// Parsing of the constant texts that scenes and scripts give for values. Each returns
// nothing when the whole text is not a value of the type.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "x y"
std::optional<Vec2> ParseVec2(std::string_view text);
// "x y z" (z may be left out)
std::optional<Vec3> ParseVec3(std::string_view text);
// "#rrggbb", "#rrggbbaa" or "r g b [a]" with channels from 0 to 1
std::optional<Color> ParseColor(std::string_view text);

std::string_view Trim(std::string_view text);

}  // namespace engine
