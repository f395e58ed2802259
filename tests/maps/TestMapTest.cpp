// The test map as the horde and the player meet it: solid floor and walls, window volumes, a
// navigation mesh that goes around the crate and keeps the inside and outside apart.
#include <gtest/gtest.h>

#include "maps/TestMap.h"
#include "match/GameLayers.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace asedio {
namespace {

class TestMapFixture : public ::testing::Test {
 protected:
  void SetUp() override { map = buildTestMap(world); }
  World world;
  TestMap map;
};

TEST_F(TestMapFixture, BodyDroppedFromTwoMetresComesToRestOnTheFloor) {
  SceneObject& ball = world.createObject("ball");
  ball.transform().setPosition({-3.f, 2.f, 0.f});
  ball.addComponent<SphereCollider>(0.25f);
  auto& body = ball.addComponent<Rigidbody>();
  world.runSeconds(4.f);
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.03f);
  EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST_F(TestMapFixture, ShotsStopAtWallsOnTheSceneryLayerAndPassThroughWindowVolumes) {
  auto& physics = world.system<PhysicsWorld>();
  world.step();
  std::uint32_t scenery = world.layers().mask({"Escenario"});
  RaycastHit hit;
  // From the yard straight at the north wall beside the window.
  ASSERT_TRUE(physics.raycast({3.f, 1.5f, 15.f}, {0.f, 0.f, -1.f}, hit, 100.f, scenery));
  EXPECT_EQ(hit.object().tag, "Escenario");
  EXPECT_NEAR(hit.point.z, 6.15f, 0.01f);
  // Through the window gap a shot (a ray on the layers shots meet) crosses the window volume (a
  // trigger) and the player's barrier and meets the south wall beside the other window.
  std::uint32_t shot = world.layers().mask({"Escenario", "HeadZombi", "BodyZombi"});
  ASSERT_TRUE(physics.raycast({0.f, 1.5f, 8.f}, glm::normalize(glm::vec3(0.2f, 0.f, -1.f)), hit, 100.f, shot));
  EXPECT_NE(hit.object().tag, "Ventanas");
  EXPECT_LT(hit.point.z, -5.8f);
}

TEST_F(TestMapFixture, AgentsGoAroundTheCrateAndCannotWalkIntoTheHouse) {
  auto& nav = world.system<NavigationSystem>();
  ASSERT_TRUE(nav.isBuilt());
  glm::vec3 west = map.crateCenter + glm::vec3(-5.f, -1.f, 0.f);
  glm::vec3 east = map.crateCenter + glm::vec3(5.f, -1.f, 0.f);
  float around = nav.pathLength(west, east);
  EXPECT_GT(around, 10.5f) << "the straight line runs through the crate";
  SceneObject& walker = world.createObject("walker");
  walker.transform().setPosition(west);
  auto& agent = walker.addComponent<NavMeshAgent>();
  agent.stoppingDistance = 0.3f;
  ASSERT_TRUE(agent.setDestination(east));
  glm::vec3 half = map.crateSize * 0.5f;
  for (int i = 0; i < 60 * 15; ++i) {
    world.step();
    glm::vec3 p = walker.transform().position() - map.crateCenter;
    ASSERT_FALSE(std::abs(p.x) < half.x && std::abs(p.z) < half.z) << "inside the crate at frame " << i;
  }
  EXPECT_LT(glm::length(walker.transform().position() - east), 0.5f);
  // Outside and inside are separate islands: the windows are jumped, never walked.
  EXPECT_LT(nav.pathLength(map.windows[0].entrada, map.playerStart), 0.f);
}

TEST_F(TestMapFixture, WindowVolumesAreTaggedTriggersInTheGaps) {
  ASSERT_EQ(map.windowVolumes.size(), 2u);
  for (SceneObject* v : map.windowVolumes) EXPECT_EQ(v->tag, "Ventanas");
  EXPECT_EQ(map.routes.size(), 4u);
}

}  // namespace
}  // namespace asedio
