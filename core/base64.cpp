/*
 * Converts bytes to standard padded Base64 text and back, using lookup tables built at compile
 * time. Encoding handles three bytes at a time and finishes one or two left over with padding.
 * Decoding collects six bits per symbol and releases a byte whenever eight are ready; malformed
 * text gives no value instead of a partial result.
 */
#include "core/base64.h"

#include <array>
#include <cstdint>

namespace gigsmith {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& v : table) v = -1;
  // Symbols map to 0 to 63, which leaves -1 free to mark every other byte.
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

// Two output symbols for every 12 bits of input: half as many lookups as one per symbol.
constexpr std::array<char, 8192> MakePairTable() {
  std::array<char, 8192> table{};
  for (int v = 0; v < 4096; ++v) {
    // Entry v holds the symbols of its upper and lower six bits: v = 1 gives "AB".
    table[2 * v] = kAlphabet[v >> 6];
    table[2 * v + 1] = kAlphabet[v & 63];
  }
  return table;
}
constexpr auto kPairs = MakePairTable();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups of four, so 4 bytes need 8 symbols.
  out.resize((bytes.size() + 2) / 3 * 4);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The bytes of "Man" form 0x4D616E; the halves 0x4D6 and 0x16E look up "TW" and "Fu".
    const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
    const char* high = &kPairs[2 * (v >> 12)];
    const char* low = &kPairs[2 * (v & 0xFFF)];
    o[0] = high[0];
    o[1] = high[1];
    o[2] = low[0];
    o[3] = low[1];
    o += 4;
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The absent bytes count as zero bits. One byte left gives two symbols and two padding signs,
    // two bytes give three and one.
    std::uint32_t v = std::uint32_t{in[i]} << 16;
    if (rest == 2) v |= std::uint32_t{in[i + 1]} << 8;
    *o++ = kAlphabet[(v >> 18) & 63];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    *o++ = '=';
  }
  return out;
}

// Padding may be left out: "QQ" and "QQ==" both give "A". Empty text gives an empty string, not a
// missing value.
std::optional<std::string> DecodeBase64(std::string_view text) {
  // Must be an upper bound, because bytes are written through a raw pointer. At most two bytes
  // come from the symbols beyond the whole groups, so three spare places are enough.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  char* o = out.data();
  std::uint32_t buffer = 0;
  int bits = 0;
  std::size_t padding = 0;
  std::size_t symbols = 0;
  for (const char c : text) {
    const int v = kDecode[static_cast<unsigned char>(c)];
    if (v < 0) {
      // Blanks and line breaks are skipped anywhere and do not count as symbols.
      if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
      if (c != '=') return std::nullopt;
      ++padding;
      continue;
    }
    // Nothing but padding may follow padding.
    if (padding > 0) return std::nullopt;
    ++symbols;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      // The bits left over stay in the buffer for the next symbol: after two symbols, 12 bits give
      // one byte and keep 4.
      bits -= 8;
      *o++ = static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  // One symbol alone cannot carry a byte; padding may only complete the last group.
  if (symbols % 4 == 1 || padding > 2 || (padding > 0 && (symbols + padding) % 4 != 0)) return std::nullopt;
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

}  // namespace gigsmith
