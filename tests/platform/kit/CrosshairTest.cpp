// The crosshair's assisted targeting: it eases the view onto a visible zombie head near the centre,
// at a limited rate, and leaves the view alone for a head behind scenery, far off-centre, out of
// range, with the assistance off, or once the player is dead.
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/kit/KitRig.h"
#include "platform/kit/Crosshair.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace asedio::test {
namespace {

constexpr int kHeadLayer = 9;
constexpr int kSceneryLayer = 10;
constexpr int kBodyLayer = 8;
const glm::vec3 kEye{0.f, 1.6f, 0.f};  // the bare player's camera, looking along +Z

// Where a point `distance` away from the eye lies, `yaw` degrees right and `pitch` degrees up.
glm::vec3 seen(float yaw, float pitch, float distance = 10.f) {
  const float y = glm::radians(yaw), p = glm::radians(pitch);
  return kEye + distance * glm::vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p));
}

class Aim : public ::testing::Test {
 protected:
  World world;
  KitRig rig;
  Crosshair* crosshair = nullptr;

  void SetUp() override {
    world.layers().setName(kBodyLayer, "BodyZombi");
    world.layers().setName(kHeadLayer, "HeadZombi");
    world.layers().setName(kSceneryLayer, "Escenario");
    World::BuildScope scope(world);
    rig = makeKitPlayer(world);
    crosshair = &world.createObject("Crosshair").addComponent<Crosshair>();
  }

  SceneObject& head(glm::vec3 at) {
    SceneObject& o = world.createObject("HeadZombi");
    o.setLayer(kHeadLayer);
    o.transform().setPosition(at);
    o.addComponent<SphereCollider>(0.2f);
    return o;
  }
  // A wall across the view at z = 5, on `layer`.
  void wall(int layer) {
    SceneObject& o = world.createObject("Muro");
    o.setLayer(layer);
    o.transform().setPosition({0.f, 2.f, 5.f});
    o.addComponent<BoxCollider>(glm::vec3(20.f, 6.f, 0.5f));
  }
  glm::vec2 view() const { return {rig.controller->yaw(), rig.controller->pitch()}; }
};

TEST_F(Aim, FindsThePlayerOnItsOwn) { EXPECT_EQ(crosshair->controller.get(), rig.controller); }

TEST_F(Aim, EasesTheViewOntoANearbyHeadAtALimitedRate) {
  head(seen(3.f, 2.f));
  crosshair->setAssistedTargeting(true);
  world.step();
  // 45 degrees a second for one 1/60 s frame: 0.75 degree each way, not the whole way at once.
  EXPECT_NEAR(view().x, 0.75f, 1e-3f);
  EXPECT_NEAR(view().y, 0.75f, 1e-3f);
  EXPECT_TRUE(crosshair->isOverTarget());
  EXPECT_EQ(crosshair->currentColor(), crosshair->targetColor);
  world.runSeconds(0.5f);
  EXPECT_NEAR(view().x, 3.f, 1e-2f);
  EXPECT_NEAR(view().y, 2.f, 1e-2f);
  // Once on it, it stays on it.
  world.runSeconds(0.5f);
  EXPECT_NEAR(view().x, 3.f, 1e-2f);
  EXPECT_NEAR(view().y, 2.f, 1e-2f);
}

struct Situation {
  const char* name;
  float yaw, pitch, distance;
  int wallLayer;  // -1: no wall
  bool assisted;
  bool overTarget;
};
void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

class AimLeavesTheView : public Aim, public ::testing::WithParamInterface<Situation> {};

TEST_P(AimLeavesTheView, ViewDoesNotMove) {
  const Situation& s = GetParam();
  head(seen(s.yaw, s.pitch, s.distance));
  if (s.wallLayer >= 0) wall(s.wallLayer);
  crosshair->setAssistedTargeting(s.assisted);
  world.runSeconds(1.f);
  EXPECT_EQ(view(), glm::vec2(0.f));
  EXPECT_EQ(crosshair->isOverTarget(), s.overTarget);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, AimLeavesTheView,
    ::testing::Values(Situation{"behind_scenery", 3.f, 2.f, 10.f, kSceneryLayer, true, false},
                      Situation{"far_off_centre", 20.f, 0.f, 10.f, -1, true, false},
                      Situation{"just_outside_the_cone", 0.f, -5.5f, 10.f, -1, true, false},
                      Situation{"out_of_range", 3.f, 0.f, 80.f, -1, true, false},
                      Situation{"assistance_off", 3.f, 2.f, 10.f, -1, false, true}));

TEST_F(Aim, AZombieBodyInFrontDoesNotHideTheHead) {
  head(seen(3.f, 0.f));
  wall(kBodyLayer);
  crosshair->setAssistedTargeting(true);
  world.runSeconds(0.5f);
  EXPECT_NEAR(view().x, 3.f, 1e-2f);
}

TEST_F(Aim, TheHeadNearestTheCentreWins) {
  head(seen(4.f, 0.f));
  head(seen(-2.f, 0.f));
  crosshair->setAssistedTargeting(true);
  world.runSeconds(0.5f);
  EXPECT_NEAR(view().x, -2.f, 1e-2f);
}

TEST_F(Aim, AHiddenHeadNearerTheCentreLosesToAVisibleOne) {
  head(seen(-2.f, 0.f));
  head(seen(4.f, 0.f));
  // A post on the sight line to the nearer head only, where that line crosses z = 5.
  SceneObject& post = world.createObject("Poste");
  post.setLayer(kSceneryLayer);
  post.transform().setPosition({5.f * std::tan(glm::radians(-2.f)), 1.6f, 5.f});
  post.addComponent<BoxCollider>(glm::vec3(0.3f, 2.f, 0.3f));
  crosshair->setAssistedTargeting(true);
  world.runSeconds(0.5f);
  EXPECT_NEAR(view().x, 4.f, 1e-2f);
}

TEST_F(Aim, NeverTurnsADeadPlayer) {
  head(seen(3.f, 2.f));
  crosshair->setAssistedTargeting(true);
  rig.controller->OnPlayerDeath();
  world.runSeconds(0.5f);
  EXPECT_EQ(view(), glm::vec2(0.f));
}

// The renderer draws the reticle only when the crosshair says so: hidden while paused, once the
// player is dead, or when switched off; shown again as soon as play goes on.
TEST_F(Aim, TheReticleShowsOnlyWhileThePlayerCanAim) {
  world.step();
  EXPECT_TRUE(crosshair->shown());
  world.time().setTimeScale(0.f);
  world.step();
  EXPECT_FALSE(crosshair->shown()) << "paused";
  world.time().setTimeScale(1.f);
  crosshair->visible = false;
  world.step();
  EXPECT_FALSE(crosshair->shown()) << "switched off";
  crosshair->visible = true;
  world.step();
  EXPECT_TRUE(crosshair->shown());
  rig.controller->OnPlayerDeath();
  world.step();
  EXPECT_FALSE(crosshair->shown()) << "dead";
}

TEST_F(Aim, SwitchingOffStopsTheEaseWhereItIs) {
  head(seen(3.f, 0.f));
  crosshair->setAssistedTargeting(true);
  world.runFrames(2);
  const glm::vec2 partWay = view();
  ASSERT_NEAR(partWay.x, 1.5f, 1e-3f);
  crosshair->setAssistedTargeting(false);
  world.runSeconds(0.5f);
  EXPECT_EQ(view(), partWay);
}

}  // namespace
}  // namespace asedio::test
