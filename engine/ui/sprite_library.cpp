/*
 * Turns sprite references into a file, an authored size and optional borders, and remembers the
 * outcome. Find and Exists both go through Resolve, which loads the manifests on first use, picks
 * the file by the reference's prefix and reads only the size from it. Successes share one cache,
 * while failures are remembered by Find alone. Reset drops all of this and raises the generation.
 */
#include "engine/ui/sprite_library.h"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {
namespace {

float ParseLength(const char* text) {
  // "36", "36px", "36.5"; percentages and other units give no authored size.
  std::string_view v = Trim(text);
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  auto f = ParseFloat(v);
  // Zero stands for no usable length and sends ReadSvgSize on to the viewBox.
  return f ? *f : 0.0f;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
  static SpriteLibrary library;
  return library;
}

SpriteLibrary::SpriteLibrary()
    : glyph_folders_{"/usr/share/bootstrap-icons/svg", "/usr/share/bootstrap-icons",
                     "/usr/share/javascript/bootstrap-icons/svg"} {}

// Destroys the cached entries, so pointers handed out by Find must not be used afterwards. The
// glyph folders are kept.
void SpriteLibrary::Reset() {
  ++generation_;
  manifests_loaded_ = false;
  icons_.clear();
  borders_.clear();
  found_.clear();
  missing_.clear();
}

void SpriteLibrary::LoadManifests() {
  if (manifests_loaded_) return;
  // Set before reading, so absent manifests are not searched for again until Reset.
  manifests_loaded_ = true;
  std::error_code ec;
  // Earlier roots win, as with every asset.
  for (const std::string& root : Platform::AssetRoots()) {
    const std::filesystem::path icons = std::filesystem::path(root) / "icons";
    if (std::filesystem::is_directory(icons, ec)) {
      for (const auto& entry : std::filesystem::directory_iterator(icons, ec)) {
        if (entry.path().extension() != ".manifest") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
          std::istringstream words(line);
          std::string name, codepoint;
          // Skips blank lines, # comments and names without a codepoint. The first test must come
          // first: name[0] is only meaningful once a word was read.
          if (!(words >> name) || name[0] == '#' || !(words >> codepoint)) continue;
          // emplace keeps an entry that is already there, which is what lets the earlier root win.
          icons_.emplace(name, codepoint);
        }
      }
    }
    std::ifstream slices(std::filesystem::path(root) / "art" / "slices.manifest");
    std::string line;
    while (std::getline(slices, line)) {
      std::istringstream words(line);
      std::string path;
      Insets b;
      if (!(words >> path) || path[0] == '#' || !(words >> b.left >> b.top >> b.right >> b.bottom)) continue;
      borders_.emplace(path, b);
    }
  }
}

// Width and height count only when both are positive; otherwise the viewBox decides, so "0 0 36
// 24" gives 36 x 24.
Vec2 SpriteLibrary::ReadSvgSize(const std::string& svg_text) {
  pugi::xml_document doc;
  if (!doc.load_buffer(svg_text.data(), svg_text.size())) return {};
  const pugi::xml_node svg = doc.child("svg");
  if (!svg) return {};
  Vec2 size{ParseLength(svg.attribute("width").value()), ParseLength(svg.attribute("height").value())};
  if (size.x > 0.0f && size.y > 0.0f) return size;
  std::istringstream box(svg.attribute("viewBox").value());
  float x = 0, y = 0, w = 0, h = 0;
  if (box >> x >> y >> w >> h && w > 0 && h > 0) return {w, h};
  return {};
}

// A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, so the width lies
// at byte 16 and the height at byte 20. A shorter file or another format gives zero.
Vec2 SpriteLibrary::ReadPngSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != kSignature[i]) return {};
  // Big-endian: bytes 00 00 01 7C make 256 + 124 = 380. The casts keep the shift by 24 out of a
  // signed int's sign bit.
  auto be32 = [&](int at) {
    return (static_cast<unsigned>(header[at]) << 24) | (static_cast<unsigned>(header[at + 1]) << 16) |
           (static_cast<unsigned>(header[at + 2]) << 8) | header[at + 3];
  };
  return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

// On failure looked_for completes Find's error message, and out may be partly filled, so callers
// drop it.
bool SpriteLibrary::Resolve(const std::string& ref, SpriteSource& out, std::string& looked_for) {
  LoadManifests();
  std::string file;
  bool glyph = false;
  if (ref.rfind("icon:", 0) == 0) {
    const std::string name = ref.substr(5);
    auto it = icons_.find(name);
    if (it == icons_.end()) {
      looked_for = "an icon named \"" + name + "\" in assets/icons/*.manifest";
      return false;
    }
    const std::string relative = "icons/twemoji/" + it->second + ".svg";
    file = Platform::FindAsset(relative);
    if (file.empty()) {
      looked_for = relative + " (icon \"" + name + "\"; the build installs @twemoji/svg there)";
      return false;
    }
  } else if (ref.rfind("emoji:", 0) == 0) {
    const std::string relative = "icons/twemoji/" + ref.substr(6) + ".svg";
    file = Platform::FindAsset(relative);
    if (file.empty()) {
      looked_for = relative + " (the build installs @twemoji/svg there)";
      return false;
    }
  } else if (ref.rfind("glyph:", 0) == 0) {
    glyph = true;
    const std::string name = ref.substr(6) + ".svg";
    std::error_code ec;
    // The first folder holding the file wins; the error_code overload makes an unreadable folder
    // count as a miss instead of throwing.
    for (const std::string& folder : glyph_folders_) {
      const auto candidate = std::filesystem::path(folder) / name;
      if (std::filesystem::is_regular_file(candidate, ec)) {
        file = candidate.string();
        break;
      }
    }
    if (file.empty()) {
      looked_for = (glyph_folders_.empty() ? std::string("bootstrap-icons") : glyph_folders_[0]) + "/" + name;
      return false;
    }
  } else {
    file = Platform::FindAsset(ref);
    if (file.empty()) {
      looked_for = "assets/" + ref;
      return false;
    }
  }
  out.file = file;
  out.svg = EndsWith(file, ".svg");
  if (out.svg) {
    auto text = ReadWholeFile(file);
    if (!text) {
      looked_for = file + " (unreadable)";
      return false;
    }
    if (glyph) {
      // Glyphs paint with currentColor; white lets the image colour tint them.
      std::string& t = *text;
      // 12 is the length of "currentColor". The search resumes at the replacement, which does not
      // contain the word, so the loop ends.
      for (std::size_t at = t.find("currentColor"); at != std::string::npos; at = t.find("currentColor", at))
        t.replace(at, 12, "#ffffff");
      out.svg_text = t;
    }
    out.size = ReadSvgSize(*text);
  } else {
    out.size = ReadPngSize(file);
  }
  // A picture without a size counts as unresolved, so every cached source has positive dimensions.
  if (out.size.x <= 0.0f || out.size.y <= 0.0f) {
    looked_for = file + " (no readable size)";
    return false;
  }
  // Looked up by the reference as written, not by the file found, so it must match the manifest's
  // path exactly.
  auto b = borders_.find(ref);
  if (b != borders_.end()) out.border = b->second;
  return true;
}

// An empty reference is no error and is not logged. The returned pointer survives later
// insertions, since std::map never moves its nodes, but not Reset.
const SpriteSource* SpriteLibrary::Find(const std::string& ref) {
  if (ref.empty()) return nullptr;
  if (auto it = found_.find(ref); it != found_.end()) return &it->second;
  if (missing_.count(ref) != 0) return nullptr;
  SpriteSource source;
  std::string looked_for;
  if (!Resolve(ref, source, looked_for)) {
    // Remembering the failure keeps the log to one line and spares the disk on later calls; the
    // reference is not tried again until Reset.
    missing_.emplace(ref, true);
    Log::Error("Sprite \"" + ref + "\" is missing: " + looked_for);
    return nullptr;
  }
  return &found_.emplace(ref, std::move(source)).first->second;
}

// Leaves missing_ alone, so a failed check here does not silence the error a later Find logs. A
// success is cached for Find as well.
bool SpriteLibrary::Exists(const std::string& ref) {
  if (found_.count(ref) != 0) return true;
  SpriteSource source;
  std::string looked_for;
  if (!Resolve(ref, source, looked_for)) return false;
  found_.emplace(ref, std::move(source));
  return true;
}

Vec2 SpriteLibrary::NaturalSize(const std::string& ref) {
  const SpriteSource* s = Find(ref);
  return s ? s->size : Vec2{};
}

}  // namespace engine
