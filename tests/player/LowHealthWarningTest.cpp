// Low health is told by the edges, the bar and a heartbeat.
//
// From 3 health down the glow beats and a hit makes it flare, the bar swells and flushes, the heart
// loops; buying health or dying ends it.
#include <algorithm>

#include <gtest/gtest.h>

#include "player/LowHealthWarning.h"
#include "player/PlayerRig.h"

namespace asedio::test {
namespace {

class LowHealthRig : public PlayerRig {
 protected:
  LowHealthWarning* warning = nullptr;
  Image* glow = nullptr;
  AudioSource* heart = nullptr;

  // The base comes first, since the warning is added to its player and drives its bar. The heart
  // gets a clip but is neither started nor set to loop here, so the tests see the warning do both.
  void SetUp() override {
    PlayerRig::SetUp();
    World::BuildScope scope(world);
    SceneObject& glowObject = world.createObject("VinetaSalud");
    glowObject.addComponent<RectTransform>().stretchToParent();
    glow = &glowObject.addComponent<Image>();
    SceneObject& heartObject = world.createObject("Latido");
    heart = &heartObject.addComponent<AudioSource>();
    heart->clip = silentClip("latido", 0.8f);
    warning = &player->addComponent<LowHealthWarning>();
    warning->vignette = glow;
    warning->bar = bar->getComponent<Image>();
    warning->heartbeat = heart;
  }

  Image& barImage() { return *bar->getComponent<Image>(); }
  float barScale() { return bar->object().transform().localScale().x; }

  // The glow's lowest and highest alpha, and the bar's largest scale, over `seconds`.
  struct Swing {
    // Each value starts at the far end of its range, so the first frame sampled replaces it.
    float lowest = 1.f, highest = 0.f, widestBar = 0.f;
  };
  // Steps the world itself and samples after every frame, so watching for 2 s also moves the match
  // on by 120 frames.
  Swing watch(float seconds) {
    Swing s;
    for (int f = 0; f < static_cast<int>(seconds * 60.f); ++f) {
      world.step(1.f / 60.f);
      s.lowest = std::min(s.lowest, glow->color.a);
      s.highest = std::max(s.highest, glow->color.a);
      s.widestBar = std::max(s.widestBar, barScale());
    }
    return s;
  }

  // Each hit costs one point and waits 1.6 s first, so that the protection time of the one before
  // has run out. Going from 10 to 3 takes seven hits and 11.2 s. It returns right after the last
  // hit, so callers step once before reading the warning. It can't raise health.
  void hitDownTo(int live) {
    while (health->live > live) {
      world.runSeconds(1.6f);
      health->damange(1);
    }
  }
};

TEST_F(LowHealthRig, AboveThreeNothingBeats) {
  settle();
  hitDownTo(4);
  const Swing s = watch(2.f);
  EXPECT_EQ(s.highest, 0.f);
  EXPECT_FLOAT_EQ(s.widestBar, 1.f);
  EXPECT_FALSE(heart->isPlaying());
  EXPECT_FALSE(warning->warning());
}

TEST_F(LowHealthRig, AtThreeTheEdgesTheBarAndTheHeartBeat) {
  settle();
  hitDownTo(3);
  world.step(1.f / 60.f);
  EXPECT_TRUE(warning->warning());
  EXPECT_TRUE(heart->isPlaying());
  EXPECT_TRUE(heart->loop);
  world.runSeconds(1.f);  // past the hit's flare
  const Swing s = watch(2.f);
  EXPECT_GT(s.lowest, 0.2f) << "the edges stay red between beats";
  EXPECT_GT(s.highest - s.lowest, 0.2f) << "and beat";
  EXPECT_GT(s.widestBar, 1.08f);
  EXPECT_LE(s.highest, 1.f);
}

TEST_F(LowHealthRig, AHitAtLowHealthFlaresTheEdges) {
  settle();
  hitDownTo(3);
  // Lets the last hit's flare die down, so calm holds the plain beat only, and lets the next hit
  // land.
  world.runSeconds(1.6f);
  const Swing calm = watch(1.f);
  health->damange(1);
  world.step(1.f / 60.f);
  EXPECT_GT(glow->color.a, calm.highest + 0.1f);
}

TEST_F(LowHealthRig, TheBeatQuickensAsHealthFalls) {
  // Counts rises above 0.9 and not frames: 0.5, 0.95, 0.97, 0.4 is one beat, because up stays set
  // until the value drops again.
  auto beatsIn = [&](float seconds) {
    int beats = 0;
    bool up = false;
    for (int f = 0; f < static_cast<int>(seconds * 60.f); ++f) {
      world.step(1.f / 60.f);
      const bool high = warning->beat() > 0.9f;
      if (high && !up) ++beats;
      up = high;
    }
    return beats;
  };
  settle();
  hitDownTo(3);
  world.runSeconds(1.f);
  const int atThree = beatsIn(6.f);
  hitDownTo(1);
  world.runSeconds(1.f);
  EXPECT_GT(beatsIn(6.f), atThree);
}

TEST_F(LowHealthRig, APausedMatchHoldsTheHeart) {
  settle();
  hitDownTo(2);
  world.step(1.f / 60.f);
  ASSERT_TRUE(heart->isPlaying());
  // The world is still stepped at time scale 0, and that step is what silences the heart. The step
  // after the scale returns to 1 starts it again without a new hit.
  world.time().setTimeScale(0.f);
  world.step(1.f / 60.f);
  EXPECT_FALSE(heart->isPlaying());
  world.time().setTimeScale(1.f);
  world.step(1.f / 60.f);
  EXPECT_TRUE(heart->isPlaying());
}

TEST_F(LowHealthRig, BuyingHealthOrDyingEndsIt) {
  settle();
  hitDownTo(2);
  world.runSeconds(0.5f);
  // Taken in mid-warning and used only in the failure message below; the check itself is against
  // plain white.
  const glm::vec4 barColour = barImage().color;
  health->llenaVida();
  world.step(1.f / 60.f);
  EXPECT_FALSE(warning->warning());
  EXPECT_FALSE(heart->isPlaying());
  EXPECT_EQ(glow->color.a, 0.f);
  EXPECT_FLOAT_EQ(barScale(), 1.f);
  EXPECT_EQ(barImage().color, glm::vec4(1.f)) << "the bar's own colour again, not " << barColour.g;

  // From 10 down again, which also shows that a warning ended by a refill can start anew.
  hitDownTo(1);
  world.step(1.f / 60.f);
  ASSERT_TRUE(heart->isPlaying());
  hitDownTo(0);
  world.step(1.f / 60.f);
  EXPECT_FALSE(heart->isPlaying());
  EXPECT_EQ(glow->color.a, 0.f);
}

}  // namespace
}  // namespace asedio::test
