// The kit's player: walking and running with the virtual axes, jumping, looking, and the death hook.
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace asedio::test {
namespace {

using Activity = FirstPersonController::Activity;

// A capsule player standing on a wide floor, turned to face +X, with a camera child.
class KitPlayer : public ::testing::Test {
 protected:
  World world;
  // The world owns these objects and components. The pointers stay valid for a whole test because
  // no test here destroys the player.
  SceneObject* player = nullptr;
  SceneObject* camera = nullptr;
  FirstPersonController* controller = nullptr;
  Rigidbody* body = nullptr;

  void SetUp() override {
    World::BuildScope scope(world);
    SceneObject& floor = world.createObject("Suelo");
    // The slab is 1 thick, so centring it at -0.5 puts its top at y = 0, level with the lower end
    // of a capsule 2 tall whose centre starts at y = 1.
    floor.transform().setPosition({0.f, -0.5f, 0.f});
    floor.addComponent<BoxCollider>(glm::vec3(200.f, 1.f, 200.f));

    player = &world.createObject("Player");
    player->tag = "Player";
    player->transform().setPosition({0.f, 1.f, 0.f});
    // A yaw of 90 turns forward from +Z to +X and right to -Z. The tests that check yaw count from
    // this 90, not from 0.
    player->transform().setEulerAngles({0.f, 90.f, 0.f});
    body = &player->addComponent<Rigidbody>();
    player->addComponent<CapsuleCollider>(0.5f, 2.f);
    // Nothing here assigns the controller's cameraObject, unlike makeKitPlayer, so the pitch check
    // in the look test also relies on the controller finding this child by itself.
    camera = &world.createObject("Camera", player);
    camera->transform().setLocalPosition({0.f, 0.7f, 0.f});
    controller = &player->addComponent<FirstPersonController>();
  }

  // Lets the capsule come to rest before a test measures from it. Otherwise a small drop onto the
  // floor would count as movement, and a jump asked for before ground contact would be dropped.
  void settleOnFloor() { world.runSeconds(0.5f); }
  glm::vec3 at() const { return player->transform().position(); }
  // The axis keeps its value from frame to frame until another call sets it, so a test that wants
  // the input to end must hold 0.
  void hold(std::string_view axis, float value) { world.virtualInput().setDeviceAxis(axis, value); }
};

TEST_F(KitPlayer, WalkingForwardMovesAlongTheFacingAtWalkSpeed) {
  settleOnFloor();
  const glm::vec3 start = at();
  hold(kVertical, 1.f);
  world.runSeconds(1.f);
  const glm::vec3 moved = at() - start;
  EXPECT_NEAR(moved.x, controller->walkSpeed, 0.3f);  // faces +X
  EXPECT_NEAR(moved.z, 0.f, 0.05f);
  EXPECT_NEAR(moved.y, 0.f, 0.05f);
}

struct Stride {
  float horizontal, vertical;
  bool running;
  glm::vec3 perSecond;  // expected displacement in one second, facing +X (right is -Z)
};
// GoogleTest finds this through argument-dependent lookup and prints the axes in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Stride& s, std::ostream* os) {
  *os << "axes (" << s.horizontal << ", " << s.vertical << ")" << (s.running ? " running" : "");
}

class KitStrides : public KitPlayer, public ::testing::WithParamInterface<Stride> {};

TEST_P(KitStrides, AxesMoveRelativeToTheFacing) {
  const Stride& s = GetParam();
  settleOnFloor();
  if (s.running) controller->startActivity(Activity::Run);
  const glm::vec3 start = at();
  hold(kHorizontal, s.horizontal);
  hold(kVertical, s.vertical);
  world.runSeconds(1.f);
  const glm::vec3 moved = at() - start;
  EXPECT_NEAR(moved.x, s.perSecond.x, 0.3f);
  EXPECT_NEAR(moved.z, s.perSecond.z, 0.3f);
}

// Each diagonal part is 4 / sqrt(2) = 2.83, so the combined speed is still the walk speed of 4.
// Full speed on both axes at once would give 5.66.
INSTANTIATE_TEST_SUITE_P(
    Moves, KitStrides,
    ::testing::Values(Stride{0.f, 1.f, true, {7.f, 0.f, 0.f}},        // run speed
                      Stride{1.f, 0.f, false, {0.f, 0.f, -4.f}},      // strafe right
                      Stride{0.f, -1.f, false, {-4.f, 0.f, 0.f}},     // back
                      Stride{1.f, 1.f, false, {2.83f, 0.f, -2.83f}},  // diagonal, not faster
                      Stride{0.f, 0.f, false, {0.f, 0.f, 0.f}}));

TEST_F(KitPlayer, AfterTheDeathHookTheSameInputMovesAndTurnsNothing) {
  settleOnFloor();
  hold(kVertical, 1.f);
  hold(kMouseX, 3.f);
  world.runSeconds(0.2f);
  // Neither axis is released here. Full forward, and 3 units of mouse X worth 6 degrees a frame
  // while alive, keep coming in for the rest of the test.
  controller->OnPlayerDeath();
  world.runSeconds(0.3f);  // a step of drag-free sliding is stopped by the controller at once
  const glm::vec3 stopped = at();
  const glm::quat facing = player->transform().rotation();
  world.runSeconds(1.f);
  EXPECT_NEAR(glm::length(at() - stopped), 0.f, 1e-3f);
  EXPECT_EQ(player->transform().rotation(), facing);
}

// Dead is itself an activity, so a plain stopActivity could clear it unless the controller
// refuses. Starting another activity and enabling the input again are the other two ways back that
// must stay shut.
TEST_F(KitPlayer, DeathHookStopsEveryActivityOnceAndForGood) {
  for (Activity a : {Activity::Run, Activity::Crouch, Activity::Zoom, Activity::Jump}) controller->startActivity(a);
  controller->OnPlayerDeath();
  EXPECT_TRUE(controller->isDead());
  EXPECT_FALSE(controller->gameplayInputEnabled());
  for (Activity a : {Activity::Walk, Activity::Run, Activity::Crouch, Activity::Zoom, Activity::Jump}) {
    EXPECT_FALSE(controller->isActivityOn(a));
  }
  // Later calls, and attempts to bring it back, change nothing.
  controller->OnPlayerDeath();
  controller->startActivity(Activity::Run);
  controller->setGameplayInputEnabled(true);
  controller->stopActivity(Activity::Dead);
  EXPECT_TRUE(controller->isDead());
  EXPECT_FALSE(controller->isActivityOn(Activity::Run));
  EXPECT_FALSE(controller->gameplayInputEnabled());
}

TEST_F(KitPlayer, JumpLiftsOnlyFromTheGround) {
  settleOnFloor();
  // Asserted, because off the ground the jump below would be dropped and the later checks would
  // mean nothing.
  ASSERT_TRUE(controller->isGrounded());
  const float floorY = at().y;
  controller->startActivity(Activity::Jump);
  world.runSeconds(0.2f);
  EXPECT_GT(at().y, floorY + 0.5f);
  // Lift-off uses the request up, so Jump is already off while the player is still in the air.
  EXPECT_FALSE(controller->isActivityOn(Activity::Jump));
  EXPECT_FALSE(controller->isGrounded());

  // An airborne request is dropped, not kept for the landing.
  const float velocityUp = body->velocity().y;
  controller->startActivity(Activity::Jump);
  world.step(0.02f);
  // Gravity alone lowers the upward speed over this step, while a second jump in the air would
  // have raised it.
  EXPECT_LT(body->velocity().y, velocityUp);
  EXPECT_FALSE(controller->isActivityOn(Activity::Jump));
  world.runSeconds(2.f);
  EXPECT_NEAR(at().y, floorY, 0.05f);
}

// No frame runs in this test, so starting and stopping must take effect within the call itself,
// and both activities can be on together.
TEST_F(KitPlayer, CrouchAndZoomAreFlags) {
  controller->startActivity(Activity::Crouch);
  controller->startActivity(Activity::Zoom);
  EXPECT_TRUE(controller->isActivityOn(Activity::Crouch));
  EXPECT_TRUE(controller->isActivityOn(Activity::Zoom));
  controller->stopActivity(Activity::Zoom);
  EXPECT_FALSE(controller->isActivityOn(Activity::Zoom));
}

TEST_F(KitPlayer, LookTurnsTheBodyAndPitchesTheCamera) {
  settleOnFloor();
  // No touch input on this player: the controller reads the axes itself at the default sensitivity.
  hold(kMouseX, 5.f);   // 10 degrees a frame to the right
  hold(kMouseY, 1.5f);  // 3 degrees a frame up
  // Three frames add 3 x 10 degrees to the starting yaw of 90 and 3 x 3 degrees to a level pitch,
  // giving 120 and 9.
  world.runFrames(3);
  hold(kMouseX, 0.f);
  hold(kMouseY, 0.f);
  // Further frames with both axes at zero show that the view stays where it was left.
  world.runSeconds(0.2f);
  EXPECT_NEAR(controller->yaw(), 120.f, 1e-3f);
  EXPECT_NEAR(controller->pitch(), 9.f, 1e-3f);
  const glm::vec3 facing = player->transform().forward();
  EXPECT_NEAR(facing.x, std::sin(glm::radians(120.f)), 1e-3f);
  EXPECT_NEAR(facing.z, std::cos(glm::radians(120.f)), 1e-3f);
  EXPECT_NEAR(camera->transform().forward().y, std::sin(glm::radians(9.f)), 1e-3f);
}

TEST_F(KitPlayer, PitchStopsAtItsLimits) {
  // At 2 degrees a unit this asks for 200 degrees in one frame, and the later -1000 for far more
  // the other way. A clamped pitch equals the limit itself, hence the exact comparisons.
  hold(kMouseY, 100.f);
  world.step();
  EXPECT_EQ(controller->pitch(), controller->maxPitch);
  hold(kMouseY, -1000.f);
  world.step();
  EXPECT_EQ(controller->pitch(), controller->minPitch);
}

// turnView acts at once, without a frame, and reports whether it turned the view. A refused call
// must leave both angles at the 95 and 1 set by the accepted one.
TEST_F(KitPlayer, TurnViewIsRefusedWithoutGameplayInput) {
  EXPECT_TRUE(controller->turnView({5.f, 1.f}));
  EXPECT_NEAR(controller->yaw(), 95.f, 1e-4f);
  controller->setGameplayInputEnabled(false);
  EXPECT_FALSE(controller->turnView({5.f, 1.f}));
  EXPECT_NEAR(controller->yaw(), 95.f, 1e-4f);
  EXPECT_NEAR(controller->pitch(), 1.f, 1e-4f);
}

TEST_F(KitPlayer, NoLookWhilePaused) {
  world.time().setTimeScale(0.f);
  hold(kMouseX, 5.f);
  // Unpaused, five frames of this input would turn the player 50 degrees, to 140.
  world.runFrames(5);
  EXPECT_NEAR(controller->yaw(), 90.f, 1e-3f);
}

}  // namespace
}  // namespace asedio::test
