#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>

namespace engine::json {

// The compact JSON the game and its services write: numbers as the shortest text that reads
// back to the identical value, strings escaped and always valid UTF-8, no blanks between tokens.

// A string in quotes with its escapes; an ill-formed UTF-8 sequence is written as U+FFFD.
void WriteString(std::string& out, std::string_view text);

inline void WriteBool(std::string& out, bool value) { out += value ? "true" : "false"; }

template <std::integral I>
void WriteInt(std::string& out, I value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// A number JSON cannot carry: infinity becomes the largest finite value of its sign (an amount
// that ran over keeps the most it can, rather than dropping to nothing), NaN becomes 0.
template <std::floating_point F>
void WriteReal(std::string& out, F value) {
  if (std::isnan(value)) {
    out += '0';
    return;
  }
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<F>::max(), value);
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace engine::json
