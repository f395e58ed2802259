// The 3D view's resolution: where it starts on each screen density, how it follows the frame period
// down to its floor and back up to where it started, paced by the display as frames are.
#include "render/SceneResolution.h"

#include <gtest/gtest.h>

namespace asedio {
namespace {

// Feeds the same period `count` times, so tests can count in whole windows of `kWindow` frames and
// stop one frame short of a decision.
void recordFrames(SceneResolution& resolution, int count, double periodMs, int target = 60) {
  for (int i = 0; i < count; ++i) resolution.recordFrame(periodMs, target);
}

TEST(SceneResolutionTest, StartsAtOneAndAHalfCssPixelsAtMostAndStopsAtHalfOfOne) {
  struct Case {
    float pixelRatio;
    float start;  // of the screen's pixels a side
    float floor;
  };
  // The start is 1.5 / ratio capped at 1, and the floor 0.5 / ratio: a ratio of 2 gives 0.75 and
  // 0.25. A ratio of 0 gives the same results as 1.
  for (const Case c : {Case{1.f, 1.f, 0.5f}, Case{1.5f, 1.f, 1.f / 3.f}, Case{2.f, 0.75f, 0.25f},
                       Case{3.f, 0.5f, 1.f / 6.f}, Case{0.f, 1.f, 0.5f}}) {
    SceneResolution resolution(c.pixelRatio);
    EXPECT_FLOAT_EQ(resolution.scale(), c.start) << "at a pixel ratio of " << c.pixelRatio;
    EXPECT_FLOAT_EQ(resolution.floor(), c.floor) << "at a pixel ratio of " << c.pixelRatio;
    recordFrames(resolution, 100 * SceneResolution::kWindow, 50.);
    EXPECT_FLOAT_EQ(resolution.scale(), c.floor) << "a frame rate never met ends at the floor";
  }
}

TEST(SceneResolutionTest, ShrinksOverTheBudgetGrowsBackWellUnderItAndHoldsBetween) {
  SceneResolution resolution(3.f);
  // Two slow windows in a row shrink the scale; this stops one frame before the second closes.
  recordFrames(resolution, 2 * SceneResolution::kWindow - 1, 40.);
  EXPECT_FLOAT_EQ(resolution.scale(), 0.5f) << "one slow window is not enough: a stall passes";
  recordFrames(resolution, 1, 40.);
  const float shrunk = resolution.scale();
  EXPECT_LT(shrunk, 0.5f);
  // 17.8 ms is about 7% over the 16.67 ms budget of 60 frames a second. Whole windows are fed, so
  // the next count starts on a window boundary.
  recordFrames(resolution, 20 * SceneResolution::kWindow, 17.8);
  EXPECT_FLOAT_EQ(resolution.scale(), shrunk) << "a little over the budget, neither over it nor keeping to it, holds";
  recordFrames(resolution, SceneResolution::kCalmWindows * SceneResolution::kWindow - 1, 16.7);
  EXPECT_FLOAT_EQ(resolution.scale(), shrunk) << "room is shown only by keeping to the budget for long";
  recordFrames(resolution, 1, 16.7);
  EXPECT_GT(resolution.scale(), shrunk);
  // The cap is this density's start, 1.5 / 3 = 0.5, not full resolution.
  recordFrames(resolution, 100 * SceneResolution::kWindow, 16.7);
  EXPECT_FLOAT_EQ(resolution.scale(), 0.5f) << "never above where it started";
}

TEST(SceneResolutionTest, TheBudgetIsTheFrameRateAskedFor) {
  SceneResolution at60(1.f), at30(1.f);
  // 25 ms overruns the 16.7 ms budget at 60 but fits the 33.3 ms one at 30.
  recordFrames(at60, 2 * SceneResolution::kWindow, 25., 60);
  recordFrames(at30, 2 * SceneResolution::kWindow, 25., 30);
  EXPECT_LT(at60.scale(), 1.f);
  EXPECT_FLOAT_EQ(at30.scale(), 1.f);
}

TEST(SceneResolutionTest, ANewDensityStartsOver) {
  SceneResolution resolution(1.f);
  // Shrinks the scale first, so that 1.5 / 2 = 0.75 below can't be a leftover of the old density.
  recordFrames(resolution, 10 * SceneResolution::kWindow, 50.);
  resolution.setPixelRatio(2.f);
  EXPECT_FLOAT_EQ(resolution.scale(), 0.75f);
}

}  // namespace
}  // namespace asedio
