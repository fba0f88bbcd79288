// Input fields: focus by press, typing at the caret in code points (Cyrillic), the length
// limit, composition, and ending the edit.
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

using testing::UiTestScene;

// Drives an input field through whole frames of injected pointer, text and key input, then
// compares its stored text with what its label shows. The fixture opens the scene before each
// test. Most tests tap inside the field's 300 by 60 box first, since typing without focus is
// dropped. Ending an edit writes "done" to the Log label, which makes the event visible to a test.
constexpr const char* kScene = R"(<Scene><Object name="Canvas"><Canvas/>
  <Object name="Log"><RectTransform/><Text/></Object>
  <Object name="Name"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" size="300 60"/><Image/>
    <InputField textComponent="Canvas/Name/Text" placeholder="Canvas/Name/Hint" characterLimit="8">
      <onEndEdit target="Canvas/Log" op="SetText" arg="done"/></InputField>
    <Object name="Text"><RectTransform anchorMin="0 0" anchorMax="1 1" size="0 0"/><Text/></Object>
    <Object name="Hint"><RectTransform anchorMin="0 0" anchorMax="1 1" size="0 0"/><Text text="Your name"/></Object>
  </Object>
</Object></Scene>)";

class UiInputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(ui.Open(kScene), nullptr);
    field = ui.Get<InputField>("Canvas/Name");
  }
  std::string Shown() { return ui.Get<Text>("Canvas/Name/Text")->text; }
  void Type(const std::string& text) {
    ui.Frame([&](Input& in) { in.AddText(text); });
  }
  // The parameter type is qualified because this method's name hides the enum inside the class.
  void Key(engine::Key k) {
    ui.Frame([k](Input& in) { in.PressKey(k); });
  }

  UiTestScene ui;
  InputField* field = nullptr;
};

TEST_F(UiInputFieldTest, TypingNeedsFocusAndEditsByCodePoint) {
  Type("ignored");
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(ui.Find("Canvas/Name/Hint")->activeSelf());
  ui.Tap({100, 30});
  ASSERT_TRUE(field->focused());
  EXPECT_TRUE(field->WantsTextInput());
  Type("Пётр");
  EXPECT_EQ(field->text, "Пётр");
  EXPECT_EQ(Shown(), "Пётр");
  EXPECT_FALSE(ui.Find("Canvas/Name/Hint")->activeSelf());
  Key(engine::Key::Backspace);
  EXPECT_EQ(field->text, "Пёт");
  Key(engine::Key::Home);
  Type("А");
  EXPECT_EQ(field->text, "АПёт");
  // The caret counts code points: after one two-byte letter it stands at 1, not 2.
  EXPECT_EQ(field->caret(), 1);
  Key(engine::Key::Delete);
  EXPECT_EQ(field->text, "Аёт");
  // The limit counts code points: eight letters of two bytes each fit, the ninth does not.
  Key(engine::Key::End);
  // Three letters are already there, so five of these seven fit under the limit of 8 and the rest
  // are dropped.
  Type("бвгдеёж");
  EXPECT_EQ(field->text, "Аётбвгде");
}

TEST_F(UiInputFieldTest, CompositionShowsAtTheCaretUntilCommitted) {
  ui.Tap({100, 30});
  Type("ab");
  Key(engine::Key::Left);
  ui.Frame([](Input& in) { in.SetComposition("ni"); });
  EXPECT_EQ(field->text, "ab");
  // Left moved the caret from 2 to 1, so the label shows "a", "ni", "b" while the stored text
  // stays "ab".
  EXPECT_EQ(Shown(), "anib");
  // Backspace belongs to the input method while it composes.
  ui.Frame([](Input& in) { in.PressKey(engine::Key::Backspace); });
  EXPECT_EQ(field->text, "ab");
  ui.Frame([](Input& in) {
    in.SetComposition("");
    in.AddText("你");
  });
  EXPECT_EQ(field->text, "a你b");
  EXPECT_EQ(Shown(), "a你b");
}

TEST_F(UiInputFieldTest, EnterOrAPressElsewhereEndsTheEdit) {
  ui.Tap({100, 30});
  Type("Bo");
  Key(engine::Key::Enter);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ui.Get<Text>("Canvas/Log")->text, "done");
  // Cleared so that the second "done" can come only from the press outside the field.
  ui.Get<Text>("Canvas/Log")->text.clear();
  ui.Tap({100, 30});
  ui.Tap({900, 600});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ui.Get<Text>("Canvas/Log")->text, "done");
  // The runner's `type` applies the same rules without the keyboard.
  field->SetTextAsTyped("Alexander the Great\n");
  EXPECT_EQ(field->text, "Alexande");
  EXPECT_EQ(Shown(), "Alexande");
}

}  // namespace
}  // namespace engine
