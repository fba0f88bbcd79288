#pragma once

#include <string>
#include <string_view>

#include "engine/core/field_value.h"

namespace engine::json {

// A pull reader over JSON text, the one every file of the game and of its services is read
// with. It is strict about syntax (a text that is not JSON fails as a whole) and leaves the
// leniency about shapes to its callers. Strings come out as valid UTF-8 whatever the file
// held: an ill-formed byte sequence becomes U+FFFD, so a damaged string is never written back.
class Reader {
 public:
  enum class Kind { Object, Array, String, Number, True, False, Null, End, Invalid };

  explicit Reader(std::string_view text);

  bool failed() const { return failed_; }
  void Fail() { failed_ = true; }

  // The kind of the next value (after blanks), without consuming it.
  Kind PeekKind();

  // Objects: BeginObject consumes '{' (false when the next value is not an object); NextKey
  // gives the next key, having consumed its ':', and false at the closing '}' or on an error.
  // A key is a view into the text, or into `scratch` when it held escapes.
  bool BeginObject();
  bool NextKey(std::string_view& key);
  // Arrays: BeginArray consumes '['; NextElement is true while another element follows.
  bool BeginArray();
  bool NextElement();

  bool ReadString(std::string& out);
  // The text of a number token.
  bool ReadNumber(std::string_view& out);
  bool ReadBool(bool& out);
  void SkipValue();

  // True when only blanks are left.
  bool AtEnd();

 private:
  void SkipBlanks();
  // Consumes the opening of a container of that kind, within the depth limit.
  bool Begin(Kind kind);
  // Consumes the separator before a container's next member (true), or its `close` (false).
  bool NextMember(char close);
  bool ReadStringInto(std::string& out);
  bool ReadLiteral(std::string_view literal);

  const char* pos_;
  const char* end_;
  int depth_ = 0;
  bool failed_ = false;
  bool first_member_ = false;
  std::string scratch_;
};

// Lenient conversions of a scalar: false (and `out` untouched) when the value has another shape.
// A whole number may come as 5.0 or 5e0; a float reads as a float, not through a double. A
// number too large for its type (1e999) is consumed and leaves `out` as it was, so no infinity
// ever comes out of a file.
bool ReadInt(Reader& r, int& out);
bool ReadFloat(Reader& r, float& out);
bool ReadDouble(Reader& r, double& out);
bool ReadBoolLenient(Reader& r, bool& out);
bool ReadText(Reader& r, std::string& out);
// A picture: its asset name as a string, or an object that holds one under "path" or "name".
bool ReadPicture(Reader& r, engine::SpriteRef& out);

}  // namespace engine::json
