// The touch look input: drags on the right half and the look axes turn the player by one rule,
// scaled by the sensitivity and flipped by inverted look, and nothing turns after the death hook.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/KitRig.h"
#include "platform/kit/TouchInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace asedio::test {
namespace {

enum class Source { RightHalfDrag, LookAxes };

// A player with a TouchInput on its own object.
class TouchLook : public ::testing::Test {
 protected:
  World world;
  KitRig rig;
  TouchInput* look = nullptr;

  void SetUp() override {
    World::BuildScope scope(world);
    rig = makeKitPlayer(world);
    look = &rig.player->addComponent<TouchInput>();
  }

  // The same input every time: 30 pixels right and 20 up of drag, or 3 and 2 units of the axes
  // (what the desktop bindings make of that mouse motion), for exactly one frame.
  void give(Source source) {
    if (source == Source::RightHalfDrag) {
      swipe(world, 1, {900.f, 300.f}, {930.f, 320.f});
      return;
    }
    world.virtualInput().setDeviceAxis(kMouseX, 3.f);
    world.virtualInput().setDeviceAxis(kMouseY, 2.f);
    world.step();
    world.virtualInput().setDeviceAxis(kMouseX, 0.f);
    world.virtualInput().setDeviceAxis(kMouseY, 0.f);
    world.step();
  }

  // Yaw and pitch turned by one `give`.
  glm::vec2 turnBy(Source source) {
    const glm::vec2 before{rig.controller->yaw(), rig.controller->pitch()};
    give(source);
    return glm::vec2{rig.controller->yaw(), rig.controller->pitch()} - before;
  }
};

struct Setting {
  float sensitivity;
  bool inverted;
  glm::vec2 factor;  // of the turn at sensitivity 10, not inverted
};
struct LookCase {
  Source source;
  Setting setting;
};
void PrintTo(const LookCase& c, std::ostream* os) {
  *os << (c.source == Source::RightHalfDrag ? "drag" : "axes") << " at " << c.setting.sensitivity
      << (c.setting.inverted ? " inverted" : "");
}

class TouchLookSettings : public TouchLook, public ::testing::WithParamInterface<LookCase> {};

TEST_P(TouchLookSettings, SameInputTurnsByTheSensitivityAndInversion) {
  const LookCase& c = GetParam();
  const glm::vec2 base = turnBy(c.source);
  // Sensitivity 10: 3 units right and 2 up turn 6 degrees right and 4 up.
  ASSERT_NEAR(base.x, 6.f, 1e-4f);
  ASSERT_NEAR(base.y, 4.f, 1e-4f);

  look->setLookSensitivity(c.setting.sensitivity);
  look->setInvertLook(c.setting.inverted);
  const glm::vec2 turned = turnBy(c.source);
  EXPECT_NEAR(turned.x, base.x * c.setting.factor.x, 1e-4f);
  EXPECT_NEAR(turned.y, base.y * c.setting.factor.y, 1e-4f);
  // The camera carries the pitch, the body the yaw.
  EXPECT_NEAR(rig.camera->transform().forward().y, std::sin(glm::radians(rig.controller->pitch())), 1e-4f);
  EXPECT_NEAR(rig.player->transform().forward().x, std::sin(glm::radians(rig.controller->yaw())), 1e-4f);
}

constexpr Setting kSettings[] = {
    {20.f, false, {2.f, 2.f}},   // double sensitivity, twice as far
    {10.f, true, {1.f, -1.f}},   // inverted: the other way up and down, the same sideways
    {20.f, true, {2.f, -2.f}},
    {5.f, false, {0.5f, 0.5f}},
    {0.f, false, {0.f, 0.f}},    // look off
};

INSTANTIATE_TEST_SUITE_P(Look, TouchLookSettings, ::testing::ValuesIn([] {
                           std::vector<LookCase> cases;
                           for (Source s : {Source::RightHalfDrag, Source::LookAxes}) {
                             for (const Setting& setting : kSettings) cases.push_back({s, setting});
                           }
                           return cases;
                         }()));

TEST_F(TouchLook, AfterTheDeathHookTheSameInputTurnsNothing) {
  ASSERT_NE(turnBy(Source::RightHalfDrag), glm::vec2(0.f));
  rig.controller->OnPlayerDeath();
  const glm::quat body = rig.player->transform().rotation();
  const glm::quat eye = rig.camera->transform().rotation();
  for (Source s : {Source::RightHalfDrag, Source::LookAxes}) EXPECT_EQ(turnBy(s), glm::vec2(0.f));
  EXPECT_EQ(rig.player->transform().rotation(), body);
  EXPECT_EQ(rig.camera->transform().rotation(), eye);
}

TEST_F(TouchLook, InvertingMidDragAppliesToTheVeryNextMove) {
  world.input().touchBegin(1, {900.f, 300.f});
  world.step();
  world.input().touchMove(1, {900.f, 310.f});
  world.step();
  EXPECT_NEAR(rig.controller->pitch(), 2.f, 1e-4f);
  look->setInvertLook(true);
  world.input().touchMove(1, {900.f, 320.f});
  world.step();
  EXPECT_NEAR(rig.controller->pitch(), 0.f, 1e-4f);
}

TEST_F(TouchLook, OnlyFingersThatLandOnTheRightHalfLook) {
  swipe(world, 1, {300.f, 300.f}, {360.f, 300.f});  // the movement side
  EXPECT_EQ(rig.controller->yaw(), 0.f);
  // A look finger that slides over onto the left half keeps looking until it lifts.
  swipe(world, 2, {700.f, 300.f}, {600.f, 300.f});
  EXPECT_NEAR(rig.controller->yaw(), -20.f, 1e-4f);
  EXPECT_EQ(look->lookFingerCount(), 0);
}

TEST_F(TouchLook, AFingerOnAButtonDoesNotLook) {
  {
    World::BuildScope scope(world);
    SceneObject& canvas = world.createObject("Hud");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    SceneObject& fire = world.createObject("Fire", &canvas);
    auto& rect = fire.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.f);
    rect.anchoredPosition = {1000.f, 100.f};
    rect.sizeDelta = {150.f, 150.f};
    fire.addComponent<Image>();
  }
  swipe(world, 1, {1050.f, 150.f}, {1100.f, 200.f});
  EXPECT_EQ(rig.controller->yaw(), 0.f);
  EXPECT_EQ(rig.controller->pitch(), 0.f);
}

TEST_F(TouchLook, RefusesASensitivityThatCannotBeAndKeepsTheOldOne) {
  LogCapture capture(world.log());
  look->setLookSensitivity(14.f);
  for (float bad : {-1.f, std::nanf(""), INFINITY}) {
    EXPECT_FALSE(look->setLookSensitivity(bad));
    EXPECT_EQ(look->lookSensitivity, 14.f);
  }
  EXPECT_EQ(capture.errorCount(), 3);
}

TEST_F(TouchLook, ADisabledInputHandsTheLookBackToTheDefaultRule) {
  look->setLookSensitivity(20.f);
  ASSERT_NEAR(turnBy(Source::LookAxes).x, 12.f, 1e-4f);
  look->setEnabled(false);
  EXPECT_FALSE(rig.controller->lookInput);
  EXPECT_NEAR(turnBy(Source::LookAxes).x, 6.f, 1e-4f);  // the controller reads the axes at 10
  EXPECT_EQ(turnBy(Source::RightHalfDrag), glm::vec2(0.f));
  look->setEnabled(true);
  EXPECT_NEAR(turnBy(Source::LookAxes).x, 12.f, 1e-4f);
}

TEST(TouchLookFinding, FindsThePlayerElsewhereInTheSceneAndTurnsIt) {
  World world;
  KitRig rig;
  TouchInput* look = nullptr;
  {
    World::BuildScope scope(world);
    look = &world.createObject("FPSController").addComponent<TouchInput>();
    rig = makeKitPlayer(world);
  }
  EXPECT_EQ(look->controller.get(), rig.controller);
  EXPECT_EQ(rig.controller->lookInput.get(), look);
  swipe(world, 1, {900.f, 300.f}, {950.f, 300.f});
  EXPECT_NEAR(rig.controller->yaw(), 10.f, 1e-4f);
}

TEST(TouchLookFinding, APlayerMadeFromATemplateIsTurnedByItsOwnInput) {
  World world;
  SceneObject& tpl = world.createTemplate("Player");
  SceneObject& eye = world.createObject("Camera", &tpl);
  auto& fpc = tpl.addComponent<FirstPersonController>();
  fpc.cameraObject = &eye;
  tpl.addComponent<TouchInput>().setInvertLook(true);
  SceneObject& player = world.instantiate(tpl, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
  auto* controller = player.getComponent<FirstPersonController>();
  auto* look = player.getComponent<TouchInput>();
  EXPECT_EQ(controller->lookInput.get(), look);
  EXPECT_EQ(look->controller.get(), controller);
  swipe(world, 1, {900.f, 300.f}, {900.f, 310.f});
  EXPECT_NEAR(controller->pitch(), -2.f, 1e-4f);  // the template's inverted look came along
}

}  // namespace
}  // namespace asedio::test
