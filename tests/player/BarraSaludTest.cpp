// The health bar: one sprite per health value, never reading past a short list.
#include <ostream>

#include <gtest/gtest.h>

#include "player/PlayerRig.h"

namespace asedio::test {
namespace {

// Checks that the health bar turns a health value into an index of its sprite list, held between 0
// and the last entry. The table cases call the bar directly on an object with an Image, two single
// tests cover its creation and a bar with no Image, and the PlayerRig tests reach it through
// damange and llenaVida.
struct BarCase {
  int sprites;
  int health;
  int shown;  // index shown; -1: nothing
};
void PrintTo(const BarCase& c, std::ostream* os) {
  *os << c.sprites << " sprites, health " << c.health << " shows " << c.shown;
}

class BarraSaludCases : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarraSaludCases, ShowsTheSpriteOfTheHealthClampedToTheList) {
  const BarCase& c = GetParam();
  World world;
  SceneObject& object = world.createObject("BarraSalud");
  Image& image = object.addComponent<Image>();
  const auto sprites = barSprites(c.sprites);
  {
    // The list is assigned while the scope is open, so the bar already has it when it starts;
    // StartsFullAtCreation relies on the same order.
    World::BuildScope scope(world);
    object.addComponent<BarraSalud>().spritesSalud = sprites;
  }
  auto& bar = *object.getComponent<BarraSalud>();
  bar.actualizaSalud(c.health);
  if (c.shown < 0) {
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_FALSE(image.enabled());
  } else {
    EXPECT_EQ(image.sprite, sprites[static_cast<std::size_t>(c.shown)]);
    EXPECT_TRUE(image.enabled());
  }
}

// Health 8 with 5 sprites is held to index 4, and health -3 with 11 sprites to index 0.
INSTANTIATE_TEST_SUITE_P(Bars, BarraSaludCases,
                         ::testing::Values(BarCase{11, 7, 7}, BarCase{11, 0, 0}, BarCase{11, 10, 10},
                                           BarCase{5, 8, 4},      // too few sprites: the last one
                                           BarCase{5, 4, 4}, BarCase{1, 10, 0}, BarCase{11, -3, 0},
                                           BarCase{0, 5, -1}));   // no sprites: nothing

TEST(BarraSalud, StartsFullAtCreation) {
  World world;
  SceneObject& object = world.createObject("BarraSalud");
  Image& image = object.addComponent<Image>();
  const auto sprites = barSprites(11);
  {
    World::BuildScope scope(world);
    object.addComponent<BarraSalud>().spritesSalud = sprites;
  }
  EXPECT_EQ(image.sprite, sprites[10]);
}

TEST(BarraSalud, WithoutAnImageDoesNothing) {
  World world;
  auto& bar = world.createObject("BarraSalud").addComponent<BarraSalud>();
  bar.spritesSalud = barSprites(11);
  bar.actualizaSalud(3);
  EXPECT_FALSE(bar.image);
}

using PlayerBar = PlayerRig;

TEST_F(PlayerBar, HitsAndRefillMoveTheBar) {
  EXPECT_EQ(barSprite(), sprites[10].get());
  settle();
  health->damange(3);
  EXPECT_EQ(barSprite(), sprites[7].get());
  health->llenaVida();
  EXPECT_EQ(health->live, 10);
  EXPECT_EQ(barSprite(), sprites[10].get());
}

// With 4 sprites, 12 health is held to index 3; the hit of 10 then leaves 2, which is index 2.
// settle() comes before the hit because the match opens with a protection time in which hits are
// ignored.
TEST_F(PlayerBar, ShortBarNeverReadsPastItsList) {
  bar->spritesSalud = barSprites(4);
  health->Maximalive = 12;
  health->llenaVida();
  EXPECT_EQ(barSprite(), bar->spritesSalud[3].get());
  settle();
  health->damange(10);
  EXPECT_EQ(barSprite(), bar->spritesSalud[2].get());
}

}  // namespace
}  // namespace asedio::test
