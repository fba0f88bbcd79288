/*
 * Checks how a typed name is made fit for saving: invalid UTF-8 is replaced and the text is cut to
 * a limit counted in UTF-16 units. One parameterised test runs over a table of cases, and a second
 * checks the counting alone.
 */
#include "frontend/player_name.h"

#include <gtest/gtest.h>

namespace gigsmith {
namespace {

// A limit of 0 means no cut; what is printed if the case fails.
struct NameCase {
  const char* what;
  std::string typed;
  int limit;
  std::string saved;
};

class PlayerNameTest : public ::testing::TestWithParam<NameCase> {};

// For example, two grins take 2 + 2 units. A limit of 3 would split the second, so only the first
// is saved.
TEST_P(PlayerNameTest, SavedNameIsValidAndCutBetweenCharacters) {
  const NameCase& c = GetParam();
  EXPECT_EQ(PlayerNameForSave(c.typed, c.limit), c.saved) << c.what;
}

const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
const std::string kReplacement = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerNameTest,
    ::testing::Values(NameCase{"short name kept", "Alex", 16, "Alex"},
                      NameCase{"no limit", "Alexandra the Great", 0, "Alexandra the Great"},
                      NameCase{"cut at the limit", "Alexandra", 4, "Alex"},
                      NameCase{"Cyrillic letters are one unit each", "Анастасия", 3, "Ана"},
                      NameCase{"a pair that would be split is dropped whole", kGrin + kGrin, 3, kGrin},
                      NameCase{"a pair that fits is kept", "ab" + kGrin, 4, "ab" + kGrin},
                      NameCase{"the pair is dropped, not halved", "ab" + kGrin, 3, "ab"},
                      NameCase{"an encoded lone surrogate is replaced byte by byte", "A\xED\xA0\x80", 16,
                               "A" + kReplacement + kReplacement + kReplacement},
                      NameCase{"a truncated sequence becomes U+FFFD", "Bo\xC3", 16, "Bo" + kReplacement},
                      NameCase{"a stray continuation byte becomes U+FFFD", "\x80Z", 16, kReplacement + "Z"}));

TEST(PlayerNameUnits, CountsSupplementaryCharactersTwice) {
  // Units, not bytes: three Cyrillic letters and one pair below make 3 + 2 = 5.
  EXPECT_EQ(CountUtf16Units("Ann"), 3u);
  EXPECT_EQ(CountUtf16Units("Аня" + kGrin), 5u);
}

}  // namespace
}  // namespace gigsmith
