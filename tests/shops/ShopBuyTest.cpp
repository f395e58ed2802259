// Buying in the shop: the price against the money, the sounds, the pressed colour, and what each
// item name hands over.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "shops/ComprarArma.h"
#include "shops/ShopWorld.h"

namespace asedio::test {
namespace {

// Tests purchases in two ways: clicks on the buttons, which weigh the item's price against the
// money, and direct calls to CompraObjeto with a name and a price. Most tests rest on a snapshot:
// estado copies the hub's, weapons' and buttons' state into an Estado, the test edits a copy into
// the expected result, and one comparison then shows both a missing change and an unwanted one.
const char* const kItems[] = {"Colt", "Garand", "Sten", "Thompso", "Mascara", "Salud", "Municion", "Browning", "Gun"};

// Everything a purchase can change, to tell what one did and did not touch.
struct Estado {
  // estado() fills these fields by position, so their order here must match the order there; the
  // defaulted comparison takes in a new field by itself.
  int dinero;
  std::string textDinero, textTienda;
  bool tieneMascara, medicina, soloPistola, permitida, iconMascara, iconCambio;
  std::string principal, secundaria, enMano;
  int live, municionEnMano;
  std::map<std::string, bool> botones;
  bool operator==(const Estado&) const = default;
};

// An empty slot becomes "-", so it compares as text like a held weapon and is not dereferenced.
std::string nameOf(const std::shared_ptr<Weapons>& w) { return w ? w->name : "-"; }

Estado estado(ShopWorld& s) {
  GameManager& h = *s.hub;
  Estado e{h.dinero, h.textDinero->text, h.textDineroTienda->text, h.tieneMascara, h._isMedicina, h._isSoloPistola,
           h.tiendaEspecialPermitida, h.iconMascara->activeSelf(), h.iconCambioArmar->activeSelf(),
           nameOf(s.armas->GetArmaPrincipal()), nameOf(s.armas->GetArmaSecundaria()), nameOf(s.armas->GetArmaJugador()),
           s.salud->live, s.armas->GetArmaJugador()->municion, {}};
  for (const char* item : kItems) e.botones[item] = s.available(item);
  return e;
}

ComprarArma& buyer(ShopWorld& s, const std::string& item) { return *s.itemObject(item).getComponent<ComprarArma>(); }

TEST(ShopBuy, MoneyEqualToThePriceBuysAndOneShortOnlySoundsTheCancel) {
  for (const char* item : {"Thompso", "Salud", "Mascara"}) {
    SCOPED_TRACE(item);
    ShopWorld s;
    // Opening the shop greys health out at full life, which is 10, so the player is hurt first or
    // Salud could not be bought.
    s.salud->live = 4;
    s.hub->ActiveTienda();
    int precio = buyer(s, item).precioArma;

    // Written directly, so the money texts keep their old value; the snapshot comes after it, and
    // the click must leave even those texts as they are.
    s.hub->dinero = precio - 1;
    Estado antes = estado(s);
    s.click(s.itemObject(item));
    EXPECT_EQ(estado(s), antes);
    EXPECT_EQ(s.sounded("no_dinero"), 1);
    EXPECT_EQ(s.sounded("compra"), 0);

    s.hub->dinero = precio;
    s.click(s.itemObject(item));
    EXPECT_EQ(s.hub->dinero, 0);
    EXPECT_EQ(s.sounded("compra"), 1);
    EXPECT_FALSE(s.available(item));  // each of these greys itself out once bought
  }
}

TEST(ShopBuy, EachButtonCarriesItsItemNameAndItsPrice) {
  ShopWorld s;
  for (const ShopItem& item : kShopItems) {
    SCOPED_TRACE(item.nombre);
    ComprarArma& b = buyer(s, item.nombre);
    EXPECT_EQ(b.precioArma, item.precio);
    EXPECT_GT(item.precio, 0);
    EXPECT_EQ(b.button.get(), &s.button(item.nombre));
  }
  EXPECT_EQ(s.hub->ButtonThompso.get(), &s.button("Thompso"));
  EXPECT_EQ(s.hub->TextMunicion.get(), &s.label("Municion"));
}

TEST(ShopBuy, PressingAnItemColoursItsPressedStateByTheMoney) {
  ShopWorld s;
  s.hub->ActiveTienda();
  Button& sten = s.button("Sten");
  int precio = buyer(s, "Sten").precioArma;
  const glm::vec2 at = ShopWorld::centre(sten.object());

  s.hub->dinero = precio - 1;
  s.ui().pointerDown(at);
  EXPECT_EQ(sten.colors.pressedColor, glm::vec4(1.f, 0.f, 0.f, 1.f));
  s.ui().pointerUp({1.f, 1.f});  // released away: nothing bought

  // The same button must now turn green, so the colour is decided at each press and not once at
  // opening.
  s.hub->dinero = precio;
  s.ui().pointerDown(at);
  EXPECT_EQ(sten.colors.pressedColor, glm::vec4(0.f, 1.f, 0.f, 1.f));
  s.ui().pointerUp({1.f, 1.f});
  EXPECT_EQ(s.hub->dinero, precio);
}

TEST(ShopBuy, AnUnknownItemNameTakesThePriceOnly) {
  ShopWorld s;
  s.hub->ActiveTienda();
  Estado antes = estado(s);
  s.hub->CompraObjeto("Bazooka", 30);
  Estado despues = estado(s);
  EXPECT_EQ(despues.dinero, antes.dinero - 30);
  EXPECT_EQ(despues.textDinero, "70");
  EXPECT_EQ(despues.textTienda, "70");
  // With the three money fields put back, the comparison covers the rest: the unknown name changed
  // only the balance, 100 - 30 = 70, and its two texts.
  despues.dinero = antes.dinero;
  despues.textDinero = antes.textDinero;
  despues.textTienda = antes.textTienda;
  EXPECT_EQ(despues, antes);
  EXPECT_TRUE(s.shop.panel->activeSelf());
}

// Each known item, from a set-up state, with the fields of the state it must leave.
TEST(ShopBuy, EveryItemNameHandsOverItsItem) {
  struct Case {
    const char* item;
    // May be null, for items that need nothing beyond the world's start with only the Colt held.
    std::function<void(ShopWorld&)> preparar;
    std::function<void(Estado&)> cambia;  // the expected changes besides the price
  };
  // Opening has already greyed out the Colt, and health and ammunition when full. This makes them
  // available again, so a grey button in the result comes from the purchase itself.
  auto buttonsReset = [](ShopWorld& s) {
    for (const char* item : kItems) {
      s.button(item).setInteractable(true);
      s.label(item).color = s.button(item).colors.normalColor;
    }
  };
  const Case cases[] = {
      {"Salud", [](ShopWorld& s) { s.salud->live = 3; },
       [](Estado& e) {
         // Salud, Mascara and Municion leave the Colt's button available although the Colt is
         // held: the weapon check does not run for them.
         e.live = 10;
         e.botones["Salud"] = false;
         e.medicina = false;
       }},
      {"Mascara", nullptr,
       [](Estado& e) {
         e.iconMascara = true;
         e.tieneMascara = true;
         e.botones["Mascara"] = false;
       }},
      {"Municion", [](ShopWorld& s) { s.armas->Colt->municion = 7; },
       [](Estado& e) {
         e.municionEnMano = 125;
         e.botones["Municion"] = false;
       }},
      {"Colt", [](ShopWorld& s) { s.hold(s.armas->Sten, s.armas->Garand); },
       [](Estado& e) {
         // The Colt replaces the Sten in the main slot while the Garand stays second, hence Colt
         // and Garand are grey and Sten is not. The rounds in hand are not listed, so they must
         // equal the count before.
         e.iconCambio = true;
         e.principal = e.enMano = "Colt";
         e.botones["Municion"] = false;
         e.botones["Colt"] = e.botones["Garand"] = false;  // the check ran
         // buying the Colt keeps the only-pistol mark
       }},
      {"Thompso", nullptr,
       [](Estado& e) {
         // Here and in the cases below, the weapon fills the empty second slot and goes into the
         // hand; the Colt stays the main weapon, so the check greys both.
         e.iconCambio = true;
         e.secundaria = e.enMano = "Thonpson";
         e.botones["Municion"] = false;
         e.botones["Colt"] = e.botones["Thompso"] = false;
         e.soloPistola = false;
       }},
      {"Sten", nullptr,
       [](Estado& e) {
         e.iconCambio = true;
         e.secundaria = e.enMano = "Sten";
         e.botones["Municion"] = e.botones["Colt"] = e.botones["Sten"] = false;
         e.soloPistola = false;
       }},
      {"Browning", nullptr,
       [](Estado& e) {
         e.iconCambio = true;
         e.secundaria = e.enMano = "Browning";
         e.botones["Municion"] = e.botones["Colt"] = e.botones["Browning"] = false;
         e.soloPistola = false;
       }},
      {"Gun", nullptr,
       [](Estado& e) {
         e.iconCambio = true;
         e.secundaria = e.enMano = "Gun";
         e.botones["Municion"] = e.botones["Colt"] = e.botones["Gun"] = false;
         e.soloPistola = false;
       }},
      {"Garand", nullptr,
       [](Estado& e) {
         e.iconCambio = true;
         e.secundaria = e.enMano = "Garand";
         e.botones["Municion"] = e.botones["Colt"] = e.botones["Garand"] = false;
         e.soloPistola = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ShopWorld s;
    s.hub->ActiveTienda();
    buttonsReset(s);
    if (c.preparar) c.preparar(s);
    Estado esperado = estado(s);
    esperado.dinero -= 40;
    esperado.textDinero = esperado.textTienda = std::to_string(esperado.dinero);
    c.cambia(esperado);
    s.hub->CompraObjeto(c.item, 40);
    EXPECT_EQ(estado(s), esperado);
  }
}

TEST(ShopBuy, ASpecialWeaponHidesTheSwitchIconAndBarsTheBlackMarketWithoutTheCheck) {
  for (const char* item : {"GunB", "MiniGun", "Laser"}) {
    SCOPED_TRACE(item);
    ShopWorld s;
    // Turned on first, so that the purchase can be seen to hide it.
    s.hub->iconCambioArmar->setActive(true);
    Estado esperado = estado(s);  // every button available, Colt included
    s.hub->CompraObjeto(item, 0);
    esperado.iconCambio = false;
    esperado.secundaria = esperado.enMano = item;
    esperado.permitida = false;
    esperado.soloPistola = false;
    EXPECT_EQ(estado(s), esperado);  // neither the button check nor "Municion" was touched
  }
}

TEST(ShopBuy, BlackMarketNotAllowedTakesThePriceAndKeepsTheShopOpen) {
  ShopWorld s;
  s.hub->ActiveTienda();
  s.hub->tiendaEspecialPermitida = false;
  s.hub->CompraObjeto("BlackMarket", 25);
  // The 25 is taken though no black market opens, and the shop stays up, still pausing the match.
  EXPECT_EQ(s.hub->dinero, 75);
  EXPECT_TRUE(s.shop.panel->activeSelf());
  EXPECT_TRUE(s.hub->IsPausedGame());
}

TEST(ShopBuy, BlackMarketAllowedButRefusedClosesTheShopAndResumes) {
  ShopWorld s;
  s.videos->ready = false;  // no video: the black market will not open
  s.hub->ActiveTienda();
  s.hub->CompraObjeto("BlackMarket", 25);
  // The refusal brings back neither the money nor the shop: 100 - 25 stays 75, and the match runs
  // again at full time scale.
  EXPECT_EQ(s.hub->dinero, 75);
  EXPECT_FALSE(s.shop.panel->activeSelf());
  EXPECT_FALSE(s.hub->IsPausedGame());
  EXPECT_EQ(s.world.time().timeScale(), 1.f);
}

}  // namespace
}  // namespace asedio::test
