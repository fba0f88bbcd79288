// Scroll views: the wheel and drags move the content within its edges, and a drag that starts
// on a button scrolls instead of clicking it.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

using testing::UiTestScene;

// A 200 px viewport over a list of ten 50 px rows (500 px): 300 px to scroll.
std::string Scene() {
  std::string rows;
  for (int i = 0; i < 10; ++i)
    rows += "<Object name=\"Row" + std::to_string(i) +
            "\"><RectTransform size=\"0 50\"/><Image/><Button>"
            "<onClick target=\"Canvas/Log\" op=\"SetText\" arg=\"row" +
            std::to_string(i) + "\"/></Button></Object>";
  return R"(<Scene><Object name="Canvas"><Canvas/>
    <Object name="Log"><RectTransform/><Text/></Object>
    <Object name="View"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="100 100" size="300 200"/>
      <Image color="#00000010"/><RectMask/><ScrollRect content="Canvas/View/List" inertia="false" scrollSensitivity="50"/>
      <Object name="List"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" size="0 0"/>
        <VerticalLayoutGroup fitHeight="true"/>)" +
         rows + R"(</Object>
    </Object></Object></Scene>)";
}

class UiScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(ui.Open(Scene()), nullptr);
    scroll = ui.Get<ScrollRect>("Canvas/View");
    list = ui.Get<RectTransform>("Canvas/View/List");
  }
  void Wheel(float dy) {
    ui.Frame([dy](Input& in) {
      in.MoveMouse({200, 200});
      in.Scroll(dy);
    });
  }
  UiTestScene ui;
  ScrollRect* scroll = nullptr;
  RectTransform* list = nullptr;
};

TEST_F(UiScrollTest, WheelMovesTheContentWithinItsEdges) {
  EXPECT_FLOAT_EQ(list->rect().h, 500);
  Wheel(1);  // already at the top
  EXPECT_FLOAT_EQ(list->anchoredPosition.y, 0);
  Wheel(-2);
  EXPECT_FLOAT_EQ(list->anchoredPosition.y, -100);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f / 3.0f, 1e-4f);
  Wheel(-10);
  EXPECT_FLOAT_EQ(list->anchoredPosition.y, -300);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(list->anchoredPosition.y, -150);
  // The rows are clipped to the viewport: a row scrolled above it cannot be pressed there.
  ui.Frame();
  EXPECT_EQ(EventSystem::RaycastUI(UiFrame::Current(), {200, 90}), nullptr);
}

TEST_F(UiScrollTest, ADragScrollsAndDoesNotClickTheRowItStartedOn) {
  ui.Frame([](Input& in) { in.PressMouse(0, {200, 250}); });
  for (int y = 240; y >= 150; y -= 10) ui.Frame([y](Input& in) { in.MoveMouse({200, static_cast<float>(y)}); });
  ui.Frame([](Input& in) { in.ReleaseMouse(0, {200, 150}); });
  EXPECT_FLOAT_EQ(list->anchoredPosition.y, -100);
  EXPECT_EQ(ui.Get<Text>("Canvas/Log")->text, "");
  // Row 3 now sits at 150..200 on the screen (100 + 150 - 100).
  ui.Tap({200, 175});
  EXPECT_EQ(ui.Get<Text>("Canvas/Log")->text, "row3");
}

}  // namespace
}  // namespace engine
