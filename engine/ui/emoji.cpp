/*
 * Cuts text into emoji sequences, finds the picture of a sequence and works out its measures from
 * the font's pixel size. SequenceEnd sets the bounds of a sequence; WantsPicture and PictureFor
 * expect such a whole slice, not a single codepoint out of it. PictureFor remembers its answers,
 * misses included, until the asset folders change.
 */
#include "engine/ui/emoji.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/platform.h"
#include "engine/ui/sprite_library.h"

namespace engine::emoji {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool IsRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }
bool IsKeycapBase(char32_t cp) { return (cp >= U'0' && cp <= U'9') || cp == U'#' || cp == U'*'; }

// For U+2764 U+FE0F this gives "2764", or "2764-fe0f" when the style selector is kept.
std::string Name(std::u32string_view sequence, bool keep_emoji_style) {
  std::string name;
  for (char32_t cp : sequence) {
    if (cp == kEmojiStyle && !keep_emoji_style) continue;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(cp));
    if (!name.empty()) name += '-';
    name += hex;
  }
  return name;
}

}  // namespace

// These ranges also hold the skin tones and the regional indicators, so a caller looking for a
// base emoji must rule out IsModifier as well.
bool InEmojiBlock(char32_t cp) {
  return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2300 && cp <= 0x23FF) ||
         (cp >= 0x2B00 && cp <= 0x2BFF) || (cp >= 0x2190 && cp <= 0x21FF) || cp == 0x00A9 || cp == 0x00AE ||
         cp == 0x203C || cp == 0x2049 || cp == 0x2122 || cp == 0x2139 || cp == 0x3030 || cp == 0x303D || cp == 0x3297 ||
         cp == 0x3299;
}

bool IsModifier(char32_t cp) {
  return cp == kJoiner || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F) || cp == kKeycap;
}

std::size_t SequenceEnd(std::u32string_view text, std::size_t begin) {
  const std::size_t n = text.size();
  if (begin >= n) return n;
  const char32_t first = text[begin];
  // At most two indicators are taken per call, so four in a row make two flags and a lone one
  // stands by itself.
  if (IsRegionalIndicator(first)) return begin + 1 < n && IsRegionalIndicator(text[begin + 1]) ? begin + 2 : begin + 1;
  if (IsKeycapBase(first)) {
    std::size_t i = begin + 1;
    if (i < n && text[i] == kEmojiStyle) ++i;
    // "1" U+FE0F U+20E3 ends at begin + 3. Without the keycap mark only the digit is taken, and a
    // selector after it is left for the next call.
    return i < n && text[i] == kKeycap ? i + 1 : begin + 1;
  }
  if (!InEmojiBlock(first) || IsModifier(first)) return begin + 1;
  std::size_t i = begin + 1;
  while (i < n) {
    const char32_t cp = text[i];
    if (cp == kJoiner) {
      // A joiner binds the next emoji into the sequence; a trailing one stays a modifier.
      if (i + 1 < n && InEmojiBlock(text[i + 1]) && !IsModifier(text[i + 1])) {
        // Steps over the joiner and the emoji behind it; the loop then collects that emoji's own
        // modifiers. For U+1F468 U+1F3FD U+200D U+1F4BB, i goes 1, 2, 4, and all four make one
        // sequence.
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    if (!IsModifier(cp)) break;
    ++i;
  }
  return i;
}

bool WantsPicture(std::u32string_view sequence) { return sequence.size() > 1; }

std::string PictureFor(std::u32string_view sequence) {
  if (sequence.empty()) return {};
  // Looked up once per sequence: a layout asks again at every size it tries.
  static std::map<std::u32string, std::string, std::less<>> known;
  static std::vector<std::string> known_roots;  // what was found depends on the asset folders
  if (Platform::AssetRoots() != known_roots) {
    known.clear();
    known_roots = Platform::AssetRoots();
  }
  if (const auto it = known.find(sequence); it != known.end()) return it->second;
  // The empty entry goes in before the search, so a sequence without a picture is remembered too.
  // The reference stays valid because map entries do not move.
  std::string& found = known[std::u32string(sequence)];
  const bool joined = sequence.find(kJoiner) != std::u32string_view::npos;
  SpriteLibrary& sprites = SpriteLibrary::Instance();
  // Tries the likelier spelling first: with the selector for a joined sequence, without it for the
  // others.
  for (bool keep_style : {joined, !joined}) {
    const std::string ref = "emoji:" + Name(sequence, keep_style);
    if (sprites.Exists(ref)) return found = ref;
  }
  return found;
}

int Size(int pixel_size) { return static_cast<int>(std::lround(pixel_size * 1.05)); }
float Advance(int pixel_size) { return static_cast<float>(Size(pixel_size)) + pixel_size * 0.12f; }
int Rise(int pixel_size) { return static_cast<int>(std::lround(Size(pixel_size) * 0.86)); }

}  // namespace engine::emoji
