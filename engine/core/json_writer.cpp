/*
 * Builds a quoted JSON string in one pass, copying plain stretches whole and replacing single
 * bytes with escapes between them.
 */
#include "engine/core/json_writer.h"

#include "engine/core/utf8.h"

namespace engine::json {

void WriteString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the stretch that needs no escape
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Bytes of a multi-byte UTF-8 sequence are 0x80 or more and pass here, so an escape never
    // splits one.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    AppendValidUtf8(out, text.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
    }
  }
  AppendValidUtf8(out, text.substr(run));
  out += '"';
}

}  // namespace engine::json
