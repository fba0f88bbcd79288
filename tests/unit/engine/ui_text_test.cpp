// Text layout: wrapping at spaces and inside long words, <b> markup, alignment, shrinking to
// fit, and the caret positions an input field draws with.
#include <gtest/gtest.h>

#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

using testing::FixedPitchShaper;

// The lines a layout made, as text (glyph y positions tell the lines apart).
std::vector<std::string> Lines(const TextLayoutResult& r) {
  std::map<float, std::u32string> by_y;
  for (const auto& run : r.runs)
    for (const auto& g : run.glyphs) by_y[g.y].push_back(g.codepoint);
  std::vector<std::string> lines;
  for (const auto& [y, text] : by_y) lines.push_back(EncodeUtf8(text));
  return lines;
}

TextLayoutParams Params(float width, bool wrap = true) {
  TextLayoutParams p;
  p.pixel_size = 20;  // glyphs 10 px wide, lines 25 px
  p.width = width;
  p.height = 1000;
  p.wrap = wrap;
  return p;
}

TEST(UiTextTest, WrapsAtSpacesAndBreaksWordsLongerThanTheLine) {
  FixedPitchShaper shaper;
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"one two three", 1000, {"onetwothree"}},
      {"one two three", 75, {"onetwo", "three"}},  // "one two" is 70 px
      {"one two three", 65, {"one", "two", "three"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // no space: broken between letters
      {"a\nb", 1000, {"a", "b"}},
      {"Привет, мир! 100 ₽", 75, {"Привет,", "мир!", "100₽"}},  // code points, not bytes
  };
  for (const Case& c : cases) {
    const auto r = LayoutText(ParseMarkup(c.text, true), Params(c.width), shaper);
    EXPECT_EQ(Lines(r), c.lines) << c.text << " at " << c.width;
    EXPECT_EQ(r.line_count, static_cast<int>(c.lines.size())) << c.text;
  }
  // Without wrapping the line simply runs long.
  const auto r = LayoutText(ParseMarkup("one two three", true), Params(65, false), shaper);
  EXPECT_EQ(r.line_count, 1);
  EXPECT_TRUE(r.overflows);
}

TEST(UiTextTest, BoldMarkupMakesRunsAndIsNotShown) {
  FixedPitchShaper shaper;
  const StyledText styled = ParseMarkup("a <b>bold</b> move <i>x</i>", true);
  EXPECT_EQ(EncodeUtf8(styled.chars), "a bold move <i>x</i>");
  const auto r = LayoutText(styled, Params(1000), shaper);
  ASSERT_EQ(r.runs.size(), 3u);
  EXPECT_FALSE(r.runs[0].bold);
  EXPECT_TRUE(r.runs[1].bold);
  EXPECT_EQ(r.runs[1].glyphs.size(), 4u);
  // Bold glyphs are 12 px wide here: "move" starts after "a " (20) + "bold" (48) + " " (10).
  EXPECT_FLOAT_EQ(r.runs[2].glyphs[0].x, 78.0f);
  // Plain text keeps the tags.
  EXPECT_EQ(EncodeUtf8(ParseMarkup("<b>x</b>", false).chars), "<b>x</b>");
}

TEST(UiTextTest, AlignmentPlacesEachLineAndTheBlock) {
  FixedPitchShaper shaper;
  TextLayoutParams p = Params(100);
  p.height = 100;
  p.alignment = Alignment::MiddleCenter;
  const auto r = LayoutText(ParseMarkup("ab\nabcd", true), p, shaper);
  // Two lines of 25 px in 100 px: the block starts 25 px down; baselines at the ascent.
  EXPECT_FLOAT_EQ(r.runs[0].glyphs[0].y, 25 + 20);
  EXPECT_FLOAT_EQ(r.runs[0].glyphs[0].x, 40);  // 20 px line centred in 100
  ASSERT_EQ(r.runs.size(), 2u);                // a run never spans two lines
  EXPECT_FLOAT_EQ(r.runs[1].glyphs[0].x, 30);  // the second line, 40 px wide
  p.alignment = Alignment::LowerRight;
  const auto low = LayoutText(ParseMarkup("ab", true), p, shaper);
  EXPECT_FLOAT_EQ(low.runs[0].glyphs[0].x, 80);
  EXPECT_FLOAT_EQ(low.runs[0].glyphs[0].y, 75 + 20);
}

TEST(UiTextTest, ShrinksToFitDownToTheMinimumSize) {
  FixedPitchShaper shaper;
  TextLayoutParams p = Params(100, false);
  p.height = 30;
  p.min_pixel_size = 10;
  // 16 letters: 10 px per 20 px of size; 100 px fits 12.5 px glyphs... at 12 px each is 6 wide.
  const auto r = LayoutText(ParseMarkup("abcdefghijklmnop", true), p, shaper);
  EXPECT_EQ(r.pixel_size, 12);
  EXPECT_FALSE(r.overflows);
  p.min_pixel_size = 16;
  EXPECT_EQ(LayoutText(ParseMarkup("abcdefghijklmnop", true), p, shaper).pixel_size, 16);
}

TEST(UiTextTest, CaretPositionsFollowWrappedLines) {
  FixedPitchShaper shaper;
  const auto r = LayoutText(ParseMarkup("ab cd", false), Params(30), shaper);
  ASSERT_EQ(r.caret.size(), 6u);
  EXPECT_FLOAT_EQ(r.caret[1].x, 10);
  // The break space keeps the caret at the end of the first line; "cd" starts the second.
  EXPECT_FLOAT_EQ(r.caret[2].x, 20);
  EXPECT_FLOAT_EQ(r.caret[3].x, 0);
  EXPECT_FLOAT_EQ(r.caret[3].y, r.caret[0].y + 25);
  EXPECT_FLOAT_EQ(r.caret[5].x, 20);
}

TEST(UiTextTest, Utf8EditingCountsCodePoints) {
  EXPECT_EQ(CountCodepoints("Ёж ₽"), 4u);
  EXPECT_EQ(TruncateCodepoints("Привет", 3), "При");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a\xffz")), "a\xEF\xBF\xBDz");  // a stray byte shows as U+FFFD
}

}  // namespace
}  // namespace engine
