// The match HUD's movement controls: the stored layout picks the one shown, the pause menu's cycle
// switches it, fingers drive the player's axes through it, and device input (the bot) reads through
// every layout alike.
#include "content/hud/TouchControlsHud.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "match/GameManager.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/kit/TouchController.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/RectTransform.h"
#include "player/PositionJoystick.h"
#include "player/TouchLayoutSwitch.h"

namespace asedio::test {
namespace {


enum class Shown { Static, Dynamic, Pad };

const char* objectFor(Shown shown) {
  switch (shown) {
    case Shown::Static:
      return touch_names::kStaticJoystick;
    case Shown::Dynamic:
      return touch_names::kDynamicJoystick;
    case Shown::Pad:
      return touch_names::kTouchPad;
  }
  return "";
}

// Lines that mention `part` anywhere (LogCapture matches whole lines only).
int linesMentioning(const LogCapture& logged, std::string_view part) {
  int n = 0;
  for (const LogLine& line : logged.lines()) n += line.text.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// Where both sticks rest on a 1280 x 720 screen (the HUD's layout size, so one unit is one pixel).
constexpr glm::vec2 kRest{200.f, 220.f};

// A match on Pueblo with `typeControl` in the store (none: an empty store), one frame in.
class TouchMatch {
 public:
  explicit TouchMatch(std::optional<int> typeControl) {
    registerGameScenes(world, testGameMaps());
    if (typeControl) world.prefs().setInt("TypeControl", *typeControl);
    world.loadSceneNow(kScenePueblo);
    world.step();
  }

  GameManager& hub() { return *world.findFirst<GameManager>(true); }
  TouchController& kit() { return *hub().controllerTouch; }
  SceneObject& part(const char* name) {
    SceneObject* o = world.findObject(name, true);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  glm::vec2 at(const char* name) { return part(name).getComponent<RectTransform>()->screenPosition(); }
  std::vector<Shown> shown() {
    std::vector<Shown> out;
    for (Shown s : {Shown::Static, Shown::Dynamic, Shown::Pad}) {
      if (part(objectFor(s)).activeInHierarchy()) out.push_back(s);
    }
    return out;
  }
  float axis(const char* name) { return world.virtualInput().getAxis(name); }
  void finger(void (Input::*what)(int, glm::vec2), glm::vec2 where) {
    (world.input().*what)(4, where);
    world.step();
  }

  World world;
};

struct LayoutCase {
  const char* name;
  std::optional<int> stored;
  Shown shown;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class TouchControlsLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TouchControlsLayoutTest, TheStoredLayoutShowsItsControlAlone) {
  const LayoutCase& c = GetParam();
  TouchMatch m(c.stored);
  EXPECT_EQ(m.shown(), std::vector<Shown>{c.shown});
  EXPECT_EQ(m.kit().enabled(), c.shown == Shown::Pad) << "only the pad leaves the axes to the kit controller";
  EXPECT_TRUE(m.world.virtualInput().axisExists("Horizontal") && m.world.virtualInput().axisExists("Vertical"));
  LogCapture logged(m.world.log());
  m.world.runFrames(3);
  EXPECT_EQ(logged.errorCount(), 0) << "no control fights another over the axes";
}

INSTANTIATE_TEST_SUITE_P(
    StoredLayouts, TouchControlsLayoutTest,
    ::testing::Values(LayoutCase{"EmptyStoreIsTheStaticJoystick", std::nullopt, Shown::Static},
                      LayoutCase{"DualControlIsThePad", 0, Shown::Pad},
                      LayoutCase{"StaticJoystick", 1, Shown::Static},
                      LayoutCase{"DynamicJoystick", 2, Shown::Dynamic},
                      // The main menu's dual-control toggle stores -2, which plays as the dynamic stick.
                      LayoutCase{"MenuToggleValueIsDynamic", -2, Shown::Dynamic},
                      // Never chosen: the hub leaves the kit at its own type, the dynamic joystick.
                      LayoutCase{"NeverChosenKeepsTheKitsDynamicJoystick", -1, Shown::Dynamic}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(TouchControls, ThePauseMenusCycleSwitchesTheControlWhilePaused) {
  TouchMatch m(2);
  LogCapture logged(m.world.log());
  m.hub().PauseGame();
  const Shown expected[] = {Shown::Static, Shown::Dynamic, Shown::Pad, Shown::Static};
  for (Shown s : expected) {
    m.hub().ChangeControlMas();
    m.world.step();
    EXPECT_EQ(m.shown(), std::vector<Shown>{s});
    EXPECT_EQ(m.kit().enabled(), s == Shown::Pad);
  }
  EXPECT_EQ(logged.errorCount(), 0) << "each control let go of the axes before the next took them";
  // The stick shown last owns the axes: the pause panel is closed and a finger steers again.
  m.hub().ExitPauseMenu();
  m.finger(&Input::touchBegin, kRest);
  m.finger(&Input::touchMove, kRest + glm::vec2(0.f, -60.f));
  EXPECT_FLOAT_EQ(m.axis("Vertical"), -0.6f);
}

TEST(TouchControls, AFingerOnTheStaticJoystickSteersThePlayer) {
  TouchMatch m(1);
  m.finger(&Input::touchBegin, kRest + glm::vec2(30.f, 0.f));  // on the ring, beside the thumb
  EXPECT_FLOAT_EQ(m.axis("Horizontal"), 0.3f) << "the thumb jumps to the finger at once";
  m.finger(&Input::touchMove, kRest + glm::vec2(250.f, 40.f));
  EXPECT_FLOAT_EQ(m.axis("Horizontal"), 1.f);
  EXPECT_FLOAT_EQ(m.axis("Vertical"), 0.4f);
  EXPECT_EQ(m.at(touch_names::kStaticStick), kRest + glm::vec2(100.f, 40.f));
  m.finger(&Input::touchEnd, kRest + glm::vec2(250.f, 40.f));
  EXPECT_EQ(m.axis("Horizontal"), 0.f);
  EXPECT_EQ(m.axis("Vertical"), 0.f);
  EXPECT_EQ(m.at(touch_names::kStaticStick), kRest);
}

TEST(TouchControls, TheDynamicJoystickStartsWhereTheThumbLandsAndGoesHomeAfter) {
  TouchMatch m(2);
  const glm::vec2 landed{400.f, 500.f};
  m.finger(&Input::touchBegin, landed);
  EXPECT_EQ(m.at(touch_names::kDynamicStick), landed);
  EXPECT_EQ(m.at(touch_names::kDynamicBase), landed);
  EXPECT_EQ(m.axis("Horizontal"), 0.f);
  m.finger(&Input::touchMove, landed + glm::vec2(30.f, -40.f));
  EXPECT_FLOAT_EQ(m.axis("Horizontal"), 0.3f);
  EXPECT_FLOAT_EQ(m.axis("Vertical"), -0.4f);
  // A second thumb in the zone does not take the stick away.
  m.world.input().touchBegin(9, {100.f, 100.f});
  m.world.step();
  EXPECT_FLOAT_EQ(m.axis("Horizontal"), 0.3f);
  m.finger(&Input::touchEnd, landed + glm::vec2(30.f, -40.f));
  EXPECT_EQ(m.axis("Vertical"), 0.f);
  EXPECT_EQ(m.at(touch_names::kDynamicStick), kRest);
  EXPECT_EQ(m.at(touch_names::kDynamicBase), kRest);
}

// The bot walks with the device layer; an untouched control must not mask it in any layout, so the
// player covers the same ground as with the kit's own pad (how every match played before).
TEST(TouchControls, DeviceAxesWalkThePlayerAlikeInEveryLayout) {
  std::vector<glm::vec3> walked;
  for (int layout : {0, 1, 2}) {
    TouchMatch m(layout);
    SceneObject& player = m.part(match_names::kPlayer);
    const glm::vec3 from = player.transform().position();
    m.world.virtualInput().setDeviceAxis("Vertical", 1.f);
    m.world.virtualInput().setDeviceAxis("Horizontal", -0.5f);
    m.world.runFrames(60);
    EXPECT_FLOAT_EQ(m.axis("Vertical"), 1.f) << "layout " << layout;
    walked.push_back(player.transform().position() - from);
  }
  EXPECT_GT(glm::length(walked[0]), 2.f) << "the player walked";
  EXPECT_EQ(walked[1], walked[0]);
  EXPECT_EQ(walked[2], walked[0]);
}

TEST(TouchControls, AMovementRangeBelowOneIsRefusedWhenTheControlsAreBuilt) {
  World world;
  LogCapture logged(world.log());
  TouchController& kit = world.createObject("ControlTactil").addComponent<TouchController>();
  TouchControlsTuning tuning;
  tuning.movementRange = 0;
  buildTouchControlsHud(world, &kit, tuning);
  EXPECT_EQ(logged.errorCount(), 2) << "one line per stick";
  EXPECT_EQ(linesMentioning(logged, "MovementRange 0 refused"), 2);
  for (const char* name : {touch_names::kStaticStick, touch_names::kDynamicStick}) {
    SceneObject* stick = world.findObject(name, true);
    ASSERT_NE(stick, nullptr) << name;
    EXPECT_EQ(stick->getComponent<PositionJoystick>()->MovementRange, 100) << name;
  }
  world.step();
  // The kit's own type is the dynamic joystick, which now drags at the default range.
  world.input().touchBegin(1, kRest);
  world.step();
  world.input().touchMove(1, kRest + glm::vec2(-50.f, 0.f));
  world.step();
  EXPECT_FLOAT_EQ(world.virtualInput().getAxis("Horizontal"), -0.5f);
}

TEST(TouchControls, WithoutAControllerNoControlIsShown) {
  World world;
  SceneObject& canvas = buildTouchControlsHud(world, nullptr);
  world.runFrames(2);
  EXPECT_EQ(canvas.getComponent<TouchLayoutSwitch>()->shownType(), -1);
  for (const char* name : {touch_names::kStaticJoystick, touch_names::kDynamicJoystick, touch_names::kTouchPad}) {
    EXPECT_FALSE(world.findObject(name, true)->activeSelf()) << name;
  }
  EXPECT_FALSE(world.virtualInput().axisExists("Horizontal"));
}

}  // namespace
}  // namespace asedio::test
