// The zombie billboard's texture rectangle: the view cell the material picks, narrowed to the frame of
// the clip the zombie plays, and left whole for a billboard nothing animates.
#include <gtest/gtest.h>

#include <string>

#include <glm/vec4.hpp>

#include "content/ZombieTemplates.h"
#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/visual/Material.h"
#include "platform/visual/MeshRenderer.h"
#include "render/SceneRenderer.h"

namespace asedio::test {
namespace {

struct BillboardCase {
  const char* clip;  // nullptr: nothing plays
  float time;        // seconds into the clip
  glm::vec4 rect;    // in the front-right view cell (0.25, 0.5) of size (0.25, 0.5)
};

class BillboardFrame : public ::testing::TestWithParam<BillboardCase> {};

TEST_P(BillboardFrame, NarrowsTheViewCellToTheFrameOfThePlayingClip) {
  const BillboardCase& c = GetParam();
  World world;
  EffectTemplates effects = makeEffectTemplates(world);
  SceneObject& zombie = world.instantiate(makeZombieTemplate(world, zombiNormalLook(), effects));
  SceneObject* quad = zombie.findChild("Zombi");
  ASSERT_NE(quad, nullptr);
  Animation* animation = zombie.getComponent<Animation>();
  ASSERT_NE(animation, nullptr);
  // The zombie starts coming out of the ground as it is made; the case decides what plays instead.
  animation->Stop();
  if (c.clip) {
    ASSERT_TRUE(animation->Play(c.clip));
    animation->state(c.clip)->time = c.time;
  }
  Material cell;
  cell.mainTextureOffset = {0.25f, 0.5f};
  cell.mainTextureScale = {0.25f, 0.5f};
  cell.sheetFrame = quad->getComponent<MeshRenderer>()->sharedMaterial->sheetFrame;
  ASSERT_NE(cell.sheetFrame, nullptr) << "the zombie's material hands the renderer its sheet";
  const glm::vec4 r = sheetTextureRect(*quad, cell);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], c.rect[i], 1e-5f) << (c.clip ? c.clip : "nothing") << " component " << i;
}

// A frame is a quarter of the cell each way, and the cell a quarter of the sheet by a half.
constexpr float kW = 0.25f / 4.f, kH = 0.5f / 4.f;

INSTANTIATE_TEST_SUITE_P(
    Clips, BillboardFrame,
    ::testing::Values(BillboardCase{nullptr, 0.f, {0.25f, 0.5f + 3 * kH, kW, kH}},
                      // The walk lasts 1 s: half way through is its third frame.
                      BillboardCase{"andar", 0.5f, {0.25f + 2 * kW, 0.5f + 3 * kH, kW, kH}},
                      // Dying lasts 1.2 s and stays on its last frame at the end.
                      BillboardCase{"morir", 1.2f, {0.25f + 3 * kW, 0.5f + 1 * kH, kW, kH}},
                      // Coming out lasts 1.5 s; it starts on its first frame.
                      BillboardCase{"salir", 0.f, {0.25f, 0.5f, kW, kH}},
                      BillboardCase{"saltar", 0.4f, {0.25f + kW, 0.5f + 2 * kH, kW, kH}}),
    [](const ::testing::TestParamInfo<BillboardCase>& info) {
      return std::string(info.param.clip ? info.param.clip : "nothing") + "_" + std::to_string(info.index);
    });

TEST(BillboardFrame, AQuadNothingAnimatesShowsItsWholeCell) {
  World world;
  SceneObject& quad = world.createObject("Zombi");
  Material cell;
  cell.mainTextureOffset = {0.5f, 0.f};
  cell.mainTextureScale = {0.25f, 0.5f};
  cell.sheetFrame = &zombieSheetFrame;
  EXPECT_EQ(sheetTextureRect(quad, cell), glm::vec4(0.5f, 0.f, 0.25f, 0.5f));
  cell.sheetFrame = nullptr;
  EXPECT_EQ(sheetTextureRect(quad, cell), glm::vec4(0.5f, 0.f, 0.25f, 0.5f)) << "no sheet: the cell as it is";
}

}  // namespace
}  // namespace asedio::test
