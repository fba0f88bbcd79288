#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/ui/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// A TrueType face at one pixel size.
class TtfFace : public FontFace {
 public:
  TtfFace(TTF_Font* font, int pixel_size);
  ~TtfFace() override;
  TtfFace(const TtfFace&) = delete;
  TtfFace& operator=(const TtfFace&) = delete;

  float Advance(char32_t codepoint) override;
  float Kerning(char32_t left, char32_t right) override;
  float Ascent() const override { return ascent_; }
  float LineHeight() const override { return line_height_; }

  TTF_Font* font() const { return font_; }
  int pixel_size() const { return pixel_size_; }
  bool Provides(char32_t codepoint) override;

 private:
  TTF_Font* font_;
  int pixel_size_;
  float ascent_;
  float line_height_;
  std::map<char32_t, float> advances_;
  std::map<char32_t, bool> provided_;
};

// The fonts a scene may name: assets/fonts/fonts.manifest lists "name regular-file
// bold-file" (files absolute or under the asset roots); "" and "default" are the default
// face, Noto Sans (Latin, Cyrillic and the rouble sign), which is used whenever a named font
// is missing (logged once, naming the file).
class FontLibrary : public TextShaper {
 public:
  FontLibrary();
  ~FontLibrary() override;

  FontFace& Face(const std::string& font, bool bold, int pixel_size) override;
  // The SDL_ttf face (null if no font file could be opened at all).
  TtfFace* TtfFaceFor(const std::string& font, bool bold, int pixel_size);

 private:
  struct Files {
    std::string regular;
    std::string bold;
  };
  void LoadManifest();
  std::string FileFor(const std::string& font, bool bold);

  bool manifest_loaded_ = false;
  std::map<std::string, Files> fonts_;
  std::map<std::tuple<std::string, int>, std::unique_ptr<TtfFace>> faces_;  // (file, px)
  std::map<std::string, bool> failed_;
  std::unique_ptr<FontFace> fallback_;
};

}  // namespace engine::sdl
