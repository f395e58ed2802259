// Devices into the game: a click shorter than a frame still fires, sticks steer only under the
// keyboard, and the action keys press the shown HUD control as a tap would.
#include "app/DeviceInput.h"

#include <gtest/gtest.h>

#include "content/hud/ShopHud.h"
#include "e2e/MatchWorld.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"

namespace asedio {
namespace {

TEST(DeviceInputTest, AClickBetweenTwoFramesFiresForOneFrame) {
  World world;
  DeviceInput& devices = world.system<DeviceInput>();
  devices.setMouseButton(true);
  devices.setMouseButton(false);
  world.step();
  EXPECT_TRUE(world.virtualInput().getButton(kFire1));
  world.step();
  EXPECT_FALSE(world.virtualInput().getButton(kFire1));

  devices.setMouseButton(true);
  world.runFrames(3);
  EXPECT_TRUE(world.virtualInput().getButton(kFire1)) << "held, it keeps firing";
  devices.setGamepadFire(true);
  devices.setMouseButton(false);
  world.step();
  EXPECT_TRUE(world.virtualInput().getButton(kFire1)) << "the trigger holds it too";
}

TEST(DeviceInputTest, TheLeftStickSteersOnlyWhileNoMovementKeyIsHeld) {
  struct Case {
    glm::vec2 stick;
    bool holdD;
    float horizontal;
    float vertical;
  };
  const Case cases[] = {
      {{1.f, 0.f}, false, 1.f, 0.f},
      {{0.f, -0.6f}, false, 0.f, -0.5f},   // past the dead zone, scaled back to 0-1
      {{0.1f, 0.15f}, false, 0.f, 0.f},    // inside the dead zone: nothing
      {{-1.f, 1.f}, true, 1.f, 0.f},       // the key wins, the stick is ignored
  };
  for (const Case& c : cases) {
    World world;
    DeviceInput& devices = world.system<DeviceInput>();
    devices.setGamepadMove(c.stick);
    if (c.holdD) world.input().pressKey(Key::D);
    world.step();
    EXPECT_NEAR(world.virtualInput().getAxis(kHorizontal), c.horizontal, 1e-5f) << c.stick.x << "," << c.stick.y;
    EXPECT_NEAR(world.virtualInput().getAxis(kVertical), c.vertical, 1e-5f) << c.stick.x << "," << c.stick.y;
  }
}

TEST(DeviceInputTest, TheRightStickLooksByLookUnitsASecond) {
  World world;
  DeviceInput& devices = world.system<DeviceInput>();
  devices.setGamepadLook({1.f, -1.f});
  world.step();
  const float perFrame = kStickLookUnitsPerSecond * world.config().frameStep;
  EXPECT_NEAR(world.virtualInput().getAxis(kMouseX), perFrame, 1e-5f);
  EXPECT_NEAR(world.virtualInput().getAxis(kMouseY), -perFrame, 1e-5f);
}

TEST(DeviceInputTest, AccessOpensTheShopOnlyWhileItsControlIsShown) {
  test::MatchWorld match;
  World& world = match.world;
  DeviceInput& devices = world.system<DeviceInput>();
  SceneObject* panel = world.findObject(shop_names::kPanel, true);
  ASSERT_NE(panel, nullptr);

  // Away from the shop's zone its control is hidden and the key does nothing.
  world.runFrames(5);
  EXPECT_EQ(actionTarget(world, DeviceAction::Access), nullptr);
  devices.queue(DeviceAction::Access);
  world.runFrames(2);
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_FALSE(needsPointer(world)) << "playing: the mouse turns the view";

  // Standing in the zone shows the control; the key then taps it.
  SceneObject* zone = world.findObject(shop_names::kZona, true);
  ASSERT_NE(zone, nullptr);
  glm::vec3 at = zone->transform().position();
  match.player().transform().setPosition({at.x, 0.1f, at.z});
  ASSERT_TRUE(match.runUntil([&] { return actionTarget(world, DeviceAction::Access) != nullptr; }, 2.f));
  EXPECT_EQ(actionTarget(world, DeviceAction::Access)->name, shop_names::kAcceso);
  // The weapon-switch button lies under the shown access control on screen; its key still
  // reaches the switch and leaves the shop shut.
  devices.queue(DeviceAction::SwitchWeapon);
  world.runFrames(2);
  EXPECT_FALSE(panel->activeInHierarchy());
  devices.queue(DeviceAction::Access);
  world.runFrames(2);
  EXPECT_TRUE(panel->activeInHierarchy());
  EXPECT_TRUE(needsPointer(world)) << "the open shop wants a pointer";
}

TEST(DeviceInputTest, APanelWantsThePointerWhenThereIsNoPlayerToSteer) {
  World world;
  EXPECT_TRUE(needsPointer(world));
}

}  // namespace
}  // namespace asedio
