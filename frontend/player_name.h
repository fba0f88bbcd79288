#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gigsmith {

// The name a player typed, made fit for the save file: malformed bytes and stray surrogate
// code points become U+FFFD, so the result is always valid UTF-8, and a length limit counted
// in UTF-16 units (as the name field and the game service count) cuts only between
// characters: a character outside the Basic Multilingual Plane takes two units and is kept
// whole or dropped whole. A limit of 0 or less means no limit.
std::string PlayerNameForSave(std::string_view typed, int max_utf16_units);

// UTF-16 units of a text read as UTF-8 (a malformed byte counts as one U+FFFD).
std::size_t CountUtf16Units(std::string_view utf8);

}  // namespace gigsmith
