// Rect layout: anchors, pivot and offsets in reference pixels, scaled to screens from 4:3 to
// 21:9, and the layout groups.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/unit/engine/ui_test_scene.h"

namespace engine {
namespace {

using testing::UiTestScene;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.w, w, 0.01f);
  EXPECT_NEAR(r.h, h, 0.01f);
}

TEST(UiLayoutTest, PlaceCombinesAnchorsPivotPositionAndSize) {
  const Rect parent{100, 50, 400, 200};
  // Pinned to the centre, pivot in the middle.
  ExpectRect(RectTransform::Place(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}), 250, 130, 100,
             40);
  // Pinned to the bottom-right corner with the pivot there, moved up and left.
  ExpectRect(RectTransform::Place(parent, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {60, 30}), 430, 200, 60, 30);
  // Stretched across the width with a margin of 8 each side, 30 high at the top.
  ExpectRect(RectTransform::Place(parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-16, 30}), 108, 50, 384, 30);
  // Stretched both ways: the span plus a negative size is an inset.
  ExpectRect(RectTransform::Place(parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}), 110, 60, 380, 180);
}

struct AspectCase {
  Vec2 screen;
  float scale;
  Vec2 canvas;  // canvas size in reference pixels
};

class CanvasAspectTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(CanvasAspectTest, ExpandKeepsTheReferenceRectangleAndAnchorsFollowTheEdges) {
  const AspectCase c = GetParam();
  UiTestScene ui(c.screen);
  ui.Open(R"(<Scene><Object name="Canvas"><Canvas/>
      <Object name="TopRight"><RectTransform anchorMin="1 0" anchorMax="1 0" pivot="1 0" position="-20 20" size="200 80"/></Object>
      <Object name="Bar"><RectTransform anchorMin="0 1" anchorMax="1 1" pivot="0.5 1" size="0 100"/></Object>
      <Object name="Middle"><RectTransform size="1280 720"/></Object>
    </Object></Scene>)");
  Canvas* canvas = ui.Get<Canvas>("Canvas");
  EXPECT_NEAR(canvas->ScaleFor(c.screen), c.scale, 1e-4f);
  // The top-right box keeps its reference size and its 20 px margins, scaled.
  const Rect tr = ui.Get<RectTransform>("Canvas/TopRight")->screenRect();
  ExpectRect(tr, c.screen.x - 220 * c.scale, 20 * c.scale, 200 * c.scale, 80 * c.scale);
  // The bottom bar spans the whole screen width.
  ExpectRect(ui.Get<RectTransform>("Canvas/Bar")->screenRect(), 0, c.screen.y - 100 * c.scale, c.screen.x,
             100 * c.scale);
  // The 1280 x 720 reference box is always wholly visible and centred.
  const Rect mid = ui.Get<RectTransform>("Canvas/Middle")->screenRect();
  EXPECT_GE(mid.x, -0.01f);
  EXPECT_GE(mid.y, -0.01f);
  EXPECT_LE(mid.right(), c.screen.x + 0.01f);
  EXPECT_LE(mid.bottom(), c.screen.y + 0.01f);
  EXPECT_NEAR(mid.center().x, c.screen.x / 2, 0.01f);
  EXPECT_NEAR(canvas->size().x, c.canvas.x, 0.5f);
  EXPECT_NEAR(canvas->size().y, c.canvas.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, CanvasAspectTest,
                         ::testing::Values(AspectCase{{1280, 720}, 1.0f, {1280, 720}},       // 16:9 reference
                                           AspectCase{{2560, 1440}, 2.0f, {1280, 720}},      // high DPI
                                           AspectCase{{1024, 768}, 0.8f, {1280, 960}},       // 4:3 is taller
                                           AspectCase{{2560, 1080}, 1.5f, {1706.67f, 720}},  // 21:9 is wider
                                           AspectCase{{800, 600}, 0.625f, {1280, 960}}));

TEST(UiLayoutTest, MatchModeBlendsWidthAndHeightLogarithmically) {
  Canvas c;
  c.scaleMode = CanvasScaleMode::Match;
  c.matchWidthOrHeight = 0.5f;
  // Width ratio 2, height ratio 0.5: the geometric mean.
  EXPECT_NEAR(c.ScaleFor({2560, 360}), 1.0f, 1e-4f);
  c.matchWidthOrHeight = 0.0f;
  EXPECT_NEAR(c.ScaleFor({2560, 360}), 2.0f, 1e-4f);
  c.scaleMode = CanvasScaleMode::Shrink;
  EXPECT_NEAR(c.ScaleFor({1024, 768}), 1024.0f / 720.0f * 0.75f, 1e-4f);
}

TEST(UiLayoutTest, OffsetsAndNestedScaleAboutThePivot) {
  UiTestScene ui;
  ui.Open(R"(<Scene><Object name="Canvas"><Canvas/>
      <Object name="Panel"><Transform scale="0.5 0.5"/>
        <RectTransform anchorMin="0 0" anchorMax="1 1" offsetMin="40 20" offsetMax="-40 -20"/>
        <Object name="Child"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="10 10" size="100 50"/></Object>
      </Object>
    </Object></Scene>)");
  // The panel is inset 40/20 and then halved about its centre (640, 360).
  ExpectRect(ui.Get<RectTransform>("Canvas/Panel")->rect(), 40, 20, 1200, 680);
  ExpectRect(ui.Get<RectTransform>("Canvas/Panel")->screenRect(), 340, 190, 600, 340);
  // The child lives in the panel's space, so it shrinks with it.
  ExpectRect(ui.Get<RectTransform>("Canvas/Panel/Child")->screenRect(), 345, 195, 50, 25);
}

TEST(UiLayoutTest, GroupsPlaceChildrenAndFitTheirContent) {
  UiTestScene ui;
  ui.Open(R"(<Scene><Object name="Canvas"><Canvas/>
      <Object name="List"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" size="300 10"/>
        <VerticalLayoutGroup padding="10 20 10 20" spacing="5" fitHeight="true"/>
        <Object name="A"><RectTransform size="50 40"/></Object>
        <Object name="Hidden" active="false"><RectTransform size="50 40"/></Object>
        <Object name="B"><RectTransform size="50 40"/><LayoutElement preferredHeight="60"/></Object>
        <Object name="Loose"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" size="5 5"/><LayoutElement ignoreLayout="true"/></Object>
      </Object>
      <Object name="Grid"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="400 0" size="330 10"/>
        <GridLayoutGroup cellSize="100 80" spacing="10 10" fitHeight="true"/>
        <Object name="G0"><RectTransform/></Object><Object name="G1"><RectTransform/></Object>
        <Object name="G2"><RectTransform/></Object><Object name="G3"><RectTransform/></Object>
      </Object>
      <Object name="Row"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" position="0 600" size="400 60"/>
        <HorizontalLayoutGroup spacing="10" expandChildren="true"/>
        <Object name="R0"><RectTransform size="50 20"/></Object><Object name="R1"><RectTransform size="70 20"/></Object>
      </Object>
    </Object></Scene>)");
  // Column: children stretched to the inner width, heights from size or LayoutElement, the
  // inactive child skipped, the list as tall as its content.
  ExpectRect(ui.Get<RectTransform>("Canvas/List/A")->rect(), 10, 20, 280, 40);
  ExpectRect(ui.Get<RectTransform>("Canvas/List/B")->rect(), 10, 65, 280, 60);
  ExpectRect(ui.Get<RectTransform>("Canvas/List")->rect(), 0, 0, 300, 20 + 40 + 5 + 60 + 20);
  ExpectRect(ui.Get<RectTransform>("Canvas/List/Loose")->rect(), 0, 0, 5, 5);
  // Grid: three 100 px columns fit in 330 with 10 px spacing; the fourth cell wraps.
  ExpectRect(ui.Get<RectTransform>("Canvas/Grid/G2")->rect(), 620, 0, 100, 80);
  ExpectRect(ui.Get<RectTransform>("Canvas/Grid/G3")->rect(), 400, 90, 100, 80);
  EXPECT_NEAR(ui.Get<RectTransform>("Canvas/Grid")->rect().h, 170, 0.01f);
  // Row: the spare 270 px are shared, and the children take the row's height.
  ExpectRect(ui.Get<RectTransform>("Canvas/Row/R0")->rect(), 0, 600, 185, 60);
  ExpectRect(ui.Get<RectTransform>("Canvas/Row/R1")->rect(), 195, 600, 205, 60);
}

}  // namespace
}  // namespace engine
