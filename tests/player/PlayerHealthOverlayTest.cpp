// The blood overlay: shown by a hit, thrown in from the edges of the reference resolution, faded over 2.5 s.
#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "player/PlayerRig.h"

namespace asedio::test {
namespace {

using PlayerOverlay = PlayerRig;

// Alpha falls from 0.5 by 0.2 per second and reaches 0 at 2.5 s, between the two checks. Hiding
// puts it back to 0.5, ready for the next hit.
TEST_F(PlayerOverlay, OverlayLeftVisibleInTheSceneFadesAndHides) {
  ASSERT_TRUE(overlay->activeSelf());
  world.runSeconds(2.4f);
  EXPECT_TRUE(overlay->activeSelf());
  world.runSeconds(0.2f);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(health->colorAlfa, 0.5f);
  EXPECT_EQ(blood[2]->color.a, 0.5f);
}

// The second hit comes after the 1.5 s protection time, so it costs health and moves the blood,
// but it does not restart the running fade. A restart would keep the overlay visible until 4.5 s.
TEST_F(PlayerOverlay, TwoHitsTwoSecondsApartHideItTwoAndAHalfSecondsAfterTheFirst) {
  settle();
  health->damange(1);
  ASSERT_TRUE(overlay->activeSelf());
  world.runSeconds(2.f);
  health->damange(1);
  ASSERT_EQ(health->live, 8);
  const glm::vec2 replaced = blood[0]->rectTransform()->anchoredPosition;
  world.runSeconds(0.4f);  // 2.4 s after the first hit
  EXPECT_TRUE(overlay->activeSelf());
  world.runSeconds(0.2f);  // 2.6 s
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(blood[0]->rectTransform()->anchoredPosition, replaced);
}

TEST_F(PlayerOverlay, FadeTintsTheImagesWithTheirOwnColour) {
  settle();
  health->damange(1);
  world.runSeconds(1.f);
  for (Image* image : blood) {
    EXPECT_FLOAT_EQ(image->color.r, 0.8f);
    EXPECT_FLOAT_EQ(image->color.g, 0.f);
    EXPECT_NEAR(image->color.a, 0.3f, 1e-4f);  // 0.5 - 1 s x 0.2
  }
}

// Reference resolution 1280 x 720. Blood is thrown at the screen's edges from past them: each image
// is aimed at a point of an ellipse round the middle, 520 across and 698.4 up and down. A hit that
// names no attacker (and radiation) aims each image its own way, so over a few hits blood comes
// from every side; once all three images had their own strip of the screen, and blood scattered
// over the screen hid the zombie that was biting.
TEST_F(PlayerOverlay, BloodIsAimedPastTheEdgesAllRoundAndTurnsByWholeDegreesThatAddUp) {
  settle();
  std::array<float, 3> turned{};
  std::array<int, 4> quadrants{};
  float largestTurn = 0.f;
  for (int hit = 0; hit < 40; ++hit) {
    world.runSeconds(1.6f);
    health->llenaVida();  // stay alive through forty hits
    health->damange(1);
    for (std::size_t i = 0; i < 3; ++i) {
      const RectTransform& rect = *blood[i]->rectTransform();
      const glm::vec2 off = rect.anchoredPosition - glm::vec2(640.f, 360.f);
      EXPECT_NEAR(std::hypot(off.x / 520.f, off.y / 698.4f), 1.f, 1e-3f) << "image " << i << " hit " << hit;
      ++quadrants[(off.x < 0.f ? 0u : 1u) + (off.y < 0.f ? 0u : 2u)];
      const float turn = std::fmod(rect.rotation - turned[i] + 360.f, 360.f);
      EXPECT_EQ(turn, std::round(turn)) << "image " << i << " hit " << hit;
      EXPECT_LE(turn, 179.f);
      largestTurn = std::max(largestTurn, turn);
      turned[i] = rect.rotation;
    }
  }
  EXPECT_GT(largestTurn, 90.f) << "turns are drawn, not fixed";
  for (int q : quadrants) EXPECT_GT(q, 10) << "aims are drawn all round";
}

}  // namespace
}  // namespace asedio::test
