// Touch phases, positions and deltas across frames.
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace asedio {
namespace {

// Drives touches through Input and checks each one's id, phase, position and delta after
// beginFrame publishes the fed events. This helper compares all four at once, and callers check
// touchCount first wherever the list may have changed, because touch(i) goes by place in the list
// and not by id. A delta spans the whole frame, from the last published position to the new one.
// An ended touch stays listed for one frame before it is dropped.
void expectTouch(const Touch& t, int id, TouchPhase phase, glm::vec2 position, glm::vec2 delta) {
  EXPECT_EQ(t.id, id);
  EXPECT_EQ(t.phase, phase);
  EXPECT_EQ(t.position, position);
  EXPECT_EQ(t.delta, delta);
}

TEST(InputTouchTest, OneFingerGoesThroughEveryPhase) {
  Input input;
  input.touchBegin(7, {10.f, 20.f});
  EXPECT_EQ(input.touchCount(), 0u);
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1u);
  expectTouch(input.touch(0), 7, TouchPhase::Began, {10.f, 20.f}, {0.f, 0.f});

  input.beginFrame();
  expectTouch(input.touch(0), 7, TouchPhase::Stationary, {10.f, 20.f}, {0.f, 0.f});

  input.touchMove(7, {13.f, 20.f});
  input.touchMove(7, {15.f, 18.f});
  input.beginFrame();
  // Two moves merge into one frame: from (10, 20) to (15, 18) is (5, -2). Counting only the last
  // event would give (2, -2).
  expectTouch(input.touch(0), 7, TouchPhase::Moved, {15.f, 18.f}, {5.f, -2.f});

  input.beginFrame();
  expectTouch(input.touch(0), 7, TouchPhase::Stationary, {15.f, 18.f}, {0.f, 0.f});

  input.touchMove(7, {16.f, 18.f});
  input.touchEnd(7, {17.f, 19.f});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1u);
  // The end event carries a position of its own, and Ended outranks the move before it. The delta
  // runs from (15, 18) to (17, 19).
  expectTouch(input.touch(0), 7, TouchPhase::Ended, {17.f, 19.f}, {2.f, 1.f});

  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0u);
}

TEST(InputTouchTest, MovesInTheFrameATouchBeganKeepItBeganAndCountFromTheBeginPoint) {
  Input input;
  input.touchBegin(1, {0.f, 0.f});
  input.touchMove(1, {4.f, 3.f});
  input.beginFrame();
  // There is no earlier frame to measure from, so the delta starts at the begin point.
  expectTouch(input.touch(0), 1, TouchPhase::Began, {4.f, 3.f}, {4.f, 3.f});
}

TEST(InputTouchTest, TapBetweenTwoFramesShowsBeganThenEnded) {
  Input input;
  input.touchBegin(2, {50.f, 50.f});
  input.touchEnd(2, {52.f, 50.f});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1u);
  // A touch shows one phase per frame, so the end is held back. This frame keeps the begin point
  // with no delta, and the 2 pixels of travel arrive with Ended.
  expectTouch(input.touch(0), 2, TouchPhase::Began, {50.f, 50.f}, {0.f, 0.f});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1u);
  expectTouch(input.touch(0), 2, TouchPhase::Ended, {52.f, 50.f}, {2.f, 0.f});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0u);
}

TEST(InputTouchTest, AnIdReusedRightAfterItsEndIsANewTouch) {
  Input input;
  input.touchBegin(3, {1.f, 1.f});
  input.beginFrame();
  input.touchEnd(3, {1.f, 1.f});
  input.touchBegin(3, {9.f, 9.f});
  input.touchMove(3, {9.f, 8.f});  // belongs to the new touch, not the ended one
  input.beginFrame();
  // Both touches are listed under id 3, the ended one first, so for one frame an id doesn't pick
  // out a single entry.
  ASSERT_EQ(input.touchCount(), 2u);
  expectTouch(input.touch(0), 3, TouchPhase::Ended, {1.f, 1.f}, {0.f, 0.f});
  // Its delta counts from its own begin point (9, 9), not from where the old touch ended.
  expectTouch(input.touch(1), 3, TouchPhase::Began, {9.f, 8.f}, {0.f, -1.f});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1u);
  expectTouch(input.touch(0), 3, TouchPhase::Stationary, {9.f, 8.f}, {0.f, 0.f});
}

TEST(InputTouchTest, StrayEventsAreIgnoredAndARepeatedBeginIsAMove) {
  Input input;
  input.touchMove(4, {1.f, 1.f});
  input.touchEnd(5, {1.f, 1.f});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0u);

  input.touchBegin(6, {0.f, 0.f});
  input.beginFrame();
  // Finger 6 is already down, so the second begin adds no entry and is treated as a move from (0,
  // 0) to (2, 0).
  input.touchBegin(6, {2.f, 0.f});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1u);
  expectTouch(input.touch(0), 6, TouchPhase::Moved, {2.f, 0.f}, {2.f, 0.f});
}

TEST(InputTouchTest, SeveralFingersKeepTheirOrderAndOwnPhases) {
  Input input;
  input.touchBegin(10, {0.f, 0.f});
  input.beginFrame();
  input.touchBegin(11, {100.f, 0.f});
  input.touchMove(10, {0.f, 5.f});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 2u);
  expectTouch(input.touch(0), 10, TouchPhase::Moved, {0.f, 5.f}, {0.f, 5.f});
  expectTouch(input.touch(1), 11, TouchPhase::Began, {100.f, 0.f}, {0.f, 0.f});

  input.touchEnd(10, {0.f, 5.f});
  input.beginFrame();
  // The first beginFrame shows finger 10 as Ended, and this one drops it. Finger 11 then slides
  // from index 1 to 0.
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1u);
  expectTouch(input.touch(0), 11, TouchPhase::Stationary, {100.f, 0.f}, {0.f, 0.f});
}

}  // namespace
}  // namespace asedio
