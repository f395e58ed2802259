// The health bar's sprites as the match cuts them: sprite i shows i of ten segments lit.
#include <gtest/gtest.h>

#include "content/MatchScene.h"
#include "maps/TestMap.h"
#include "platform/core/World.h"
#include "player/BarraSalud.h"
#include "procedural/art/Picture.h"
#include "procedural/art/PictureProbe.h"

namespace asedio::test {
namespace {

// Segments whose middle is lit (a saturated colour) along the row's centre line.
int litSegments(const Picture& p, Region r) {
  int lit = 0;
  const int y = (r.y0 + r.y1) / 2;
  const float seg = static_cast<float>(r.x1 - r.x0 - 6) / 10.f;
  for (int s = 0; s < 10; ++s) {
    const int x = r.x0 + 3 + static_cast<int>(seg * (static_cast<float>(s) + 0.5f));
    const glm::vec4 c = pixelAt(p, x, y);
    const float saturation = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    lit += saturation > 0.3f ? 1 : 0;
  }
  return lit;
}

TEST(HealthBarSprites, EachSpriteShowsItsHealthInLitSegments) {
  World world;
  buildMatchScene(world, testMapLayout());
  auto bars = world.findAll<BarraSalud>(true);
  ASSERT_EQ(bars.size(), 1u);
  const auto& sprites = bars.front()->spritesSalud;
  ASSERT_EQ(sprites.size(), 11u);
  for (std::size_t health = 0; health < sprites.size(); ++health) {
    const auto picture = paintTexture(sprites[health]->texture);
    ASSERT_NE(picture, nullptr);
    const Sprite& s = *sprites[health];
    const Region r = regionOf(*picture, s.uv.x, s.uv.y, s.uv.width, s.uv.height);
    EXPECT_EQ(litSegments(*picture, r), static_cast<int>(health)) << "sprite " << s.name;
  }
}

}  // namespace
}  // namespace asedio::test
