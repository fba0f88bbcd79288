// Text from a damaged file: ill-formed UTF-8 is repaired wherever JSON is read or written, so
// the damage is never written back.
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include "engine/core/json_reader.h"
#include "engine/core/json_writer.h"

namespace engine {
namespace {

// One table of byte strings and their repaired forms drives both tests. The first hands each row
// straight to AppendValidUtf8 and IsValidUtf8; the second sends the same bytes through
// json::Reader, as key and as value, and through json::WriteString, so all these routes must
// repair alike.
constexpr const char* kBad = "\xEF\xBF\xBD";  // U+FFFD

struct RepairCase {
  const char* name;
  std::string bytes;
  std::string repaired;
};

// A sequence that is well formed until it is cut off gives one U+FFFD: E2 82 at the end yields
// one. Where the second byte cannot follow the first, each byte is replaced on its own: E0 80 AF
// yields three. The literal before "A" is split because A is a hex digit and would join the
// escape.
const RepairCase kRepairCases[] = {
    {"ASCII and well-formed sequences of each length", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80",
     "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80"},
    {"a stray continuation byte", "a\x80z", std::string("a") + kBad + "z"},
    {"bytes UTF-8 never uses", "\xC0\xC1\xF5\xFF", std::string(kBad) + kBad + kBad + kBad},
    {"a sequence cut short by the end", "ab\xE2\x82", std::string("ab") + kBad},
    {"a sequence cut short by ASCII: the ASCII stays",
     "\xF0\x9F\x9A"
     "A",
     std::string(kBad) + "A"},
    {"an overlong slash", "\xE0\x80\xAF", std::string(kBad) + kBad + kBad},
    {"a surrogate", "\xED\xA0\x80", std::string(kBad) + kBad + kBad},
    {"past U+10FFFF", "\xF4\x90\x80\x80", std::string(kBad) + kBad + kBad + kBad},
    {"a Latin-1 name", "Jos\xE9", std::string("Jos") + kBad},
};

TEST(Utf8Test, IllFormedSequencesBecomeReplacementCharacters) {
  for (const RepairCase& c : kRepairCases) {
    SCOPED_TRACE(c.name);
    std::string out = "<";
    AppendValidUtf8(out, c.bytes);
    EXPECT_EQ(out, "<" + c.repaired);
    EXPECT_TRUE(IsValidUtf8(out));
    // A row whose bytes equal its repaired form is thereby declared valid input.
    EXPECT_EQ(IsValidUtf8(c.bytes), c.bytes == c.repaired);
  }
}

TEST(Utf8Test, JsonStringsAndKeysComeOutRepairedAndAreWrittenValid) {
  for (const RepairCase& c : kRepairCases) {
    SCOPED_TRACE(c.name);
    // Once as a plain run, once beside an escape (the reader takes another path then).
    for (const std::string& tail : {std::string(), std::string("\\n")}) {
      const std::string text = "{\"" + c.bytes + tail + "\":\"" + c.bytes + tail + "\"}";
      json::Reader r(text);
      ASSERT_TRUE(r.BeginObject());
      std::string_view key;
      ASSERT_TRUE(r.NextKey(key));
      const std::string expected = c.repaired + (tail.empty() ? "" : "\n");
      EXPECT_EQ(key, expected);
      std::string value;
      ASSERT_TRUE(r.ReadString(value));
      EXPECT_EQ(value, expected);
      // False means the end of the object here; failed() tells that apart from a parse error.
      EXPECT_FALSE(r.NextKey(key));
      EXPECT_FALSE(r.failed());
    }
    std::string written;
    json::WriteString(written, c.bytes + "\"\n");
    EXPECT_EQ(written, "\"" + c.repaired + "\\\"\\n\"");
  }
}

}  // namespace
}  // namespace engine
