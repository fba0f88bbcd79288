#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/ui_types.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };
template <>
struct EnumNames<FillMethod> {
  static constexpr std::array<std::pair<const char*, FillMethod>, 3> kNames{{
      {"horizontal", FillMethod::Horizontal},
      {"vertical", FillMethod::Vertical},
      {"radial", FillMethod::Radial},
  }};
};

// Where a fill starts: horizontal left/right, vertical bottom/top, radial top/right/bottom/left.
enum class FillOrigin { Left, Right, Bottom, Top };
template <>
struct EnumNames<FillOrigin> {
  static constexpr std::array<std::pair<const char*, FillOrigin>, 4> kNames{{
      {"left", FillOrigin::Left},
      {"right", FillOrigin::Right},
      {"bottom", FillOrigin::Bottom},
      {"top", FillOrigin::Top},
  }};
};

// A picture (or, with no sprite, a plain colour) placed on the screen.
struct SpriteDraw {
  enum class Mode { Simple, Sliced, Filled };
  std::string sprite;     // "art/..svg", "icon:name", "glyph:name", "" for a plain colour
  Rect dest;              // screen pixels, before rotation
  Color color;            // multiplies the picture
  float rotation = 0.0f;  // degrees, clockwise on the screen, about the pivot
  Vec2 pivot{0.5f, 0.5f};
  bool flip_x = false;
  bool flip_y = false;
  Mode mode = Mode::Simple;
  Insets border;                  // sliced: the 9-slice borders in the sprite's own pixels
  Vec2 border_scale{1.0f, 1.0f};  // sliced: screen pixels per sprite pixel of the borders
  FillMethod fill_method = FillMethod::Horizontal;
  FillOrigin fill_origin = FillOrigin::Left;
  float fill_amount = 1.0f;
  bool fill_clockwise = true;
  bool clipped = false;
  Rect clip;
  // The size changes from frame to frame (an animated scale): rasterise at stepped sizes.
  bool animated = false;
  friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

// One glyph: its code point and the pen position on the baseline, in screen pixels.
struct GlyphDraw {
  char32_t codepoint = 0;
  float x = 0.0f;
  float y = 0.0f;
  std::string picture;  // an emoji's picture ("emoji:1f680") drawn instead of the glyph
  friend bool operator==(const GlyphDraw&, const GlyphDraw&) = default;
};

// A run of glyphs of one face, size and colour.
struct TextDraw {
  std::string font;  // a font name of the font manifest; "" is the default face
  bool bold = false;
  int pixel_size = 16;
  Color color;
  std::vector<GlyphDraw> glyphs;
  bool clipped = false;
  Rect clip;
  friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

using DrawCommand = std::variant<SpriteDraw, TextDraw>;

// A whole frame as the renderer draws it, back to front. Built from the scene by
// BuildDrawList; the SDL renderer turns it into pixels.
struct DrawList {
  Vec2 screen{1280.0f, 720.0f};
  Color clear_color{0.102f, 0.129f, 0.204f, 1.0f};
  std::vector<DrawCommand> commands;
  // The fingerprint of the state the running interface built this list from (see
  // UiRuntime::BuildFrame); 0 when it was made any other way. Two lists built from the same
  // state are the same frame, which spares comparing them command by command.
  std::uint64_t stamp = 0;
  friend bool operator==(const DrawList& a, const DrawList& b) {
    if (a.stamp != 0 && a.stamp == b.stamp) return true;
    return a.screen == b.screen && a.clear_color == b.clear_color && a.commands == b.commands;
  }
};

}  // namespace engine
