#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gigsmith {

// Base64 of RFC 4648: the standard alphabet, '=' padding, one line.
std::string EncodeBase64(std::string_view bytes);

// The bytes, or nothing when the text is not Base64. Line breaks and blanks (another writer's
// wrapping) are ignored; missing padding is tolerated.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace gigsmith
