// The touch movement control: each of its three layouts turns the left thumb into "Horizontal" and
// "Vertical", owns those axes only while enabled, and can be switched while the match runs.
#include <ostream>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/KitRig.h"
#include "platform/kit/TouchController.h"

namespace asedio::test {
namespace {

class TouchMove : public ::testing::Test {
 protected:
  World world;
  TouchController* control = nullptr;

  void SetUp() override { control = &world.createObject("TouchController").addComponent<TouchController>(); }

  glm::vec2 axes() const {
    VirtualInput& in = const_cast<World&>(world).virtualInput();
    return {in.getAxis(kHorizontal), in.getAxis(kVertical)};
  }
  void land(int finger, glm::vec2 at) {
    world.input().touchBegin(finger, at);
    world.step();
  }
  void slide(int finger, glm::vec2 to) {
    world.input().touchMove(finger, to);
    world.step();
  }
  void lift(int finger, glm::vec2 at) {
    world.input().touchEnd(finger, at);
    world.step();
  }
};

void expectAxes(glm::vec2 got, glm::vec2 want, const char* when) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << when;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << when;
}

// One thumb, the same for every layout: lands at (250, 250), slides to (260, 254), stands still for
// a frame, lifts. The static stick stands at (180, 180) with a 100-pixel range.
struct Layout {
  int type;
  const char* name;
  glm::vec2 landed, slid, stood;  // axes after each of those frames (lifting always gives 0, 0)
};
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class TouchMoveLayouts : public TouchMove, public ::testing::WithParamInterface<Layout> {};

TEST_P(TouchMoveLayouts, OneThumbFeedsTheAxesAsTheLayoutSays) {
  const Layout& l = GetParam();
  ASSERT_TRUE(control->setType(l.type));
  land(1, {250.f, 250.f});
  expectAxes(axes(), l.landed, "landed");
  slide(1, {260.f, 254.f});
  expectAxes(axes(), l.slid, "slid");
  world.step();
  expectAxes(axes(), l.stood, "stood still");
  lift(1, {260.f, 254.f});
  expectAxes(axes(), {0.f, 0.f}, "lifted");
  EXPECT_FALSE(control->isTouching());
}

INSTANTIATE_TEST_SUITE_P(
    Types, TouchMoveLayouts,
    ::testing::Values(
        // The stick appears under the thumb: nothing until it moves away from where it landed.
        Layout{TouchController::DynamicJoystick, "dynamic", {0.f, 0.f}, {0.1f, 0.04f}, {0.1f, 0.04f}},
        // The fixed stick: landing at (70, 70) from its centre already deflects it; past the range
        // the stick is cut to length 1 along the same direction.
        Layout{TouchController::StaticJoystick, "static", {0.7f, 0.7f}, {0.73410f, 0.67904f}, {0.73410f, 0.67904f}},
        // Relative: 10 and 4 pixels of motion in one frame at 0.05 a pixel; nothing once still.
        Layout{TouchController::TouchPad, "pad", {0.f, 0.f}, {0.5f, 0.2f}, {0.f, 0.f}}));

TEST_F(TouchMove, DynamicStickCentreFollowsWhereEachThumbFirstLands) {
  land(1, {300.f, 300.f});
  EXPECT_EQ(control->stickCenter(), glm::vec2(300.f, 300.f));
  slide(1, {350.f, 300.f});
  expectAxes(axes(), {0.5f, 0.f}, "first thumb");
  lift(1, {350.f, 300.f});
  land(2, {500.f, 200.f});
  EXPECT_EQ(control->stickCenter(), glm::vec2(500.f, 200.f));
  slide(2, {500.f, 140.f});
  expectAxes(axes(), {0.f, -0.6f}, "second thumb");
  EXPECT_EQ(control->stickThumb(), glm::vec2(500.f, 140.f));
}

TEST_F(TouchMove, StaticStickStaysAndIgnoresThumbsFarFromIt) {
  control->setType(TouchController::StaticJoystick);
  land(1, {500.f, 500.f});  // on the left half, but nowhere near the stick
  EXPECT_FALSE(control->isTouching());
  expectAxes(axes(), {0.f, 0.f}, "far thumb");
  land(2, {200.f, 180.f});
  EXPECT_EQ(control->stickCenter(), control->staticCenter);
  expectAxes(axes(), {0.2f, 0.f}, "near thumb");
  slide(2, {600.f, 180.f});  // far past its range: full right, the stick stays put
  expectAxes(axes(), {1.f, 0.f}, "dragged away");
  EXPECT_EQ(control->stickCenter(), control->staticCenter);
}

TEST_F(TouchMove, TouchPadAxesAreCutToOne) {
  control->setType(TouchController::TouchPad);
  land(1, {300.f, 300.f});
  slide(1, {300.f, 240.f});
  expectAxes(axes(), {0.f, -1.f}, "fast swipe down");
}

TEST_F(TouchMove, EveryLayoutLeavesTheRightHalfAndTheSecondThumbAlone) {
  for (int type : {0, 1, 2}) {
    control->setType(type);
    land(1, {900.f, 200.f});
    slide(1, {950.f, 260.f});
    expectAxes(axes(), {0.f, 0.f}, "right half");
    lift(1, {950.f, 260.f});
  }
  control->setType(TouchController::DynamicJoystick);
  land(1, {200.f, 200.f});
  land(2, {300.f, 300.f});
  slide(2, {400.f, 400.f});
  expectAxes(axes(), {0.f, 0.f}, "a second thumb on the left");
}

TEST_F(TouchMove, SwitchingTypeLetsGoOfTheThumbAndTheNewLayoutTakesOver) {
  land(1, {300.f, 300.f});
  slide(1, {380.f, 300.f});
  expectAxes(axes(), {0.8f, 0.f}, "dynamic");
  ASSERT_TRUE(control->setType(TouchController::TouchPad));
  expectAxes(axes(), {0.f, 0.f}, "at the switch");
  slide(1, {390.f, 300.f});  // the old thumb no longer drives anything
  expectAxes(axes(), {0.f, 0.f}, "old thumb");
  lift(1, {390.f, 300.f});
  land(2, {300.f, 300.f});
  slide(2, {310.f, 300.f});
  expectAxes(axes(), {0.5f, 0.f}, "pad");
}

TEST_F(TouchMove, RefusesAnUnknownTypeAndKeepsTheOldOne) {
  LogCapture capture(world.log());
  control->setType(TouchController::StaticJoystick);
  EXPECT_FALSE(control->setType(3));
  EXPECT_FALSE(control->setType(-1));
  EXPECT_EQ(control->type, TouchController::StaticJoystick);
  EXPECT_EQ(capture.errorCount(), 2);
}

TEST_F(TouchMove, OwnsTheAxesOnlyWhileEnabled) {
  VirtualInput& in = world.virtualInput();
  EXPECT_TRUE(in.axisExists(kHorizontal));
  EXPECT_TRUE(in.axisExists(kVertical));
  land(1, {300.f, 300.f});
  slide(1, {350.f, 300.f});
  control->setEnabled(false);
  EXPECT_FALSE(in.axisExists(kHorizontal));
  EXPECT_FALSE(in.axisExists(kVertical));
  EXPECT_FALSE(control->isTouching());
  control->setEnabled(true);
  EXPECT_TRUE(in.axisExists(kHorizontal));
  EXPECT_EQ(in.getAxis(kHorizontal), 0.f);
}

TEST_F(TouchMove, DoesNotWriteAxesAnotherControlOwns) {
  LogCapture capture(world.log());
  TouchController& second = world.createObject("Second").addComponent<TouchController>();
  EXPECT_GE(capture.errorCount(), 1);  // the layer refused the second registration
  second.setType(TouchController::TouchPad);
  capture.clear();
  land(1, {300.f, 300.f});
  slide(1, {340.f, 300.f});
  EXPECT_NEAR(axes().x, 0.4f, 1e-4f);  // the first control's stick, not the pad's 1.0
  EXPECT_EQ(capture.errorCount(), 0);
  second.setEnabled(false);
  EXPECT_TRUE(world.virtualInput().axisExists(kHorizontal));  // still the first one's
}

TEST(TouchMoveWalk, HoldingTheStickWalksThePlayer) {
  World world;
  KitRig rig = makeKitPlayer(world);
  world.createObject("TouchController").addComponent<TouchController>();
  world.input().touchBegin(1, {300.f, 300.f});
  world.step();
  world.input().touchMove(1, {300.f, 400.f});  // full forward
  world.step();
  const float start = rig.player->transform().position().z;
  world.runSeconds(1.f);
  EXPECT_NEAR(rig.player->transform().position().z - start, rig.controller->walkSpeed, 0.1f);
}

}  // namespace
}  // namespace asedio::test
