#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_types.h"

namespace engine {

// Where a sprite reference's picture comes from, and its authored size.
struct SpriteSource {
  std::string file;  // the file on disk
  bool svg = false;
  // For SVGs that had to be edited before rasterising (interface glyphs with currentColor):
  // the text to rasterise instead of the file.
  std::string svg_text;
  Vec2 size;      // authored size in pixels (an SVG's width/height, else its viewBox)
  Insets border;  // 9-slice borders from the slice manifest, if listed
};

// Resolves sprite references and knows their authored sizes without decoding them:
//   art/<path>.svg|png   a file under the asset roots;
//   icon:<name>          a Twemoji icon named in assets/icons/*.manifest ("name codepoint"),
//                        the file icons/twemoji/<codepoint>.svg under the asset roots (the
//                        build puts the pinned @twemoji/svg package there);
//   emoji:<codepoint>    the Twemoji picture of one codepoint (hex), for emoji in texts;
//   glyph:<name>         a Bootstrap interface glyph (Debian's bootstrap-icons), drawn white
//                        so that the image colour tints it.
// 9-slice borders of art files can be listed in art/slices.manifest ("path left top right
// bottom"). A reference that cannot be resolved is logged once, naming the file it looked for.
class SpriteLibrary {
 public:
  static SpriteLibrary& Instance();

  // nullptr (logged once) when the reference cannot be resolved.
  const SpriteSource* Find(const std::string& ref);
  // Whether a reference resolves, without logging (scene checks).
  bool Exists(const std::string& ref);
  Vec2 NaturalSize(const std::string& ref);

  // Forgets everything read, for when the asset roots change (tests).
  void Reset();
  // Folders searched for glyph:<name>.svg, in order.
  void SetGlyphFolders(std::vector<std::string> folders) {
    glyph_folders_ = std::move(folders);
    ++generation_;
  }
  // Changes whenever references may resolve differently (after Reset or new glyph folders).
  long generation() const { return generation_; }

  // The authored size of an SVG text or PNG header; zero when unreadable.
  static Vec2 ReadSvgSize(const std::string& svg_text);
  static Vec2 ReadPngSize(const std::string& file);

 private:
  SpriteLibrary();
  bool Resolve(const std::string& ref, SpriteSource& out, std::string& looked_for);
  void LoadManifests();

  bool manifests_loaded_ = false;
  std::map<std::string, std::string> icons_;  // name -> codepoint file stem
  std::map<std::string, Insets> borders_;     // art path -> borders
  std::map<std::string, SpriteSource, std::less<>> found_;
  std::map<std::string, bool, std::less<>> missing_;
  std::vector<std::string> glyph_folders_;
  long generation_ = 0;
};

}  // namespace engine
