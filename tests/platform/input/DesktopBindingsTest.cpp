// Keyboard and mouse onto the virtual names, alongside an on-screen stick writing the same axes.
#include "platform/input/DesktopBindings.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/VirtualInputNames.h"

namespace asedio {
namespace {

// Feeds keys and mouse movement to Input, runs applyDesktopBindings and reads the result from
// VirtualInput by name. The bindings write a device layer, while tests that play the on-screen
// stick or button write the registered layer of the same names. Both objects must begin their
// frame before the bindings run: Input to publish the fed events, VirtualInput to date its button
// edges.
class DesktopBindingsTest : public ::testing::Test {
 protected:
  // Starts a frame with exactly `keys` held and runs the bindings.
  void frame(std::initializer_list<Key> keys, bool mouseHeld = false, glm::vec2 mouseDelta = {0.f, 0.f}) {
    // Releases last frame's keys, then presses the new set. A key in both sets gets a release and
    // a press, so it still reads held, which is all the axes need.
    for (Key k : held_) input.releaseKey(k);
    held_.assign(keys);
    for (Key k : held_) input.pressKey(k);
    input.addMouseDelta(mouseDelta);
    input.beginFrame();
    vi.beginFrame();
    applyDesktopBindings(input, mouseHeld, vi);
  }

  // Comes first because the capture and the virtual input are built from it, and members are built
  // in declaration order.
  Log log;
  LogCapture capture{log};
  Input input;
  VirtualInput vi{log};

 private:
  std::vector<Key> held_;
};

struct MoveCase {
  // Becomes the test's suffix in gtest, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::vector<Key> keys;
  float horizontal;
  float vertical;
};

class DesktopMoveTest : public DesktopBindingsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DesktopMoveTest, HeldKeysSetMovementAxes) {
  for (Key k : GetParam().keys) input.pressKey(k);
  input.beginFrame();
  vi.beginFrame();
  applyDesktopBindings(input, false, vi);
  EXPECT_EQ(vi.getAxis(kHorizontal), GetParam().horizontal);
  EXPECT_EQ(vi.getAxis(kVertical), GetParam().vertical);
}

// Opposite keys sum to 0 even across the two sets, as W with Down does. D with Right stays at 1
// rather than adding up to 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopMoveTest,
    ::testing::Values(MoveCase{"None", {}, 0.f, 0.f}, MoveCase{"D", {Key::D}, 1.f, 0.f},
                      MoveCase{"A", {Key::A}, -1.f, 0.f}, MoveCase{"W", {Key::W}, 0.f, 1.f},
                      MoveCase{"S", {Key::S}, 0.f, -1.f}, MoveCase{"Arrows", {Key::Left, Key::Up}, -1.f, 1.f},
                      MoveCase{"Diagonal", {Key::D, Key::S}, 1.f, -1.f},
                      MoveCase{"OppositesCancel", {Key::A, Key::D, Key::W, Key::Down}, 0.f, 0.f},
                      MoveCase{"LetterAndArrowSameWay", {Key::D, Key::Right}, 1.f, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopBindingsTest, LeftMouseHoldsFire1WithOneFrameEdges) {
  frame({}, true);
  EXPECT_TRUE(vi.getButton(kFire1));
  EXPECT_TRUE(vi.getButtonDown(kFire1));
  frame({}, true);
  EXPECT_TRUE(vi.getButton(kFire1));
  EXPECT_FALSE(vi.getButtonDown(kFire1));
  frame({}, false);
  EXPECT_FALSE(vi.getButton(kFire1));
  // The release edge shows in the first frame without the mouse and is gone in the next.
  EXPECT_TRUE(vi.getButtonUp(kFire1));
  frame({}, false);
  EXPECT_FALSE(vi.getButtonUp(kFire1));
}

TEST_F(DesktopBindingsTest, MouseDeltaDrivesLookAxesForOneFrame) {
  frame({}, false, {20.f, -5.f});
  // The default scale is 0.1: a delta of (20, -5) reads as (2, -0.5).
  EXPECT_FLOAT_EQ(vi.getAxis(kMouseX), 2.f);
  EXPECT_FLOAT_EQ(vi.getAxis(kMouseY), -0.5f);
  frame({});
  EXPECT_EQ(vi.getAxis(kMouseX), 0.f);
  EXPECT_EQ(vi.getAxis(kMouseY), 0.f);

  input.addMouseDelta({10.f, 10.f});
  input.beginFrame();
  vi.beginFrame();
  // An explicit scale replaces the default, so 10 reads as 5.
  applyDesktopBindings(input, false, vi, 0.5f);
  EXPECT_FLOAT_EQ(vi.getAxis(kMouseX), 5.f);
}

TEST_F(DesktopBindingsTest, KeyboardAndOnScreenStickShareAnAxisWithoutFighting) {
  ASSERT_TRUE(vi.registerAxis(kHorizontal));  // the stick enables while the bindings already run
  // Written once and never again, so the later 0.5 readings show that the frames in between left
  // the stick's value alone.
  ASSERT_TRUE(vi.setAxis(kHorizontal, 0.5f));
  frame({});
  EXPECT_EQ(vi.getAxis(kHorizontal), 0.5f);
  frame({Key::A});
  EXPECT_EQ(vi.getAxis(kHorizontal), -1.f);
  frame({});
  EXPECT_EQ(vi.getAxis(kHorizontal), 0.5f);  // letting go of A leaves the stick's value standing

  ASSERT_TRUE(vi.removeAxis(kHorizontal));   // the stick disables; the keyboard still steers
  frame({Key::D});
  EXPECT_EQ(vi.getAxis(kHorizontal), 1.f);
  // D still drives the axis at this point, yet the name is free, since device input doesn't occupy
  // a registration.
  ASSERT_TRUE(vi.registerAxis(kHorizontal));  // and it can enable again
  EXPECT_EQ(capture.errorCount(), 0);
}

TEST_F(DesktopBindingsTest, MouseReleaseDoesNotLetGoOfAHeldOnScreenFireButton) {
  ASSERT_TRUE(vi.registerButton(kFire1));
  frame({}, true);
  // Mouse and on-screen button now both hold Fire1. Dropping the mouse alone must neither release
  // it nor report an up edge.
  ASSERT_TRUE(vi.setButtonDown(kFire1));
  frame({}, false);
  EXPECT_TRUE(vi.getButton(kFire1));
  EXPECT_FALSE(vi.getButtonUp(kFire1));
}

}  // namespace
}  // namespace asedio
