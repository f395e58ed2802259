// A zombie's way in: standing still until it is out, the route legs, the jump through a free
// window, and the hits through a window the player blocks.
#include <vector>

#include <gtest/gtest.h>

#include "horde/HordeWorld.h"
#include "player/HitIndicator.h"

namespace asedio::test {
namespace {

// Sends one zombie per test along the way in and checks its states, sounds and hits from the exit
// clip to the chase. The fixture builds map, player, director, template and two route points;
// spawn then hands intermedio and entrada to the new zombie, so a test that nulls either must do
// it first. Time moves only when a test steps the world, at 0.02 s a tick, mostly through
// runUntil. A derived fixture parks the zombie far from the window and calls its trigger handler
// by hand, so that window reports can be counted exactly.
class ZombieRoute : public ::testing::Test {
 protected:
  HordeWorld w;
  ZombiManager* director = nullptr;
  SceneObject* plantilla = nullptr;
  SceneObject* intermedio = nullptr;
  SceneObject* entrada = nullptr;

  void SetUp() override {
    w.addHub();
    w.addMap();
    // The player must exist before addDirector and spawn, which both pass on w.player and
    // w.camera.
    w.addPlayer({0.f, 0.f, -6.f});
    director = &w.addDirector([](ZombiManager& d) { d.spawnTime = 1e6f; });
    plantilla = &w.zombieTemplate("zombiNormal");
    intermedio = &w.addPoint("Intermedio", {0.f, 0.f, 7.f});
    // On the outer face of the window volume, which is 3.2 m deep around z = 0 and so ends at z =
    // 1.6.
    entrada = &w.addPoint("Entrada", {0.f, 0.f, kVentanaFuera});
  }

  MovimientoZombi& spawn(glm::vec3 at = {0.f, 0.f, 12.f}) {
    SceneObject& z = w.spawnZombie(*plantilla, at, director, intermedio, entrada);
    // The director did not create this zombie, so its count is raised by hand.
    director->zombisFase += 1;
    return *z.getComponent<MovimientoZombi>();
  }

  // Physics ticks until `done` holds (at most `limit` seconds); the ticks it took.
  template <class Done>
  int runUntil(Done done, float limit = 20.f) {
    // The default 20 s gives 1000 ticks. The condition is read only after a tick, so the result is
    // at least 1 even if it already held at the call, and -1 on a timeout; callers therefore test
    // for more than 0.
    const int most = static_cast<int>(limit / 0.02f);
    for (int tick = 1; tick <= most; ++tick) {
      w.physicsTicks(1);
      if (done()) return tick;
    }
    return -1;
  }
};

// Leaves height out, so a body settling on the floor does not count as having walked.
float horizontal(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST_F(ZombieRoute, CreationFindsItsPartsAndComesOutPlayingSalir) {
  MovimientoZombi& m = spawn();
  EXPECT_EQ(m.stateZombi, StateZombi::Salida);
  EXPECT_TRUE(m.nav);
  EXPECT_TRUE(m.myRigidBody);
  EXPECT_TRUE(m.capsuleCollider);
  EXPECT_TRUE(m.audioZombi);
  EXPECT_TRUE(m.animacion);
  EXPECT_TRUE(m.enemyHealth);
  EXPECT_FALSE(m.fireMonje);
  EXPECT_TRUE(m.atackZombi);
  EXPECT_EQ(m.playerHealth.get(), w.playerHealth);
  ASSERT_TRUE(m.colliderHead);
  ASSERT_TRUE(m.colliderBody);
  EXPECT_EQ(m.colliderHead->object().name, "HeadZombi");
  EXPECT_EQ(m.colliderBody->object().name, "BodyZombi");
  EXPECT_TRUE(m.getComponent<Animation>()->isPlaying("salir"));
  EXPECT_GE(m.timeRate, 3);
  EXPECT_LT(m.timeRate, 8);
}

TEST_F(ZombieRoute, DoesNotMoveBeforeTheExitClipCallsEstamosFuera) {
  MovimientoZombi& m = spawn();
  const glm::vec3 start = m.transform().position();
  // 45 ticks, short of the exit clip's event at 1 s; the 10 ticks added below make 1.1 s, just
  // past it.
  w.seconds(0.9f);
  EXPECT_EQ(m.stateZombi, StateZombi::Salida);
  EXPECT_LT(horizontal(m.transform().position(), start), 0.01f);
  EXPECT_EQ(w.soundsStarted("saliendo"), 1);

  w.seconds(0.2f);
  EXPECT_EQ(m.stateZombi, StateZombi::Intermedio);
  EXPECT_TRUE(m.getComponent<Animation>()->isPlaying("andar"));
  EXPECT_FLOAT_EQ(m.getComponent<Animation>()->state("andar")->speed, 1.49f);
  EXPECT_TRUE(m.rutaRealizada);
  w.seconds(1.f);
  EXPECT_GT(horizontal(m.transform().position(), start), 1.f);
  EXPECT_LT(m.transform().position().z, start.z) << "toward the intermediate point";
}

TEST_F(ZombieRoute, WithoutTheExitEventTheZombieStaysAtItsStart) {
  MovimientoZombi& m = spawn();
  const glm::vec3 start = m.transform().position();
  m.getComponent<Animation>()->state("salir")->speed = 0.f;  // the clip never reaches its mark
  w.seconds(5.f);
  EXPECT_EQ(m.stateZombi, StateZombi::Salida);
  EXPECT_LT(horizontal(m.transform().position(), start), 0.01f);
}

TEST_F(ZombieRoute, WalksItsLegsThenJumpsInThroughAFreeWindowAndChases) {
  MovimientoZombi& m = spawn();
  std::vector<StateZombi> states{m.stateZombi};
  const int ticks = runUntil([&] {
    // Logs changes only, so hundreds of walking ticks in one state leave a single entry.
    if (states.back() != m.stateZombi) states.push_back(m.stateZombi);
    return m.stateZombi == StateZombi::Persiguiendo;
  });
  ASSERT_GT(ticks, 0) << "never got in; last state " << static_cast<int>(m.stateZombi);
  const std::vector<StateZombi> expected{StateZombi::Salida, StateZombi::Intermedio, StateZombi::Entrada,
                                         StateZombi::saltando, StateZombi::Persiguiendo};
  EXPECT_EQ(states, expected);
  EXPECT_EQ(w.soundsStarted("saltando"), 1) << "one jump sound however many reports";
  EXPECT_LT(m.transform().position().z, 0.f) << "inside the building";
  EXPECT_TRUE(m.nav->enabled());
  EXPECT_FLOAT_EQ(m.nav->stoppingDistance, 1.5f);
  EXPECT_EQ(w.hitsTaken(), 0);

  // Inside it makes for the player and its attack volume reaches them.
  const int caught = runUntil([&] { return w.hitsTaken() > 0; }, 15.f);
  EXPECT_GT(caught, 0) << "zombie at " << m.transform().position().x << ", " << m.transform().position().z;
  EXPECT_EQ(m.stateZombi, StateZombi::Persiguiendo);
}

TEST_F(ZombieRoute, GrowlsOnItsLastLegToTheWindowSoItIsHeardBeforeItComesIn) {
  MovimientoZombi& m = spawn();
  ASSERT_GT(runUntil([&] { return m.stateZombi == StateZombi::Intermedio; }), 0);
  EXPECT_EQ(w.soundsStarted("grunido2"), 0);
  ASSERT_GT(runUntil([&] { return m.stateZombi == StateZombi::Entrada; }), 0);
  EXPECT_EQ(w.soundsStarted("grunido2"), 1);
  ASSERT_GT(runUntil([&] { return m.stateZombi == StateZombi::saltando; }), 0);
  EXPECT_EQ(w.soundsStarted("grunido2"), 1) << "once a window, not at every report";
}

// The crowd keeps walked zombies apart, so their bodies pass through each other's; in the jump, out
// of the crowd, the body touches other zombies again. Each physics step follows the agent as the
// step begins.
TEST_F(ZombieRoute, TheBodyPassesThroughOtherZombiesOnlyWhileTheCrowdWalksIt) {
  MovimientoZombi& m = spawn();
  // The agent's state before the coming tick, which is what the body's group is set from. Compared
  // with the agent after the tick, the check would fail as the jump starts: the agent is already
  // off while the group is still 1.
  bool walked = m.nav->enabled();
  std::vector<int> groups;
  const int ticks = runUntil([&] {
    const int group = m.myRigidBody->passThroughGroup();
    EXPECT_EQ(group, walked ? 1 : 0) << "state " << static_cast<int>(m.stateZombi);
    if (groups.empty() || groups.back() != group) groups.push_back(group);
    walked = m.nav->enabled();
    // On the landing tick the group is still 0, so the run lasts until it is 1 again; otherwise
    // the last entry would be missing.
    return m.stateZombi == StateZombi::Persiguiendo && group == 1;
  });
  ASSERT_GT(ticks, 0);
  EXPECT_EQ(groups, (std::vector<int>{1, 0, 1})) << "walked, jumping, walked again";
}

TEST_F(ZombieRoute, AZombieReachingTheWindowAlongTheWallStillJumpsInside) {
  // Walking along the outside of the wall, it meets the window volume side-on.
  intermedio->transform().setPosition({6.f, 0.f, 1.f});
  // The leg from x = 6 to x = -5 along z = 1 crosses the window volume, x -1..1, through its side
  // face.
  entrada->transform().setPosition({-5.f, 0.f, 1.f});
  MovimientoZombi& m = spawn({9.f, 0.f, 1.f});
  const int jumped = runUntil([&] { return m.stateZombi == StateZombi::saltando; });
  ASSERT_GT(jumped, 0) << "never met the window";
  const int landed = runUntil([&] { return m.stateZombi == StateZombi::Persiguiendo; });
  ASSERT_GT(landed, 0);
  EXPECT_LT(m.transform().position().z, 0.f) << "landed inside, not further along the outside of the wall";
}

TEST_F(ZombieRoute, HitsThePlayerAtABlockedWindowAtOnceThenAboutEveryFourSecondsAndJumpsWhenFree) {
  w.player->transform().setPosition({0.f, 0.f, -1.f});  // standing in the window
  w.player->transform().setEulerAngles({0.f, -90.f, 0.f});  // looking along -X: the window is on the right
  HitIndicator& marks = w.player->addComponent<HitIndicator>();
  marks.view = w.camera;
  w.playerHealth->hitIndicator = &marks;
  MovimientoZombi& m = spawn();
  const int first = runUntil([&] { return w.hitsTaken() > 0; });
  ASSERT_GT(first, 0) << "never reached the window";
  EXPECT_EQ(w.hitsTaken(), 1);
  EXPECT_EQ(w.soundsStarted("atacando"), 1);
  EXPECT_TRUE(marks.showsDirection());
  EXPECT_NEAR(marks.bearing(), 90.f, 15.f) << "the blow came through the window on the right";
  EXPECT_NE(m.stateZombi, StateZombi::saltando);

  const int second = runUntil([&] { return w.hitsTaken() > 1; });
  // Counted from the previous hit: 200 to 205 ticks are 4.0 to 4.1 s.
  EXPECT_GE(second, 200);  // more than 4 s of stay reports
  EXPECT_LE(second, 205);
  const int third = runUntil([&] { return w.hitsTaken() > 2; });
  EXPECT_EQ(third, second);
  EXPECT_NE(m.stateZombi, StateZombi::saltando);
  EXPECT_FALSE(w.ventana->getComponent<DistanciaVentana>()->isJumpWindows());

  w.player->transform().setPosition({0.f, 0.f, -6.f});  // steps away
  const int jumped = runUntil([&] { return m.stateZombi == StateZombi::saltando; }, 1.f);
  EXPECT_GT(jumped, 0);
  // Three ticks are 0.06 s, so a freed window is taken at once, without sitting out the
  // four-second wait.
  EXPECT_LE(jumped, 3);
  EXPECT_TRUE(w.ventana->getComponent<DistanciaVentana>()->isJumpWindows());
}

// A window volume reported by hand, as the physics world does once a tick.
class ZombieWindowReports : public ZombieRoute {
 protected:
  MovimientoZombi* m = nullptr;
  Collider* window = nullptr;
  DistanciaVentana* distancia = nullptr;

  void SetUp() override {
    ZombieRoute::SetUp();
    intermedio = nullptr;  // no route leg: it stays where it came out, far from the real window
    m = &spawn({10.f, 0.f, 12.f});
    window = w.ventana->getComponent<BoxCollider>();
    distancia = w.ventana->getComponent<DistanciaVentana>();
  }
  // Steps first, so successive reports lie 0.02 s apart and the zombie's timers advance between
  // them.
  void report() {
    w.physicsTicks(1);
    m->onTriggerStay(*window);
  }
};

TEST_F(ZombieWindowReports, AHitFallenDueStaysDueWhileTheZombieIsAway) {
  distancia->activeJumpWindows = false;
  report();
  EXPECT_EQ(w.hitsTaken(), 1);
  // 201 reports span 4.02 s: enough to make the next hit due, not yet to deliver it. The flag is
  // up, the count still 1, and the hit comes with the next report, however late.
  for (int i = 0; i < 201; ++i) report();
  EXPECT_TRUE(m->atacaVentana);
  EXPECT_EQ(w.hitsTaken(), 1);
  w.seconds(10.f);  // away from the window
  report();
  EXPECT_EQ(w.hitsTaken(), 2);
}

TEST_F(ZombieWindowReports, AZombieInsideIgnoresWindows) {
  // Past the exit clip's event at 1 s, so EstamosFuera cannot overwrite the state that PasaAndar,
  // called here in place of the jump clip, sets next.
  w.seconds(1.1f);
  m->PasaAndar();
  ASSERT_EQ(m->stateZombi, StateZombi::Persiguiendo);
  // Outside, a free window starts a jump and a blocked one a hit on the first report; inside,
  // neither may happen.
  for (bool free : {true, false}) {
    distancia->activeJumpWindows = free;
    for (int i = 0; i < 5; ++i) report();
    EXPECT_EQ(m->stateZombi, StateZombi::Persiguiendo);
    EXPECT_TRUE(m->nav->enabled());
  }
  EXPECT_EQ(w.hitsTaken(), 0);
  EXPECT_EQ(w.soundsStarted("saltando"), 0);
}

TEST_F(ZombieWindowReports, OtherVolumesAndUntaggedWindowsAreIgnored) {
  w.ventana->tag = "Untagged";
  report();
  EXPECT_EQ(m->stateZombi, StateZombi::Salida);
  // With the tag back, only the missing DistanciaVentana is left to turn the report away.
  w.ventana->tag = "Ventanas";
  w.world.destroy(*distancia);
  w.physicsTicks(1);
  report();
  // Three ticks, 0.06 s, have passed, so the exit clip cannot have changed the state either.
  EXPECT_EQ(m->stateZombi, StateZombi::Salida);
}

TEST_F(ZombieWindowReports, MonkJumpsWithItsOwnClip) {
  // The plain template carries both jump clips, so this flag alone, without the monk's parts,
  // picks the clip.
  m->zombiMonje = true;
  report();
  EXPECT_EQ(m->stateZombi, StateZombi::saltando);
  EXPECT_TRUE(m->getComponent<Animation>()->isPlaying("saltarMonje"));
  EXPECT_FLOAT_EQ(m->getComponent<Animation>()->state("saltarMonje")->speed, 0.7f);
  EXPECT_FALSE(m->nav->enabled());
}

TEST_F(ZombieRoute, RouteWithoutEntradaChasesStraightAfterTheIntermediatePoint) {
  entrada = nullptr;
  MovimientoZombi& m = spawn({12.f, 0.f, 12.f});
  intermedio->transform().setPosition({12.f, 0.f, 6.f});
  ASSERT_GT(runUntil([&] { return m.stateZombi == StateZombi::Entrada; }), 0);
  // The condition never holds: this just runs 25 ticks, and the -1 is ignored.
  runUntil([&] { return false; }, 0.5f);
  // The state is still Entrada although the route has no such point; the destination is what shows
  // the chase.
  EXPECT_EQ(m.stateZombi, StateZombi::Entrada);
  EXPECT_TRUE(m.esperaUpdates) << "the chase has set the player as destination";
  EXPECT_LT(glm::length(m.nav->destination() - w.player->transform().position()), 0.5f);
}

}  // namespace
}  // namespace asedio::test
