// The saved date's text: written in the user's form, read back in it and in the other common forms.
#include "core/save_date.h"

#include <gtest/gtest.h>

#include "unit/engine/local_time.h"

namespace gigsmith {
namespace {

using engine::testing::LocalTime;

TEST(SaveDateTest, TheWrittenTextReadsBackToTheSameSecond) {
  for (const auto moment :
       {LocalTime(2026, 12, 23, 3, 8, 4), LocalTime(2031, 1, 2, 23, 59, 59), LocalTime(2025, 7, 9, 0, 0, 0)}) {
    const std::string text = FormatSaveDate(moment);
    const auto read = ParseSaveDate(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, moment) << text;
  }
}

TEST(SaveDateTest, OtherCommonFormsAreUnderstood) {
  const auto expected = LocalTime(2026, 12, 23, 15, 8, 4);
  for (const char* text : {"2026-12-23T15:08:04", "2026-12-23 15:08:04", "23.12.2026 15:08:04", "12/23/2026 15:08:04",
                           "12/23/2026 3:08:04 PM", "12/23/26 15:08:04"}) {
    const auto read = ParseSaveDate(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, expected) << text;
  }
  for (const char* text : {"", "yesterday", "2026-12-23", "23.12.2026 15:08:04 trailing"}) {
    EXPECT_FALSE(ParseSaveDate(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace gigsmith
