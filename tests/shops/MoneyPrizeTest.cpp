// The money prize of the weapon shop's video offer: shown over the shop, paid as a kill only when
// its panel's animation ends, the shop held open until then; and the panel's frame-counted growth.
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "shops/AnimacionPanelPrize.h"
#include "shops/BlackMarketWorld.h"

namespace asedio {
namespace {

using test::BlackMarketWorld;

// Follows the money prize from a finished video to its payment, using a BlackMarketWorld whose
// scripted video service ends the video on demand. The prize amount is set when the video
// finishes, but money, kill and score change only once the panel hides itself, and until then the
// panel covers the shop's controls. Separate tests check the range of prizes over many draws and
// the panel's growth on its own, without a shop.
TEST(MoneyPrize, PaidWithOneKillAndTwoHundredScoreOnlyWhenThePanelEnds) {
  BlackMarketWorld m;
  GameManager& game = *m.game;
  game.ActiveTienda();
  ASSERT_EQ(m.timeScale(), 0.f);

  m.watchMoneyVideo();
  const int prize = game.DineroSorteo;
  ASSERT_GE(prize, 100);
  ASSERT_LT(prize, 180);
  ASSERT_TRUE(game.panelUIPrize->activeSelf());
  EXPECT_EQ(game.textUIPanelPrize->text, std::to_string(prize));
  EXPECT_FALSE(game.BotonSalirActivo);

  int frames = 0;
  // The frame limit keeps a panel that never closes from hanging the test; the count check after
  // the loop then fails.
  while (game.panelUIPrize->activeSelf() && frames < 1000) {
    EXPECT_EQ(game.dinero, 100) << "frame " << frames;
    EXPECT_EQ(game.GetDeadsZombi(), 0);
    EXPECT_EQ(game.GetScorePlayer(), 0);
    // Neither the hub nor the shop's exit, which the prize covers, closes the shop meanwhile.
    game.DesactivaTienda();
    // The tap aims at the middle of the exit and returns whatever it landed on. The same tap
    // closes the shop once the prize is gone, so here it is the panel on top that stops it.
    SceneObject* tapped = m.tap(m.shop.salirControl);
    ASSERT_TRUE(game.HudTienda->activeSelf()) << "frame " << frames;
    ASSERT_NE(tapped, m.shop.salirControl.get());
    m.world.step();
    ++frames;
  }
  EXPECT_NEAR(frames, 120, 2) << "the panel's two real seconds, while the shop holds the match paused";
  EXPECT_EQ(game.dinero, 100 + prize);
  EXPECT_EQ(game.GetDeadsZombi(), 1);
  EXPECT_EQ(game.GetScorePlayer(), 200);
  EXPECT_TRUE(game.BotonSalirActivo);
  EXPECT_EQ(game.textDinero->text, std::to_string(100 + prize));

  // Longer than the panel's whole run of about 120 frames, so a second payment would have time to
  // show.
  m.world.runFrames(200);
  EXPECT_EQ(game.dinero, 100 + prize) << "paid once";

  m.tap(m.shop.salirControl);
  EXPECT_FALSE(game.HudTienda->activeSelf());
  EXPECT_EQ(m.timeScale(), 1.f);
  EXPECT_FALSE(game.IsPausedGame());
}

TEST(MoneyPrize, EveryPrizeIsFromOneHundredToOneSeventyNine) {
  BlackMarketWorld m(11);
  GameManager& game = *m.game;
  game.ActiveTienda();
  int paid = 0;
  int lowest = 1000;
  int highest = 0;
  for (int i = 0; i < 60; ++i) {
    // Showing a video uses the offer up, and while it is used up a further request shows nothing.
    // Without this line only the first round would have a video to finish.
    game.AnunciosDisponible(true);  // the offer's countdown would give it back
    m.watchMoneyVideo();
    const int prize = game.DineroSorteo;
    lowest = std::min(lowest, prize);
    highest = std::max(highest, prize);
    // The comparison with zero is needed because framesUntil returns -1 on a timeout, which would
    // count as true by itself.
    ASSERT_TRUE(m.framesUntil([&] { return !game.panelUIPrize->activeSelf(); }, 1000) > 0);
    paid += prize;
  }
  EXPECT_GE(lowest, 100);
  EXPECT_LE(highest, 179);
  // Each prize was read while its panel was still up, so the total also proves that the amount
  // shown is the amount paid.
  EXPECT_EQ(game.dinero, 100 + paid);
  EXPECT_EQ(game.GetDeadsZombi(), 60);
}

TEST(MoneyPrize, PrizeCoversTheShopsItemsAndItsWayIntoTheBlackMarket) {
  BlackMarketWorld m;
  GameManager& game = *m.game;
  game.ActiveTienda();
  ASSERT_TRUE(m.market.botonTienda);
  m.watchMoneyVideo();
  for (const Ref<SceneObject>& item :
       {m.market.botonTienda, Ref<SceneObject>(&game.ButtonThompso->object()), Ref<SceneObject>(&game.ButtonSalud->object())}) {
    SceneObject* tapped = m.tap(item);
    EXPECT_NE(tapped, item.get()) << item->name;
  }
  EXPECT_EQ(game.dinero, 100) << "nothing bought under the prize";
  EXPECT_FALSE(game.HudTiendaEspecial->activeSelf());
}

struct Growth {
  float start;
  int frames;
  float expected;
};

void PrintTo(const Growth& g, std::ostream* os) { *os << "from " << g.start << " for " << g.frames << " frames"; }

class PanelGrowthTest : public ::testing::TestWithParam<Growth> {};

TEST_P(PanelGrowthTest, GrowsAFifthOfItsSpeedEachFrameUpToTheMaximum) {
  const Growth g = GetParam();
  World world;
  // With game time stopped, growth can only come from frames being run.
  world.time().setTimeScale(0.f);
  SceneObject& panel = world.createObject("PanelUIPrize");
  panel.transform().setLocalScale(glm::vec3(g.start));
  panel.addComponent<AnimacionPanelPrize>();
  LogCapture capture(world.log());
  world.runFrames(g.frames);
  glm::vec3 scale = panel.transform().localScale();
  EXPECT_NEAR(scale.x, g.expected, 1e-4f);
  EXPECT_NEAR(scale.y, g.expected, 1e-4f);
  EXPECT_NEAR(scale.z, g.expected, 1e-4f);
  EXPECT_EQ(capture.count("Pasa Por update Panel"), g.frames) << "one line every frame";
}

// Each frame adds 0.1 up to 1.5: from 0.5, one frame gives 0.6 and ten give 1.5, where thirty also
// end. The last two rows test the limit itself: 1.45 would pass it at 1.55 and is held at 1.5, and
// a panel starting at 2 is brought down to it.
INSTANTIATE_TEST_SUITE_P(Defaults, PanelGrowthTest,
                         ::testing::Values(Growth{0.5f, 1, 0.6f}, Growth{0.5f, 5, 1.0f}, Growth{0.5f, 10, 1.5f},
                                           Growth{0.5f, 30, 1.5f}, Growth{1.45f, 1, 1.5f}, Growth{2.f, 3, 1.5f}));

}  // namespace
}  // namespace asedio
