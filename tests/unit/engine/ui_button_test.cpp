// Button looks by state: normal, highlighted (hover), pressed, disabled (own flag or a
// CanvasGroup above), and the sprite swap.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

using testing::UiTestScene;

// Tint covers 0 to 100 on both axes, so the point 50, 50 hits it. Swap starts at x = 200, so 250,
// 50 hits that one, and 500, 500 misses both. Tint has a fade of 0 so that its colours change
// without steps in between.
constexpr const char* kScene = R"(<Scene><Object name="Canvas"><Canvas/>
  <Object name="Group"><RectTransform anchorMin="0 0" anchorMax="1 1" size="0 0"/><CanvasGroup/>
    <Object name="Tint"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="0 0" size="100 100"/>
      <Image color="#ff8000"/><Button fadeDuration="0" normalColor="#ffffff" highlightedColor="#e0e0e0" pressedColor="#808080" disabledColor="#40404080"/></Object>
    <Object name="Swap"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="200 0" size="100 100"/>
      <Image sprite="art/ui/a.svg"/><Button transition="sprite" pressedSprite="art/ui/b.svg" disabledSprite="art/ui/c.svg"/></Object>
  </Object>
</Object></Scene>)";

TEST(UiButtonTest, TintFollowsHoverPressAndDisabledStates) {
  UiTestScene ui;
  ASSERT_NE(ui.Open(kScene), nullptr);
  auto* button = ui.Get<Button>("Canvas/Group/Tint");
  auto* image = ui.Get<Image>("Canvas/Group/Tint");
  // One step of a continuous gesture: the input to feed in, then the state and tint expected after
  // it.
  struct Step {
    const char* what;
    std::function<void(Input&)> input;
    ButtonState state;
    Color tint;
  };
  // The scene's hex colours as fractions: e0 is 224 and 80 is 128, each out of 255.
  const Color white{1, 1, 1, 1}, light{224 / 255.0f, 224 / 255.0f, 224 / 255.0f, 1},
      dark{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
  // The order matters, as each step starts from the pointer and mouse button left by the one
  // before.
  const std::vector<Step> steps = {
      {"away",
       [](Input& in) {
         in.MoveMouse({500, 500});
       },
       ButtonState::Normal, white},
      {"hover",
       [](Input& in) {
         in.MoveMouse({50, 50});
       },
       ButtonState::Highlighted, light},
      {"press",
       [](Input& in) {
         in.PressMouse(0, {50, 50});
       },
       ButtonState::Pressed, dark},
      {"dragged off while held",
       [](Input& in) {
         // With the mouse button still held, leaving the area gives Highlighted and not Normal,
         // because the press still belongs to this button.
         in.MoveMouse({500, 500});
       },
       ButtonState::Highlighted, light},
      {"back on",
       [](Input& in) {
         // Pressed again without a new press, since the mouse button was never let go.
         in.MoveMouse({50, 50});
       },
       ButtonState::Pressed, dark},
      {"release",
       [](Input& in) {
         in.ReleaseMouse(0, {50, 50});
       },
       ButtonState::Highlighted, light},
  };
  for (const Step& s : steps) {
    ui.Frame(s.input);
    ui.Frame();  // the look is applied by the button's update
    EXPECT_EQ(button->state(), s.state) << s.what;
    EXPECT_EQ(image->tint, s.tint) << s.what;
  }
  // The picture's own colour is kept; the tint multiplies it when drawn.
  EXPECT_EQ(image->color, (Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));

  // The button's own flag stays true here; the group above is enough to disable it.
  ui.Get<CanvasGroup>("Canvas/Group")->interactable = false;
  ui.Frame();
  EXPECT_EQ(button->state(), ButtonState::Disabled);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(image->tint, (Color{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 128 / 255.0f}));
  ui.Get<CanvasGroup>("Canvas/Group")->interactable = true;
  // The other way round: the group allows input again and the button's own flag alone disables it.
  button->interactable = false;
  ui.Frame();
  EXPECT_EQ(button->state(), ButtonState::Disabled);
  button->interactable = true;
  ui.Frame();
  EXPECT_EQ(button->state(), ButtonState::Highlighted);  // the pointer is still over it
}

TEST(UiButtonTest, TintFadesOverTheFadeDuration) {
  UiTestScene ui;
  ASSERT_NE(ui.Open(kScene), nullptr);
  auto* button = ui.Get<Button>("Canvas/Group/Tint");
  // Replaces the scene's 0 with 0.1 s, which is six frames at 60 a second.
  button->fadeDuration = 0.1f;
  button->interactable = false;
  ui.Frame();
  // One frame into the fade, red must lie strictly between white's 1 and the disabled 64 / 255, so
  // the tint neither jumped nor stood still.
  const Color halfway = ui.Get<Image>("Canvas/Group/Tint")->tint;
  EXPECT_LT(halfway.r, 1.0f);
  EXPECT_GT(halfway.r, 64 / 255.0f);
  // Six more frames carry the fade past its 0.1 s, where it must rest on the disabled colour.
  for (int i = 0; i < 6; ++i) ui.Frame();
  EXPECT_NEAR(ui.Get<Image>("Canvas/Group/Tint")->tint.r, 64 / 255.0f, 1e-5f);
}

TEST(UiButtonTest, SpriteTransitionSwapsAndRestoresThePicture) {
  UiTestScene ui;
  ASSERT_NE(ui.Open(kScene), nullptr);
  auto* image = ui.Get<Image>("Canvas/Group/Swap");
  // Only a pressed and a disabled sprite are given in the scene, so each state below shows either
  // its own picture or the image's first one.
  ui.Frame([](Input& in) { in.PressMouse(0, {250, 50}); });
  ui.Frame();
  EXPECT_EQ(image->sprite.path, "art/ui/b.svg");
  ui.Frame([](Input& in) { in.ReleaseMouse(0, {250, 50}); });
  ui.Frame();
  EXPECT_EQ(image->sprite.path, "art/ui/a.svg");  // no highlighted sprite: the normal one
  // The pointer has not moved off the button, so this also shows that disabled wins over
  // highlighted.
  ui.Get<Button>("Canvas/Group/Swap")->interactable = false;
  ui.Frame();
  EXPECT_EQ(image->sprite.path, "art/ui/c.svg");
}

}  // namespace
}  // namespace engine
