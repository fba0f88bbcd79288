// The windowed loop's pace: the frame cap while the picture changes, a slow wait for input once
// it has stood still, the full rate again at the first change.

#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace gigsmith {
namespace {

void StandStill(FramePacer& pacer, int frames) {
  for (int i = 0; i < frames; ++i) pacer.FrameShown(false);
}

TEST(FramePacerTest, AStillPictureSlowsTheLoopAndTheFirstChangeRestoresTheCap) {
  FramePacer pacer(60);
  EXPECT_DOUBLE_EQ(pacer.FrameBudget(), 1.0 / 60);

  StandStill(pacer, FramePacer::kStillFramesBeforeIdle - 1);
  EXPECT_FALSE(pacer.idle()) << "a pause shorter than half a second keeps the full rate";
  EXPECT_DOUBLE_EQ(pacer.FrameBudget(), 1.0 / 60);

  pacer.FrameShown(false);
  EXPECT_TRUE(pacer.idle());
  EXPECT_DOUBLE_EQ(pacer.FrameBudget(), 1.0 / FramePacer::kIdleFramesPerSecond);

  pacer.FrameShown(true);
  EXPECT_FALSE(pacer.idle());
  EXPECT_DOUBLE_EQ(pacer.FrameBudget(), 1.0 / 60);
}

TEST(FramePacerTest, TheIdleRateNeverExceedsALowerCap) {
  struct Case {
    int cap;
    bool still;
    double budget;
  };
  const Case cases[] = {
      {10, true, 1.0 / 10},  // a cap below the idle rate stays the cap
      {144, false, 1.0 / 144},
      {144, true, 1.0 / FramePacer::kIdleFramesPerSecond},
      {0, false, 1.0},  // a cap of nothing is one frame a second, never a division by 0
  };
  for (const Case& c : cases) {
    FramePacer pacer(c.cap);
    if (c.still) StandStill(pacer, FramePacer::kStillFramesBeforeIdle);
    EXPECT_DOUBLE_EQ(pacer.FrameBudget(), c.budget) << "cap " << c.cap << (c.still ? ", still" : "");
  }
}

}  // namespace
}  // namespace gigsmith
