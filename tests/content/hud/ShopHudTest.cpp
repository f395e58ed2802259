// What the open shop tells the player: the money once, prices red while the money is short, a
// "SIN DINERO" flash on a refused press, and the weapons held tagged "EN USO".
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/hud/AvisoSinDinero.h"
#include "shops/BlackMarketWorld.h"
#include "shops/ShopWorld.h"

namespace asedio::test {
namespace {

const glm::vec4 kRojo{1.f, 0.25f, 0.2f, 1.f};

Text& precio(ShopWorld& s, const std::string& item) {
  return *s.itemObject(item).findChild(shop_names::kPrecioPrefijo + item)->getComponent<Text>();
}
SceneObject* enUso(ShopWorld& s, const std::string& item) {
  return s.itemObject(item).findChild(shop_names::kEnUsoPrefijo + item);
}
// Items whose price shows red now.
std::set<std::string> enRojo(ShopWorld& s) {
  std::set<std::string> out;
  for (const ShopItem& item : kShopItems) {
    if (precio(s, item.nombre).color == kRojo) out.insert(item.nombre);
  }
  return out;
}
std::set<std::string> marcadas(ShopWorld& s) {
  std::set<std::string> out;
  for (const ShopItem& item : kShopItems) {
    SceneObject* tag = enUso(s, item.nombre);
    if (tag && tag->activeInHierarchy()) out.insert(item.nombre);
  }
  return out;
}
float alfaAviso(ShopWorld& s) { return s.shop.sinDinero->getComponent<Text>()->color.a; }

TEST(ShopHudPrices, ShortMoneyTurnsThePriceRedAndLeavesTheCaptionAsTheRulesSetIt) {
  // Prices: Colt 20, Sten 90, Thompson 120, Garand 160, Gun 200, Browning 280, Salud 50, Municion 35,
  // Mascara 150. With a Sten and the Colt held, the Colt and the Sten are greyed out; with full
  // health Salud is too, and with a full weapon in hand Municion.
  struct Case {
    int dinero;
    std::set<std::string> rojos;
  };
  const Case cases[] = {
      {1000, {}},
      {150, {"Garand", "Gun", "Browning"}},  // equal money buys: the mask at 150 is not red
      {120, {"Garand", "Gun", "Browning", "Mascara"}},
      {0, {"Thompso", "Garand", "Gun", "Browning", "Mascara"}},  // greyed-out items stay grey
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dinero);
    ShopWorld s;
    s.hold(s.armas->Sten, s.armas->Colt);
    s.hub->dinero = c.dinero;
    s.hub->ActiveTienda();
    EXPECT_EQ(enRojo(s), c.rojos) << "as the panel opens, before any frame";
    s.world.step();
    EXPECT_EQ(enRojo(s), c.rojos);
    for (const ShopItem& item : kShopItems) {
      SCOPED_TRACE(item.nombre);
      const Button& b = s.button(item.nombre);
      const glm::vec4 rotulo = s.label(item.nombre).color;
      EXPECT_EQ(rotulo, b.interactable ? b.colors.normalColor : b.colors.disabledColor) << "caption not red";
      if (!c.rojos.count(item.nombre)) {
        EXPECT_EQ(precio(s, item.nombre).color, rotulo);
      }
    }
  }
}

TEST(ShopHudPrices, ColoursFollowTheMoneyWhileTheShopIsOpen) {
  ShopWorld s;
  s.salud->live = s.salud->Maximalive / 2;  // Salud on sale
  s.hub->dinero = 100;
  s.hub->ActiveTienda();
  s.world.step();
  EXPECT_EQ(enRojo(s), (std::set<std::string>{"Thompso", "Garand", "Gun", "Browning", "Mascara"}));

  s.click(s.itemObject("Sten"));  // 100 - 90: ten left, the Sten beside the Colt
  s.world.step();
  EXPECT_EQ(s.hub->dinero, 10);
  EXPECT_EQ(enRojo(s), (std::set<std::string>{"Thompso", "Garand", "Gun", "Browning", "Mascara", "Salud"}));
  EXPECT_EQ(s.hub->textDineroTienda->text, "10");

  s.hub->IncrementaDinero(160);  // money from elsewhere (a prize) while the shop stays open
  s.world.step();
  EXPECT_EQ(enRojo(s), (std::set<std::string>{"Gun", "Browning"}));
  EXPECT_EQ(s.hub->textDineroTienda->text, "170");
}

TEST(ShopHudFlash, ARefusedPressFlashesSinDineroWhichFadesOnRealTimeWhileTheMatchIsPaused) {
  ShopWorld s;
  s.hub->dinero = 100;
  s.hub->ActiveTienda();
  s.world.step();
  ASSERT_EQ(s.world.time().timeScale(), 0.f);
  const double juego = s.world.time().timeAsDouble();
  EXPECT_FALSE(s.shop.sinDinero->activeInHierarchy());

  s.click(s.itemObject("Thompso"));  // 120 > 100
  EXPECT_EQ(s.sounded("no_dinero"), 1);
  EXPECT_TRUE(s.shop.sinDinero->activeInHierarchy()) << "with the cancel sound";
  EXPECT_EQ(alfaAviso(s), 1.f);

  s.world.runFrames(30);  // half a second: still full
  EXPECT_TRUE(s.shop.sinDinero->activeInHierarchy());
  EXPECT_EQ(alfaAviso(s), 1.f);
  s.world.runFrames(24);  // 0.9 s: fading
  EXPECT_TRUE(s.shop.sinDinero->activeInHierarchy());
  EXPECT_GT(alfaAviso(s), 0.f);
  EXPECT_LT(alfaAviso(s), 1.f);
  s.world.runFrames(20);  // past 1.2 s: gone, though no game time has passed
  EXPECT_FALSE(s.shop.sinDinero->activeInHierarchy());
  EXPECT_EQ(s.world.time().timeAsDouble(), juego);

  // A purchase that goes through says nothing.
  s.click(s.itemObject("Sten"));
  EXPECT_EQ(s.sounded("compra"), 1);
  s.world.step();
  EXPECT_FALSE(s.shop.sinDinero->activeInHierarchy());
}

TEST(ShopHudFlash, ASecondRefusalStartsItAgainAndClosingTheShopEndsIt) {
  ShopWorld s;
  s.hub->dinero = 10;
  s.hub->ActiveTienda();
  s.click(s.itemObject("Browning"));
  s.world.runFrames(60);
  EXPECT_LT(alfaAviso(s), 1.f);
  s.click(s.itemObject("Colt") /* greyed out with the Colt alone: no sound, no flash */);
  EXPECT_LT(alfaAviso(s), 1.f);
  s.click(s.itemObject("Mascara"));
  EXPECT_EQ(alfaAviso(s), 1.f);
  s.world.runFrames(60);
  EXPECT_TRUE(s.shop.sinDinero->activeInHierarchy()) << "a full flash from the second press";
  EXPECT_EQ(s.sounded("no_dinero"), 2);

  s.click(*s.shop.salirControl);
  s.hub->ActiveTienda();
  s.world.step();
  EXPECT_FALSE(s.shop.sinDinero->activeInHierarchy()) << "the next opening starts clean";
}

TEST(ShopHudHeld, WeaponsInEitherSlotAreTaggedAndTheGreyingStaysTheRules) {
  struct Case {
    const char* principal;
    const char* secundaria;  // "-" for none
    std::set<std::string> tagged;
  };
  const Case cases[] = {
      {"Colt", "-", {"Colt"}},
      {"Colt", "Thonpson", {"Colt", "Thompso"}},
      {"Gun", "Browning", {"Gun", "Browning"}},
      {"Garand", "Sten", {"Garand", "Sten"}},
      {"MiniGun", "Colt", {"Colt"}},  // a black-market prize has no button here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.principal) + " + " + c.secundaria);
    ShopWorld s;
    std::map<std::string, std::shared_ptr<Weapons>> records{
        {"Colt", s.armas->Colt},       {"Garand", s.armas->Garand}, {"Sten", s.armas->Sten},
        {"Thonpson", s.armas->Thonpson}, {"Browning", s.armas->Brownig}, {"Gun", s.armas->M18},
        {"MiniGun", s.armas->MiniGun},   {"-", nullptr}};
    s.hold(records.at(c.principal), records.at(c.secundaria));
    s.hub->ActiveTienda();
    EXPECT_EQ(marcadas(s), c.tagged);
    std::map<std::string, bool> antes;
    for (const ShopItem& item : kShopItems) antes[item.nombre] = s.button(item.nombre).interactable;
    s.world.step();
    EXPECT_EQ(marcadas(s), c.tagged);
    for (const ShopItem& item : kShopItems) {
      EXPECT_EQ(s.button(item.nombre).interactable, antes[item.nombre]) << item.nombre << ": the tag greys nothing";
    }
  }
}

TEST(ShopHudHeld, TheTagMovesWithAPurchaseAndTheTagsNeverTakeThePress) {
  ShopWorld s;
  s.hub->dinero = 1000;
  s.hub->ActiveTienda();
  s.world.step();
  for (const char* item : {"Salud", "Municion", "Mascara"}) EXPECT_EQ(enUso(s, item), nullptr) << item;

  s.click(s.itemObject("Sten"));  // into the empty secondary slot, beside the Colt
  s.world.step();
  EXPECT_EQ(marcadas(s), (std::set<std::string>{"Colt", "Sten"}));
  s.click(s.itemObject("Garand"));  // replaces the weapon in hand, the Sten
  s.world.step();
  EXPECT_EQ(marcadas(s), (std::set<std::string>{"Colt", "Garand"}));

  // A tagged button is still the button under the finger.
  SceneObject& garand = s.itemObject("Garand");
  Graphic* hit = s.ui().hitTest(ShopWorld::centre(*enUso(s, "Garand")));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->object(), &garand);
}

TEST(ShopHudMoney, TheHudFigureHidesWhileTheShopIsOpenAndComesBackUpdated) {
  ShopWorld s;
  SceneObject& hudDinero = s.hub->textDinero->object();
  Text& tienda = *s.hub->textDineroTienda;
  auto visibles = [&] { return int(hudDinero.activeInHierarchy()) + int(tienda.object().activeInHierarchy()); };
  EXPECT_TRUE(hudDinero.activeInHierarchy());
  EXPECT_EQ(visibles(), 1);

  s.hub->dinero = 300;
  s.hub->ActiveTienda();
  EXPECT_FALSE(hudDinero.activeInHierarchy());
  EXPECT_EQ(visibles(), 1);
  EXPECT_EQ(tienda.text, "300");
  s.click(s.itemObject("Thompso"));
  EXPECT_EQ(tienda.text, "180") << "the shop's figure follows the purchase";
  s.world.runFrames(3);
  EXPECT_EQ(visibles(), 1);

  s.click(*s.shop.salirControl);
  EXPECT_TRUE(hudDinero.activeInHierarchy());
  EXPECT_EQ(visibles(), 1);
  EXPECT_EQ(s.hub->textDinero->text, "180");
}

TEST(ShopHudMoney, FromTheShopIntoTheBlackMarketAndOutTheHudFigureStaysHidden) {
  BlackMarketWorld m;
  SceneObject& hudDinero = m.game->textDinero->object();
  m.game->ActiveTienda();
  EXPECT_FALSE(hudDinero.activeInHierarchy());
  m.tap(m.market.botonTienda);  // the shop closes and the black market opens in its place
  ASSERT_TRUE(m.game->HudTiendaEspecial->activeSelf());
  EXPECT_FALSE(hudDinero.activeInHierarchy());
  m.world.step();
  EXPECT_FALSE(hudDinero.activeInHierarchy());

  // Over a shop left open (the rules allow it under a money prize), closing one keeps it hidden.
  m.game->ActiveTienda();
  m.game->DesactivaTiendaEspecial();
  EXPECT_TRUE(m.game->HudTienda->activeSelf());
  EXPECT_FALSE(hudDinero.activeInHierarchy());
  m.game->DesactivaTienda();
  EXPECT_TRUE(hudDinero.activeInHierarchy());
}

}  // namespace
}  // namespace asedio::test
