#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 as the interface needs it: texts are stored as UTF-8, edited and measured by code point.
// Malformed bytes decode as U+FFFD, one per byte, so a broken text still shows and edits.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
std::size_t CountCodepoints(std::string_view text);
// The first `count` code points of a text.
std::string TruncateCodepoints(std::string_view text, std::size_t count);

}  // namespace engine
