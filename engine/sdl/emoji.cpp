/*
 * Turns emoji codepoints into sprite references and derives the picture's size, advance and rise
 * from the text's pixel size.
 */
#include "engine/sdl/emoji.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/sprite_library.h"

namespace engine::sdl::emoji {
namespace {

// The blocks Twemoji draws pictures for; anything else never goes looking for a file.
bool InEmojiBlock(char32_t cp) {
  return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2300 && cp <= 0x23FF) ||
         (cp >= 0x2B00 && cp <= 0x2BFF) || (cp >= 0x2190 && cp <= 0x21FF) || cp == 0x00A9 || cp == 0x00AE ||
         cp == 0x203C || cp == 0x2049 || cp == 0x2122 || cp == 0x2139 || cp == 0x3030 || cp == 0x303D || cp == 0x3297 ||
         cp == 0x3299;
}

}  // namespace

// The range check comes first, so ordinary letters never reach the sprite library. Skin tones lie
// inside the accepted ranges and need the separate modifier test. The hex is lowercase and
// unpadded: U+00A9 gives "emoji:a9".
std::string RefFor(char32_t cp) {
  if (!InEmojiBlock(cp) || IsModifier(cp)) return {};
  char hex[16];
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(cp));
  std::string ref = std::string("emoji:") + hex;
  return SpriteLibrary::Instance().Exists(ref) ? ref : std::string();
}

bool IsModifier(char32_t cp) {
  return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

// At 20 pixels the side is 21, the advance 21 + 2.4 = 23.4, and the rise 18.06 rounded to 18.
int Size(int pixel_size) { return static_cast<int>(std::lround(pixel_size * 1.05)); }
float Advance(int pixel_size) { return static_cast<float>(Size(pixel_size)) + pixel_size * 0.12f; }
int Rise(int pixel_size) { return static_cast<int>(std::lround(Size(pixel_size) * 0.86)); }

}  // namespace engine::sdl::emoji
