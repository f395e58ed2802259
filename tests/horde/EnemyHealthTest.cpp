// Zombie health: wounds and blood, the kill's pay, the burst, the coin draw and the radioactive burst.
#include <ostream>

#include <gtest/gtest.h>

#include "horde/DestroyParticlesSangre.h"
#include "horde/HordeWorld.h"
#include "platform/anim/ParticleSystem.h"

namespace asedio::test {
namespace {

// Hits zombies through damange and reads the outcome from the component, from the hub's kill,
// money and score counters, and from the named effects found in the world. An ordinary hit lowers
// live and bleeds, while the special burst value leaves live alone, shows the explosion and marks
// the zombie for removal. Either way of dying pays once and draws once for a coin. The last tests
// cover zombies without a hub and the effect object that removes itself when its particles stop.
class EnemyHealthTest : public ::testing::Test {
 protected:
  HordeWorld w;
  SceneObject* sangre = nullptr;
  SceneObject* explosion = nullptr;
  SceneObject* moneda = nullptr;

  void SetUp() override {
    w.addHub();
    // The templates do not count as effects in the world: the hit table expects no Explosion while
    // its template exists.
    sangre = &w.effectTemplate("Sangre");
    explosion = &w.effectTemplate("Explosion");
    moneda = &w.effectTemplate("Moneda");
  }

  EnemyHealth& zombie(int live, glm::vec3 position = {4.f, 0.f, 6.f}) {
    // Delays creation until the function returns, so health, pay and effect templates are set
    // before the component starts.
    World::BuildScope scope(w.world);
    SceneObject& o = w.world.createObject("zombi");
    o.transform().setPosition(position);
    EnemyHealth& h = o.addComponent<EnemyHealth>();
    h.live = live;
    h.dinero = 7;
    h.sangre = sangre;
    h.explosionZombi = explosion;
    h.moneda = moneda;
    return h;
  }

  int kills() const { return w.hub->GetDeadsZombi(); }
  int money() const { return w.hub->GetDineroPlayer(); }
};

struct HitRow {
  const char* name;
  int live;
  std::vector<int> hits;
  int finalLive;
  bool alive;
  int blood;  // one per hit that landed on a living zombie
};
// The test library finds this by argument-dependent lookup, so it must stay in the namespace of
// HitRow. Failures then show the row's name instead of its raw bytes.
void PrintTo(const HitRow& r, std::ostream* os) { *os << r.name; }

// Health is not held at zero: 5 damage on 2 leaves -3. Once dead, a zombie takes nothing more, so
// hits of 2, 4 and 1 on a health of 2 stop at 0 with one splash of blood. A hit of zero still
// bleeds because the zombie is alive.
const HitRow kHits[] = {
    {"WoundOnly", 5, {2}, 3, true, 1},
    {"ExactRemainingKills", 5, {2, 3}, 0, false, 2},
    {"OverkillGoesBelowZero", 2, {5}, -3, false, 1},
    {"HitsOnTheDeadDoNothing", 2, {2, 4, 1}, 0, false, 1},
    {"ZeroDamageStillBleeds", 3, {0}, 3, true, 1},
};

class EnemyHealthHits : public EnemyHealthTest, public ::testing::WithParamInterface<HitRow> {};

TEST_P(EnemyHealthHits, HealthBloodAndOnePayPerKill) {
  const HitRow& row = GetParam();
  EnemyHealth& h = zombie(row.live);
  // The player starts with money, so the pay is measured as a difference.
  const int moneyBefore = money();
  for (int cost : row.hits) h.damange(cost, {1.f, 2.f, 3.f});
  EXPECT_EQ(h.live, row.finalLive);
  EXPECT_EQ(h.IsLive(), row.alive);
  // Death by wounds does not mark the object for removal; that mark belongs to the burst.
  EXPECT_FALSE(h.IsDestroy());
  EXPECT_EQ(w.countNamed("Sangre"), row.blood);
  EXPECT_EQ(w.countNamed("Explosion"), 0);
  EXPECT_EQ(kills(), row.alive ? 0 : 1);
  EXPECT_EQ(money() - moneyBefore, row.alive ? 0 : 7);
  EXPECT_EQ(w.hub->GetScorePlayer(), row.alive ? 0 : 200);
}

// The row names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Table, EnemyHealthHits, ::testing::ValuesIn(kHits),
                         [](const ::testing::TestParamInfo<HitRow>& info) { return std::string(info.param.name); });

TEST_F(EnemyHealthTest, BloodAppearsAtTheHitPointUnturned) {
  EnemyHealth& h = zombie(5);
  h.damange(1, {1.f, 2.f, 3.f});
  SceneObject& blood = *w.named("Sangre").front();
  EXPECT_EQ(blood.transform().position(), glm::vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(blood.transform().rotation(), kIdentidad);
}

// IsLive stays true after a burst because live is not reduced, so code that must skip burst
// zombies has to ask IsDestroy as well.
TEST_F(EnemyHealthTest, BurstShowsTheBurstNoBloodPaysOnceAndMarksForRemovalWhileStillAlive) {
  EnemyHealth& h = zombie(50);
  h.damange(EnemyHealth::kBurstValue, {0.f, 1.f, 2.f});
  EXPECT_TRUE(h.IsDestroy());
  EXPECT_TRUE(h.IsLive()) << "a burst does not count as a death clip";
  EXPECT_EQ(h.live, 50);
  ASSERT_EQ(w.countNamed("Explosion"), 1);
  EXPECT_EQ(w.named("Explosion").front()->transform().position(), glm::vec3(0.f, 1.f, 2.f));
  EXPECT_EQ(w.countNamed("Sangre"), 0);
  EXPECT_EQ(kills(), 1);
  EXPECT_EQ(money(), 100 + 7);
}

TEST_F(EnemyHealthTest, NothingCountsAgainAfterABurst) {
  EnemyHealth& h = zombie(3);
  h.damange(EnemyHealth::kBurstValue, {});
  // Whether the first burst drops a coin is random, so the number is noted here and merely has to
  // stay the same.
  const int coins = w.countNamed("Moneda");
  h.damange(EnemyHealth::kBurstValue, {});  // a second pellet of the same shot
  // Equal to the remaining health, so it would kill and pay a second time if the burst did not
  // block later hits.
  h.damange(3, {});                          // an ordinary hit before the removal
  h.damange(1, {});
  EXPECT_EQ(kills(), 1);
  EXPECT_EQ(money(), 100 + 7);
  EXPECT_EQ(w.hub->GetScorePlayer(), 200);
  EXPECT_EQ(w.countNamed("Explosion"), 1);
  EXPECT_EQ(w.countNamed("Sangre"), 0);
  EXPECT_EQ(w.countNamed("Moneda"), coins);
  EXPECT_EQ(h.live, 3);
}

// Bursts and ordinary kills alternate to show that both draw from the same chance. The twin stays
// in step only while each kill takes exactly one number from the world's generator; one more draw
// anywhere in this path would break the prediction for later kills.
TEST_F(EnemyHealthTest, EachKillDrawsACoinBelowTwentyOfOneHundredAndOneAtTheZombiesOwnPlace) {
  // The world's generator is the only one drawing, so a twin with the same seed predicts it.
  Random twin(w.world.config().seed);
  int coins = 0;
  constexpr int kKills = 606;
  for (int i = 0; i < kKills; ++i) {
    // Each zombie stands at its own x, and the hit point lies elsewhere, so the coin's position
    // shows that it drops where the zombie is and not where it was hit.
    EnemyHealth& h = zombie(1, {static_cast<float>(i), 0.f, 9.f});
    const bool burst = i % 2 == 0;
    h.damange(burst ? EnemyHealth::kBurstValue : 1, {0.f, 5.f, 0.f});
    const bool expected = twin.range(0, 101) < 20;
    std::vector<SceneObject*> dropped = w.named("Moneda");
    ASSERT_EQ(static_cast<int>(dropped.size()), coins + (expected ? 1 : 0)) << "kill " << i;
    if (expected) {
      EXPECT_EQ(dropped.back()->transform().position(), glm::vec3(static_cast<float>(i), 0.f, 9.f));
      ++coins;
    }
  }
  // About one kill in five.
  EXPECT_NEAR(static_cast<double>(coins) / kKills, 20.0 / 101.0, 0.05);
}

TEST_F(EnemyHealthTest, RadioactiveBurstStartsRadiationOnlyWhenNoneIsActive) {
  SceneObject& hud = w.world.createObject("HudRadiactividad");
  hud.setActive(false);
  w.hub->HudRadiactividad = &hud;

  EnemyHealth& first = zombie(3);
  first.isRadiactividad = true;
  first.damange(EnemyHealth::kBurstValue, {});
  EXPECT_TRUE(w.hub->IsRadiactividad());
  EXPECT_TRUE(hud.activeSelf());

  hud.setActive(false);  // shows whether radiation is started a second time
  EnemyHealth& second = zombie(3);
  second.isRadiactividad = true;
  second.damange(EnemyHealth::kBurstValue, {});
  EXPECT_FALSE(hud.activeSelf());
  // The second burst is still counted as a kill; just the start of radiation is skipped.
  EXPECT_EQ(kills(), 2);
}

TEST_F(EnemyHealthTest, RadioactiveZombieKilledByWoundsReleasesNothing) {
  EnemyHealth& h = zombie(2);
  h.isRadiactividad = true;
  // Takes the last 2 points of health as an ordinary wound. The radioactive flag matters for a
  // burst alone.
  h.damange(2, {});
  EXPECT_FALSE(h.IsLive());
  EXPECT_FALSE(w.hub->IsRadiactividad());
}

TEST_F(EnemyHealthTest, PlainZombieBurstReleasesNoRadiation) {
  zombie(2).damange(EnemyHealth::kBurstValue, {});
  EXPECT_FALSE(w.hub->IsRadiactividad());
}

TEST(EnemyHealthWithoutHub, HitsStillWoundKillAndBurst) {
  World world;
  SceneObject& o = world.createObject("zombi");
  EnemyHealth& h = o.addComponent<EnemyHealth>();
  EXPECT_EQ(h.gameManager.get(), nullptr);
  // Health is left at its default here, and a hit of 2 is enough to use it up.
  h.damange(2, {});
  EXPECT_FALSE(h.IsLive());
  EnemyHealth& other = world.createObject("zombi").addComponent<EnemyHealth>();
  other.damange(EnemyHealth::kBurstValue, {});
  EXPECT_TRUE(other.IsDestroy());
}

TEST(DestroyParticlesSangre, EffectGoesOnceItsParticlesStopPlaying) {
  World world;
  SceneObject& effect = world.createObject("Sangre");
  ParticleSystem& particles = effect.addComponent<ParticleSystem>();
  particles.looping = false;
  particles.duration = 0.5f;
  effect.addComponent<DestroyParticlesSangre>();
  Ref<SceneObject> ref(&effect);
  // Eighth-second frames: the half-second play ends exactly on the 4th.
  int stoppedAt = -1;
  int goneAt = -1;
  for (int frame = 1; frame <= 20; ++frame) {
    world.step(0.125f);
    // Tested before the particles are touched, because they are destroyed with the effect and the
    // reference would then dangle.
    if (!ref) {
      goneAt = frame;
      break;
    }
    if (stoppedAt < 0 && !particles.isPlaying()) stoppedAt = frame;
  }
  // Four steps of 0.125 add up to exactly 0.5 with no rounding, so the frame numbers can be
  // checked for equality.
  EXPECT_EQ(stoppedAt, 4);
  EXPECT_EQ(goneAt, 5) << "removed at the first tick that sees it stopped";
}

TEST(DestroyParticlesSangre, EffectWithoutParticlesStays) {
  World world;
  SceneObject& effect = world.createObject("Sangre");
  effect.addComponent<DestroyParticlesSangre>();
  Ref<SceneObject> ref(&effect);
  // With no particle system to watch, the component has no stop to react to, and the object is
  // still there after 120 frames.
  world.runFrames(120);
  EXPECT_TRUE(ref);
}

}  // namespace
}  // namespace asedio::test
