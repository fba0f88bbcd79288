#include "engine/core/utf8.h"

#include <cstddef>

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence at `i`, or 0; `bad` is then how many bytes make the
// maximal ill-formed part that one U+FFFD replaces: the lead byte and the continuation bytes
// that still fitted (at least one).
std::size_t SequenceAt(std::string_view s, std::size_t i, std::size_t& bad) {
  const auto c = static_cast<unsigned char>(s[i]);
  bad = 1;
  if (c < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;   // no overlong forms
    if (c == 0xED) high = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;   // no overlong forms
    if (c == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;  // a continuation byte alone, or a byte UTF-8 never uses
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= s.size()) return 0;
    const auto next = static_cast<unsigned char>(s[i + k]);
    const bool fits = k == 1 ? next >= low && next <= high : IsContinuation(next);
    if (!fits) return 0;
    bad = k + 1;  // the bytes so far belong to one cut-short sequence
  }
  return length;
}

}  // namespace

void AppendValidUtf8(std::string& out, std::string_view bytes) {
  std::size_t run = 0;  // start of the stretch already known to be valid
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    std::size_t bad = 1;
    if (const std::size_t length = SequenceAt(bytes, i, bad)) {
      i += length;
      continue;
    }
    // The byte that broke the sequence is not part of it: it starts the next attempt.
    out.append(bytes.data() + run, i - run);
    out += kReplacement;
    i += bad;
    run = i;
  }
  out.append(bytes.data() + run, bytes.size() - run);
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t bad = 1;
    const std::size_t length = SequenceAt(bytes, i, bad);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace engine
