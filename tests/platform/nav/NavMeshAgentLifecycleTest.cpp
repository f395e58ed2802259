// Agents joining and leaving the crowd: enabling, disabling, removal, late meshes, rebuilds, copies.
#include <functional>

#include <gtest/gtest.h>

#include "platform/nav/NavTestMap.h"

namespace asedio::test {
namespace {

class NavAgentLifecycle : public ::testing::Test {
 protected:
  World world;
  // Members are initialised in the order they are declared, so this must stay below world. Every
  // test of the fixture therefore starts with the mesh already built.
  NavigationSystem& nav = buildNavTestMap(world);
};

// One way of turning an agent off and on. Its name goes into the failure messages, since one test
// loops over all the ways and expects the same result from each.
struct Switch {
  const char* what;
  std::function<void(NavMeshAgent&, bool)> set;
};
const Switch kSwitches[] = {
    {"component enabled flag", [](NavMeshAgent& a, bool on) { a.setEnabled(on); }},
    {"object active flag", [](NavMeshAgent& a, bool on) { a.object().setActive(on); }},
};

TEST_F(NavAgentLifecycle, DisabledAgentLeavesItsObjectAloneAndComesBackOnTheMesh) {
  for (const Switch& s : kSwitches) {
    NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 6.f});
    ASSERT_TRUE(agent.setDestination({10.f, 0.f, 6.f}));
    // Gets the agent under way, so that switching it off has a real path and velocity to clear.
    world.runFrames(30);
    ASSERT_EQ(nav.agentCount(), 1) << s.what;

    s.set(agent, false);
    EXPECT_EQ(nav.agentCount(), 0) << s.what;
    EXPECT_FALSE(agent.isOnNavMesh()) << s.what;
    EXPECT_FALSE(agent.hasPath()) << s.what;
    EXPECT_EQ(agent.velocity(), glm::vec3(0.f)) << s.what;
    EXPECT_FALSE(agent.setDestination({10.f, 0.f, -6.f})) << s.what;
    // Its rigid body (here: the test) moves it now; the agent must not pull it back.
    const glm::vec3 byHand(5.f, 0.8f, 8.f);
    agent.transform().setPosition(byHand);
    world.runFrames(30);
    EXPECT_EQ(agent.transform().position(), byHand) << s.what;

    s.set(agent, true);
    EXPECT_EQ(nav.agentCount(), 1) << s.what;
    EXPECT_TRUE(agent.isOnNavMesh()) << s.what;
    // Read before another frame runs, so enabling itself must place the agent. It joins where the
    // object stands now, not where it left the crowd, and only the height changes, from 0.8 to the
    // floor.
    const glm::vec3 back = agent.transform().position();
    EXPECT_LT(horizontalDistance(back, byHand), 0.01f) << s.what << ": at the object's position";
    EXPECT_NEAR(back.y, 0.f, 0.02f) << s.what << ": snapped down onto the floor";
    EXPECT_FALSE(agent.hasPath()) << s.what;
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.f) << s.what;
    ASSERT_TRUE(agent.setDestination({10.f, 0.f, 8.f})) << s.what;
    world.runSeconds(4.f);
    EXPECT_LT(horizontalDistance(agent.transform().position(), {10.f, 0.f, 8.f}), 0.1f) << s.what;
    // Empties the crowd for the next pass, whose first check expects exactly one agent.
    world.destroyImmediate(agent.object());
  }
}

// A stop does not outlast being switched off and on. The walk at the end shows that the agent
// really moves again without a separate call to resume it, beyond the flag reading false.
TEST_F(NavAgentLifecycle, EnablingClearsAStop) {
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.f, 6.f});
  agent.stop();
  agent.setEnabled(false);
  agent.setEnabled(true);
  EXPECT_FALSE(agent.isStopped());
  ASSERT_TRUE(agent.setDestination({-6.f, 0.f, 6.f}));
  world.runSeconds(3.f);
  EXPECT_LT(horizontalDistance(agent.transform().position(), {-6.f, 0.f, 6.f}), 0.1f);
}

TEST_F(NavAgentLifecycle, RemovedObjectsLeaveTheCrowd) {
  NavMeshAgent& stays = spawnNavAgent(world, {-10.f, 0.f, 6.f}, "stays");
  NavMeshAgent& later = spawnNavAgent(world, {-10.f, 0.f, -6.f}, "later");
  NavMeshAgent& now = spawnNavAgent(world, {10.f, 0.f, 6.f}, "now");
  ASSERT_TRUE(stays.setDestination({10.f, 0.f, -10.f}));
  EXPECT_EQ(nav.agentCount(), 3);

  // destroy only marks the object and the agent stays counted until the step ends, whereas
  // destroyImmediate below takes effect within the call. The count goes 3, 3, 2, 1.
  world.destroy(later.object());
  EXPECT_EQ(nav.agentCount(), 3) << "removal waits for the end of the frame";
  world.step();
  EXPECT_EQ(nav.agentCount(), 2);
  world.destroyImmediate(now.object());
  EXPECT_EQ(nav.agentCount(), 1);
  EXPECT_EQ(nav.registeredCount(), 1);

  world.runSeconds(10.f);
  EXPECT_LT(horizontalDistance(stays.transform().position(), {10.f, 0.f, -10.f}), 0.1f) << "the others walk on";
}

// Uses a world of its own because the fixture would build the mesh before the agent exists.
TEST(NavAgentBeforeMesh, AgentsJoinOnceTheMeshIsBuiltAndRejoinARebuild) {
  World world;
  NavMeshAgent& agent = spawnNavAgent(world, {-10.f, 0.6f, 6.f});
  NavigationSystem& nav = world.system<NavigationSystem>();
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.setDestination({10.f, 0.f, 6.f}));
  world.runFrames(10);
  EXPECT_EQ(agent.transform().position(), glm::vec3(-10.f, 0.6f, 6.f));
  EXPECT_EQ(nav.agentCount(), 0);
  // Registration is separate from being in the crowd: the system knows this agent although no mesh
  // can hold it. That is how the build below can take it in without any call on the agent.
  EXPECT_EQ(nav.registeredCount(), 1);

  buildNavTestMap(world);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_EQ(nav.agentCount(), 1);
  EXPECT_NEAR(agent.transform().position().y, 0.f, 0.02f);
  ASSERT_TRUE(agent.setDestination({10.f, 0.f, 6.f}));
  world.runFrames(60);

  // A new map's mesh: every agent stands again where its object is, without a path.
  const glm::vec3 before = agent.transform().position();
  // Rebuilding in the middle of a walk drops the path but keeps the place, so a caller has to set
  // the destination again.
  buildNavTestMap(world);
  EXPECT_EQ(nav.agentCount(), 1);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_LT(glm::distance(agent.transform().position(), before), 0.05f);

  // Clearing empties the crowd but keeps the registration, so the agent joins the next mesh even
  // after frames without one.
  nav.clear();
  EXPECT_EQ(nav.agentCount(), 0);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_EQ(nav.registeredCount(), 1);
  world.runFrames(10);
  buildNavTestMap(world);
  EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavAgentLifecycle, AnAgentFarFromTheMeshStaysOffItAndSaysSoOnce) {
  // Installed before the agent is spawned, so a line logged during the spawn is counted too.
  LogCapture capture(world.log());
  NavMeshAgent& agent = spawnNavAgent(world, {60.f, 0.f, 0.f}, "lost");
  world.runFrames(30);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_EQ(nav.agentCount(), 0);
  EXPECT_EQ(capture.count("NavMeshAgent on 'lost': no navigation mesh near (60.00, 0.00, 0.00); "
                          "it stays off the mesh until warped or enabled again"),
            1);
  // Thirty frames have passed, so an agent that retried and logged every frame would show up here.
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(agent.transform().position(), glm::vec3(60.f, 0.f, 0.f));
  EXPECT_FALSE(agent.setDestination({0.f, 0.f, 10.f}));

  // A warp to a point with no mesh nearby fails and leaves the agent off. The next one starts 1
  // above the floor, succeeds and puts the agent on the mesh without enabling it again.
  EXPECT_FALSE(agent.warp({70.f, 0.f, 0.f}));
  ASSERT_TRUE(agent.warp({0.f, 1.f, 10.f}));
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_LT(glm::distance(agent.transform().position(), {0.f, 0.f, 10.f}), 0.15f);
  EXPECT_TRUE(agent.setDestination({0.f, 0.f, -10.f}));
}

TEST_F(NavAgentLifecycle, TheCrowdHoldsAHundredAndTwentyEightAgentsUntilTheSceneSaysOtherwise) {
  LogCapture capture(world.log());
  // The expected log line below spells out 128 and 'a128', so a change to the default limit must
  // change that text as well.
  const int limit = NavigationSystem::kDefaultAgentLimit;
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < limit + 3; ++i) {
    // Rows of 16, one unit apart, so each agent has its own spot. The first one over the limit, i
    // = 128, starts row 8 at (-14, 0, -6).
    const glm::vec3 at(-14.f + static_cast<float>(i % 16) * 1.f, 0.f, -14.f + static_cast<float>(i / 16) * 1.f);
    agents.push_back(&spawnNavAgent(world, at, "a" + std::to_string(i)));
  }
  EXPECT_EQ(nav.agentCount(), limit);
  EXPECT_FALSE(agents.back()->isOnNavMesh());
  EXPECT_EQ(nav.refusedAgentCount(), 3);
  // Three refused, one line: the first.
  EXPECT_EQ(capture.count("NavMeshAgent on 'a128': the crowd already holds 128 agents; it stays off the mesh "
                          "(further refusals under this limit are not logged)"),
            1);
  EXPECT_EQ(capture.lines().size(), 1u);
  // A place freed is a place taken by the next agent enabled.
  world.destroyImmediate(agents.front()->object());
  // The last agent gets the freed place although two others were refused before it, so places are
  // not handed to those waiting. A refused agent has to be enabled again to try.
  agents.back()->setEnabled(false);
  agents.back()->setEnabled(true);
  EXPECT_TRUE(agents.back()->isOnNavMesh());
  EXPECT_EQ(nav.agentCount(), limit);

  // A limit below the crowd would strand agents: refused, nothing changes.
  EXPECT_FALSE(nav.setAgentLimit(limit - 1));
  EXPECT_EQ(nav.agentLimit(), limit);
  EXPECT_EQ(nav.agentCount(), limit);
  // Raised, every enabled agent is in, standing where it stood; a destination still plans.
  const glm::vec3 before = agents[5]->transform().position();
  ASSERT_TRUE(nav.setAgentLimit(250));
  EXPECT_EQ(nav.refusedAgentCount(), 0);
  // 131 were spawned and one was destroyed, which leaves 130. The two still waiting join through
  // the raise itself, without being enabled again.
  EXPECT_EQ(nav.agentCount(), limit + 2);
  // Starts at 1 because the object behind agents[0] was destroyed above and its pointer must not
  // be used.
  for (std::size_t i = 1; i < agents.size(); ++i) EXPECT_TRUE(agents[i]->isOnNavMesh()) << i;
  EXPECT_LT(glm::distance(agents[5]->transform().position(), before), 0.05f);
  EXPECT_TRUE(agents[5]->setDestination({10.f, 0.f, 10.f}));
  // Zero, negative values and anything above the maximum are refused, and the limit of 250 stays
  // in force.
  for (int limitAsked : {0, -1, NavigationSystem::kMaxAgentLimit + 1}) EXPECT_FALSE(nav.setAgentLimit(limitAsked));
  EXPECT_EQ(nav.agentLimit(), 250);
}

// A copy takes over the settings of the template's agent but has its own place in the crowd and
// its own path, so sending the first must not move the second.
TEST_F(NavAgentLifecycle, CopiesOfATemplateAreAgentsOfTheirOwn) {
  SceneObject& tpl = world.createTemplate("zombie");
  NavMeshAgent& original = tpl.addComponent<NavMeshAgent>();
  original.speed = 2.f;
  original.stoppingDistance = 1.5f;
  EXPECT_EQ(nav.agentCount(), 0) << "templates never walk";

  SceneObject& a = world.instantiate(tpl, {-10.f, 0.f, 6.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  SceneObject& b = world.instantiate(tpl, {-10.f, 0.f, -6.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  EXPECT_EQ(nav.agentCount(), 2);
  NavMeshAgent& first = *a.getComponent<NavMeshAgent>();
  NavMeshAgent& second = *b.getComponent<NavMeshAgent>();
  EXPECT_FLOAT_EQ(first.speed, 2.f);
  ASSERT_TRUE(first.setDestination({10.f, 0.f, 6.f}));
  EXPECT_FALSE(second.hasPath());
  // At speed 2 the agent covers about 4 of the 20 units in this time, so it is still walking at
  // full speed when its velocity is read.
  world.runSeconds(2.f);
  EXPECT_NEAR(glm::length(first.velocity()), 2.f, 0.05f);
  EXPECT_EQ(second.velocity(), glm::vec3(0.f));
  EXPECT_FALSE(original.isOnNavMesh());
}

}  // namespace
}  // namespace asedio::test
