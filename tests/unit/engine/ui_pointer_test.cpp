// The pointer: hit testing through stacked panels, clicks, drags, and the interface blocking
// taps on the world behind it.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/tappable.h"
#include "engine/ui/text.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

using testing::UiTestScene;

// A panel of two buttons, a modal panel over the right one, a world object behind all.
constexpr const char* kScene = R"(<Scene>
  <Object name="Camera"><Camera orthographicSize="5"/></Object>
  <Object name="Crate"><Transform position="-4 0 0"/><BoxCollider2D size="2 2"/><Tappable>
    <onTap target="Canvas/Log" op="SetText" arg="crate"/></Tappable></Object>
  <Object name="Far"><Transform position="4 -4 0"/><CircleCollider2D radius="0.5"/><Tappable>
    <onTap target="Canvas/Log" op="SetText" arg="far"/></Tappable></Object>
  <Object name="Canvas"><Canvas/>
    <Object name="Log"><RectTransform/><Text text=""/></Object>
    <Object name="Left"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="100 100" size="200 100"/><Image/>
      <Button><onClick target="Canvas/Log" op="SetText" arg="left"/></Button>
      <Object name="Label"><RectTransform anchorMin="0 0" anchorMax="1 1" size="0 0"/><Text text="Left"/></Object>
    </Object>
    <Object name="Right"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="400 100" size="200 100"/><Image/>
      <Button><onClick target="Canvas/Log" op="SetText" arg="right"/></Button></Object>
    <Object name="Modal"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="350 50" size="400 300"/><Image color="#00000080"/>
      <Object name="Close"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="300 10" size="80 40"/><Image/>
        <Button><onClick target="Canvas/Log" op="SetText" arg="close"/></Button></Object>
    </Object>
    <Object name="Ghost"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="80 80" size="60 60"/><CanvasGroup blocksRaycasts="false"/><Image/></Object>
  </Object>
</Scene>)";

class UiPointerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(ui.Open(kScene), nullptr); }
  std::string Log() { return ui.Get<Text>("Canvas/Log")->text; }
  UiTestScene ui;
};

TEST_F(UiPointerTest, TheFrontMostRaycastTargetTakesThePress) {
  const UiFrame& frame = UiFrame::Current();
  // The label is not a raycast target: the button under it is hit.
  EXPECT_EQ(EventSystem::RaycastUI(frame, {150, 150}), ui.Find("Canvas/Left"));
  // The modal's backdrop covers the right button; its own close button lies above both.
  EXPECT_EQ(EventSystem::RaycastUI(frame, {450, 150}), ui.Find("Canvas/Modal"));
  EXPECT_EQ(EventSystem::RaycastUI(frame, {700, 80}), ui.Find("Canvas/Modal/Close"));
  // A group that lets the pointer through is skipped.
  EXPECT_EQ(EventSystem::RaycastUI(frame, {110, 110}), ui.Find("Canvas/Left"));
  EXPECT_EQ(EventSystem::RaycastUI(frame, {90, 90}), nullptr);

  ui.Tap({450, 150});
  EXPECT_EQ(Log(), "");  // the covered button does not click
  ui.Tap({700, 80});
  EXPECT_EQ(Log(), "close");
  ui.Find("Canvas/Modal")->SetActive(false);
  ui.Tap({450, 150});
  EXPECT_EQ(Log(), "right");
}

TEST_F(UiPointerTest, AClickNeedsPressAndReleaseOnTheSameButtonWithoutADrag) {
  ui.Frame([](Input& in) { in.PressMouse(0, {150, 150}); });
  ui.Frame([](Input& in) { in.ReleaseMouse(0, {450, 900}); });
  EXPECT_EQ(Log(), "");
  // Both in one frame (a fast tap between two frames) still clicks.
  ui.Frame([](Input& in) {
    in.PressMouse(0, {150, 150});
    in.ReleaseMouse(0, {150, 150});
  });
  EXPECT_EQ(Log(), "left");
  // A button that is not interactable, or inactive, ignores the tap.
  ui.Get<Text>("Canvas/Log")->text.clear();
  ui.Get<Button>("Canvas/Left")->interactable = false;
  ui.Tap({150, 150});
  EXPECT_EQ(Log(), "");
}

TEST_F(UiPointerTest, TapsReachWorldCollidersOnlyWhereNoInterfaceCovers) {
  // World x -4 is screen x 640 - 4 * 72 = 352 at 72 px per unit; y 0 is screen y 360.
  ui.Tap({352, 360});
  EXPECT_EQ(Log(), "crate");
  EXPECT_EQ(ui.Get<Tappable>("Crate")->taps(), 1);
  // The modal panel lies over the crate's upper right part and blocks it there.
  ui.Tap({380, 340});
  EXPECT_EQ(ui.Get<Tappable>("Crate")->taps(), 1);
  EXPECT_TRUE(ui.ui.events().IsPointerOverUI());
  // Circle hit areas test the distance; a deactivated object has no hit area.
  ui.Tap({640 + 4 * 72 + 30, 360 + 4 * 72});
  EXPECT_EQ(Log(), "far");
  ui.Find("Far")->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({4, -4}), nullptr);
  ui.Find("Crate")->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-4, 0}), nullptr);
}

// Destroys its own object when called: a close button that removes its panel.
class SelfDestroyer : public Component {
 public:
  static constexpr const char* kTypeName = "SelfDestroyer";
  static void Reflect(TypeBuilder<SelfDestroyer>& t) { t.Op("Go", &SelfDestroyer::Go); }
  void Go() { Destroy(gameObject()); }
};

TEST(UiPointerLifetimeTest, AButtonDestroyedByItsOwnClickIsForgotten) {
  UiTestScene ui;
  ui.engine.types().Add<SelfDestroyer>();
  ASSERT_NE(ui.Open(R"(<Scene><Object name="Canvas"><Canvas/>
    <Object name="Panel"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" size="200 200"/><Image/><SelfDestroyer/>
      <Object name="Close"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" size="100 100"/><Image/>
        <Button><onClick target="Canvas/Panel" op="Go"/></Button></Object>
    </Object>
  </Object></Scene>)"),
            nullptr);
  ui.Tap({50, 50});
  EXPECT_EQ(ui.Find("Canvas/Panel"), nullptr);
  // The pointer stays where the button was, moves and presses again: nothing is left to call.
  ui.Frame([](Input& in) { in.MoveMouse({60, 60}); });
  ui.Tap({50, 50});
  EXPECT_FALSE(ui.ui.events().IsPointerOverUI());
}

// Found by fuzzing the scripts: a scene loaded while the pointer rested on a button of the old
// one left the event system the destroyed button, asked about it on the next frame.
TEST(UiPointerLifetimeTest, AButtonWhoseSceneIsReplacedUnderThePointerIsForgotten) {
  UiTestScene ui;
  const std::string xml = R"(<Scene><Object name="Canvas"><Canvas/>
    <Object name="Log"><RectTransform/><Text text=""/></Object>
    <Object name="Press"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" size="100 100"/><Image/>
      <Button><onClick target="Canvas/Log" op="SetText" arg="pressed"/></Button></Object>
  </Object></Scene>)";
  ui.engine.scenes().SetSceneFactory([&](const std::string& name, std::string&) {
    std::vector<std::string> errors;
    return SceneLoader(ui.engine.types()).LoadFromText(name, xml, "test.xml", &ui.engine.scenes(), errors);
  });
  ASSERT_NE(ui.Open(xml), nullptr);
  ui.Tap({50, 50});
  ASSERT_EQ(ui.Get<Text>("Canvas/Log")->text, "pressed");
  ui.engine.scenes().LoadScene("Again");  // replaces the scene at the end of the frame
  ui.Frame();
  ui.Frame([](Input& in) { in.MoveMouse({60, 60}); });
  EXPECT_EQ(ui.Get<Text>("Canvas/Log")->text, "");  // the new scene's own
  ui.Tap({50, 50});
  EXPECT_EQ(ui.Get<Text>("Canvas/Log")->text, "pressed");
}

TEST(UiCameraTest, ScreenAndWorldPointsConvertBothWays) {
  UiTestScene ui({1024, 768});
  ui.Open(
      R"(<Scene><Object name="Camera"><Transform position="48 2 -10"/><Camera orthographicSize="4"/></Object></Scene>)");
  const Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 96.0f);
  const Vec2 centre = cam->ScreenToWorldPoint(Vec2{512, 384});
  EXPECT_FLOAT_EQ(centre.x, 48.0f);
  EXPECT_FLOAT_EQ(centre.y, 2.0f);
  // The top-left corner: half the width left, the orthographic size up.
  const Vec2 corner = cam->ScreenToWorldPoint(Vec2{0, 0});
  EXPECT_FLOAT_EQ(corner.x, 48.0f - 512.0f / 96.0f);
  EXPECT_FLOAT_EQ(corner.y, 6.0f);
  const Vec2 back = cam->WorldToScreenPoint(corner);
  EXPECT_NEAR(back.x, 0.0f, 1e-3f);
  EXPECT_NEAR(back.y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
