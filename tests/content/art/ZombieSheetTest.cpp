// The zombie sheets against the billboard: every view a zombie template's offsets can select shows a
// figure inside its own cell, and the eight views are eight different pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ZombieTemplates.h"
#include "content/art/Picture.h"
#include "content/art/PictureProbe.h"
#include "horde/animationUV.h"
#include "platform/anim/Renderer.h"
#include "platform/core/World.h"

namespace asedio::test {
namespace {

struct Cell {
  const char* view;
  float u, v;
};

// The eight offsets of a zombie template's billboard, as the template sets them.
std::vector<Cell> cellsOf(const animationUV& uv) {
  return {{"front", uv.offsetX, uv.offsetY},          {"back", uv.offsetXA, uv.offsetYA},
          {"left", uv.offsetXI, uv.offsetYI},         {"right", uv.offsetXD, uv.offsetYD},
          {"front right", uv.offsetXFd, uv.offsetYFd}, {"front left", uv.offsetXFi, uv.offsetYFi},
          {"back right", uv.offsetXAd, uv.offsetYAd},  {"back left", uv.offsetXAi, uv.offsetYAi}};
}

class ZombieSheets : public ::testing::TestWithParam<ZombieLook (*)()> {};

TEST_P(ZombieSheets, EveryViewTheBillboardSelectsShowsADistinctFigure) {
  World world;
  const ZombieLook look = GetParam()();
  EffectTemplates effects = makeEffectTemplates(world);
  SceneObject& zombie = makeZombieTemplate(world, look, effects);
  const animationUV* uv = zombie.getComponent<animationUV>();
  ASSERT_NE(uv, nullptr);
  Renderer* quad = nullptr;
  for (Renderer* r : zombie.getComponentsInChildren<Renderer>(true))
    if (r->object().name == "Zombi") quad = r;
  ASSERT_NE(quad, nullptr);
  const glm::vec2 scale = quad->sharedMaterial->mainTextureScale;
  const auto sheet = paintTexture(look.texture);
  ASSERT_NE(sheet, nullptr) << look.texture;

  const std::vector<Cell> cells = cellsOf(*uv);
  std::vector<Region> regions;
  for (const Cell& c : cells) {
    const Region r = regionOf(*sheet, c.u, c.v, scale.x, scale.y);
    regions.push_back(r);
    const float covered = shareWhere(*sheet, r, opaque);
    EXPECT_GT(covered, 0.05f) << look.texture << " " << c.view << ": too little figure";
    EXPECT_LT(covered, 0.75f) << look.texture << " " << c.view << ": not a figure but a block";
    // The figure's feet stand near the cell's lower edge: the quad stands on the ground.
    const Region feet{r.x0, r.y0, r.x1, r.y0 + (r.y1 - r.y0) / 12};
    EXPECT_GT(shareWhere(*sheet, feet, opaque), 0.05f) << look.texture << " " << c.view << ": no feet";
    // A clear border, so filtering cannot pull a neighbouring view in.
    const Region edge{r.x0, r.y1 - 1, r.x1, r.y1};
    EXPECT_EQ(shareWhere(*sheet, edge, opaque), 0.f) << look.texture << " " << c.view << ": paint on the border";
  }
  for (std::size_t i = 0; i < regions.size(); ++i) {
    for (std::size_t j = i + 1; j < regions.size(); ++j) {
      EXPECT_GT(regionDifference(*sheet, regions[i], regions[j]), 0.01f)
          << look.texture << ": " << cells[i].view << " and " << cells[j].view << " look the same";
    }
  }
  // A zombie heading right reaches out to the right: at arm height there is more of it right of where
  // it stands (the middle of its legs) than left of it, and the other way round heading left.
  auto reachToTheRight = [&](const Region& r) {
    const int h = r.y1 - r.y0;
    float sumX = 0.f, count = 0.f;
    for (int y = r.y0 + h * 5 / 100; y < r.y0 + h * 45 / 100; ++y)
      for (int x = r.x0; x < r.x1; ++x)
        if (opaque(pixelAt(*sheet, x, y))) sumX += static_cast<float>(x), count += 1.f;
    const int mid = count > 0.f ? static_cast<int>(sumX / count) : (r.x0 + r.x1) / 2;
    const int y0 = r.y0 + h * 62 / 100, y1 = r.y0 + h * 76 / 100;
    return shareWhere(*sheet, {mid, y0, r.x1, y1}, opaque) - shareWhere(*sheet, {r.x0, y0, mid, y1}, opaque);
  };
  for (std::size_t i : {3u, 4u, 6u}) EXPECT_GT(reachToTheRight(regions[i]), 0.05f) << look.texture << " " << cells[i].view;
  for (std::size_t i : {2u, 5u, 7u}) EXPECT_LT(reachToTheRight(regions[i]), -0.05f) << look.texture << " " << cells[i].view;
  // Crossing left is crossing right seen in a mirror.
  EXPECT_LT(regionDifference(*sheet, regions[2], regions[3], true), 0.02f) << look.texture;
}

INSTANTIATE_TEST_SUITE_P(SixKinds, ZombieSheets,
                         ::testing::Values(zombiNormalLook, zombiNormal2Look, zombiMoradoLook, zombiVerdeLook,
                                           zombiRadiactivoLook, zombiMonjeLook),
                         [](const ::testing::TestParamInfo<ZombieLook (*)()>& info) { return info.param().templateName; });

}  // namespace
}  // namespace asedio::test
