// The headless screen size option: a width and a height within bounds, or a clear refusal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace gigsmith {
namespace {

std::optional<Options> Parse(std::vector<std::string> words, std::string& error) {
  words.insert(words.begin(), "gigsmith");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(OptionsSizeTest, AWindowShapeIsTakenWithinBoundsAndAnythingElseRefused) {
  struct Case {
    const char* value;
    int width, height;  // 0: refused
  };
  const Case cases[] = {{"1024x768", 1024, 768}, {"1680x720", 1680, 720}, {"320x240", 320, 240},
                        {"319x240", 0, 0},       {"1024", 0, 0},          {"1024x", 0, 0},
                        {"x768", 0, 0},          {"wide", 0, 0},          {"8000x720", 0, 0}};
  for (const Case& c : cases) {
    std::string error;
    const auto options = Parse({"--headless", "--size", c.value}, error);
    if (c.width == 0) {
      EXPECT_FALSE(options.has_value()) << c.value;
      EXPECT_NE(error.find("--size"), std::string::npos) << c.value;
      continue;
    }
    ASSERT_TRUE(options.has_value()) << c.value << ": " << error;
    EXPECT_EQ(options->width, c.width);
    EXPECT_EQ(options->height, c.height);
  }
  std::string error;
  const auto plain = Parse({"--headless"}, error);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->width, 0) << "no option: the default screen";
}

}  // namespace
}  // namespace gigsmith
