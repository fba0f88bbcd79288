// The headless screen size option: a width and a height within bounds, or a clear refusal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "unit/app/parse_words.h"

namespace gigsmith {
namespace {

using testing::ParseWords;

TEST(OptionsSizeTest, AWindowShapeIsTakenWithinBoundsAndAnythingElseRefused) {
  struct Case {
    const char* value;
    // 0 can mark a refusal because no accepted size has a zero width.
    int width, height;  // 0: refused
  };
  // 320x240 is accepted and 319x240, one pixel narrower, is not. The others lack a number or the
  // x, or are too wide.
  const Case cases[] = {{"1024x768", 1024, 768}, {"1680x720", 1680, 720}, {"320x240", 320, 240},
                        {"319x240", 0, 0},       {"1024", 0, 0},          {"1024x", 0, 0},
                        {"x768", 0, 0},          {"wide", 0, 0},          {"8000x720", 0, 0}};
  for (const Case& c : cases) {
    std::string error;
    const auto options = ParseWords({"--headless", "--size", c.value}, error);
    if (c.width == 0) {
      EXPECT_FALSE(options.has_value()) << c.value;
      // The message must name the option, so the user knows which word was wrong.
      EXPECT_NE(error.find("--size"), std::string::npos) << c.value;
      // A refusal holds no options to read below.
      continue;
    }
    ASSERT_TRUE(options.has_value()) << c.value << ": " << error;
    EXPECT_EQ(options->width, c.width);
    EXPECT_EQ(options->height, c.height);
  }
  std::string error;
  const auto plain = ParseWords({"--headless"}, error);
  ASSERT_TRUE(plain.has_value());
  // A width of 0 means no size was given.
  EXPECT_EQ(plain->width, 0) << "no option: the default screen";
}

}  // namespace
}  // namespace gigsmith
