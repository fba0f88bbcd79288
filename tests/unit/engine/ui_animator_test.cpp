// The animator: clip timing (once, loop, speed), placing a state at a normalised time,
// transitions by bool parameters and at a clip's end, and every animated property.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

using testing::UiTestScene;

// One controller serves all the scene tests. Pop plays once and hands over to Walk at its end,
// Progress has speed 0 and so moves only when placed by hand, and Off has no clip and is entered
// from any state when Enabled becomes false.
constexpr const char* kController = R"(<AnimatorController default="Pop">
  <Parameter name="Enabled" default="true"/>
  <Clip name="Pop" length="0.5">
    <Track property="scale"><Key time="0" value="0 0"/><Key time="0.5" value="1 1"/></Track>
    <Track path="Badge" property="active"><Key time="0" value="false"/><Key time="0.25" value="true"/></Track>
  </Clip>
  <Clip name="Fill" length="2">
    <Track path="Bar" property="fill"><Key time="0" value="0"/><Key time="2" value="1"/></Track>
    <Track path="Bar" property="color" ease="step"><Key time="0" value="#ff0000"/><Key time="1" value="#00ff00"/></Track>
  </Clip>
  <Clip name="Walk" length="0.4" loop="true">
    <Track path="Bot" property="sprite"><Key time="0" value="art/a.svg"/><Key time="0.2" value="art/b.svg"/></Track>
    <Track path="Bot" property="position" ease="in-out"><Key time="0" value="0 0"/><Key time="0.4" value="2 0"/></Track>
    <Track path="Bot" property="alpha"><Key time="0" value="1"/><Key time="0.4" value="0.5"/></Track>
  </Clip>
  <State name="Pop" clip="Pop"/>
  <State name="Progress" clip="Fill" speed="0"/>
  <State name="Walk" clip="Walk" speed="2"/>
  <State name="Off"/>
  <Transition from="Pop" to="Walk" onEnd="true"/>
  <Transition from="any" to="Off" when="Enabled" equals="false"/>
</AnimatorController>)";

// Both animators use the same controller, but Panel names Progress as its starting state while
// Thing takes the default. Track paths are relative to the object holding the animator, so Badge
// and Bot lie under Thing, and Bar under Panel.
constexpr const char* kScene = R"(<Scene>
  <Object name="Thing"><Animator controller="anim/test.xml"/>
    <Object name="Badge"/>
    <Object name="Bot"><SpriteRenderer/></Object>
  </Object>
  <Object name="Canvas"><Canvas/>
    <Object name="Panel"><RectTransform/><Animator controller="anim/test.xml" state="Progress"/>
      <Object name="Bar"><RectTransform/><Image type="filled"/></Object>
    </Object>
  </Object>
</Scene>)";

class UiAnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before the scene opens, since the scene's animators refer to the controller by
    // this path.
    ASSERT_TRUE(AnimLibrary::Instance().AddFromText("anim/test.xml", kController));
    ASSERT_NE(ui.Open(kScene), nullptr);
    thing = ui.Get<Animator>("Thing");
  }
  // The library is shared by the whole process, so it is emptied to keep this controller out of
  // later tests.
  void TearDown() override { AnimLibrary::Instance().Reset(); }
  void Run(float seconds) {
    // Turns seconds into frames at 60 a second. Rounding matters: 0.05 s should be 3 frames, but a
    // float product slightly below 3 would be cut to 2.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) ui.Frame();
  }
  UiTestScene ui;
  Animator* thing = nullptr;
};

TEST_F(UiAnimatorTest, AClipThatPlaysOnceEndsAndHandsOverToTheNextState) {
  thing->Restart();
  EXPECT_EQ(thing->current_state(), "Pop");
  // No frame has run since Restart, so the keys at time 0 must be applied at once: scale 0 and the
  // badge off.
  EXPECT_FLOAT_EQ(ui.Find("Thing")->transform.local_scale.x, 0.0f);
  EXPECT_FALSE(ui.Find("Thing/Badge")->activeSelf());
  Run(0.3f);
  // 0.3 s into a 0.5 s clip gives a scale of 0.3 / 0.5 = 0.6, and the badge's key at 0.25 s has
  // passed.
  EXPECT_NEAR(ui.Find("Thing")->transform.local_scale.x, 0.6f, 1e-3f);
  EXPECT_TRUE(ui.Find("Thing/Badge")->activeSelf());
  // Now 0.55 s in total, beyond the clip's 0.5 s, so the onEnd transition fires. Walk has no scale
  // track and leaves that value alone.
  Run(0.25f);
  EXPECT_EQ(thing->current_state(), "Walk");
  EXPECT_FLOAT_EQ(ui.Find("Thing")->transform.local_scale.x, 1.0f);  // the pop's last key stays
}

TEST_F(UiAnimatorTest, LoopsWrapAndStateSpeedScalesTime) {
  thing->Play("Walk");
  auto* bot = ui.Get<SpriteRenderer>("Thing/Bot");
  EXPECT_EQ(bot->sprite.path, "art/a.svg");
  Run(0.05f);  // twice as fast: 0.1 s into the clip, halfway to the sprite change
  EXPECT_EQ(bot->sprite.path, "art/a.svg");
  EXPECT_NEAR(thing->normalized_time(), 0.25f, 1e-3f);
  Run(0.05f);
  // At speed 2, six frames make 0.2 s of clip time, exactly where the second sprite key sits.
  // Sprites switch at a key and are not blended.
  EXPECT_EQ(bot->sprite.path, "art/b.svg");
  // Eased in and out, the walk is exactly halfway at half time, and alpha goes linearly.
  EXPECT_NEAR(ui.Find("Thing/Bot")->transform.local_position.x, 1.0f, 1e-3f);
  // Halfway from 1 to 0.5.
  EXPECT_NEAR(bot->color.a, 0.75f, 1e-3f);
  Run(0.25f);  // 0.2 + 0.5 s of clip time wraps to 0.3
  EXPECT_NEAR(thing->normalized_time(), 0.75f, 1e-3f);
  EXPECT_FALSE(thing->finished());
}

TEST_F(UiAnimatorTest, ABoolParameterFollowsItsTransitionAtOnce) {
  // No frame runs before the check, so SetBool itself has to follow the transition.
  thing->SetBool("Enabled", false);
  EXPECT_EQ(thing->current_state(), "Off");
  EXPECT_FALSE(thing->GetBool("Enabled"));
  // The parameter survives a deactivation; activating restarts the default state.
  thing->SetBool("Enabled", true);
  // Off has no transition leading out, so setting Enabled back to true is not enough to leave it;
  // switching the object off and on is what returns to Pop.
  ui.Find("Thing")->SetActive(false);
  ui.Find("Thing")->SetActive(true);
  EXPECT_TRUE(thing->GetBool("Enabled"));
  EXPECT_EQ(thing->current_state(), "Pop");
}

TEST_F(UiAnimatorTest, PlacingAStateAtANormalisedTimeHoldsAStillBar) {
  auto* panel = ui.Get<Animator>("Canvas/Panel");
  auto* bar = ui.Get<Image>("Canvas/Panel/Bar");
  EXPECT_EQ(panel->current_state(), "Progress");
  // 0.8 of the 2 s clip is 1.6 s. The values show at once, without a frame.
  panel->Play("Progress", 0.8f);
  EXPECT_NEAR(bar->fillAmount, 0.8f, 1e-5f);
  EXPECT_EQ(bar->color, (Color{0, 1, 0, 1}));  // stepped colour: past the key at 1 s
  Run(1.0f);                                   // speed 0: the bar holds
  EXPECT_NEAR(bar->fillAmount, 0.8f, 1e-5f);
  // 0.25 is 0.5 s, before the colour key at 1 s, so moving backwards also brings the red back.
  panel->SetNormalizedTime(0.25f);
  EXPECT_NEAR(bar->fillAmount, 0.25f, 1e-5f);
  EXPECT_EQ(bar->color, (Color{1, 0, 0, 1}));
  panel->SetNormalizedTime(7.0f);  // clamped
  // Full, because 7.0 is held at 1 and does not wrap round.
  EXPECT_NEAR(bar->fillAmount, 1.0f, 1e-5f);
}

TEST(UiAnimatorControllerTest, BrokenControllersNameFileAndLine) {
  std::vector<std::string> errors;
  const auto c = AnimController::Parse(R"(<AnimatorController>
    <Clip name="A" length="1"><Track property="wobble"><Key time="0" value="1"/></Track></Clip>
    <State name="S" clip="Missing"/>
    <Transition from="S" to="S" when="Nope"/>
  </AnimatorController>)",
                                       "anim/bad.xml", errors);
  EXPECT_EQ(c, nullptr);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("anim/bad.xml:2"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("anim/bad.xml:3: no clip named \"Missing\""), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find(":4:"), std::string::npos) << errors[2];
}

}  // namespace
}  // namespace engine
