#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends `bytes` to `out` as valid UTF-8: each ill-formed sequence (a stray continuation byte,
// a sequence cut short, an overlong form, a surrogate, a value past U+10FFFF) becomes one
// U+FFFD, the way the Unicode standard recommends, so text from a damaged file can be shown and
// written again without spreading the damage.
void AppendValidUtf8(std::string& out, std::string_view bytes);

// True when `bytes` is valid UTF-8 throughout.
bool IsValidUtf8(std::string_view bytes);

}  // namespace engine
