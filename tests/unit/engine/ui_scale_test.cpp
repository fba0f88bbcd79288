// The player's interface scale: a percentage of the display's points, automatic by default,
// and never so large that the reference layout no longer fits the window, at any aspect.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

TEST(UiScaleTest, TheScaleFollowsTheChoiceTheDisplayAndTheWindowsRoom) {
  struct Case {
    Vec2 screen;
    int percent;  // 0 automatic
    float density;
    int drawn;  // percent of the display's points a reference pixel is drawn at
  };
  const Case cases[] = {
      {{1280, 720}, 0, 1.0f, 100},   // the reference window: the layout fills it
      {{1366, 768}, 0, 1.0f, 107},   // a little more than the reference: it grows with it
      {{1920, 1080}, 0, 1.0f, 125},  // automatic stops at 125 %: more room, not larger buttons
      {{2560, 1440}, 0, 1.0f, 125},
      {{2560, 1440}, 0, 2.0f, 100},  // a high-DPI 2560 x 1440 is a 1280 x 720 of points
      {{3840, 2160}, 0, 2.0f, 125},
      {{1024, 768}, 0, 1.0f, 80},  // 4:3 below the reference width: the whole layout, smaller
      {{1920, 1080}, 75, 1.0f, 75},
      {{1920, 1080}, 150, 1.0f, 150},
      {{1920, 1080}, 200, 1.0f, 150},  // the window has room for 150 % only
      {{2560, 1440}, 200, 1.0f, 200},
      {{1280, 720}, 200, 1.0f, 100},
      {{2560, 1080}, 200, 1.0f, 150},  // 21:9: the height decides
      {{1920, 1080}, 100, 0.5f, 100},  // a display reporting less than one pixel a point counts as one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Canvas::EffectivePercent(c.screen, {1280, 720}, c.percent, c.density), c.drawn)
        << c.screen.x << "x" << c.screen.y << " at " << c.percent << " % and density " << c.density;
  }
}

TEST(UiScaleTest, TheCanvasKeepsTheReferenceRectangleVisibleAtEveryAspectAndScale) {
  Canvas canvas;  // expand: the whole 1280 x 720 stays visible
  const Vec2 screens[] = {{1366, 768}, {1920, 1080}, {2560, 1440}, {1024, 768}, {2560, 1080}, {800, 1280}};
  for (int percent : {0, 75, 100, 200}) {
    Canvas::SetPlayerScale(percent, 1.0f);
    for (Vec2 screen : screens) {
      const float scale = canvas.ScaleFor(screen);
      EXPECT_GE(screen.x / scale, 1280.0f - 0.5f) << percent << " % on " << screen.x << "x" << screen.y;
      EXPECT_GE(screen.y / scale, 720.0f - 0.5f) << percent << " % on " << screen.x << "x" << screen.y;
    }
  }
  // 75 % on a 1920 x 1080 monitor: a canvas of 2560 x 1440 reference pixels.
  Canvas::SetPlayerScale(75, 1.0f);
  EXPECT_FLOAT_EQ(canvas.ScaleFor({1920, 1080}), 0.75f);
  // The constant canvas keeps its pixels; without a player scale the canvas fits the window.
  Canvas constant;
  constant.scaleMode = CanvasScaleMode::ConstantPixelSize;
  EXPECT_FLOAT_EQ(constant.ScaleFor({1920, 1080}), 1.0f);
  Canvas::ClearPlayerScale();
  EXPECT_FLOAT_EQ(canvas.ScaleFor({1920, 1080}), 1.5f);
}

TEST(UiScaleTest, AChangeOfScaleMakesTheLayoutAnew) {
  Canvas::SetPlayerScale(100, 1.0f);
  const int stamp = Canvas::player_scale_stamp();
  Canvas::SetPlayerScale(100, 1.0f);
  EXPECT_EQ(Canvas::player_scale_stamp(), stamp);  // the same scale again is no change
  Canvas::SetPlayerScale(125, 1.0f);
  EXPECT_NE(Canvas::player_scale_stamp(), stamp);
  Canvas::ClearPlayerScale();
}

}  // namespace
}  // namespace engine
