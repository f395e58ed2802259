// Key frame semantics: what getKey, getKeyDown and getKeyUp say in the frames after fed events.
#include "platform/input/Input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace asedio {
namespace {

// One frame of a script: events fed before its beginFrame ('+' press, '-' release), then what Space
// reads during it.
struct Frame {
  std::string events;
  // Expected getKey, getKeyDown and getKeyUp. Held is the state after the last event, while down
  // and up can both be true in one frame.
  bool held;
  bool down;
  bool up;
};

struct KeyCase {
  const char* name;
  // Played in order on one Input, so each expectation builds on the state the earlier frames left.
  std::vector<Frame> frames;
};

class InputKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(InputKeysTest, FramesReportWhatHappenedSinceTheLastOne) {
  Input input;
  int frameNo = 0;
  for (const Frame& f : GetParam().frames) {
    // Anything other than '+' counts as a release. An empty string feeds nothing, which makes a
    // quiet frame.
    for (char c : f.events) (c == '+' ? input.pressKey(Key::Space) : input.releaseKey(Key::Space));
    input.beginFrame();
    EXPECT_EQ(input.getKey(Key::Space), f.held) << "frame " << frameNo;
    EXPECT_EQ(input.getKeyDown(Key::Space), f.down) << "frame " << frameNo;
    EXPECT_EQ(input.getKeyUp(Key::Space), f.up) << "frame " << frameNo;
    ++frameNo;
  }
}

// Edges record that a change happened, not how the frame ended. "+-" from idle reads not held with
// both edges, and "-+" on a held key reads held with both edges. Repeated presses of a held key
// add no second down, and a release with no press adds no up.
INSTANTIATE_TEST_SUITE_P(
    Scripts, InputKeysTest,
    ::testing::Values(
        KeyCase{"PressHoldRelease",
                {{"+", true, true, false}, {"", true, false, false}, {"", true, false, false},
                 {"-", false, false, true}, {"", false, false, false}}},
        KeyCase{"TapBetweenTwoFramesReportsBothEdges",
                {{"+-", false, true, true}, {"", false, false, false}}},
        KeyCase{"AutoRepeatReportsDownOnce",
                {{"+", true, true, false}, {"++", true, false, false}, {"+", true, false, false}}},
        KeyCase{"ReleaseWithoutPressIsIgnored", {{"-", false, false, false}, {"--", false, false, false}}},
        KeyCase{"QuickRepressOfAHeldKey", {{"+", true, true, false}, {"-+", true, true, true}}},
        KeyCase{"QuickReleaseRepressRelease", {{"+", true, true, false}, {"-+-", false, true, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputTest, EventsStayInvisibleUntilTheNextFrame) {
  Input input;
  input.pressKey(Key::W);
  EXPECT_FALSE(input.getKey(Key::W));
  EXPECT_FALSE(input.getKeyDown(Key::W));
  input.beginFrame();
  // Fed events wait for the next beginFrame, so the answers can't change halfway through a frame.
  input.releaseKey(Key::W);  // fed mid-frame: this frame still reads the key held
  EXPECT_TRUE(input.getKey(Key::W));
  EXPECT_TRUE(input.getKeyDown(Key::W));
  EXPECT_FALSE(input.getKeyUp(Key::W));
}

TEST(InputTest, KeysAreIndependentAndBackReadsEscape) {
  Input input;
  input.pressKey(Key::W);
  input.pressKey(Key::Escape);
  input.beginFrame();
  // Back is the same key as Escape, so the press fed above answers to either name.
  EXPECT_TRUE(input.getKeyDown(Key::Back));
  EXPECT_TRUE(input.getKey(Key::W));
  for (Key other : {Key::A, Key::S, Key::D, Key::P, Key::Right}) {
    EXPECT_FALSE(input.getKey(other)) << keyName(other);
    EXPECT_FALSE(input.getKeyDown(other)) << keyName(other);
  }
}

// Sets up held keys, a pressed pointer and a moving touch, then drops them together. Positions
// survive the release, and only what was really held reports an up edge.
TEST(InputTest, ReleaseAllLetsGoOfEverythingOnce) {
  Input input;
  input.pressKey(Key::W);
  input.pressKey(Key::LeftShift);
  input.setPointer({5.f, 6.f}, true);
  input.touchBegin(1, {10.f, 10.f});
  input.beginFrame();
  // Moves the touch off its starting point, so the end position can be told apart from the begin
  // position.
  input.touchMove(1, {12.f, 10.f});
  input.beginFrame();

  input.releaseAll();
  input.beginFrame();
  EXPECT_FALSE(input.getKey(Key::W));
  EXPECT_TRUE(input.getKeyUp(Key::W));
  EXPECT_TRUE(input.getKeyUp(Key::LeftShift));
  EXPECT_FALSE(input.getKeyUp(Key::A));  // was never held
  EXPECT_FALSE(input.isPointerDown());
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  // Only the button is let go. The pointer stays at (5, 6) instead of jumping to the origin.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(5.f, 6.f));
  ASSERT_EQ(input.touchCount(), 1u);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  // releaseAll takes no position, so the touch ends where it last was, at (12, 10) and not at its
  // start of (10, 10).
  EXPECT_EQ(input.touch(0).position, glm::vec2(12.f, 10.f));
  input.beginFrame();
  // The Ended entry lives for one frame, just as after an ordinary touchEnd.
  EXPECT_EQ(input.touchCount(), 0u);
}

}  // namespace
}  // namespace asedio
