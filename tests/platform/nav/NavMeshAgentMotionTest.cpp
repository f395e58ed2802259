// Agents walking the mesh: around obstacles, stopping short, facing their motion, pausing, chasing.
#include <gtest/gtest.h>

#include "platform/nav/NavTestMap.h"

namespace asedio::test {
namespace {

// Steps a World that holds the test map and checks how NavMeshAgents move across it. The tests
// spawn agents, set destinations, advance the world by frames or seconds, then compare position,
// velocity and remaining distance with what the plan promised. GoogleTest builds a new fixture per
// test, so no agent or mesh carries over. Member order matters: nav is initialised from world and
// must be declared after it. Frame counts such as 60 * 15 take one step as a sixtieth of a second.
class NavAgentMotion : public ::testing::Test {
 protected:
  World world;
  NavigationSystem& nav = buildNavTestMap(world);
};

TEST_F(NavAgentMotion, CrossesTheMapAroundTheBlockAndStopsWithinStoppingDistance) {
  struct Case {
    glm::vec3 start, target;
    float stoppingDistance;
  };
  // The block spans -3 to 3 on x and z, so each straight line crosses it. In the second case the
  // target's x of 0.5 makes the way past the east side slightly shorter than the west.
  const Case cases[] = {
      {{-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 0.5f},
      {{0.f, 0.f, -12.f}, {0.5f, 0.f, 12.f}, 1.5f},
      {{-8.f, 0.f, -8.f}, {8.f, 0.f, 8.f}, 0.f},
  };
  for (const Case& c : cases) {
    NavMeshAgent& agent = spawnNavAgent(world, c.start);
    agent.stoppingDistance = c.stoppingDistance;
    ASSERT_TRUE(agent.setDestination(c.target));
    // Read before any step: the path has to be ready as soon as setDestination returns.
    const float first = agent.remainingDistance();
    EXPECT_GT(first, horizontalDistance(c.start, c.target)) << "the way round is longer than the straight line";
    EXPECT_NEAR(first, nav.pathLength(c.start, c.target), 0.05f);

    float last = first;
    int fallingFrames = 0;
    for (int frame = 0; frame < 60 * 15; ++frame) {
      world.step();
      const glm::vec3 p = agent.transform().position();
      ASSERT_FALSE(insideBlockFootprint(p)) << "frame " << frame << " at " << p.x << ", " << p.z;
      const float left = agent.remainingDistance();
      ASSERT_LE(left, last + 0.02f) << "frame " << frame;
      fallingFrames += left < last;
      last = left;
    }
    const glm::vec3 end = agent.transform().position();
    EXPECT_LE(horizontalDistance(end, c.target), c.stoppingDistance + 0.06f);
    // With a stopping distance of 1.5 the agent must end between 1.25 and 1.56 m from the target.
    // With 0 the lower bound is negative and holds by itself.
    EXPECT_GE(horizontalDistance(end, c.target), c.stoppingDistance - 0.25f) << "brakes at the stopping distance";
    EXPECT_LT(glm::length(agent.velocity()), 0.05f);
    EXPECT_NEAR(end.y, 0.f, 0.02f);
    EXPECT_GT(fallingFrames, 60 * 4) << "remaining distance falls the whole way";
    EXPECT_TRUE(agent.hasPath());
    // The cases share one World, so the walker is removed before the next one spawns; `agent` must
    // not be used after this.
    world.destroyImmediate(agent.object());
  }
}

TEST_F(NavAgentMotion, ADestinationWithinStoppingDistanceLeavesTheAgentStanding) {
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 6.f});
  agent.stoppingDistance = 1.5f;
  world.step();
  const glm::vec3 standing = agent.transform().position();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(agent.setDestination({-9.f, 0.f, 6.f}));
    world.runFrames(22);
  }
  EXPECT_EQ(agent.transform().position(), standing);
  // Remaining distance runs to the target itself, 1 m from -10 to -9, without subtracting the
  // stopping distance.
  EXPECT_NEAR(agent.remainingDistance(), 1.f, 0.02f);
  EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavAgentMotion, RemainingDistanceIsZeroBeforeAPath) {
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 0.f});
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.f);
  world.runFrames(10);
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.f);
  EXPECT_EQ(agent.transform().position(), glm::vec3(-10.f, agent.transform().position().y, 0.f));
}

TEST_F(NavAgentMotion, RefusesDestinationsAwayFromTheMeshAndKeepsItsPath) {
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 0.f});
  const glm::vec3 refused[] = {
      {100.f, 0.f, 0.f},  // far outside the map
      {20.f, 0.f, 0.f},   // a few metres off the floor's edge
      {0.f, 10.f, 0.f},   // high above the block
      {0.f, 2.f, 0.f},    // on the block's top, which no one can walk to
      {0.f, 1.f, 0.f},    // inside the block
      {5.f, -5.f, 5.f},   // under the floor
  };
  for (glm::vec3 target : refused) {
    EXPECT_FALSE(agent.setDestination(target)) << target.x << ", " << target.y << ", " << target.z;
  }
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.f);

  ASSERT_TRUE(agent.setDestination({-10.f, 0.f, 10.f}));
  const float planned = agent.remainingDistance();
  for (glm::vec3 target : refused) EXPECT_FALSE(agent.setDestination(target));
  // The y is taken from the agent's own destination, so only x and z are really compared.
  EXPECT_EQ(agent.destination(), glm::vec3(-10.f, agent.destination().y, 10.f));
  EXPECT_FLOAT_EQ(agent.remainingDistance(), planned);
}

// Does without the fixture, whose mesh has the block's top pruned and refuses this destination.
TEST(NavAgentIslands, UnreachableDestinationLeadsToTheNearestReachablePoint) {
  World world;
  buildNavTestMap(world, /*keepIslands=*/true);
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 0.f});
  ASSERT_TRUE(agent.setDestination({0.f, 2.f, 0.f}));  // the block's top: walkable, but no way up
  EXPECT_TRUE(agent.pathPartial());
  world.runSeconds(8.f);
  const glm::vec3 p = agent.transform().position();
  EXPECT_NEAR(p.y, 0.f, 0.02f);
  // The larger of |x| and |z| works for whichever wall the agent waits at: (-3.4, 0) and (1, 3.4)
  // both give 3.4.
  const float fromCentre = std::max(std::abs(p.x), std::abs(p.z));
  EXPECT_GT(fromCentre, 3.3f) << "waits at the block's wall";
  EXPECT_LT(fromCentre, 3.8f) << "waits at the block's wall";
  EXPECT_LT(glm::length(agent.velocity()), 0.05f);
}

TEST_F(NavAgentMotion, TurnsAtAngularSpeedToFaceItsMotion) {
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 6.f});
  agent.angularSpeed = 90.f;
  agent.transform().setRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));  // facing -Z
  ASSERT_TRUE(agent.setDestination({10.f, 0.f, 6.f}));  // straight along +X, clear of the block

  float previousYaw = glm::radians(180.f);
  for (int frame = 0; frame < 30; ++frame) {
    world.step();
    const glm::vec3 f = agent.transform().forward();
    const float yaw = std::atan2(f.x, f.z);
    float turned = std::abs(yaw - previousYaw);
    // Yaw jumps at half a turn: from 179 to -179 degrees the raw difference is 358, and 360 - 358
    // gives the true 2.
    if (turned > glm::pi<float>()) turned = 2.f * glm::pi<float>() - turned;
    // At 90 degrees per second, a sixtieth of a second allows 1.5 degrees. These 30 frames cover
    // 45 at most, so the quarter turn ends during the 1.5 s run below.
    ASSERT_LE(turned, glm::radians(90.f) / 60.f + 1e-4f) << "frame " << frame;
    previousYaw = yaw;
  }
  world.runSeconds(1.5f);
  const glm::vec3 v = agent.velocity();
  ASSERT_GT(glm::length(v), 1.f);
  const glm::vec3 f = agent.transform().forward();
  EXPECT_NEAR(f.y, 0.f, 1e-5f) << "yaw only";
  EXPECT_GT(glm::dot(f, glm::normalize(glm::vec3(v.x, 0.f, v.z))), 0.99f);
}

TEST_F(NavAgentMotion, StandsStillWhileTimeIsStopped) {
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 6.f});
  ASSERT_TRUE(agent.setDestination({10.f, 0.f, 6.f}));
  world.runFrames(20);
  const glm::vec3 paused = agent.transform().position();
  const glm::quat heading = agent.transform().rotation();
  const float left = agent.remainingDistance();
  ASSERT_TRUE(world.time().setTimeScale(0.f));
  world.runFrames(120);
  // Exact equality: frames still run at time scale 0, but none may move or turn the agent even by
  // a rounding step.
  EXPECT_EQ(agent.transform().position(), paused);
  EXPECT_EQ(agent.transform().rotation(), heading);
  EXPECT_FLOAT_EQ(agent.remainingDistance(), left);
  ASSERT_TRUE(world.time().setTimeScale(1.f));
  world.runFrames(20);
  EXPECT_GT(agent.transform().position().x, paused.x + 0.5f);
}

TEST_F(NavAgentMotion, StopHaltsAtOnceAndResumeWalksOn) {
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 6.f});
  ASSERT_TRUE(agent.setDestination({10.f, 0.f, 6.f}));
  world.runFrames(60);
  agent.stop();
  EXPECT_TRUE(agent.isStopped());
  // No step has run since stop(), so the call itself must clear the velocity, while the path is
  // kept for resume().
  EXPECT_EQ(agent.velocity(), glm::vec3(0.f));
  const glm::vec3 held = agent.transform().position();
  world.runFrames(60);
  EXPECT_LT(glm::distance(agent.transform().position(), held), 0.01f);
  EXPECT_TRUE(agent.hasPath());
  agent.resume();
  world.runSeconds(8.f);
  EXPECT_LT(horizontalDistance(agent.transform().position(), {10.f, 0.f, 6.f}), 0.1f);
}

TEST_F(NavAgentMotion, SpeedFieldChangesTakeEffect) {
  NavMeshAgent& slow = spawnNavAgent(world, {-10.f, 0.f, 6.f}, "slow");
  NavMeshAgent& fast = spawnNavAgent(world, {-10.f, 0.f, -6.f}, "fast");
  ASSERT_TRUE(slow.setDestination({10.f, 0.f, 6.f}));
  ASSERT_TRUE(fast.setDestination({10.f, 0.f, -6.f}));
  slow.speed = 1.f;
  fast.speed = 5.f;
  // Two seconds take the slow agent about 2 m and the fast one about 10 of its 20, so neither is
  // braking yet. The speeds were set after the paths, so they must be read while walking.
  world.runSeconds(2.f);
  EXPECT_NEAR(glm::length(slow.velocity()), 1.f, 0.05f);
  EXPECT_NEAR(glm::length(fast.velocity()), 5.f, 0.05f);
}

// A horde: sixty agents that re-plan every 22 physics ticks towards a target walking round the block.
struct Chaser : Component {
  Ref<SceneObject> target;
  int ticks = 0;
  void onPhysicsStep() override {
    NavMeshAgent* agent = getComponent<NavMeshAgent>();
    // The post-decrement makes ticks = 21 skip 21 steps and plan on the 22nd. A refused
    // destination leaves the counter below zero, so the next step tries again.
    if (ticks-- > 0 || !target) return;
    if (agent->setDestination(target->transform().position())) ticks = 21;
  }
};

TEST_F(NavAgentMotion, HordeChasesAMovingTargetRoundTheBlock) {
  SceneObject& target = world.createObject("target");
  std::vector<NavMeshAgent*> horde;
  for (int i = 0; i < 60; ++i) {
    // Ten columns and six rows, 1.2 m apart: x from -13 to -2.2 and z from -13 to -7, clear of the
    // block and wider apart than the bodies.
    const glm::vec3 start(-13.f + static_cast<float>(i % 10) * 1.2f, 0.f, -13.f + static_cast<float>(i / 10) * 1.2f);
    NavMeshAgent& agent = spawnNavAgent(world, start, "zombie" + std::to_string(i));
    agent.stoppingDistance = 1.5f;
    auto& chaser = agent.object().addComponent<Chaser>();
    chaser.target = &target;
    chaser.ticks = i % 22;  // spread the re-planning over the ticks, as the wave director's spawns do
    horde.push_back(&agent);
  }
  EXPECT_EQ(nav.agentCount(), 60);
  // The target walks round the block at 1.5 m/s for 20 s, then stands for 12 s.
  const glm::vec3 corners[] = {{8.f, 0.f, 8.f}, {-8.f, 0.f, 8.f}, {-8.f, 0.f, -8.f}, {8.f, 0.f, -8.f}};
  glm::vec3 at = corners[0];
  int leg = 1;
  float meanAtStop = 0.f;
  for (int frame = 0; frame < 60 * 32; ++frame) {
    const glm::vec3 step = corners[leg % 4] - at;
    if (frame < 60 * 20) {
      // Closer than one step counts as reached, which also keeps normalize away from a zero
      // vector. The target rests for that one frame while the leg changes.
      if (glm::length(step) < 0.025f) {
        ++leg;
      } else {
        at += glm::normalize(step) * 0.025f;
      }
    }
    target.transform().setPosition(at);
    world.step();
    for (NavMeshAgent* agent : horde) {
      ASSERT_FALSE(insideBlockFootprint(agent->transform().position())) << agent->object().name << " frame " << frame;
    }
    if (frame == 60 * 20) {
      for (NavMeshAgent* agent : horde) meanAtStop += horizontalDistance(agent->transform().position(), at) / 60.f;
    }
  }
  // Sixty bodies 0.8 m wide cannot all stand within 1.5 m of one point: they pack round it.
  float mean = 0.f;
  for (NavMeshAgent* agent : horde) {
    const float d = horizontalDistance(agent->transform().position(), at);
    EXPECT_LT(d, 7.f) << agent->object().name;
    mean += d / 60.f;
  }
  // Sixty discs of 0.4 m radius cover about 30 square metres, as much as a circle 3.1 m in radius,
  // so a mean below 4 m leaves room for gaps.
  EXPECT_LT(mean, 4.f);
  EXPECT_LT(mean, meanAtStop - 1.f) << "the pack closes in once the target stands";
  EXPECT_EQ(nav.agentCount(), 60);
}

}  // namespace
}  // namespace asedio::test
