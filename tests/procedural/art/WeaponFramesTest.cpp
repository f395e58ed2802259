// The weapon sheets against the weapon records: every frame a record's sprites cut out shows the
// weapon, the frames left on screen between shots show no flash, a shot's frames do, and the reload
// frames move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/WeaponCatalogue.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "player/ManagerWepaons.h"
#include "player/Weapons.h"
#include "procedural/art/Picture.h"
#include "procedural/art/PictureProbe.h"
#include "support/RecordingAnalytics.h"

namespace asedio::test {
namespace {

// Pixels as bright as a flash's core; no lit metal, wood or skin gets there.
bool flashPixel(glm::vec4 c) {
  return c.a > 0.9f && std::min({c.r, c.g, c.b}) >= 0.8f && std::max({c.r, c.g, c.b}) >= 0.98f;
}

Region regionOfSprite(const Picture& p, const Sprite& s) { return regionOf(p, s.uv.x, s.uv.y, s.uv.width, s.uv.height); }

class WeaponSheets : public ::testing::Test {
 protected:
  World world;
  std::vector<std::shared_ptr<Weapons>> records;

  void SetUp() override {
    world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
    World::BuildScope scope(world);
    SceneObject& hud = makeCanvas(world, "HUD");
    auto& catalogue = world.createObject("GameManager").addComponent<ManagerWepaons>();
    fillWeaponCatalogue(world, catalogue, hud);
    for (auto field : {&ManagerWepaons::Colt, &ManagerWepaons::Garand, &ManagerWepaons::Sten,
                       &ManagerWepaons::Thonpson, &ManagerWepaons::Brownig, &ManagerWepaons::M18,
                       &ManagerWepaons::GunB, &ManagerWepaons::MiniGun, &ManagerWepaons::Laser})
      records.push_back(catalogue.*field);
  }
};

TEST_F(WeaponSheets, EveryFrameShowsTheWeaponWithinItsCell) {
  for (const auto& w : records) {
    ASSERT_FALSE(w->weapon.empty()) << w->name;
    for (const auto* list : {&w->weapon, &w->reload}) {
      for (const auto& s : *list) {
        const auto sheet = paintTexture(s->texture);
        ASSERT_NE(sheet, nullptr) << s->texture;
        const Region r = regionOfSprite(*sheet, *s);
        EXPECT_GT(shareWhere(*sheet, r, opaque), 0.03f) << s->name << ": no weapon in the frame";
        // The columns at the cell's sides stay clear so frames never bleed into each other.
        EXPECT_EQ(shareWhere(*sheet, {r.x0, r.y0, r.x0 + 1, r.y1}, opaque), 0.f) << s->name;
        EXPECT_EQ(shareWhere(*sheet, {r.x1 - 1, r.y0, r.x1, r.y1}, opaque), 0.f) << s->name;
      }
    }
  }
}

TEST_F(WeaponSheets, OnlyTheFramesOfAShotFlash) {
  for (const auto& w : records) {
    const auto sheet = paintTexture(w->weapon.front()->texture);
    ASSERT_NE(sheet, nullptr);
    auto flash = [&](const std::shared_ptr<const Sprite>& s) { return shareWhere(*sheet, regionOfSprite(*sheet, *s), flashPixel); };
    // The first frame is the one shown before any shot, the last the one a sequence stops on.
    EXPECT_EQ(flash(w->weapon.front()), 0.f) << w->name << ": flash at rest";
    EXPECT_EQ(flash(w->weapon.back()), 0.f) << w->name << ": flash left on screen after the shot";
    float strongest = 0.f;
    for (std::size_t i = 1; i + 1 < w->weapon.size(); ++i) strongest = std::max(strongest, flash(w->weapon[i]));
    EXPECT_GT(strongest, 0.002f) << w->name << ": no frame shows the shot";
    for (const auto& s : w->reload) EXPECT_EQ(flash(s), 0.f) << s->name << ": flash while reloading";
  }
}

TEST_F(WeaponSheets, ReloadFramesMoveAndComeBackToTheStart) {
  int reloading = 0;
  for (const auto& w : records) {
    if (w->reload.empty()) continue;
    ++reloading;
    const auto sheet = paintTexture(w->reload.front()->texture);
    const Region first = regionOfSprite(*sheet, *w->reload.front());
    const Region middle = regionOfSprite(*sheet, *w->reload[w->reload.size() / 2]);
    const Region last = regionOfSprite(*sheet, *w->reload.back());
    EXPECT_GT(regionDifference(*sheet, first, middle), 0.03f) << w->name << ": the reload does not move";
    EXPECT_LT(regionDifference(*sheet, first, last), regionDifference(*sheet, first, middle))
        << w->name << ": the reload does not return to the firing pose";
  }
  EXPECT_EQ(reloading, 2) << "the Garand and the GunB reload after every shot";
}

}  // namespace
}  // namespace asedio::test
