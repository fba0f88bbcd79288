/*
 * Walks JSON text with one forward cursor, pos_, and hands values out as the caller asks, building
 * no tree. PeekKind classifies the next value, the Begin and Next calls step through containers,
 * and the Read calls consume scalars. A typed call that meets another kind of value returns false
 * without consuming it, so the caller can try a second shape; broken syntax sets failed_, which
 * stays set and makes PeekKind answer Invalid. A container must be driven until its Next call
 * returns false, since that call consumes the closing bracket and restores the depth.
 */
#include "engine/core/json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/utf8.h"

namespace engine::json {
namespace {

// Bounds the recursion of SkipValue: 64 nested containers open, the 65th fails the text.
constexpr int kMaxDepth = 64;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate; ReadStringInto replaces lone
// surrogates before it calls. U+00E9 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3
// A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Accepts the text only when the conversion uses it to the last character, so "5.0" is refused as
// an integer, where parsing stops at the point. `out` changes only on success.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

template <class F>
bool ReadFinite(Reader& r, F& out) {
  std::string_view text;
  if (!r.ReadNumber(text)) return false;
  F value{};
  if (ParseWhole(text, value) && std::isfinite(value)) out = value;
  return true;
}

}  // namespace

Reader::Reader(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {
  // A byte-order mark is not ours to write, but another writer's file may start with one.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF)
    pos_ += 3;
}

void Reader::SkipBlanks() {
  while (pos_ < end_ && (*pos_ == ' ' || *pos_ == '\n' || *pos_ == '\r' || *pos_ == '\t')) ++pos_;
}

bool Reader::AtEnd() {
  SkipBlanks();
  return pos_ == end_;
}

Reader::Kind Reader::PeekKind() {
  if (failed_) return Kind::Invalid;
  SkipBlanks();
  if (pos_ == end_) return Kind::End;
  switch (*pos_) {
    case '{':
      return Kind::Object;
    case '[':
      return Kind::Array;
    case '"':
      return Kind::String;
    case 't':
      return Kind::True;
    case 'f':
      return Kind::False;
    case 'n':
      return Kind::Null;
    default:
      return (*pos_ == '-' || (*pos_ >= '0' && *pos_ <= '9')) ? Kind::Number : Kind::Invalid;
  }
}

bool Reader::Begin(Kind kind) {
  if (PeekKind() != kind) return false;
  if (++depth_ > kMaxDepth) {
    Fail();
    return false;
  }
  ++pos_;
  // One flag serves every nesting level: opening sets it, and entering a member or closing clears
  // it. In [[],1] the inner ] leaves it false, so the outer array then demands the comma before 1.
  first_member_ = true;
  return true;
}

bool Reader::BeginObject() { return Begin(Kind::Object); }

bool Reader::BeginArray() { return Begin(Kind::Array); }

bool Reader::NextMember(char close) {
  if (failed_) return false;
  SkipBlanks();
  if (pos_ == end_) return Fail(), false;
  if (*pos_ == close) {
    ++pos_;
    first_member_ = false;
    --depth_;
    return false;
  }
  if (!first_member_) {
    if (*pos_ != ',') return Fail(), false;
    ++pos_;
  }
  first_member_ = false;
  return true;
}

bool Reader::NextKey(std::string_view& key) {
  if (!NextMember('}')) return false;
  SkipBlanks();
  if (pos_ == end_ || *pos_ != '"') return Fail(), false;
  // Keys rarely hold escapes: give a view into the text when they do not.
  const char* start = pos_ + 1;
  const char* p = start;
  while (p < end_ && *p != '"' && *p != '\\') ++p;
  // pos_ has not moved past the quote yet, so when the key holds an escape, is ill-formed or has
  // no end, ReadStringInto can start over from there.
  if (p < end_ && *p == '"' && IsValidUtf8(std::string_view(start, static_cast<std::size_t>(p - start)))) {
    key = std::string_view(start, static_cast<std::size_t>(p - start));
    pos_ = p + 1;
  } else {
    scratch_.clear();
    if (!ReadStringInto(scratch_)) return false;
    // This view lasts until scratch_ is next written, by another such key or by SkipValue passing
    // a string.
    key = scratch_;
  }
  SkipBlanks();
  if (pos_ == end_ || *pos_ != ':') return Fail(), false;
  ++pos_;
  return true;
}

bool Reader::NextElement() { return NextMember(']'); }

// Appends to `out` without clearing it, copying plain stretches whole and decoding escapes between
// them. On failure `out` keeps what was decoded so far.
bool Reader::ReadStringInto(std::string& out) {
  // pos_ is at the opening quote.
  ++pos_;
  while (true) {
    const char* run = pos_;
    while (pos_ < end_ && *pos_ != '"' && *pos_ != '\\') ++pos_;
    AppendValidUtf8(out, std::string_view(run, static_cast<std::size_t>(pos_ - run)));
    if (pos_ == end_) return Fail(), false;
    if (*pos_ == '"') {
      ++pos_;
      return true;
    }
    ++pos_;  // the backslash
    if (pos_ == end_) return Fail(), false;
    const char e = *pos_++;
    switch (e) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        auto read4 = [this](std::uint32_t& code) {
          if (end_ - pos_ < 4) return false;
          code = 0;
          for (int i = 0; i < 4; ++i) {
            const int h = HexValue(pos_[i]);
            if (h < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(h);
          }
          pos_ += 4;
          return true;
        };
        std::uint32_t code = 0;
        if (!read4(code)) return Fail(), false;
        if (code >= 0xD800 && code <= 0xDBFF) {
          // A high surrogate pairs with the low one that follows; alone it is not a character.
          std::uint32_t low = 0;
          const char* save = pos_;
          if (end_ - pos_ >= 2 && pos_[0] == '\\' && pos_[1] == 'u' && ((pos_ += 2), read4(low)) && low >= 0xDC00 &&
              low <= 0xDFFF) {
            // Each surrogate carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else {
            pos_ = save;
            code = 0xFFFD;
          }
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
          code = 0xFFFD;
        }
        AppendUtf8(out, code);
        break;
      }
      default:
        return Fail(), false;
    }
  }
}

bool Reader::ReadString(std::string& out) {
  if (PeekKind() != Kind::String) return false;
  // Cleared only after the kind matched, so a value of another kind leaves `out` alone.
  out.clear();
  return ReadStringInto(out);
}

bool Reader::ReadNumber(std::string_view& out) {
  if (PeekKind() != Kind::Number) return false;
  const char* start = pos_;
  while (pos_ < end_ && IsNumberChar(*pos_)) ++pos_;
  out = std::string_view(start, static_cast<std::size_t>(pos_ - start));
  return true;
}

bool Reader::ReadLiteral(std::string_view literal) {
  if (static_cast<std::size_t>(end_ - pos_) < literal.size() || std::string_view(pos_, literal.size()) != literal)
    return Fail(), false;
  pos_ += literal.size();
  return true;
}

bool Reader::ReadBool(bool& out) {
  const Kind kind = PeekKind();
  if (kind == Kind::True) {
    if (ReadLiteral("true")) out = true;
    return !failed_;
  }
  if (kind == Kind::False) {
    if (ReadLiteral("false")) out = false;
    return !failed_;
  }
  return false;
}

// Recurses through containers, still checking their syntax. When Begin refuses for depth, failed_
// makes the following Next call false at once, which ends the recursion.
void Reader::SkipValue() {
  switch (PeekKind()) {
    case Kind::Object: {
      BeginObject();
      std::string_view key;
      while (NextKey(key)) SkipValue();
      return;
    }
    case Kind::Array:
      BeginArray();
      while (NextElement()) SkipValue();
      return;
    case Kind::String: {
      scratch_.clear();
      ReadStringInto(scratch_);
      return;
    }
    case Kind::Number: {
      std::string_view number;
      ReadNumber(number);
      return;
    }
    case Kind::True:
      ReadLiteral("true");
      return;
    case Kind::False:
      ReadLiteral("false");
      return;
    case Kind::Null:
      ReadLiteral("null");
      return;
    case Kind::End:
    case Kind::Invalid:
      // A missing value is an error here: in [1,] the bracket after the comma is Invalid, so the
      // text fails.
      Fail();
      return;
  }
}

bool ReadInt(Reader& r, int& out) {
  std::string_view text;
  if (!r.ReadNumber(text)) return false;
  long long whole = 0;
  if (ParseWhole(text, whole)) {
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return true;
    out = static_cast<int>(whole);
    return true;
  }
  // Another writer may give a whole number as 5.0 or 5e0.
  double real = 0.0;
  // The range is tested before the cast, because converting a double outside int's range is
  // undefined. 5e0 becomes 5, while 5.5 fails the trunc test and leaves `out` unchanged.
  if (ParseWhole(text, real) && std::isfinite(real) && real == std::trunc(real) &&
      real >= std::numeric_limits<int>::min() && real <= std::numeric_limits<int>::max())
    out = static_cast<int>(real);
  return true;  // consumed; a value that is no int of ours leaves the default
}

bool ReadFloat(Reader& r, float& out) { return ReadFinite(r, out); }

bool ReadDouble(Reader& r, double& out) { return ReadFinite(r, out); }

// Tries a real boolean first; ReadBool leaves a number unconsumed, so it can then be read, with 0
// as false and other values as true.
bool ReadBoolLenient(Reader& r, bool& out) {
  if (r.ReadBool(out)) return true;
  std::string_view text;
  if (!r.ReadNumber(text)) return false;
  double value = 0.0;
  if (ParseWhole(text, value)) out = value != 0.0;
  return true;
}

bool ReadText(Reader& r, std::string& out) { return r.ReadString(out); }

bool ReadPicture(Reader& r, engine::SpriteRef& out) {
  if (r.PeekKind() == Reader::Kind::String) return r.ReadString(out.path);
  if (!r.BeginObject()) return false;
  std::string_view key;
  std::string found;
  while (r.NextKey(key)) {
    // The first non-empty string under either key wins. A key with a number or null goes to
    // SkipValue, which must consume it before NextKey can go on.
    if ((key == "path" || key == "name") && found.empty() && r.PeekKind() == Reader::Kind::String) {
      r.ReadString(found);
    } else {
      r.SkipValue();
    }
  }
  if (!found.empty()) out.path = std::move(found);
  return true;
}

}  // namespace engine::json
