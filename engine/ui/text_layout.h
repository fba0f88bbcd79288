#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/ui_types.h"

namespace engine {

// The metrics of one font face at one pixel size. The SDL backend measures with SDL_ttf;
// tests use a fixed-pitch face.
class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual float Advance(char32_t codepoint) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;
  virtual float Ascent() const = 0;
  virtual float LineHeight() const = 0;
  // Whether the face has its own glyph for a codepoint (an emoji it lacks is drawn as the
  // icon set's picture).
  virtual bool Provides(char32_t) { return true; }
};

// Gives faces by font name ("" is the default face), weight and pixel size.
class TextShaper {
 public:
  virtual ~TextShaper() = default;
  virtual FontFace& Face(const std::string& font, bool bold, int pixel_size) = 0;
};

// A text split into code points with their weight. With rich text, <b> and </b> switch bold
// on and off and are not shown; any other '<' is shown as it is.
struct StyledText {
  std::u32string chars;
  std::vector<bool> bold;
};
StyledText ParseMarkup(std::string_view utf8, bool rich);

struct TextLayoutParams {
  std::string font;
  int pixel_size = 16;
  int min_pixel_size = 0;  // above 0: shrink down to this size until the text fits
  float width = 0.0f;
  float height = 0.0f;
  bool wrap = true;
  Alignment alignment = Alignment::UpperLeft;
  float line_spacing = 1.0f;
};

struct TextLayoutResult {
  struct Run {
    bool bold = false;
    std::vector<GlyphDraw> glyphs;  // relative to the rectangle's top left
  };
  int pixel_size = 0;
  std::vector<Run> runs;
  // The pen position on the baseline before each character, and after the last one.
  std::vector<Vec2> caret;
  float line_height = 0.0f;
  float ascent = 0.0f;
  int line_count = 0;
  Vec2 size;  // the block: widest line by the lines' height
  bool overflows = false;
};

// Emoji sequences (engine/ui/emoji.h) that the icon set has a picture for are laid out as one
// glyph carrying that picture, as wide as emoji::Advance; the rest of the sequence takes no
// room and is not drawn. A lone emoji the face has a glyph for stays the face's glyph; a
// modifier the face lacks takes no room.
// Lines are broken at spaces where wrapping is on and the next word would pass the width; a
// word longer than the width is broken between letters. '\n' always breaks.
TextLayoutResult LayoutText(const StyledText& text, const TextLayoutParams& params, TextShaper& shaper);

}  // namespace engine
