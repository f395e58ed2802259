// Pauses that nest: "BlackMarket" chosen while a money prize holds the shop open opens the black
// market over a match already paused; whatever the order in which the prize ends and the panels
// close, the match runs again at its old speed once every panel is closed.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shops/BlackMarketWorld.h"

namespace asedio {
namespace {

using test::BlackMarketWorld;

enum class Step { PayPrize, CloseShop, CloseBlackMarket };

struct Order {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const Order& o, std::ostream* os) { *os << o.name; }

void run(BlackMarketWorld& m, Step step) {
  switch (step) {
    case Step::PayPrize:
      ASSERT_GT(m.framesUntil([&] { return !m.game->panelUIPrize->activeSelf(); }, 1000), 0);
      break;
    // What the exit controls call: the prize covers the controls themselves while it shows.
    case Step::CloseShop:
      m.game->DesactivaTienda();
      break;
    case Step::CloseBlackMarket:
      m.game->DesactivaTiendaEspecial();
      break;
  }
}

class NestedPauseTest : public ::testing::TestWithParam<Order> {};

TEST_P(NestedPauseTest, EveryOrderEndsWithTheMatchRunning) {
  for (float speed : {1.f, 0.5f}) {
    SCOPED_TRACE(speed);
    BlackMarketWorld m;
    GameManager& game = *m.game;
    m.world.time().setTimeScale(speed);

    game.ActiveTienda();
    m.watchMoneyVideo();
    ASSERT_FALSE(game.BotonSalirActivo);
    // The prize covers the item, so this can only come from the hub; it must still be safe.
    game.CompraObjeto("BlackMarket", 0);
    ASSERT_TRUE(game.HudTiendaEspecial->activeSelf()) << "the black market opens over the shop";
    ASSERT_TRUE(game.HudTienda->activeSelf()) << "the shop could not close under the prize";
    EXPECT_EQ(m.timeScale(), 0.f);
    EXPECT_EQ(game.currentTimeScale, speed) << "the second pause keeps the first one's saved speed";

    for (Step step : GetParam().steps) run(m, step);
    // A shop refused while the prize was up closes now, through its exit.
    if (game.HudTienda->activeSelf()) m.tap(m.shop.salirControl);
    ASSERT_FALSE(game.HudTiendaEspecial->activeSelf());

    EXPECT_FALSE(game.HudTienda->activeSelf());
    EXPECT_FALSE(game.HudTiendaEspecial->activeSelf());
    EXPECT_FALSE(game.panelUIPrize->activeSelf());
    EXPECT_EQ(m.timeScale(), speed) << "never left frozen";
    EXPECT_FALSE(game.IsPausedGame());
    EXPECT_EQ(game.dinero, 100 + game.DineroSorteo) << "the prize was paid";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, NestedPauseTest,
    ::testing::Values(Order{"PrizeThenBlackMarketThenShop", {Step::PayPrize, Step::CloseBlackMarket, Step::CloseShop}},
                      Order{"PrizeThenShopThenBlackMarket", {Step::PayPrize, Step::CloseShop, Step::CloseBlackMarket}},
                      Order{"BlackMarketThenShopRefusedThenPrize",
                            {Step::CloseBlackMarket, Step::CloseShop, Step::PayPrize}},
                      Order{"ShopRefusedThenBlackMarketThenPrize",
                            {Step::CloseShop, Step::CloseBlackMarket, Step::PayPrize}}),
    [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

TEST(NestedPause, BlackMarketItemSwapsTheShopForTheBlackMarket) {
  BlackMarketWorld m;
  GameManager& game = *m.game;
  game.ActiveTienda();
  m.tap(m.market.botonTienda);
  EXPECT_FALSE(game.HudTienda->activeSelf());
  ASSERT_TRUE(game.HudTiendaEspecial->activeSelf());
  EXPECT_EQ(m.timeScale(), 0.f);
  EXPECT_EQ(game.currentTimeScale, 1.f);
  EXPECT_EQ(game.dinero, 100) << "the way in costs nothing";
  m.tap(m.market.salirControl);
  EXPECT_EQ(m.timeScale(), 1.f);
  EXPECT_FALSE(game.IsPausedGame());
}

}  // namespace
}  // namespace asedio
