// A zombie inside: the chase's re-path pace, death and its delayed removal, the burst's removal at
// the next tick, the attack volume after death, and the monk's shots.
#include <gtest/gtest.h>

#include "horde/HordeWorld.h"

namespace asedio::test {
namespace {

// Runs full zombies against a player, navigation mesh and director, and checks what each physics
// tick changes in chase, death, attack and shooting. SetUp creates the player before the director
// and any zombie, because both are handed the player's pointer when they are made. Tests that need
// a chase start from chaser(); the others spawn a zombie directly and watch it from its exit clip
// on. Damage only marks a zombie, and the next tick acts on it, so the tests step the world
// between cause and check.
class ZombieInside : public ::testing::Test {
 protected:
  HordeWorld w;
  ZombiManager* director = nullptr;
  SceneObject* fireball = nullptr;

  void SetUp() override {
    w.addHub();
    w.addMap(false);
    w.addPlayer({0.f, 0.f, -8.f});
    // With a spawn time this long the director adds no zombies of its own, so zombisFase holds
    // only what a test puts there.
    director = &w.addDirector([](ZombiManager& d) { d.spawnTime = 1e6f; });
    fireball = &w.fireballTemplate();
  }

  // A zombie out of its exit clip and already chasing, as after a jump.
  MovimientoZombi& chaser(glm::vec3 at, bool monk = false) {
    SceneObject& plantilla = w.zombieTemplate(monk ? "zombiMonje" : "zombiNormal", monk);
    // Set on the template before spawning, so the new monk already has its ball.
    if (monk) plantilla.getComponent<FireMonje>()->fireball = fireball;
    MovimientoZombi& m = *w.spawnZombie(plantilla, at, director).getComponent<MovimientoZombi>();
    // A zombie spawned by hand is not counted by the director, yet its death takes one off;
    // without this the count would not go from 1 to 0.
    director->zombisFase += 1;
    // The exit clip lasts 1 s; the extra 0.1 s makes sure its last event has run before the chase
    // is started by hand.
    w.seconds(1.1f);  // "salir" calls EstamosFuera
    m.PasaAndar();
    return m;
  }
};

TEST_F(ZombieInside, ChaseSetsItsDestinationOnceEveryTwentyTwoPhysicsTicks) {
  MovimientoZombi& m = chaser({0.f, 0.f, 8.f});
  std::vector<int> setTicks;
  glm::vec3 last = m.nav->destination();
  for (int tick = 0; tick < 120; ++tick) {
    // The player keeps moving, so every new destination differs from the one before.
    w.player->transform().setPosition({-6.f + 0.1f * static_cast<float>(tick), 0.f, -8.f});
    w.physicsTicks(1);
    if (glm::length(m.nav->destination() - last) > 1e-4f) {
      setTicks.push_back(tick);
      last = m.nav->destination();
    }
  }
  // 120 ticks hold at least five sets at a pace of 22. Only the gaps are compared, so it does not
  // matter at which tick the first one falls.
  ASSERT_GE(setTicks.size(), 5u);
  for (std::size_t i = 1; i < setTicks.size(); ++i) EXPECT_EQ(setTicks[i] - setTicks[i - 1], 22) << "set " << i;
}

TEST_F(ZombieInside, RefusedDestinationIsAskedForAgainAtTheNextTick) {
  MovimientoZombi& m = chaser({0.f, 0.f, 8.f});
  w.player->transform().setPosition({0.f, 0.f, 200.f});  // far off the mesh
  // Thirty ticks outlast a 22-tick wait that might already be running, so the flags below show
  // that a refusal starts none.
  w.physicsTicks(30);
  EXPECT_FALSE(m.esperaUpdates);
  EXPECT_EQ(m.updates, 0);
  w.player->transform().setPosition({0.f, 0.f, -8.f});
  w.physicsTicks(1);
  EXPECT_TRUE(m.esperaUpdates);
}

TEST_F(ZombieInside, DeathStartsAtTheNextTickAndTheBodyGoesThreeSecondsAfterEstaMuerto) {
  MovimientoZombi& m = chaser({0.f, 0.f, 8.f});
  // Later checks go through the Ref, because m dangles once the zombie is removed.
  Ref<SceneObject> zombie(&m.object());
  m.enemyHealth->damange(m.enemyHealth->live, {});
  EXPECT_EQ(m.stateZombi, StateZombi::Persiguiendo) << "nothing before the physics tick";

  w.physicsTicks(1);
  EXPECT_EQ(m.stateZombi, StateZombi::Muerto);
  EXPECT_FALSE(m.isActive);
  EXPECT_TRUE(m.getComponent<Animation>()->isPlaying("morir"));
  EXPECT_FLOAT_EQ(m.getComponent<Animation>()->state("morir")->speed, 0.9f);
  EXPECT_EQ(w.soundsStarted("muerte"), 1);
  EXPECT_FALSE(m.atackZombi->IsActive);
  EXPECT_FALSE(m.colliderHead->enabled());
  EXPECT_FALSE(m.colliderBody->enabled());
  EXPECT_EQ(director->zombisFase, 1) << "counted until the death clip ends";

  // "morir" lasts 1 s at speed 1, so it calls EstaMuerto after 1 / 0.9 s.
  int ticks = 0;
  // The cap of 200 ticks ends the loop if the clip never reports; about 56 are expected.
  while (director->zombisFase == 1 && ticks < 200) {
    w.physicsTicks(1);
    ++ticks;
  }
  EXPECT_NEAR(ticks * 0.02f, 1.f / 0.9f, 0.05f);
  EXPECT_EQ(director->zombisFase, 0);
  // The agent is off and the capsule, now a trigger, no longer rests on the floor, so gravity can
  // pull the body down.
  EXPECT_FALSE(m.nav->enabled());
  EXPECT_TRUE(m.capsuleCollider->isTrigger());
  EXPECT_FALSE(m.myRigidBody->isKinematic());
  EXPECT_TRUE(m.myRigidBody->useGravity());
  const float y = m.transform().position().y;

  // 2.9 s and then 0.12 s more make 3.02 s, which brackets the 3 s delay from both sides.
  w.seconds(2.9f);
  ASSERT_TRUE(zombie) << "not removed before 3 s";
  EXPECT_LT(zombie->transform().position().y, y - 1.f) << "sinks through the floor";
  EXPECT_EQ(w.soundsStarted("muerte"), 1);
  w.seconds(0.12f);
  EXPECT_FALSE(zombie);
  EXPECT_EQ(director->zombisFase, 0) << "reported once";
}

TEST_F(ZombieInside, BurstZombieVanishesAtTheNextPhysicsTickAndTheCountDropsThen) {
  MovimientoZombi& m = chaser({0.f, 0.f, 8.f});
  Ref<SceneObject> zombie(&m.object());
  m.enemyHealth->damange(EnemyHealth::kBurstValue, {});
  EXPECT_TRUE(zombie);
  EXPECT_EQ(director->zombisFase, 1);
  w.physicsTicks(1);
  EXPECT_FALSE(zombie);
  EXPECT_EQ(director->zombisFase, 0);
  EXPECT_EQ(w.soundsStarted("muerte"), 0) << "no death clip, no death sound";
  // Longer than the ordinary death path of about 1.1 + 3 s, so a late second report would show as
  // a count of -1.
  w.seconds(5.f);
  EXPECT_EQ(director->zombisFase, 0);
}

TEST_F(ZombieInside, AttackVolumeHurtsEveryFrameUntilTheDeathTick) {
  // The attack box reaches from z = 0.2 to 1.2 and the player's capsule begins at 0.6, so they
  // overlap while the zombie stands still.
  w.player->transform().setPosition({0.f, 0.f, 1.f});
  SceneObject& plantilla = w.zombieTemplate("zombiNormal");
  MovimientoZombi& m = *w.spawnZombie(plantilla, {0.f, 0.f, 0.f}, director).getComponent<MovimientoZombi>();
  w.physicsTicks(10);  // still coming out: it stands, the player in its reach
  ASSERT_TRUE(m.atackZombi->ataqueEnRango);
  EXPECT_EQ(m.atackZombi->playerHealth.get(), w.playerHealth);
  const int before = w.hitsTaken();
  w.physicsTicks(5);
  EXPECT_EQ(w.hitsTaken(), before + 5) << "one attempt a frame";

  m.enemyHealth->damange(100, {});
  w.physicsTicks(1);
  // Read after the death tick, so the test does not depend on whether a last hit lands within it.
  const int atDeath = w.hitsTaken();
  w.physicsTicks(30);
  EXPECT_EQ(w.hitsTaken(), atDeath);
}

TEST_F(ZombieInside, AttackVolumeWithoutAPlayerAboveTheColliderHasNoTarget) {
  SceneObject& plantilla = w.zombieTemplate("zombiNormal");
  MovimientoZombi& m = *w.spawnZombie(plantilla, {5.f, 0.f, 5.f}, director).getComponent<MovimientoZombi>();
  SceneObject& crate = w.world.createObject("Caja");
  // The crate sits inside the attack box but clear of the zombie's own capsule, which ends at z =
  // 5.4.
  crate.transform().setPosition({5.f, 0.5f, 5.7f});
  crate.addComponent<BoxCollider>(glm::vec3(0.5f));
  w.physicsTicks(3);
  EXPECT_TRUE(m.atackZombi->ataqueEnRango);
  EXPECT_FALSE(m.atackZombi->playerHealth);
  EXPECT_EQ(w.hitsTaken(), 0);
  w.world.destroyImmediate(crate);
  w.physicsTicks(1);
  EXPECT_FALSE(m.atackZombi->ataqueEnRango);
}

TEST_F(ZombieInside, ShotTimerReadiesAShotAfterItsDrawnWaitInAnyState) {
  SceneObject& plantilla = w.zombieTemplate("zombiMonje", true);
  MovimientoZombi& m = *w.spawnZombie(plantilla, {0.f, 0.f, 8.f}, director).getComponent<MovimientoZombi>();
  const int wait = m.timeRate;
  ASSERT_GE(wait, 3);
  ASSERT_LT(wait, 8);
  // Stops 0.1 s before the drawn wait of 3 to 7 whole seconds, then runs to 0.1 s after it.
  w.seconds(static_cast<float>(wait) - 0.1f);
  EXPECT_FALSE(m.ActiveFireBall);
  w.seconds(0.2f);
  EXPECT_TRUE(m.ActiveFireBall);
  EXPECT_EQ(m.timeDisparo, 0.f);
  // Twenty seconds exceed the longest wait, so a timer that kept running would not still read 0.
  w.seconds(20.f);
  EXPECT_TRUE(m.ActiveFireBall) << "a ready shot waits for the chase";
  EXPECT_EQ(m.timeDisparo, 0.f);
}

TEST_F(ZombieInside, MonkAtADistanceThrowsAReadyShotAtOnceTowardThePlayer) {
  MovimientoZombi& m = chaser({0.f, 0.f, 8.f}, true);
  w.physicsTicks(1);  // the chase sets its first destination
  ASSERT_GT(m.nav->remainingDistance(), 1.3f);
  // Readied by hand: only about 1.1 s have passed, less than the shortest wait of 3 s, so the
  // single ball counted below comes from this flag.
  m.ActiveFireBall = true;
  w.physicsTicks(1);
  EXPECT_FALSE(m.ActiveFireBall);
  ASSERT_EQ(w.countNamed("FireBall"), 1);
  FireBall& ball = *w.named("FireBall").front()->getComponent<FireBall>();
  EXPECT_EQ(ball.player.get(), w.player);
  EXPECT_EQ(ball.playerHealth.get(), w.playerHealth);
  // Measured after the tick in which the monk also walked, hence the 0.2 m margin; a unit vector
  // would be about 15 m off.
  const glm::vec3 toPlayer = w.player->transform().position() - m.transform().position();
  EXPECT_LT(glm::length(ball.direction - toPlayer), 0.2f) << "the whole way to the player, not normalised";
  EXPECT_GE(m.timeRate, 3);
}

TEST_F(ZombieInside, MonkWithinReachNeverThrowsAndItsTimerRestarts) {
  // One metre away is inside the 1.3 m limit. The player moves before the chase begins, so its
  // first path is already short.
  w.player->transform().setPosition({0.f, 0.f, 7.f});
  MovimientoZombi& m = chaser({0.f, 0.f, 8.f}, true);
  for (int i = 0; i < 50; ++i) {
    m.ActiveFireBall = true;
    m.timeDisparo = 2.f;
    w.physicsTicks(1);
    ASSERT_LT(m.nav->remainingDistance(), 1.3f);
    EXPECT_FALSE(m.ActiveFireBall);
    // The timer was set to 2 s just before, so a value near zero means this tick restarted it; the
    // margin leaves room for a tick's own 0.02 s.
    EXPECT_LT(m.timeDisparo, 0.05f);
  }
  EXPECT_EQ(w.countNamed("FireBall"), 0);
}

}  // namespace
}  // namespace asedio::test
