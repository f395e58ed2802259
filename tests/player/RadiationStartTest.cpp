// Radiation is released by a radioactive zombie blown apart, once: a second burst while it lasts
// neither restarts nor prolongs it, and a new period starts only after the first has ended.
#include <gtest/gtest.h>

#include "horde/EnemyHealth.h"
#include "player/RadiationRig.h"

namespace asedio::test {
namespace {

// Each test releases radiation through a zombie's damage handling or straight through the hub,
// lets the world run, then reads the hub's flag and the overlay's counters. The counters move only
// as frames run, so a value read between two calls with no frame in between can be compared
// exactly.
class RadiationStart : public RadiationRig {
 protected:
  EnemyHealth& zombie(bool radiactivo) {
    SceneObject& o = world.createObject("zombiRadiactivo");
    EnemyHealth& h = o.addComponent<EnemyHealth>();
    h.isRadiactividad = radiactivo;
    return h;
  }
  void burst(EnemyHealth& h) { h.damange(EnemyHealth::kBurstValue, {0.f, 1.f, 2.f}); }
};

TEST_F(RadiationStart, ARadioactiveBurstStartsIt) {
  burst(zombie(true));
  EXPECT_TRUE(hub->IsRadiactividad());
  EXPECT_TRUE(hudRadiactividad->activeSelf());
  EXPECT_TRUE(icon->activeSelf());
  frames(kFramesToDamage);
  EXPECT_EQ(health->live, 9);
}

// The second burst comes 30 s in. A restart would keep radiation going until about 80 s, so
// finding it over at 50.1 s shows that the first period alone decides the end.
TEST_F(RadiationStart, ASecondBurstWhileItLastsNeitherRestartsNorProlongsIt) {
  burst(zombie(true));
  world.runSeconds(30.f);
  const float elapsed = fundido->timeTotal;
  const float gathered = fundido->countTimeDaño;
  burst(zombie(true));
  EXPECT_EQ(fundido->timeTotal, elapsed);
  EXPECT_EQ(fundido->countTimeDaño, gathered);
  EXPECT_EQ(hub->GetDeadsZombi(), 2) << "the second zombie is paid all the same";

  world.runSeconds(20.1f);  // just past 50 s after the first burst
  EXPECT_FALSE(hub->IsRadiactividad());
}

// No zombie takes part here, so the refusal has to come from the hub's own start call.
TEST_F(RadiationStart, TheHubItselfIgnoresAStartWhileRadiationLasts) {
  hub->OnRadiactividad();
  world.runSeconds(10.f);
  const float elapsed = fundido->timeTotal;
  hub->OnRadiactividad();
  EXPECT_EQ(fundido->timeTotal, elapsed);
}

TEST_F(RadiationStart, ABurstAfterTheEndStartsAFreshPeriod) {
  burst(zombie(true));
  world.runSeconds(51.f);
  ASSERT_FALSE(hub->IsRadiactividad());
  burst(zombie(true));
  EXPECT_TRUE(hub->IsRadiactividad());
  EXPECT_TRUE(hudRadiactividad->activeSelf());
  EXPECT_EQ(fundido->timeTotal, 0.f);
  EXPECT_EQ(fundido->countTimeDaño, 0.f);
  // With 49 s run, a fresh 50 s period is still going; time carried over from the first would have
  // ended it early.
  world.runSeconds(49.f);
  EXPECT_TRUE(hub->IsRadiactividad());
}

TEST_F(RadiationStart, OrdinaryKillsAndPlainZombiesReleaseNothing) {
  EnemyHealth& wounded = zombie(true);
  // This hit equals the zombie's remaining health instead of kBurstValue, so it kills without a
  // burst.
  wounded.damange(wounded.live, {});
  burst(zombie(false));
  EXPECT_FALSE(hub->IsRadiactividad());
  EXPECT_FALSE(hudRadiactividad->activeSelf());
}

}  // namespace
}  // namespace asedio::test
