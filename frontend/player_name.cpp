/*
 * Cuts and counts text in UTF-16 units by decoding the UTF-8 into code points and weighing each
 * with one shared helper, so limit and count agree.
 */
#include "frontend/player_name.h"

#include "engine/ui/utf8.h"

namespace gigsmith {
namespace {

std::size_t Utf16Units(char32_t codepoint) { return codepoint >= 0x10000 ? 2 : 1; }

}  // namespace

std::string PlayerNameForSave(std::string_view typed, int max_utf16_units) {
  // Decoding already replaces malformed bytes and encoded surrogates with U+FFFD.
  const std::u32string chars = engine::DecodeUtf8(typed);
  std::string out;
  out.reserve(typed.size());
  std::size_t units = 0;
  for (char32_t c : chars) {
    units += Utf16Units(c);
    // Tested before the append: with a limit of 3, two letters and an emoji reach 4 units, so the
    // letters alone are kept.
    if (max_utf16_units > 0 && units > static_cast<std::size_t>(max_utf16_units)) break;
    engine::AppendUtf8(out, c);
  }
  return out;
}

std::size_t CountUtf16Units(std::string_view utf8) {
  std::size_t units = 0;
  for (char32_t c : engine::DecodeUtf8(utf8)) units += Utf16Units(c);
  return units;
}

}  // namespace gigsmith
