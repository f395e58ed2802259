// The shop's button check against the weapons held, the ammunition rule, and what opening sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "services/ScoreVarnholt.h"
#include "shops/ShopWorld.h"

namespace asedio::test {
namespace {

const std::vector<std::string> kWeaponItems = {"Colt", "Garand", "Sten", "Thompso", "Browning", "Gun"};

std::map<std::string, bool> weaponButtons(ShopWorld& s) {
  std::map<std::string, bool> out;
  for (const std::string& item : kWeaponItems) out[item] = s.available(item);
  return out;
}

TEST(ShopButtons, OnlyTheColtHeldGreysOutColtAloneAndLeavesTheRestAsTheyWere) {
  ShopWorld s;
  ASSERT_EQ(s.armas->GetArmaPrincipal(), s.armas->Colt);
  ASSERT_EQ(s.armas->GetArmaSecundaria(), nullptr);
  // A mixed earlier state, so "untouched" is told apart from "made available".
  s.hub->ButtonGarand->setInteractable(false);
  s.hub->TextGarand->color = s.hub->ButtonGarand->colors.disabledColor;
  s.hub->ButtonGun->setInteractable(false);
  s.hub->TextGun->color = s.hub->ButtonGun->colors.disabledColor;

  s.hub->TestBotonesArmas();

  std::map<std::string, bool> expected{{"Colt", false}, {"Garand", false}, {"Sten", true},
                                       {"Thompso", true}, {"Browning", true}, {"Gun", false}};
  EXPECT_EQ(weaponButtons(s), expected);
}

// Each row: the two weapons held and the weapon items that must be greyed out.
TEST(ShopButtons, WeaponsHeldInEitherSlotAreGreyedOutByTheirRecordNames) {
  struct Case {
    const char* principal;
    const char* secundaria;
    std::vector<std::string> greyed;
  };
  const Case cases[] = {
      {"Colt", "Thonpson", {"Colt", "Thompso"}},  // the Thompson's record is spelt "Thonpson"
      {"Colt", "Gun", {"Colt", "Gun"}},
      {"Garand", "Sten", {"Garand", "Sten"}},
      {"Browning", "Colt", {"Browning", "Colt"}},
      {"Sten", "GunB", {"Sten"}},  // a special weapon has no item among these
      {"GunB", "Gun", {"Gun"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.principal) + " + " + c.secundaria);
    ShopWorld s;
    auto byName = [&](const std::string& n) {
      for (auto* w : {&s.armas->Colt, &s.armas->Garand, &s.armas->Sten, &s.armas->Thonpson, &s.armas->Brownig,
                      &s.armas->M18, &s.armas->GunB, &s.armas->MiniGun, &s.armas->Laser}) {
        if ((*w)->name == n) return *w;
      }
      return std::shared_ptr<Weapons>();
    };
    // Everything greyed first: the check must make the others available again.
    for (const std::string& item : kWeaponItems) {
      s.button(item).setInteractable(false);
      s.label(item).color = s.button(item).colors.disabledColor;
    }
    s.hold(byName(c.principal), byName(c.secundaria));
    s.hub->TestBotonesArmas();
    for (const std::string& item : kWeaponItems) {
      bool greyed = std::find(c.greyed.begin(), c.greyed.end(), item) != c.greyed.end();
      EXPECT_EQ(s.available(item), !greyed) << item;
    }
  }
}

TEST(ShopButtons, TheCheckLeavesHealthMaskAndAmmunitionAlone) {
  ShopWorld s;
  s.hold(s.armas->Colt, s.armas->Sten);
  for (const char* item : {"Salud", "Mascara", "Municion"}) s.button(item).setInteractable(false);
  s.hub->TestBotonesArmas();
  for (const char* item : {"Salud", "Mascara", "Municion"}) EXPECT_FALSE(s.button(item).interactable) << item;
}

TEST(ShopButtons, HoldingTheBrowningUnlocksItsAchievementAtEveryCheck) {
  ShopWorld s;
  SocialGooglePlay& social = s.addServices();
  s.hub->dinero = 10000;
  auto unlocks = [&] {
    int n = 0;
    for (const auto& u : social.sentUnlocks) n += u.id == ScoreVarnholt::achievement_more_money_please ? 1 : 0;
    return n;
  };

  s.hub->CompraObjeto("Browning", 280);  // the check after an ordinary weapon bought
  EXPECT_EQ(unlocks(), 1);
  s.hub->ActiveTienda();  // every opening
  s.hub->DesactivaTienda();
  s.hub->ActiveTienda();
  EXPECT_EQ(unlocks(), 3);
  s.hub->CompraObjeto("Sten", 90);  // the Sten replaces the Browning in the hand
  EXPECT_EQ(unlocks(), 3);
  EXPECT_TRUE(s.available("Browning"));
}

TEST(ShopButtons, NoBrowningAchievementWithoutASignedInPlayer) {
  for (bool signedIn : {false, true}) {
    ShopWorld s;
    SocialGooglePlay& social = s.addServices(signedIn);
    s.hold(s.armas->Colt, s.armas->Brownig);
    s.hub->TestBotonesArmas();
    EXPECT_EQ(social.sentUnlocks.size(), signedIn ? 1u : 0u);
    EXPECT_FALSE(s.available("Browning"));
  }
  ShopWorld alone;  // no client at all: the check is otherwise the same
  alone.hold(alone.armas->Colt, alone.armas->Brownig);
  alone.hub->TestBotonesArmas();
  EXPECT_FALSE(alone.available("Browning"));
}

TEST(ShopButtons, AmmunitionIsGreyedOutWhileASpecialWeaponIsHeldInEitherSlot) {
  struct Case {
    const char* what;
    bool principalEspecial;
    bool secundariaEspecial;
    bool secundariaVacia;
    bool available;
  };
  for (const Case& c : {Case{"two regular", false, false, false, true}, Case{"special in main", true, false, false, false},
                        Case{"special second", false, true, false, false},
                        Case{"regular main, none second", false, false, true, true}}) {
    SCOPED_TRACE(c.what);
    ShopWorld s;
    s.hold(c.principalEspecial ? s.armas->MiniGun : s.armas->Colt,
           c.secundariaVacia ? nullptr : (c.secundariaEspecial ? s.armas->Laser : s.armas->Sten));
    s.button("Municion").setInteractable(!c.available);
    s.hub->ActivaMunicion();
    EXPECT_EQ(s.available("Municion"), c.available);
  }
}

TEST(ShopOpening, HealthAndAmmunitionAreSetAtEveryOpening) {
  struct Case {
    const char* what;
    int live;
    int municion;      // of the weapon in hand (capacity 125)
    bool especial;     // a special weapon is held beside it
    bool salud;
    bool municionOk;
  };
  const Case cases[] = {
      {"all full", 10, 125, false, false, false},
      {"hurt", 9, 125, false, true, false},
      {"one shot fired", 10, 124, false, false, true},
      {"shots fired, special held", 3, 10, true, true, false},
      {"full hand, special held", 10, 125, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShopWorld s;
    s.hold(s.armas->Sten, c.especial ? s.armas->GunB : s.armas->Colt);
    s.armas->Sten->municion = c.municion;
    s.salud->live = c.live;
    // The opposite beforehand, so each opening is seen to set them.
    s.button("Salud").setInteractable(!c.salud);
    s.button("Municion").setInteractable(!c.municionOk);
    s.button("Mascara").setInteractable(false);

    s.hub->ActiveTienda();
    EXPECT_EQ(s.available("Salud"), c.salud);
    EXPECT_EQ(s.available("Municion"), c.municionOk);
    EXPECT_FALSE(s.button("Mascara").interactable);  // opening never touches the mask
  }
}

TEST(ShopOpening, ShowsTheShopAndItsMoney) {
  ShopWorld s;
  s.hub->dinero = 345;
  EXPECT_FALSE(s.shop.panel->activeSelf());
  s.hub->ActiveTienda();
  EXPECT_TRUE(s.shop.panel->activeSelf());
  EXPECT_EQ(s.hub->textDineroTienda->text, "345");
}

}  // namespace
}  // namespace asedio::test
