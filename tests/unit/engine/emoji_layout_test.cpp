// Emoji inside the text layout: a sequence (joined by zero-width joiners, with a skin tone, a
// flag, a keycap) becomes one picture where the icon set has one, named as the set names its
// files; without one, its emoji stand side by side; modifiers never show as boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/platform.h"
#include "engine/ui/emoji.h"
#include "engine/ui/text_layout.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

TEST(EmojiLayoutTest, SequencesEndWhereTheirLastModifierOrJoinedEmojiEnds) {
  struct Case {
    std::u32string text;
    std::size_t begin, end;
  };
  const Case cases[] = {
      {U"\U0001F468\u200D\U0001F4BB!", 0, 3},                 // a job: man, joiner, laptop
      {U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 0, 5},  // a family of three
      {U"\u2764\uFE0F\u200D\U0001F525", 0, 4},                // the heart on fire keeps its selector
      {U"\U0001F44D\U0001F3FD ok", 0, 2},                     // a skin tone
      {U"\U0001F1F7\U0001F1FA\U0001F1EB", 0, 2},              // a flag, then half of another
      {U"#\uFE0F\u20E3", 0, 3},                               // a keycap
      {U"#1", 0, 1},                                          // a plain '#'
      {U"\U0001F680\u200D", 0, 2},                            // a joiner with nothing after it
      {U"\U0001F680\u200Dx", 0, 2},                           // nor a letter
      {U"ab", 1, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(emoji::SequenceEnd(c.text, c.begin), c.end) << c.begin;
}

class EmojiPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Platform::AssetRoots();
    root_ = std::filesystem::temp_directory_path() / ("gigsmith-emoji-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "icons" / "twemoji");
    for (const char* name :
         {"1f680", "1f468-200d-1f4bb", "2764-fe0f-200d-1f525", "23-20e3", "1f44d-1f3fd", "1f1f7-1f1fa", "1f468"})
      std::ofstream(root_ / "icons" / "twemoji" / (std::string(name) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><rect width="36" height="36"/></svg>)";
    Platform::SetAssetRoots({root_.string()});
  }
  void TearDown() override {
    Platform::SetAssetRoots(saved_);
    std::filesystem::remove_all(root_);
  }

  // Each glyph drawn: its picture, or its codepoint as "U+hex"; and where it stands.
  struct Drawn {
    std::string what;
    float x;
  };
  std::vector<Drawn> Layout(const std::u32string& text) {
    testing::FixedPitchShaper shaper;  // 10 px a letter at 20 px
    TextLayoutParams p;
    p.pixel_size = 20;
    p.width = 1000;
    p.height = 100;
    StyledText styled{text, std::vector<bool>(text.size(), false)};
    std::vector<Drawn> out;
    for (const auto& run : LayoutText(styled, p, shaper).runs)
      for (const auto& g : run.glyphs) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%x", static_cast<unsigned>(g.codepoint));
        out.push_back({g.picture.empty() ? std::string(hex) : g.picture, g.x});
      }
    return out;
  }

  std::vector<std::string> saved_;
  std::filesystem::path root_;
};

TEST_F(EmojiPicturesTest, ASequenceWithAPictureIsOneGlyphOfEmojiWidth) {
  const float wide = emoji::Advance(20);
  struct Case {
    std::u32string text;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {U"A\U0001F468\u200D\U0001F4BB!", {"U+41", "emoji:1f468-200d-1f4bb", "U+21"}},
      {U"\u2764\uFE0F\u200D\U0001F525", {"emoji:2764-fe0f-200d-1f525"}},
      {U"#\uFE0F\u20E3", {"emoji:23-20e3"}},
      {U"\U0001F44D\U0001F3FD", {"emoji:1f44d-1f3fd"}},
      {U"\U0001F1F7\U0001F1FA", {"emoji:1f1f7-1f1fa"}},
      {U"\U0001F680\uFE0F", {"emoji:1f680"}},  // the selector is dropped from a name without a joiner
      // No picture for the astronaut: the man and the rocket side by side, the joiner unseen.
      {U"\U0001F468\u200D\U0001F680", {"emoji:1f468", "emoji:1f680"}},
      // An emoji the set lacks stays the font's glyph (a box), its selector unseen.
      {U"\U0001F47D\uFE0F", {"U+1f47d"}},
  };
  for (const Case& c : cases) {
    const auto drawn = Layout(c.text);
    std::vector<std::string> what;
    for (const Drawn& d : drawn) what.push_back(d.what);
    EXPECT_EQ(what, c.drawn);
  }
  const auto job = Layout(U"A\U0001F468\u200D\U0001F4BB!");
  ASSERT_EQ(job.size(), 3u);
  EXPECT_FLOAT_EQ(job[2].x - job[1].x, wide);  // the whole sequence takes one emoji's room
}

}  // namespace
}  // namespace engine
