// Virtual axes and buttons: registration, refusals, frame-stamped edges and the device layer.
#include "platform/input/VirtualInput.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace asedio {
namespace {

// Exercises VirtualInput's two layers: registered axes and buttons that on-screen controls write,
// and device values that need no registration. A read combines both, so most tests write one or
// both layers and check what the shared name then says. Refused writes leave the state alone and
// log an error, which the capture counts. Button edges belong to the frame in which they happen,
// so beginFrame has to be called between frames for them to expire.
class VirtualInputTest : public ::testing::Test {
 protected:
  // Log lines that mention `part` anywhere.
  int linesMentioning(std::string_view part) const {
    int n = 0;
    // Adds 1 for each matching line, however often the text occurs in it.
    for (const LogLine& line : capture.lines()) n += line.text.find(part) != std::string::npos;
    return n;
  }

  Log log;
  LogCapture capture{log};
  VirtualInput vi{log};
};

TEST_F(VirtualInputTest, UnknownNamesReadNeutralAndWritesAreRefusedWithTheName) {
  EXPECT_EQ(vi.getAxis("Horizontal"), 0.f);
  EXPECT_EQ(vi.getAxisRaw("Horizontal"), 0.f);
  EXPECT_FALSE(vi.getButton("Fire1"));
  EXPECT_FALSE(vi.getButtonDown("Fire1"));
  EXPECT_FALSE(vi.getButtonUp("Fire1"));
  EXPECT_FALSE(vi.axisExists("Horizontal"));
  EXPECT_FALSE(vi.buttonExists("Fire1"));
  // Reading an unknown name is not an error, so callers may poll before a control has registered
  // it.
  EXPECT_EQ(capture.errorCount(), 0);

  EXPECT_FALSE(vi.setAxis("Horizontal", 0.5f));
  EXPECT_FALSE(vi.removeAxis("Horizontal"));
  EXPECT_FALSE(vi.setButtonDown("Fire1"));
  EXPECT_FALSE(vi.setButtonUp("Fire1"));
  EXPECT_FALSE(vi.removeButton("Fire1"));
  // One line for each refused write: two name the axis and three the button.
  EXPECT_EQ(capture.errorCount(), 5);
  EXPECT_EQ(linesMentioning("\"Horizontal\""), 2);
  EXPECT_EQ(linesMentioning("\"Fire1\""), 3);
  EXPECT_EQ(vi.getAxis("Horizontal"), 0.f);
  EXPECT_FALSE(vi.getButton("Fire1"));
}

TEST_F(VirtualInputTest, DuplicateRegistrationIsRefusedAndTheFirstEntryKept) {
  ASSERT_TRUE(vi.createAxis("Horizontal"));
  ASSERT_TRUE(vi.setAxis("Horizontal", 0.4f));
  EXPECT_FALSE(vi.registerAxis("Horizontal"));
  // The refused registration must not reset the entry, so the 0.4 written before it stands.
  EXPECT_EQ(vi.getAxis("Horizontal"), 0.4f);

  ASSERT_TRUE(vi.registerButton("Fire1"));
  ASSERT_TRUE(vi.setButtonDown("Fire1"));
  EXPECT_FALSE(vi.createButton("Fire1"));
  // The button was held before the duplicate was refused, and it stays held.
  EXPECT_TRUE(vi.getButton("Fire1"));

  EXPECT_EQ(capture.errorCount(), 2);
  EXPECT_EQ(1, linesMentioning("axis \"Horizontal\" is already registered"));
  EXPECT_EQ(1, linesMentioning("button \"Fire1\" is already registered"));
}

TEST_F(VirtualInputTest, AxesAndButtonsAreSeparateNamespacesAndNamesAreCaseSensitive) {
  ASSERT_TRUE(vi.registerAxis("Jump"));
  EXPECT_TRUE(vi.registerButton("Jump"));
  ASSERT_TRUE(vi.registerAxis("Vertical"));
  ASSERT_TRUE(vi.setAxis("Vertical", -1.f));
  // Lower-case "vertical" is another, unknown name, so it reads 0 and not the -1 written to
  // "Vertical".
  EXPECT_EQ(vi.getAxis("vertical"), 0.f);
  EXPECT_EQ(capture.errorCount(), 0);
}

TEST_F(VirtualInputTest, AReRegisteredAxisStartsAtZero) {
  ASSERT_TRUE(vi.registerAxis("Horizontal"));
  ASSERT_TRUE(vi.setAxis("Horizontal", 0.7f));
  ASSERT_TRUE(vi.removeAxis("Horizontal"));
  EXPECT_FALSE(vi.axisExists("Horizontal"));
  EXPECT_EQ(vi.getAxis("Horizontal"), 0.f);
  ASSERT_TRUE(vi.registerAxis("Horizontal"));
  // Removing the axis drops its 0.7. A control that comes back starts neutral and not at a stale
  // tilt.
  EXPECT_EQ(vi.getAxis("Horizontal"), 0.f);
}

TEST_F(VirtualInputTest, NonFiniteValuesAreRefusedAndTheOldValueKept) {
  ASSERT_TRUE(vi.registerAxis("Horizontal"));
  ASSERT_TRUE(vi.setAxis("Horizontal", 0.25f));
  EXPECT_FALSE(vi.setAxis("Horizontal", std::nanf("")));
  EXPECT_FALSE(vi.setAxis("Horizontal", std::numeric_limits<float>::infinity()));
  EXPECT_EQ(vi.getAxis("Horizontal"), 0.25f);

  vi.setDeviceAxis("Mouse X", 2.f);
  vi.setDeviceAxis("Mouse X", std::nanf(""));
  EXPECT_EQ(vi.getAxis("Mouse X"), 2.f);
  // Two refusals from setAxis and one from setDeviceAxis, so the device layer filters NaN as well.
  EXPECT_EQ(capture.errorCount(), 3);
}

// One frame of a button script: actions during the frame ('d' setButtonDown, 'u' setButtonUp), then
// what the button reads for the rest of it.
struct ButtonFrame {
  std::string actions;
  // Expected getButton, getButtonDown and getButtonUp once the frame's actions are done.
  bool held;
  bool down;
  bool up;
};

struct ButtonCase {
  const char* name;
  // Run in order on one button, so a later frame starts from whatever the earlier ones left held.
  std::vector<ButtonFrame> frames;
};

class VirtualButtonFramesTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(VirtualButtonFramesTest, EdgesLastForTheFrameTheyHappenedIn) {
  Log log;
  VirtualInput vi{log};
  ASSERT_TRUE(vi.registerButton("Fire1"));
  int frameNo = 0;
  for (const ButtonFrame& f : GetParam().frames) {
    vi.beginFrame();
    // These calls come after beginFrame and show at once, unlike key events fed to Input, which
    // wait for the next frame. The setter must return true even when it changes nothing, as with a
    // press of a held button.
    for (char c : f.actions) ASSERT_TRUE(c == 'd' ? vi.setButtonDown("Fire1") : vi.setButtonUp("Fire1"));
    EXPECT_EQ(vi.getButton("Fire1"), f.held) << "frame " << frameNo;
    EXPECT_EQ(vi.getButtonDown("Fire1"), f.down) << "frame " << frameNo;
    EXPECT_EQ(vi.getButtonUp("Fire1"), f.up) << "frame " << frameNo;
    ++frameNo;
  }
}

// Edges come from changes of state and not from calls. "du" in one frame reads not held with both
// edges, a second "d" on a held button gives no new down, and a "u" on an idle one gives no up.
INSTANTIATE_TEST_SUITE_P(
    Scripts, VirtualButtonFramesTest,
    ::testing::Values(
        ButtonCase{"PressHoldRelease",
                   {{"d", true, true, false}, {"", true, false, false}, {"u", false, false, true},
                    {"", false, false, false}}},
        ButtonCase{"PressAndReleaseInOneFrame", {{"du", false, true, true}, {"", false, false, false}}},
        ButtonCase{"PressingAHeldButtonIsNotANewPress", {{"d", true, true, false}, {"d", true, false, false}}},
        ButtonCase{"ReleasingAnIdleButtonIsNotARelease", {{"u", false, false, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VirtualInputTest, RemovingAHeldButtonLetsGoOfIt) {
  ASSERT_TRUE(vi.registerButton("Fire1"));
  vi.beginFrame();
  ASSERT_TRUE(vi.setButtonDown("Fire1"));
  // Moves past the frame of the press, so the removal happens while the button is simply held.
  vi.beginFrame();
  ASSERT_TRUE(vi.removeButton("Fire1"));
  EXPECT_FALSE(vi.getButton("Fire1"));
  // The name is no longer registered, yet the up edge still reads, so code waiting for the release
  // isn't left hanging.
  EXPECT_TRUE(vi.getButtonUp("Fire1"));
}

TEST_F(VirtualInputTest, ButtonIsHeldWhileEitherLayerHoldsIt) {
  ASSERT_TRUE(vi.registerButton("Fire1"));
  vi.beginFrame();
  vi.setDeviceButton("Fire1", true);
  // The device press alone raises the down edge, with the registered layer still idle.
  EXPECT_TRUE(vi.getButtonDown("Fire1"));

  vi.beginFrame();
  ASSERT_TRUE(vi.setButtonDown("Fire1"));  // already held by the mouse: no second press
  EXPECT_FALSE(vi.getButtonDown("Fire1"));
  vi.setDeviceButton("Fire1", false);      // the on-screen button still holds it
  EXPECT_TRUE(vi.getButton("Fire1"));
  EXPECT_FALSE(vi.getButtonUp("Fire1"));

  vi.beginFrame();
  ASSERT_TRUE(vi.setButtonUp("Fire1"));
  EXPECT_FALSE(vi.getButton("Fire1"));
  // The up edge comes when the last of the two layers lets go, not when the first does.
  EXPECT_TRUE(vi.getButtonUp("Fire1"));
}

TEST_F(VirtualInputTest, DeviceButtonsNeedNoRegistrationAndBlockNone) {
  vi.beginFrame();
  vi.setDeviceButton("Fire1", true);
  EXPECT_TRUE(vi.getButton("Fire1"));
  EXPECT_TRUE(vi.getButtonDown("Fire1"));
  EXPECT_FALSE(vi.buttonExists("Fire1"));
  // Succeeds because a device press doesn't create a registered entry that this name could clash
  // with.
  EXPECT_TRUE(vi.registerButton("Fire1"));
  EXPECT_EQ(capture.errorCount(), 0);
}

TEST_F(VirtualInputTest, DeviceAxisWinsWhileNonZeroAndTheOnScreenValueShowsThroughOtherwise) {
  ASSERT_TRUE(vi.registerAxis("Horizontal"));
  ASSERT_TRUE(vi.setAxis("Horizontal", 0.3f));
  vi.setDeviceAxis("Horizontal", -1.f);
  EXPECT_EQ(vi.getAxis("Horizontal"), -1.f);
  ASSERT_TRUE(vi.setAxis("Horizontal", 0.6f));  // the stick keeps writing underneath
  // The new stick value of 0.6 is stored but hidden behind the device's -1. It shows as soon as
  // the device goes back to 0.
  EXPECT_EQ(vi.getAxis("Horizontal"), -1.f);
  vi.setDeviceAxis("Horizontal", 0.f);
  EXPECT_EQ(vi.getAxis("Horizontal"), 0.6f);

  // The stick going away does not take the keyboard's part with it.
  vi.setDeviceAxis("Horizontal", 1.f);
  // Drops only the registered value. The device value of 1 stays and is what the axis then reads.
  ASSERT_TRUE(vi.removeAxis("Horizontal"));
  EXPECT_EQ(vi.getAxis("Horizontal"), 1.f);
}

}  // namespace
}  // namespace asedio
