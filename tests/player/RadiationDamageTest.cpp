// Radiation: a point lost just after every 5 s without the mask, none while it is worn, 50 s in
// all, the alert on at each damage and stopped at the end, the overlay's pulse.
#include <vector>

#include <gtest/gtest.h>

#include "player/RadiationRig.h"

namespace asedio::test {
namespace {

// Steps the world frame by frame after OnRadiactividad() and checks when health drops, when the
// alert runs and how the overlay image changes. Two clocks matter: one gathers unprotected time
// and starts again at each damage, the other runs on to the 50 s end. The mask holds back only the
// first, while a pause stops both. Most expectations are exact frame counts, so they depend on the
// world's 1/60 s frame and on 32-bit sums.
class Radiation : public RadiationRig {
 protected:
  // Frames (counted from the start of radiation) on which health went down, over `n` frames.
  std::vector<int> damageFrames(int n, int from = 0) {
    // A frame is listed once however many points it costs. The offset lets a caller that has
    // already run some frames get numbers counted from its own start.
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) {
      const int before = health->live;
      world.step();
      if (health->live < before) out.push_back(from + i);
    }
    return out;
  }
};

TEST_F(Radiation, OnePointJustAfterEveryFiveSecondsForFiftySeconds) {
  // Ten points are lost in all, which would use up the default health of 10; 20 leaves the player
  // alive to the end.
  health->live = 20;
  hub->OnRadiactividad();
  EXPECT_TRUE(hub->IsRadiactividad());
  EXPECT_TRUE(hudRadiactividad->activeSelf());
  EXPECT_TRUE(icon->activeSelf());

  const std::vector<int> frames = damageFrames(3100);
  // 5 s of 1/60 s frames sum to 5.00001: more than 5 s on the 300th frame.
  const std::vector<int> expected{300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3000};
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(health->live, 10);
}

TEST_F(Radiation, EachDamageShowsTheBloodAndStartsTheAlert) {
  hub->OnRadiactividad();
  // One frame short of the damage, to show that neither the health nor the alert moves early.
  frames(kFramesToDamage - 1);
  EXPECT_EQ(health->live, 10);
  EXPECT_FALSE(hub->GetIsActiveAlert());
  EXPECT_FALSE(alertText->enabled());

  frames(1);
  EXPECT_EQ(health->live, 9);
  EXPECT_TRUE(overlay->activeSelf()) << "blood overlay";
  EXPECT_EQ(started("daño"), 1);
  EXPECT_EQ(started("atacar"), 0);
  EXPECT_TRUE(hub->GetIsActiveAlert());
  EXPECT_TRUE(alertText->enabled());
}

TEST_F(Radiation, EndsFiftySecondsAfterItStartedAndStopsTheAlertMidPulse) {
  health->live = 20;
  hub->OnRadiactividad();
  // The 50 s clock is never reset, so its rounding differs from that of the 5 s clock: the tenth
  // damage falls on frame 3000, while the total passes 50 only on frame 3001.
  frames(3000);  // 49.9994 s
  EXPECT_TRUE(hub->IsRadiactividad());
  ASSERT_TRUE(hub->GetIsActiveAlert());
  ASSERT_NE(alertImage->color, glm::vec4(1.f)) << "the pulse is under way";

  frames(1);  // 50.016 s
  EXPECT_FALSE(hub->IsRadiactividad());
  EXPECT_FALSE(hudRadiactividad->activeSelf());
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_FALSE(alert->GetIsActive());
  EXPECT_FALSE(alertText->enabled());
  EXPECT_EQ(alertImage->color, glm::vec4(1.f));
  EXPECT_EQ(alertText->color, glm::vec4(1.f));

  // The overlay no longer ticks: no more damage, whatever time passes.
  const int live = health->live;
  world.runSeconds(30.f);
  EXPECT_EQ(health->live, live);
  // The total stops on the frame that passed 50, so it exceeds 50 by less than one frame of about
  // 0.0167 s.
  EXPECT_GT(fundido->timeTotal, 50.f);
  EXPECT_LT(fundido->timeTotal, 50.02f);
}

TEST_F(Radiation, NoDamageNorAlertWhileTheMaskIsWorn) {
  buyMask();
  frames(1);
  press();
  ASSERT_TRUE(mascara->activeSelf());
  hub->OnRadiactividad();
  // Longer than the 50 s, so the radiation runs out while the mask is on.
  world.runSeconds(60.f);
  EXPECT_EQ(health->live, 10);
  EXPECT_FALSE(alert->GetIsActive());
  EXPECT_FALSE(hub->IsRadiactividad()) << "the mask does not stop the clock";
}

TEST_F(Radiation, MaskedTimeNeitherCountsNorClearsWhatHadGathered) {
  buyMask();
  hub->OnRadiactividad();
  frames(180);  // 3 s unprotected
  press();
  frames(600);  // 10 s masked
  EXPECT_EQ(health->live, 10);
  press();
  // 180 + 600 = 780 frames have gone by. The 3 s gathered earlier still count, so 2 s more, or 120
  // frames, bring the damage at about frame 900. From here on the local name hides the frames()
  // helper.
  const std::vector<int> frames = damageFrames(kFramesToDamage, 780);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_NEAR(frames[0], 780 + 120, 1) << "2 s after the mask came off";
}

TEST_F(Radiation, PuttingTheMaskOnStopsARunningAlert) {
  buyMask();
  hub->OnRadiactividad();
  frames(kFramesToDamage);
  ASSERT_TRUE(hub->GetIsActiveAlert());
  press();
  frames(1);
  EXPECT_FALSE(hub->GetIsActiveAlert());
  EXPECT_FALSE(alertText->enabled());
  EXPECT_EQ(alertImage->color, glm::vec4(1.f));
  // The mask comes off again. The damage had restarted the 5 s count, so a full kFramesToDamage is
  // needed before the next one.
  press();
  frames(kFramesToDamage);
  EXPECT_TRUE(hub->GetIsActiveAlert()) << "the next damage starts it again";
}

TEST_F(Radiation, StandsStillWhileTheMatchIsPaused) {
  hub->OnRadiactividad();
  frames(240);
  hub->pausaPartida();
  world.runSeconds(20.f);
  EXPECT_EQ(health->live, 10);
  EXPECT_TRUE(hub->IsRadiactividad());
  hub->reanudaPartida();
  // 240 frames before the pause and 60 after make 300, so the 20 s in between must add nothing.
  frames(60);
  EXPECT_EQ(health->live, 9);
}

TEST_F(Radiation, OverlayPulsesItsAlphaBetweenLowAndHighKeepingItsColour) {
  hub->OnRadiactividad();
  frames(1);
  EXPECT_NEAR(overlayImage->color.a, 0.152f, 1e-5f) << "one step of velocidad / 1000 a frame";
  float lowest = 1.f, highest = 0.f;
  int turns = 0;
  float previous = overlayImage->color.a;
  bool rising = true;
  for (int i = 0; i < 1200; ++i) {
    world.step();
    const float a = overlayImage->color.a;
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
    // A turn is a change of direction; frames with an unchanged alpha are left out so that they do
    // not count as one.
    if (a != previous && (a > previous) != rising) {
      rising = a > previous;
      ++turns;
    }
    previous = a;
    EXPECT_EQ(glm::vec3(overlayImage->color), glm::vec3(kOverlayColor));
  }
  // About 250 frames each way: up, down, up, down, up in 1200 frames.
  EXPECT_EQ(turns, 4);
  // Alpha moves by 0.002 a frame and turns only after passing a limit, so it overshoots 0.15 and
  // 0.65 by one step.
  EXPECT_NEAR(lowest, 0.148f, 1e-4f);
  EXPECT_NEAR(highest, 0.652f, 1e-4f);
}

TEST_F(Radiation, FallingPulseStartsFromTheTop) {
  hub->OnRadiactividad();
  fundido->OffImagen();
  EXPECT_NEAR(overlayImage->color.a, 0.65f, 1e-6f);
  frames(1);
  EXPECT_NEAR(overlayImage->color.a, 0.648f, 1e-5f);
}

TEST_F(Radiation, OverlayWithoutHubOrHealthStillRunsItsClock) {
  fundido->gameManager = nullptr;
  fundido->player = nullptr;
  // Switched on directly, since without its hub the overlay is not started through
  // OnRadiactividad(). Twelve unmasked seconds would otherwise cost two points.
  hudRadiactividad->setActive(true);
  world.runSeconds(12.f);
  EXPECT_EQ(health->live, 10);
  EXPECT_GT(fundido->timeTotal, 11.9f);
}

}  // namespace
}  // namespace asedio::test
