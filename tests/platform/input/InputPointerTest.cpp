// Mouse pointer and mouse delta across frames.
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace asedio {
namespace {

// Feeds pointer and mouse movement into Input and reads it back around beginFrame, which is the
// point where fed events become visible. Position and button keep their last value from frame to
// frame, while press and release edges and the mouse delta last for one frame.
TEST(InputPointerTest, PositionAndButtonLandAtTheNextFrameWithOneFrameEdges) {
  Input input;
  input.setPointer({100.f, 50.f}, false);
  // Nothing has begun a frame yet, so the pointer still reads its starting value of zero.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(0.f));
  input.beginFrame();
  EXPECT_EQ(input.pointerPosition(), glm::vec2(100.f, 50.f));
  EXPECT_FALSE(input.isPointerDown());
  EXPECT_FALSE(input.pointerPressedThisFrame());

  input.setPointer({110.f, 50.f}, true);
  input.setPointer({120.f, 60.f}, true);  // drag: the last position wins
  input.beginFrame();
  EXPECT_EQ(input.pointerPosition(), glm::vec2(120.f, 60.f));
  EXPECT_TRUE(input.isPointerDown());
  EXPECT_TRUE(input.pointerPressedThisFrame());

  input.beginFrame();
  EXPECT_TRUE(input.isPointerDown());
  EXPECT_FALSE(input.pointerPressedThisFrame());

  input.setPointer({120.f, 60.f}, false);
  input.beginFrame();
  EXPECT_FALSE(input.isPointerDown());
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  input.beginFrame();
  EXPECT_FALSE(input.pointerReleasedThisFrame());
}

TEST(InputPointerTest, ClickBetweenTwoFramesReportsPressAndRelease) {
  Input input;
  input.setPointer({1.f, 2.f}, true);
  // The button ends where it began, so comparing only the state at frame boundaries would miss
  // this click.
  input.setPointer({1.f, 2.f}, false);
  input.beginFrame();
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  EXPECT_FALSE(input.isPointerDown());
}

TEST(InputPointerTest, MouseDeltaSumsBetweenFramesAndClearsWhenStill) {
  Input input;
  input.addMouseDelta({3.f, -1.f});
  input.addMouseDelta({2.f, 4.f});
  EXPECT_EQ(input.mouseDelta(), glm::vec2(0.f));
  input.beginFrame();
  // Deltas add up where positions overwrite: (3, -1) + (2, 4) = (5, 3).
  EXPECT_EQ(input.mouseDelta(), glm::vec2(5.f, 3.f));
  input.addMouseDelta({1.f, 1.f});  // mid-frame: belongs to the next frame
  EXPECT_EQ(input.mouseDelta(), glm::vec2(5.f, 3.f));
  input.beginFrame();
  EXPECT_EQ(input.mouseDelta(), glm::vec2(1.f, 1.f));
  input.beginFrame();
  // With nothing fed since the last frame the delta falls to zero rather than repeating.
  EXPECT_EQ(input.mouseDelta(), glm::vec2(0.f));
}

}  // namespace
}  // namespace asedio
