// The zombie sheets against the billboard: every view a zombie template's offsets can select holds every
// frame of its clips inside its own cell, the eight views are eight different pictures, and the frames
// move the way their clips do.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/ZombieTemplates.h"
#include "horde/animationUV.h"
#include "platform/core/World.h"
#include "platform/visual/Renderer.h"
#include "procedural/art/Picture.h"
#include "procedural/art/PictureProbe.h"
#include "procedural/art/ZombieFrames.h"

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

// Share of the frame's height below its highest (or above its lowest) opaque row.
float topOf(const Picture& p, const Region& r) {
  for (int y = r.y1 - 1; y >= r.y0; --y)
    if (shareWhere(p, {r.x0, y, r.x1, y + 1}, opaque) > 0.f) return static_cast<float>(y + 1 - r.y0) / (r.y1 - r.y0);
  return 0.f;
}
float bottomOf(const Picture& p, const Region& r) {
  for (int y = r.y0; y < r.y1; ++y)
    if (shareWhere(p, {r.x0, y, r.x1, y + 1}, opaque) > 0.f) return static_cast<float>(y - r.y0) / (r.y1 - r.y0);
  return 1.f;
}

class ZombieSheets : public ::testing::TestWithParam<ZombieLook (*)()> {
 protected:
  void SetUp() override {
    look = GetParam()();
    EffectTemplates effects = makeEffectTemplates(world);
    SceneObject& zombie = makeZombieTemplate(world, look, effects);
    const animationUV* uv = zombie.getComponent<animationUV>();
    ASSERT_NE(uv, nullptr);
    Renderer* quad = nullptr;
    for (Renderer* r : zombie.getComponentsInChildren<Renderer>(true))
      if (r->object().name == "Zombi") quad = r;
    ASSERT_NE(quad, nullptr);
    scale = quad->sharedMaterial->mainTextureScale;
    sheet = paintTexture(look.texture);
    ASSERT_NE(sheet, nullptr) << look.texture;
    cells = cellsOf(*uv);
  }
  // The pixels of one frame of one view, found the way the billboard finds them.
  Region frameRegion(const Cell& c, const ZombieFrame& f) const {
    return regionOf(*sheet, c.u + f.u * scale.x, c.v + f.v * scale.y, f.width * scale.x, f.height * scale.y);
  }
  Region frameRegion(const Cell& c, std::string_view clip, float time) const {
    return frameRegion(c, frameFor(clip, time));
  }

  World world;
  ZombieLook look;
  glm::vec2 scale{0.f};
  std::shared_ptr<const Picture> sheet;
  std::vector<Cell> cells;
};

TEST_P(ZombieSheets, EveryFrameOfEveryViewIsAFigureInsideItsOwnFrame) {
  for (const Cell& c : cells) {
    for (std::string_view clip : kZombiePaintedClips) {
      const ZombieClipFrames& frames = clipFramesOf(clip);
      for (int i = 0; i < frames.frames; ++i) {
        const Region r = frameRegion(c, frameAt(frames.row, i));
        const std::string where = look.texture + " " + c.view + " " + std::string(clip) + " " + std::to_string(i);
        const float covered = shareWhere(*sheet, r, opaque);
        EXPECT_GT(covered, 0.03f) << where << ": too little figure";
        EXPECT_LT(covered, 0.75f) << where << ": not a figure but a block";
        // A clear border, so filtering cannot pull a neighbouring frame in.
        EXPECT_EQ(shareWhere(*sheet, {r.x0, r.y1 - 1, r.x1, r.y1}, opaque), 0.f) << where << ": paint on the top";
        EXPECT_EQ(shareWhere(*sheet, {r.x1 - 1, r.y0, r.x1, r.y1}, opaque), 0.f) << where << ": paint on the side";
      }
      // The frames of a clip are different pictures, or it would not move.
      for (int i = 0; i + 1 < frames.frames; ++i) {
        EXPECT_GT(regionDifference(*sheet, frameRegion(c, frameAt(frames.row, i)),
                                   frameRegion(c, frameAt(frames.row, i + 1))),
                  0.01f)
            << look.texture << " " << c.view << " " << clip << ": frames " << i << " and " << i + 1 << " look the same";
      }
    }
  }
}

TEST_P(ZombieSheets, WalkingFramesStandOnTheGroundAndTheViewsDiffer) {
  for (const Cell& c : cells) {
    for (int i = 0; i < clipFramesOf("andar").frames; ++i) {
      const Region r = frameRegion(c, frameAt(clipFramesOf("andar").row, i));
      // The figure's feet stand near the frame's lower edge: the quad stands on the ground.
      const Region feet{r.x0, r.y0, r.x1, r.y0 + (r.y1 - r.y0) / 12};
      EXPECT_GT(shareWhere(*sheet, feet, opaque), 0.05f) << look.texture << " " << c.view << " walk " << i << ": no feet";
    }
  }
  std::vector<Region> regions;
  for (const Cell& c : cells) regions.push_back(frameRegion(c, "andar", 0.f));
  for (std::size_t i = 0; i < regions.size(); ++i) {
    for (std::size_t j = i + 1; j < regions.size(); ++j) {
      EXPECT_GT(regionDifference(*sheet, regions[i], regions[j]), 0.01f)
          << look.texture << ": " << cells[i].view << " and " << cells[j].view << " look the same";
    }
  }
  // A zombie heading right reaches out to the right: at arm height there is more of it right of where
  // it stands (the middle of its legs) than left of it, and the other way round heading left. The arms
  // swing with the stride, so it is measured over the whole walk.
  auto reachToTheRight = [&](const Region& r) {
    const int h = r.y1 - r.y0;
    float sumX = 0.f, count = 0.f;
    for (int y = r.y0 + h * 5 / 100; y < r.y0 + h * 45 / 100; ++y)
      for (int x = r.x0; x < r.x1; ++x)
        if (opaque(pixelAt(*sheet, x, y))) sumX += static_cast<float>(x), count += 1.f;
    const int mid = count > 0.f ? static_cast<int>(std::lround(sumX / count)) : (r.x0 + r.x1) / 2;
    const int y0 = r.y0 + h * 62 / 100, y1 = r.y0 + h * 76 / 100;
    // The column it stands on counts for neither side, so a mirrored view measures the same.
    return shareWhere(*sheet, {mid + 1, y0, r.x1, y1}, opaque) - shareWhere(*sheet, {r.x0, y0, mid, y1}, opaque);
  };
  auto walkReach = [&](const Cell& c) {
    const ZombieClipFrames& walk = clipFramesOf("andar");
    float sum = 0.f;
    for (int i = 0; i < walk.frames; ++i) sum += reachToTheRight(frameRegion(c, frameAt(walk.row, i)));
    return sum / static_cast<float>(walk.frames);
  };
  for (std::size_t i : {3u, 4u, 6u}) EXPECT_GT(walkReach(cells[i]), 0.05f) << look.texture << " " << cells[i].view;
  for (std::size_t i : {2u, 5u, 7u}) EXPECT_LT(walkReach(cells[i]), -0.05f) << look.texture << " " << cells[i].view;
  // Crossing left is crossing right seen in a mirror, in every frame of every clip.
  for (std::string_view clip : kZombiePaintedClips) {
    for (float t : {0.f, 0.5f, 1.f}) {
      EXPECT_LT(regionDifference(*sheet, frameRegion(cells[2], clip, t), frameRegion(cells[3], clip, t), true), 0.02f)
          << look.texture << " " << clip << " at " << t;
    }
  }
}

TEST_P(ZombieSheets, DyingSinksComingOutRisesAndTheJumpLeavesTheGround) {
  for (const Cell& c : cells) {
    const std::string where = look.texture + " " + c.view;
    // Dying: each frame lower than the one before, and the last a body on the ground.
    const ZombieClipFrames& die = clipFramesOf("morir");
    for (int i = 0; i + 1 < die.frames; ++i) {
      EXPECT_GT(topOf(*sheet, frameRegion(c, frameAt(die.row, i))),
                topOf(*sheet, frameRegion(c, frameAt(die.row, i + 1))) + 0.03f)
          << where << ": dying frame " << i + 1 << " no lower";
    }
    EXPECT_LT(topOf(*sheet, frameRegion(c, "morir", 1.f)), 0.5f) << where << ": still standing once dead";
    // Coming out: each frame higher out of the ground, and the first mostly still in it.
    const ZombieClipFrames& out = clipFramesOf("salir");
    for (int i = 0; i + 1 < out.frames; ++i) {
      EXPECT_LT(topOf(*sheet, frameRegion(c, frameAt(out.row, i))),
                topOf(*sheet, frameRegion(c, frameAt(out.row, i + 1))) - 0.05f)
          << where << ": coming-out frame " << i + 1 << " no higher";
    }
    EXPECT_LT(topOf(*sheet, frameRegion(c, "salir", 0.f)), 0.6f) << where << ": out of the ground too soon";
    // In the middle of the jump its tucked feet are off the ground.
    EXPECT_GT(bottomOf(*sheet, frameRegion(c, "saltar", 0.5f)), 0.12f) << where << ": feet on the ground mid-jump";
    EXPECT_LT(bottomOf(*sheet, frameRegion(c, "andar", 0.f)), 0.05f) << where << ": walking in the air";
  }
}

INSTANTIATE_TEST_SUITE_P(SixKinds, ZombieSheets,
                         ::testing::Values(zombiNormalLook, zombiNormal2Look, zombiMoradoLook, zombiVerdeLook,
                                           zombiRadiactivoLook, zombiMonjeLook),
                         [](const ::testing::TestParamInfo<ZombieLook (*)()>& info) { return info.param().templateName; });

}  // namespace
}  // namespace asedio::test
