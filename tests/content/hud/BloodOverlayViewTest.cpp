// The blood overlay as the player sees it, read back pixel by pixel where its rings fall.
//
// The painted rings, laid out by the match's overlay: the middle round the crosshair stays clear at
// every health, and a hit from one side covers that side's edge, not the other.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "content/hud/BloodOverlay.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerHealth.h"
#include "procedural/art/Picture.h"

namespace asedio::test {
namespace {

constexpr float kBloodViewW = 1280.f, kBloodViewH = 720.f;

class BloodOverlayView : public ::testing::Test {
 protected:
  World world;
  SceneObject* player = nullptr;
  PlayerHealth* health = nullptr;
  std::array<Image*, 3> blood{};

  void SetUp() override {
    World::BuildScope scope(world);
    player = &world.createObject("Player");
    health = &player->addComponent<PlayerHealth>();
    SceneObject& canvas = makeCanvas(world, "HudDano", 5);
    blood = buildBloodOverlay(world, canvas);
    health->HudDaño = canvas.getComponent<Canvas>();
    health->screenCanvasDaño = canvas.getComponent<CanvasScaler>();
    health->imageDaño1 = blood[0];
    health->imageDaño2 = blood[1];
    health->imageDaño3 = blood[2];
    health->cameraPlayer = player;
  }

  // How opaque the three images together are at a point of the 1280 x 720 canvas, at the overlay's
  // most opaque (the alpha a fade starts from; a hit during a fade does not raise it).
  float coverAt(glm::vec2 point) const {
    float clear = 1.f;
    for (const Image* image : blood) {
      const UiFrame frame = image->rectTransform()->frame();
      const std::optional<glm::vec2> local = frame.canvasToLocal(point);
      if (!local) continue;
      const glm::vec2 uv = (*local - frame.local.min()) / glm::vec2(frame.local.width, frame.local.height);
      if (uv.x < 0.f || uv.y < 0.f || uv.x >= 1.f || uv.y >= 1.f) continue;
      const std::shared_ptr<const Picture> picture = paintTexture(image->sprite->texture);
      const Rect& part = image->sprite->uv;
      const int x = std::min(picture->width - 1, static_cast<int>((part.x + uv.x * part.width) * static_cast<float>(picture->width)));
      const int y = std::min(picture->height - 1, static_cast<int>((part.y + uv.y * part.height) * static_cast<float>(picture->height)));
      const float alpha = picture->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width) + static_cast<std::size_t>(x)) * 4 + 3] / 255.f;
      clear *= 1.f - alpha * 0.5f;
    }
    return 1.f - clear;
  }

  // The most opaque point of the middle 40% by 40%, on a grid of 8-unit steps.
  float worstInTheMiddle() const {
    float worst = 0.f;
    for (float y = kBloodViewH * 0.3f; y <= kBloodViewH * 0.7f; y += 8.f)
      for (float x = kBloodViewW * 0.3f; x <= kBloodViewW * 0.7f; x += 8.f) worst = std::max(worst, coverAt({x, y}));
    return worst;
  }

  // Mean cover of a band of the screen, given in canvas units.
  float meanCover(glm::vec2 lo, glm::vec2 hi) const {
    float sum = 0.f;
    int n = 0;
    for (float y = lo.y + 4.f; y < hi.y; y += 12.f)
      for (float x = lo.x + 4.f; x < hi.x; x += 12.f, ++n) sum += coverAt({x, y});
    return n > 0 ? sum / static_cast<float>(n) : 0.f;
  }

  glm::vec3 around(float bearingDegrees) const {
    const float r = bearingDegrees * 3.14159265f / 180.f;
    return player->transform().position() + glm::vec3(std::sin(r), 0.f, std::cos(r));
  }
};

TEST_F(BloodOverlayView, TheMiddleStaysClearAtEveryHealthFromEverySide) {
  world.runSeconds(2.f);
  // Bearings round the player, a hit with no place and radiation, at every health a hit can leave;
  // the last round ends in the killing hit.
  int kind = 0;
  for (int round = 0; round < 4; ++round) {
    for (int live = 10; live >= (round == 3 ? 1 : 2); --live, ++kind) {
      world.runSeconds(1.6f);
      health->live = live;
      if (kind % 10 == 8) {
        health->damange(1);
      } else if (kind % 10 == 9) {
        health->damangeRadiactividad();
      } else {
        health->damange(1, around(45.f * static_cast<float>(kind % 8) + 7.f * static_cast<float>(round)), HarmSource::Bite);
      }
      ASSERT_EQ(health->live, live - 1);
      EXPECT_LT(worstInTheMiddle(), 0.02f) << "hit " << kind << " leaving health " << live - 1;
    }
  }
}

struct BloodSide {
  const char* where;
  float bearing;
  glm::vec2 nearLo, nearHi, farLo, farHi;  // the attacker's edge band, and the opposite one
};

TEST_F(BloodOverlayView, AHitThrowsItsBloodAtTheAttackersEdge) {
  const float edge = 200.f, top = kBloodViewH, right = kBloodViewW;
  for (const BloodSide& side : {BloodSide{"left", 270.f, {0.f, 0.f}, {edge, top}, {right - edge, 0.f}, {right, top}},
                                BloodSide{"right", 90.f, {right - edge, 0.f}, {right, top}, {0.f, 0.f}, {edge, top}},
                                BloodSide{"behind", 180.f, {0.f, 0.f}, {right, 120.f}, {0.f, top - 120.f}, {right, top}},
                                BloodSide{"ahead", 0.f, {0.f, top - 120.f}, {right, top}, {0.f, 0.f}, {right, 120.f}}}) {
    for (int hit = 0; hit < 5; ++hit) {
      world.runSeconds(1.6f);
      health->llenaVida();
      health->damange(1, around(side.bearing), HarmSource::Bite);
      const float nearSide = meanCover(side.nearLo, side.nearHi);
      const float farSide = meanCover(side.farLo, side.farHi);
      EXPECT_GT(nearSide, 0.15f) << side.where << " hit " << hit;
      EXPECT_GT(nearSide, 4.f * farSide) << side.where << " hit " << hit;
    }
  }
}

TEST_F(BloodOverlayView, BloodWithoutASideReachesEveryEdgeOverAFewHits) {
  std::array<float, 4> most{};  // left, right, bottom, top
  for (int hit = 0; hit < 12; ++hit) {
    world.runSeconds(1.6f);
    health->llenaVida();
    hit % 2 ? health->damange(1) : health->damangeRadiactividad();
    most[0] = std::max(most[0], meanCover({0.f, 0.f}, {200.f, kBloodViewH}));
    most[1] = std::max(most[1], meanCover({kBloodViewW - 200.f, 0.f}, {kBloodViewW, kBloodViewH}));
    most[2] = std::max(most[2], meanCover({0.f, 0.f}, {kBloodViewW, 120.f}));
    most[3] = std::max(most[3], meanCover({0.f, kBloodViewH - 120.f}, {kBloodViewW, kBloodViewH}));
  }
  for (float m : most) EXPECT_GT(m, 0.15f);
}

}  // namespace
}  // namespace asedio::test
