/*
 * Resolves a font name and weight to a file, then to an opened SDL_ttf face cached by file and
 * pixel size. The manifest is read on the first lookup. Unknown names take the default entry, and
 * a file that fails to open is replaced by the built-in default path. If that fails too, Face
 * hands out fixed metrics, while TtfFaceFor returns null and the caller must check for it.
 */
#include "engine/sdl/font_library.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine::sdl {
namespace {

constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

// Metrics for when no font file opens at all: layouts still work, nothing is drawn.
class MissingFace : public FontFace {
 public:
  float Advance(char32_t) override { return 8.0f; }
  float Kerning(char32_t, char32_t) override { return 0.0f; }
  float Ascent() const override { return 12.0f; }
  float LineHeight() const override { return 16.0f; }
};

}  // namespace

// Takes ownership of the font, which must not be null because its metrics are read here.
TtfFace::TtfFace(TTF_Font* font, int pixel_size)
    : font_(font),
      pixel_size_(pixel_size),
      ascent_(static_cast<float>(TTF_FontAscent(font))),
      line_height_(static_cast<float>(TTF_FontLineSkip(font))) {}

// Must run before SDL_ttf is shut down.
TtfFace::~TtfFace() { TTF_CloseFont(font_); }

float TtfFace::Advance(char32_t cp) {
  auto it = advances_.find(cp);
  if (it != advances_.end()) return it->second;
  int minx, maxx, miny, maxy, advance = 0;
  // A failed lookup is cached as zero width, so the codepoint isn't queried again.
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  return advances_[cp] = static_cast<float>(advance);
}

bool TtfFace::Provides(char32_t cp) {
  auto it = provided_.find(cp);
  if (it != provided_.end()) return it->second;
  return provided_[cp] = TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0;
}

float TtfFace::Kerning(char32_t left, char32_t right) {
  return static_cast<float>(
      TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

FontLibrary::FontLibrary() : fallback_(std::make_unique<MissingFace>()) {}
FontLibrary::~FontLibrary() = default;

void FontLibrary::LoadManifest() {
  if (manifest_loaded_) return;
  // Set before the search, so a missing manifest is looked for only once.
  manifest_loaded_ = true;
  // Registered before the manifest is read: a "default" line there can replace it, and FileFor
  // always finds an entry to fall back on.
  fonts_["default"] = {kDefaultRegular, kDefaultBold};
  const std::string path = Platform::FindAsset("fonts/fonts.manifest");
  if (path.empty()) return;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name, regular, bold;
    // Blank lines, # comments and names without a file are skipped.
    if (!(words >> name) || name[0] == '#' || !(words >> regular)) continue;
    if (!(words >> bold)) bold = regular;
    auto resolve = [](const std::string& file) {
      if (!file.empty() && file[0] == '/') return file;
      const std::string found = Platform::FindAsset(file);
      // An unresolved path is kept as written, so the later open error can name it.
      return found.empty() ? file : found;
    };
    fonts_[name] = {resolve(regular), resolve(bold)};
  }
}

std::string FontLibrary::FileFor(const std::string& font, bool bold) {
  LoadManifest();
  auto it = fonts_.find(font.empty() ? "default" : font);
  if (it == fonts_.end()) {
    if (!failed_[font]) {
      failed_[font] = true;
      Log::Error("Font \"" + font + "\" is not in assets/fonts/fonts.manifest; the default face is used");
    }
    it = fonts_.find("default");
  }
  return bold ? it->second.bold : it->second.regular;
}

TtfFace* FontLibrary::TtfFaceFor(const std::string& font, bool bold, int pixel_size) {
  std::string file = FileFor(font, bold);
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Names that share a file also share its face.
    auto key = std::make_tuple(file, pixel_size);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    if (!failed_[file]) {
      if (TTF_Font* f = TTF_OpenFont(file.c_str(), pixel_size)) {
        // Entries are never erased, so the pointer stays valid as long as the library.
        return faces_.emplace(key, std::make_unique<TtfFace>(f, pixel_size)).first->second.get();
      }
      // Recorded per file, not per size: after one failure no other size is tried, though sizes
      // already cached are still returned.
      failed_[file] = true;
      Log::Error("Font file " + file + " cannot be opened: " + TTF_GetError());
    }
    file = bold ? kDefaultBold : kDefaultRegular;  // then the default face
  }
  return nullptr;
}

FontFace& FontLibrary::Face(const std::string& font, bool bold, int pixel_size) {
  TtfFace* face = TtfFaceFor(font, bold, pixel_size);
  return face ? static_cast<FontFace&>(*face) : *fallback_;
}

}  // namespace engine::sdl
