// A killing hit, the death sequence counted in frames, and a dead player that takes nothing more.
#include <gtest/gtest.h>

#include "player/PlayerRig.h"

namespace asedio::test {
namespace {

class PlayerDeath : public PlayerRig {
 protected:
  // Health 1, then a hit of 3: the death sequence runs from the next frame on.
  void kill() {
    settle();
    health->live = 1;
    health->damange(3);
  }
};

TEST_F(PlayerDeath, KillingHitStopsAtZeroShowsSpriteZeroAndPlaysTheDeathSound) {
  kill();
  EXPECT_EQ(health->live, 0);
  EXPECT_FALSE(health->IsLive());
  EXPECT_EQ(barSprite(), sprites[0].get());
  EXPECT_EQ(started("muerte"), 1);
  EXPECT_EQ(started("daño"), 0);
  EXPECT_EQ(started("atacar"), 1);
}

TEST_F(PlayerDeath, FirstDeathFrameStopsTheKitAndSwitchesShootingOff) {
  kill();
  EXPECT_FALSE(controller->isDead());  // the sequence runs in the per-frame tick
  world.step();
  EXPECT_TRUE(controller->isDead());
  EXPECT_FALSE(controller->gameplayInputEnabled());
  EXPECT_FALSE(shooting->enabled());
}

TEST_F(PlayerDeath, GameOverTextComesOnTheHundredAndFirstFrame) {
  kill();
  world.runFrames(100);
  EXPECT_GT(health->yCameraMuerte, 0.f) << "the 32-bit sum of 100 steps is still above 0";
  EXPECT_FALSE(gameOver->activeSelf());
  world.step();
  EXPECT_EQ(health->yCameraMuerte, 0.f);
  EXPECT_TRUE(gameOver->activeSelf());
}

TEST_F(PlayerDeath, GameOverTextIsShownOnlyOnce) {
  kill();
  world.runFrames(101);
  ASSERT_TRUE(gameOver->activeSelf());
  gameOver->setActive(false);
  world.runFrames(300);
  EXPECT_FALSE(gameOver->activeSelf());
  EXPECT_EQ(health->yCameraMuerte, 0.f);
}

TEST_F(PlayerDeath, ShootingStaysOffThroughTheCountdownAndAfter) {
  kill();
  world.runFrames(50);
  shooting->setEnabled(true);  // something switches it back on mid-countdown
  world.step();
  EXPECT_FALSE(shooting->enabled());
  world.runFrames(200);
  EXPECT_FALSE(shooting->enabled());
}

TEST_F(PlayerDeath, LaterHitsAndRadiationChangeNothing) {
  kill();
  world.runSeconds(5.f);  // well past the protection time and the overlay's fade
  ASSERT_FALSE(overlay->activeSelf());
  const int sounds = world.system<AudioSystem>().startedCount();
  const glm::vec2 placed = blood[1]->rectTransform()->anchoredPosition;

  health->damange(1);
  health->damangeRadiactividad();
  world.step();

  EXPECT_EQ(health->live, 0);
  EXPECT_EQ(barSprite(), sprites[0].get());
  EXPECT_EQ(world.system<AudioSystem>().startedCount(), sounds);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(blood[1]->rectTransform()->anchoredPosition, placed);
}

TEST_F(PlayerDeath, RadiationCanKill) {
  settle();
  health->live = 1;
  health->damangeRadiactividad();
  EXPECT_FALSE(health->IsLive());
  EXPECT_EQ(barSprite(), sprites[0].get());
  EXPECT_EQ(started("muerte"), 1);
  EXPECT_EQ(started("daño"), 0);
  world.runFrames(101);
  EXPECT_TRUE(gameOver->activeSelf());
}

TEST_F(PlayerDeath, RefillingHealthDoesNotRevive) {
  kill();
  health->llenaVida();
  EXPECT_EQ(health->live, 10);
  EXPECT_FALSE(health->IsLive());
  world.runFrames(101);
  EXPECT_TRUE(gameOver->activeSelf());
}

}  // namespace
}  // namespace asedio::test
