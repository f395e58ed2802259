// Scenery textures repeat every 2 m over walls and floors, so each must join its own edges without
// a seam, and the noise they are made from must wrap.
#include <gtest/gtest.h>

#include <string>

#include "procedural/art/Noise.h"
#include "procedural/art/Picture.h"
#include "procedural/art/PictureProbe.h"

namespace asedio::test {
namespace {

float columnStep(const Picture& p, int a, int b) {
  return regionDifference(p, {a, 0, a + 1, p.height}, {b, 0, b + 1, p.height});
}
float rowStep(const Picture& p, int a, int b) {
  return regionDifference(p, {0, a, p.width, a + 1}, {0, b, p.width, b + 1});
}

TEST(MapTextures, EveryScenerySurfaceTilesWithoutASeam) {
  for (const char* name : {"wall", "brick", "sewer_brick", "plaster", "concrete", "wood", "fence", "metal", "pipe",
                           "roof", "sandbags", "stone", "sewer_floor", "grass", "gravel", "sand", "floor", "ceiling", "ground", "crate"}) {
    const auto p = paintTexture(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->width, p->height) << name;
    EXPECT_EQ(shareWhere(*p, {0, 0, p->width, p->height}, [](glm::vec4 c) { return c.a < 1.f; }), 0.f)
        << name << ": scenery is opaque";
    // The step across the wrap may be no larger than the texture's largest step between neighbours.
    float largestX = 0.f, largestY = 0.f;
    for (int i = 0; i + 1 < p->width; ++i) largestX = std::max(largestX, columnStep(*p, i, i + 1));
    for (int i = 0; i + 1 < p->height; ++i) largestY = std::max(largestY, rowStep(*p, i, i + 1));
    EXPECT_LE(columnStep(*p, p->width - 1, 0), largestX + 1e-3f) << name << ": seam between right and left edges";
    EXPECT_LE(rowStep(*p, p->height - 1, 0), largestY + 1e-3f) << name << ": seam between top and bottom edges";
  }
}

TEST(MapTextures, NoiseRepeatsOverItsPeriodAndStaysInRange) {
  struct Case {
    float x, y;
    int period;
  };
  for (const Case c : {Case{0.3f, 0.7f, 4}, Case{2.9f, 1.1f, 8}, Case{-1.5f, 5.25f, 16}}) {
    const float p = static_cast<float>(c.period);
    const float here = tiledNoise(c.x, c.y, c.period, 9u);
    EXPECT_NEAR(tiledNoise(c.x + p, c.y, c.period, 9u), here, 1e-4f);
    EXPECT_NEAR(tiledNoise(c.x, c.y - p, c.period, 9u), here, 1e-4f);
    EXPECT_NEAR(tiledFbm(c.x + p, c.y + p, c.period, 4, 9u), tiledFbm(c.x, c.y, c.period, 4, 9u), 1e-4f);
    EXPECT_GE(here, 0.f);
    EXPECT_LT(here, 1.f);
  }
  // Another seed is another pattern.
  EXPECT_NE(tiledNoise(0.5f, 0.5f, 8, 1u), tiledNoise(0.5f, 0.5f, 8, 2u));
}

}  // namespace
}  // namespace asedio::test
