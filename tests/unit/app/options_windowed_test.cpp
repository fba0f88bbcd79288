// The windowed script option: a script in a window instead of headless, refused where it
// cannot mean anything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "unit/app/parse_words.h"

namespace gigsmith {
namespace {

using testing::ParseWords;

TEST(OptionsWindowedTest, AScriptPlaysInAWindowOnlyWhenAskedAndOnlyAsAScript) {
  struct Case {
    std::vector<std::string> words;
    bool accepted;
    bool headless;        // when accepted
    const char* refusal;  // when refused: part of the message
  };
  const Case cases[] = {
      {{"--script", "a.txt", "--windowed"}, true, false, ""},
      {{"--windowed", "--script", "a.txt", "--dt", "0.05"}, true, false, ""},
      {{"--script", "a.txt"}, true, true, ""},
      {{"--windowed"}, false, false, "--windowed needs --script"},
      {{"--windowed", "--monkey", "5"}, false, false, "--windowed needs --script"},
      {{"--script", "a.txt", "--monkey", "5", "--windowed"}, false, false, "no --monkey"},
      {{"--headless", "--script", "a.txt", "--windowed"}, false, false, "exclude each other"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& w : c.words) joined += w + " ";
    SCOPED_TRACE(joined);
    std::string error;
    const auto options = ParseWords(c.words, error);
    ASSERT_EQ(options.has_value(), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(options->headless, c.headless);
    EXPECT_EQ(options->script, "a.txt");
  }
}

}  // namespace
}  // namespace gigsmith
