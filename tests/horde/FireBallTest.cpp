// Monk fire: fireballs reach their target point 1 / speed seconds after the shot whatever the
// distance, keep their line, vanish on scenery and hurt the player within the player's protection
// time; the game's own monk and fireball templates; and the monk's smoke.
#include <ostream>

#include <gtest/gtest.h>

#include "content/ZombieTemplates.h"
#include "horde/HordeWorld.h"
#include "match/GameLayers.h"
#include "player/HitIndicator.h"

namespace asedio::test {
namespace {

// SetUp prepares the map, the fireball template and a thrower at the origin, but no player. Each
// test must call addPlayer before shoot(), which reads the player's position.
class FireBallTest : public ::testing::Test {
 protected:
  HordeWorld w;
  SceneObject* monk = nullptr;
  FireMonje* fire = nullptr;
  SceneObject* ball = nullptr;

  void SetUp() override {
    w.addMap(false);
    // This is the template, not a flying ball. A speed or damage set on it before a shot carries
    // over to the balls thrown afterwards.
    ball = &w.fireballTemplate();
    // The thrower has a body of its own, which the ball starts inside.
    monk = &w.world.createObject("zombiMonje");
    Rigidbody& body = monk->addComponent<Rigidbody>();
    body.setKinematic(true);
    // Centred at 0.9 with a height of 1.8, the capsule stands on the monk's feet, and a ball
    // starting at height 0.5 begins within it.
    monk->addComponent<CapsuleCollider>(0.4f, 1.8f, CapsuleDirection::Y, glm::vec3(0.f, 0.9f, 0.f));
    fire = &monk->addComponent<FireMonje>();
    fire->fireball = ball;
  }

  // Returns the last ball in the list, taken as the one just thrown. The reference is good only
  // while that ball exists, so tests in which it is removed hold a Ref instead.
  FireBall& shoot() {
    const glm::vec3 from = monk->transform().position();
    fire->Fire(w.player, from, w.player->transform().position() - from);
    return *w.named("FireBall").back()->getComponent<FireBall>();
  }
};

struct ReachRow {
  float distance;
  float speed;
  int ticks;  // 1 / speed seconds of 0.02 s physics ticks
};
// googletest finds this function by its name and uses it to print the row when a test fails.
void PrintTo(const ReachRow& r, std::ostream* os) { *os << r.distance << " m at speed " << r.speed; }

class FireBallReach : public FireBallTest, public ::testing::WithParamInterface<ReachRow> {};

TEST_P(FireBallReach, ReachesTheTargetPointOneOverSpeedSecondsAfterTheShotAndFliesOn) {
  const ReachRow row = GetParam();
  w.addPlayer({row.distance, 0.f, 0.f}, false);  // nothing to touch: the ball passes through
  ball->getComponent<FireBall>()->speed = row.speed;
  FireBall& shot = shoot();
  // Taken before the player is moved below, because the ball keeps the aim it had when thrown.
  const glm::vec3 target = w.player->transform().position() + glm::vec3(0.f, fire->offsetY, 0.f);
  EXPECT_EQ(shot.transform().position(), glm::vec3(0.f, 0.5f, 0.f));
  w.player->transform().setPosition({row.distance, 0.f, 5.f});  // moving away does not help

  // One tick early the ball is short by 1/25 or 1/40 of its path, that is 4% or 2.5%, which clears
  // the 1% limit.
  w.physicsTicks(row.ticks - 1);
  EXPECT_GT(glm::length(shot.transform().position() - target), 0.01f * row.distance);
  w.physicsTicks(1);
  EXPECT_LT(glm::length(shot.transform().position() - target), 1e-4f * row.distance);
  // After twice the time the ball has covered twice the path: start + 2 * (target - start) = 2 *
  // target - start.
  w.physicsTicks(row.ticks);
  EXPECT_LT(glm::length(shot.transform().position() - (2.f * target - glm::vec3(0.f, 0.5f, 0.f))),
            1e-4f * row.distance)
      << "on along the same line";
  EXPECT_EQ(w.countNamed("FireBall"), 1);
}

INSTANTIATE_TEST_SUITE_P(NearAndFar, FireBallReach,
                         ::testing::Values(ReachRow{3.f, 2.f, 25}, ReachRow{30.f, 2.f, 25}, ReachRow{3.f, 1.25f, 40},
                                           ReachRow{30.f, 1.25f, 40}),
                         [](const ::testing::TestParamInfo<ReachRow>& info) {
                           // Test names may hold only letters, digits and underscores, so the tick
                           // count stands in for a speed such as 1.25.
                           return "d" + std::to_string(static_cast<int>(info.param.distance)) + "_ticks" +
                                  std::to_string(info.param.ticks);
                         });

TEST_F(FireBallTest, AtTheDefaultSpeedNearAndFarShotsArriveTogether) {
  w.addPlayer({3.f, 0.f, 0.f}, false);
  FireBall& nearShot = shoot();
  // The second shot goes along Z and the first along X, so each ball's progress is read from its
  // own axis.
  w.player->transform().setPosition({0.f, 0.f, 30.f});
  FireBall& farShot = shoot();
  // 1 / 1.5 s lies between the 33rd and the 34th tick: both are short at the one, past at the other.
  w.physicsTicks(33);
  // 33 ticks are 0.66 s, and 0.66 * 1.5 = 0.99 of the path; one tick more gives 0.68 * 1.5 = 1.02.
  EXPECT_NEAR(nearShot.transform().position().x, 0.99f * 3.f, 1e-4f);
  EXPECT_NEAR(farShot.transform().position().z, 0.99f * 30.f, 1e-3f);
  w.physicsTicks(1);
  EXPECT_NEAR(nearShot.transform().position().x, 1.02f * 3.f, 1e-4f);
  EXPECT_NEAR(farShot.transform().position().z, 1.02f * 30.f, 1e-3f);
}

TEST_F(FireBallTest, TouchingThePlayerHurtsOnceAndRemovesTheBall) {
  w.addPlayer({5.f, 0.f, 0.f});
  FireBall& shot = shoot();
  EXPECT_EQ(shot.playerHealth.get(), w.playerHealth);
  // The Ref turns empty when the ball is destroyed, whereas shot must not be used after the hit.
  Ref<SceneObject> ref(&shot.object());
  w.seconds(1.f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.countNamed("FireBall"), 0);
  EXPECT_EQ(w.hitsTaken(), 1);
}

TEST_F(FireBallTest, TheHitPointsBackAtTheMonkThatThrewIt) {
  w.addPlayer({5.f, 0.f, 0.f});
  // The monk stands at the origin, directly behind a player at x = 5 who faces +X, hence the
  // bearing of 180 degrees.
  w.player->transform().setEulerAngles({0.f, 90.f, 0.f});  // looking along +X, away from the monk
  HitIndicator& marks = w.player->addComponent<HitIndicator>();
  marks.view = w.camera;
  w.playerHealth->hitIndicator = &marks;
  shoot();
  w.seconds(1.f);
  ASSERT_EQ(w.hitsTaken(), 1);
  EXPECT_TRUE(marks.showsDirection());
  EXPECT_NEAR(marks.bearing(), 180.f, 0.5f) << "thrown from behind, not from where the ball touched";
}

TEST_F(FireBallTest, DamageIsTheBallsOwn) {
  w.addPlayer({5.f, 0.f, 0.f});
  // One touch with damage 3 makes hitsTaken 3, so that counter adds up points, not touches.
  ball->getComponent<FireBall>()->daño = 3;
  shoot();
  w.seconds(1.f);
  EXPECT_EQ(w.hitsTaken(), 3);
}

TEST_F(FireBallTest, ABallWithinThePlayersProtectionTimeIsSpentWithoutHarm) {
  w.addPlayer({5.f, 0.f, 0.f});
  w.playerHealth->tiempoProteccion = 1.5f;
  w.seconds(2.f);  // past the match's opening protection
  shoot();
  w.seconds(0.5f);
  shoot();
  w.seconds(1.f);
  EXPECT_EQ(w.hitsTaken(), 1) << "the second ball landed 0.5 s after the first";
  EXPECT_EQ(w.countNamed("FireBall"), 0) << "both balls are gone";
  // With the 0.5 s and 1 s already passed, this puts the third throw 1.7 s after the first. The
  // flights take equally long, so the hits are 1.7 s apart too, beyond the 1.5 s of protection.
  w.seconds(0.2f);
  shoot();
  w.seconds(1.f);
  EXPECT_EQ(w.hitsTaken(), 2) << "1.7 s after the first hit, the protection is over";
}

TEST_F(FireBallTest, SceneryStopsTheBallWithoutHurtingAnyone) {
  w.addPlayer({8.f, 0.f, 0.f});
  SceneObject& wall = w.world.createObject("Muro");
  wall.tag = "Escenario";
  // Halfway to the player, and 3 m tall around y = 1.5, so the wall reaches from the floor to well
  // above the ball's line.
  wall.transform().setPosition({4.f, 1.5f, 0.f});
  wall.addComponent<BoxCollider>(glm::vec3(0.3f, 3.f, 4.f));
  Ref<SceneObject> ref(&shoot().object());
  w.seconds(1.f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.hitsTaken(), 0);
}

TEST_F(FireBallTest, TheFloorStopsABallAimedDown) {
  w.addPlayer({3.f, 0.f, 0.f});
  monk->transform().setPosition({0.f, 2.f, 0.f});
  // The shot comes before the player is moved away, so the ball keeps its line to the old spot
  // while the player's body is no longer near it.
  Ref<SceneObject> ref(&shoot().object());
  // Aimed at the player's feet from 2.5 m up, it meets the floor before the player's capsule.
  w.player->transform().setPosition({30.f, 0.f, 0.f});
  w.seconds(2.f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.hitsTaken(), 0);
}

TEST_F(FireBallTest, VolumesAndTheThrowersOwnBodyAreNoTouch) {
  w.addPlayer({20.f, 0.f, 0.f}, false);
  SceneObject& volume = w.world.createObject("Ventana");
  volume.tag = "Ventanas";
  volume.transform().setPosition({3.f, 1.f, 0.f});
  // The trigger box spans x from 2 to 4 and y from 0 to 2, right across the ball's path.
  volume.addComponent<BoxCollider>(glm::vec3(2.f)).setTrigger(true);
  Ref<SceneObject> ref(&shoot().object());
  w.seconds(0.5f);
  ASSERT_TRUE(ref) << "flew out of the monk and through the volume";
  // After 0.5 s the ball has done 0.75 of its 20 m, about 15 m, far past the volume's end at x =
  // 4.
  EXPECT_GT(ref->transform().position().x, 5.f);
}

TEST_F(FireBallTest, NoTemplateNoShot) {
  w.addPlayer({5.f, 0.f, 0.f});
  fire->fireball = nullptr;
  // Fire is called directly because shoot() takes the last ball of a list that is empty here.
  fire->Fire(w.player, {}, {5.f, 0.f, 0.f});
  w.physicsTicks(1);
  EXPECT_EQ(w.countNamed("FireBall"), 0);
}

// The match scene's monk throws the match scene's fireball: it leaves the monk's own colliders
// behind, flies at the default 1.5 and costs the player the default single point.
TEST(GameFireball, TheMonkTemplatesBallLeavesItsThrowerAndHurtsThePlayerOnce) {
  HordeWorld w;
  nameGameLayers(w.world);
  w.addMap(false);
  w.addPlayer({6.f, 0.f, 0.f});
  const EffectTemplates effects = makeEffectTemplates(w.world);
  const FireBall& plantilla = *effects.fireball->getComponent<FireBall>();
  EXPECT_EQ(plantilla.speed, 1.5f);
  EXPECT_EQ(plantilla.daño, 1);

  SceneObject& monk = w.spawnZombie(makeZombieTemplate(w.world, zombiMonjeLook(), effects), {0.f, 0.f, 0.f});
  FireMonje& fire = *monk.getComponent<FireMonje>();
  fire.Fire(w.player, monk.transform().position(), w.player->transform().position() - monk.transform().position());
  std::vector<SceneObject*> balls = w.named(effects.fireball->name);
  ASSERT_EQ(balls.size(), 1u);
  Ref<SceneObject> ball(balls.front());
  // 10 ticks are 0.2 s, or 0.3 of the 6 m path: about 1.8 m out, clear of the monk and still short
  // of the player.
  w.physicsTicks(10);
  ASSERT_TRUE(ball) << "its own monk is no touch";
  w.seconds(1.f);
  EXPECT_FALSE(ball);
  EXPECT_EQ(w.hitsTaken(), 1);
}

TEST(HumoZombiMonje, SmokeAppearsOneMetreAboveTheMonkTurnedAsTheMonkIs) {
  HordeWorld w;
  SceneObject& monk = w.world.createObject("zombiMonje");
  monk.transform().setPosition({2.f, 0.5f, 3.f});
  // A quarter turn, so that smoke left unrotated would fail the check of its forward direction.
  monk.transform().setEulerAngles({0.f, 90.f, 0.f});
  HumoZombiMonje& humo = monk.addComponent<HumoZombiMonje>();
  humo.particulasAparece = &w.effectTemplate("HumoAparece");
  humo.particulasDesaparece = &w.effectTemplate("HumoDesaparece");
  humo.apareceMonje();
  // Called twice to show that every call leaves an effect of its own.
  humo.desapareceMonje();
  humo.desapareceMonje();
  ASSERT_EQ(w.countNamed("HumoAparece"), 1);
  ASSERT_EQ(w.countNamed("HumoDesaparece"), 2);
  for (const char* name : {"HumoAparece", "HumoDesaparece"}) {
    SceneObject& smoke = *w.named(name).front();
    EXPECT_EQ(smoke.transform().position(), glm::vec3(2.f, 1.5f, 3.f));
    EXPECT_LT(glm::length(smoke.transform().forward() - monk.transform().forward()), 1e-5f);
  }
}

}  // namespace
}  // namespace asedio::test
