// The gas-mask button: greyed out until the mask is bought, then it puts the mask on and off, with
// the breathing sound, the green tint during radiation and the radiation screen effect switched off.
#include <gtest/gtest.h>

#include "player/RadiationRig.h"

namespace asedio::test {
namespace {

// A press shows or hides the mask at once, while the breathing and the screen effect follow on the
// next frame. That is why the tests check the mask right after press() but run a frame before
// checking the other two.
class GasMask : public RadiationRig {};

const glm::vec4 kGreen{0.25f, 0.75f, 0.1f, 1.f};
const glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

TEST_F(GasMask, GreyedOutAndUselessUntilBought) {
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(mask->audioControl->clip, mask->audioRespiracion);
  frames(10);
  EXPECT_FALSE(button->interactable);
  // press() calls the handler directly and skips the button's interactable check, so the handler
  // itself must refuse an unbought mask.
  press();
  frames(1);
  EXPECT_FALSE(mascara->activeSelf());
  EXPECT_FALSE(breathing());
  EXPECT_TRUE(efecto->enabled());

  buyMask();
  frames(1);
  EXPECT_TRUE(button->interactable);
}

TEST_F(GasMask, EachPressPutsTheMaskOnOrTakesItOff) {
  buyMask();
  frames(1);
  // The second round shows that taking the mask off leaves it ready to be worn again.
  for (int round = 0; round < 2; ++round) {
    press();
    EXPECT_TRUE(mascara->activeSelf());
    frames(1);
    EXPECT_TRUE(breathing());
    EXPECT_FALSE(efecto->enabled());

    press();
    EXPECT_FALSE(mascara->activeSelf());
    frames(1);
    EXPECT_FALSE(breathing());
    EXPECT_TRUE(efecto->enabled());
  }
}

TEST_F(GasMask, BreathingStartsAgainWheneverItHasStopped) {
  buyMask();
  frames(1);
  press();
  frames(1);
  ASSERT_TRUE(breathing());
  mask->audioControl->Stop();
  frames(1);
  EXPECT_TRUE(breathing());
}

TEST_F(GasMask, GreenWhileWornDuringRadiationWhiteOtherwise) {
  buyMask();
  frames(1);
  press();
  EXPECT_EQ(maskImage->color, kWhite) << "no radiation yet";

  hub->OnRadiactividad();
  frames(1);
  EXPECT_EQ(maskImage->color, kGreen);

  // Off and on again with no frame between, so the green must be set by the press and not by a
  // later update.
  press();
  press();
  EXPECT_EQ(maskImage->color, kGreen) << "put on again during radiation: green at the press";

  world.runSeconds(50.f);
  ASSERT_FALSE(hub->IsRadiactividad());
  EXPECT_EQ(maskImage->color, kWhite) << "radiation over, mask still worn";
  EXPECT_TRUE(mascara->activeSelf());
}

// The first 300 frames, 5 s at 60 a second, pass without the mask and bring health to 9. The next
// 50 s outlast the radiation, so an unchanged 9 covers all of its remaining damage.
TEST_F(GasMask, PutOnDuringRadiationKeepsTheRestOfItHarmless) {
  buyMask();
  hub->OnRadiactividad();
  frames(kFramesToDamage);
  ASSERT_EQ(health->live, 9);
  press();
  world.runSeconds(50.f);
  EXPECT_EQ(health->live, 9);
  EXPECT_EQ(maskImage->color, kWhite);
}

TEST_F(GasMask, ABoughtMaskLeftOffProtectsNothing) {
  buyMask();
  frames(1);
  hub->OnRadiactividad();
  frames(kFramesToDamage);
  EXPECT_EQ(health->live, 9);
}

}  // namespace
}  // namespace asedio::test
