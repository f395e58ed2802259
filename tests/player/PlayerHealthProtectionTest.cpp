// The protection time after a hit: one timer for every attacker, and radiation that ignores it.
#include <ostream>

#include <gtest/gtest.h>

#include "player/PlayerRig.h"

namespace asedio::test {
namespace {

using PlayerProtection = PlayerRig;

struct HitPair {
  float firstAt;   // seconds into the match
  float secondAt;  // seconds after the first
  int lost;        // health points the two hits cost
};
void PrintTo(const HitPair& c, std::ostream* os) {
  *os << "hits at " << c.firstAt << " s and " << c.secondAt << " s later cost " << c.lost;
}

class PlayerProtectionPairs : public PlayerRig, public ::testing::WithParamInterface<HitPair> {};

TEST_P(PlayerProtectionPairs, OnlyHitsAfterTheProtectionTimeLand) {
  const HitPair& c = GetParam();
  world.runSeconds(c.firstAt);
  health->damange(1);
  world.runSeconds(c.secondAt);
  health->damange(1);
  EXPECT_EQ(health->live, 10 - c.lost);
}

INSTANTIATE_TEST_SUITE_P(
    Timing, PlayerProtectionPairs,
    ::testing::Values(HitPair{2.f, 1.f, 1},     // second hit 1 s after the first: protected
                      HitPair{2.f, 1.6f, 2},    // 1.6 s after: lands
                      HitPair{0.f, 1.45f, 0},   // the match opens protected...
                      HitPair{0.5f, 1.1f, 1},   // ...for 1.5 s: 1.6 s in, the second lands
                      HitPair{1.f, 0.4f, 0}));  // 1.4 s in: still protected

struct Attacker : Component {
  Ref<PlayerHealth> target;
  void onFrame() override { target->damange(1); }
};

TEST_F(PlayerProtection, ThreeAttackersEveryFrameForFourSecondsCostThreePoints) {
  settle();
  for (int i = 0; i < 3; ++i) world.createObject("zombi").addComponent<Attacker>().target = health;
  world.runSeconds(4.f);
  // Hits land at 0, just over 1.5 and just over 3 s; the next would be past 4.5 s.
  EXPECT_EQ(health->live, 7);
}

TEST_F(PlayerProtection, IgnoredHitHasNoSoundNoOverlayAndKeepsTheTimer) {
  settle();
  health->damange(1);
  world.runSeconds(0.5f);
  overlay->setActive(false);
  const int sounds = world.system<AudioSystem>().startedCount();
  const glm::vec2 placed = blood[0]->rectTransform()->anchoredPosition;
  const float timer = health->timer;

  health->damange(1);

  EXPECT_EQ(health->live, 9);
  EXPECT_EQ(world.system<AudioSystem>().startedCount(), sounds);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(blood[0]->rectTransform()->anchoredPosition, placed);
  EXPECT_EQ(health->timer, timer);
}

TEST_F(PlayerProtection, RadiationIgnoresAndKeepsTheProtectionTime) {
  settle();
  health->damange(1);
  world.runSeconds(1.f);
  health->damangeRadiactividad();  // 1 s after a hit: lands anyway
  EXPECT_EQ(health->live, 8);
  world.runSeconds(0.6f);
  health->damange(1);  // 1.6 s after the zombie hit: its protection is over, radiation did not restart it
  EXPECT_EQ(health->live, 7);
}

TEST_F(PlayerProtection, RadiationPlaysTheHurtSoundButNotTheAttackSound) {
  settle();
  health->damangeRadiactividad();
  EXPECT_EQ(started("daño"), 1);
  EXPECT_EQ(started("atacar"), 0);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(health->alfaActive);
}

TEST_F(PlayerProtection, LandedHitPlaysAttackThenHurtAndClearsItsMark) {
  settle();
  health->damange(2);
  EXPECT_EQ(health->live, 8);
  EXPECT_EQ(started("atacar"), 1);
  EXPECT_EQ(started("daño"), 1);
  EXPECT_EQ(started("muerte"), 0);
  EXPECT_FALSE(health->sufrimosDaños);
  EXPECT_EQ(health->timer, 0.f);
}

TEST_F(PlayerProtection, AttackSoundWaitsWhileTheSourceStillPlays) {
  settle();
  health->damange(1);          // the hurt sound (0.3 s) and attack sound start
  world.runSeconds(1.6f);      // both have ended
  audio->PlayOneShot(silentClip("grito", 5.f));
  health->damange(1);
  EXPECT_EQ(health->live, 8);
  EXPECT_EQ(started("atacar"), 1);  // the source was busy: no second attack sound
  EXPECT_EQ(started("daño"), 2);
}

}  // namespace
}  // namespace asedio::test
