// Weapon catalogue: the slot states through purchases, switches and hand-backs, the ammunition rules,
// and the refusal of records that could never fire.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/ShootingRig.h"

namespace asedio::test {
namespace {

// Steps of a scripted catalogue session: a weapon name buys it; "swap" presses the switch button;
// "change" calls ChangeWeapon itself; "ammo" buys ammunition; "fin" hands the special weapon back;
// "-N" spends N shots of the weapon in hand.
void play(ShootingRig& rig, const std::vector<std::string>& steps) {
  ManagerWepaons& c = *rig.catalogue;
  // Maps a step's word to the purchase method it calls. The word itself is also passed as the
  // argument, so the keys must be names the methods accept.
  const std::map<std::string, void (ManagerWepaons::*)(const std::string&)> buys = {
      {"Colt", &ManagerWepaons::BuyColt},       {"Browning", &ManagerWepaons::BuyBrownig},
      {"Garand", &ManagerWepaons::BuyGarand},   {"Gun", &ManagerWepaons::BuyGunM18},
      {"Sten", &ManagerWepaons::BuySten},       {"Thonpson", &ManagerWepaons::BuyThonson},
      {"GunB", &ManagerWepaons::BuyGunB},       {"MiniGun", &ManagerWepaons::BuyMiniGun},
      {"Laser", &ManagerWepaons::BuyLaser},
  };
  // Steps run back to back with no world tick between them, so what the tests read afterwards was
  // set by the calls themselves.
  for (const std::string& step : steps) {
    if (auto it = buys.find(step); it != buys.end()) {
      (c.*(it->second))(step);
    } else if (step == "swap") {
      rig.cambio->RealizaCambioArma();
    } else if (step == "change") {
      c.ChangeWeapon();
    } else if (step == "ammo") {
      c.BuyMunicion("Municion");
    } else if (step == "fin") {
      c.FinArmaEspecial();
    } else if (step[0] == '-') {
      // "-5" takes 5 off the record in hand without firing. No row of kAmmo ends on such a step,
      // so the label compared at the end follows a purchase, switch, refill or hand-back.
      c.GetArmaJugador()->municion -= std::stoi(step.substr(1));
    } else {
      // FAIL() returns from play only; the calling test records the failure and goes on to its own
      // checks. An empty step ends here too, since its first character is the null character.
      FAIL() << "unknown step " << step;
    }
  }
}

// GoogleTest builds a new fixture for each test and table row, so shots spent or slots changed in
// one never reach the next.
class CatalogueTest : public ::testing::Test {
 protected:
  ShootingRig rig;
  void SetUp() override { rig.world.step(); }  // the catalogue equips before its first tick
};

TEST_F(CatalogueTest, MatchStartsWithTheColtInTheMainSlotAndNothingToSwitchTo) {
  // Slots are compared by pointer: they hold the very records of rig.weapons, which is why tests
  // can change a record there and see the catalogue follow.
  EXPECT_EQ(rig.catalogue->GetArmaPrincipal(), rig.weapons["Colt"]);
  EXPECT_EQ(rig.catalogue->GetArmaSecundaria(), nullptr);
  EXPECT_FALSE(rig.catalogue->IsArmaSecundaria());
  EXPECT_EQ(rig.catalogue->GetArmaJugador(), rig.weapons["Colt"]);
  EXPECT_EQ(rig.catalogue->playerShooting.get(), rig.shooting);
  EXPECT_EQ(rig.municion->text, "10") << "the Colt's configured shots";
  EXPECT_EQ(rig.shownWeapons(), std::vector<std::string>{"Colt"});
  EXPECT_FALSE(rig.icon->activeSelf()) << "the hub hides the switch icon at the start";
}

// The state expected after the steps. The weapon in hand has no column of its own: it is main when
// primaryHeld is true, otherwise secondary. The text columns are turned into std::string, so none
// of them may be null.
struct SlotRow {
  const char* name;
  std::vector<std::string> steps;
  const char* main;
  const char* secondary;  // "" for an empty slot
  bool primaryHeld;
  const char* oldArma;    // "" for none
  bool iconShown;
  bool marketAllowed;     // the black market, barred before the steps, allowed again
};
void PrintTo(const SlotRow& r, std::ostream* os) { *os << r.name; }

// Traced for HandBackRestoresTheMainSlot: Sten fills the secondary and is held, swap puts the Colt
// back in hand, MiniGun takes the main slot and leaves the Colt in oldArma, and fin returns the
// Colt, shows the icon and allows the market. oldArma is not cleared by the hand-back. A special
// bought into the empty slot displaces nothing, so handing it back empties the secondary and
// returns the hand to the Colt.
const SlotRow kSlots[] = {
    {"Start", {}, "Colt", "", true, "", false, false},
    {"SwitchButtonWithoutSecondaryDoesNothing", {"swap"}, "Colt", "", true, "", false, false},
    {"ChangeWeaponWithoutSecondaryDoesNothing", {"change"}, "Colt", "", true, "", false, false},
    {"FirstPurchaseFillsTheSecondaryAndIsHeld", {"Sten"}, "Colt", "Sten", false, "", false, false},
    {"LaterPurchaseReplacesTheHeldSecondary", {"Sten", "Garand"}, "Colt", "Garand", false, "", false, false},
    {"LaterPurchaseReplacesTheHeldMain", {"Sten", "swap", "Garand"}, "Garand", "Sten", true, "", false, false},
    {"BuyingTheWeaponInHandKeepsItThere", {"Sten", "Sten"}, "Colt", "Sten", false, "", false, false},
    {"SwitchGoesBackAndForth", {"Sten", "swap", "swap"}, "Colt", "Sten", false, "", false, false},
    {"SpecialIntoTheEmptySlot", {"GunB"}, "Colt", "GunB", false, "", false, false},
    {"SpecialFromTheMainSlot", {"Sten", "swap", "MiniGun"}, "MiniGun", "Sten", true, "Colt", false, false},
    {"SpecialFromTheSecondarySlot", {"Sten", "Laser"}, "Colt", "Laser", false, "Sten", false, false},
    {"SpecialInTheSpareSlotCanBeSwitchedAway", {"GunB", "swap"}, "Colt", "GunB", true, "", false, false},
    {"HandBackEmptiesTheSecondaryAgain", {"GunB", "fin"}, "Colt", "", true, "", false, true},
    {"HandBackSwitchedAwayEmptiesTheSecondary", {"GunB", "swap", "swap", "fin"}, "Colt", "", true, "", false, true},
    {"HandBackRestoresTheMainSlot", {"Sten", "swap", "MiniGun", "fin"}, "Colt", "Sten", true, "Colt", true, true},
    {"HandBackRestoresTheSecondarySlot", {"Sten", "Laser", "fin"}, "Colt", "Sten", false, "Sten", true, true},
    {"RegularPurchaseReplacesASpecialInHand", {"Sten", "Laser", "Garand"}, "Colt", "Garand", false, "Sten", false, false},
};

// CatalogueTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class CatalogueSlots : public CatalogueTest, public ::testing::WithParamInterface<SlotRow> {};

TEST_P(CatalogueSlots, SlotsHandAndShownWeaponFollowTheTable) {
  const SlotRow& row = GetParam();
  rig.game->tiendaEspecialPermitida = false;  // as the shop leaves it after a special purchase
  play(rig, row.steps);
  ManagerWepaons& c = *rig.catalogue;
  EXPECT_EQ(ShootingRig::nameOf(c.GetArmaPrincipal()), row.main);
  EXPECT_EQ(ShootingRig::nameOf(c.GetArmaSecundaria()), row.secondary);
  // The conversion to std::string makes this compare characters; two plain const char pointers
  // would compare addresses.
  EXPECT_EQ(c.IsArmaSecundaria(), std::string(row.secondary) != "");
  EXPECT_EQ(c.IsWeaponPrimary, row.primaryHeld);
  EXPECT_EQ(ShootingRig::nameOf(c.oldArma), row.oldArma);
  // The shooting component fires what the held slot holds, and only that weapon is on screen.
  const std::string heldName = row.primaryHeld ? row.main : row.secondary;
  EXPECT_EQ(rig.heldName(), heldName);
  EXPECT_EQ(c.GetArmaJugador(), row.primaryHeld ? c.armaPrincipal : c.armaSecundaria);
  EXPECT_EQ(rig.shownWeapons(), std::vector<std::string>{heldName});
  EXPECT_EQ(rig.municion->text, std::to_string(rig.held().municion));
  EXPECT_EQ(rig.icon->activeSelf(), row.iconShown);
  EXPECT_EQ(rig.game->GetTiendaEspecial(), row.marketAllowed) << "only a hand-back allows the black market again";
}

// The row name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CatalogueSlots, ::testing::ValuesIn(kSlots),
                         [](const ::testing::TestParamInfo<SlotRow>& info) { return std::string(info.param.name); });

// Only the records listed in shots are checked; a row says nothing about the others.
struct AmmoRow {
  const char* name;
  std::vector<std::string> steps;
  std::map<std::string, int> shots;  // shots left of these records afterwards
};
void PrintTo(const AmmoRow& r, std::ostream* os) { *os << r.name; }

// Capacities: Colt 10, Garand 20, Sten 30, Laser 90, GunB 70.
const AmmoRow kAmmo[] = {
    {"FirstPurchaseLeavesTheColtAsItWas", {"-3", "Sten"}, {{"Colt", 7}, {"Sten", 30}}},
    {"BuyingACarriedWeaponRefillsIt", {"Sten", "-5", "Sten"}, {{"Sten", 30}}},
    {"BuyingAWeaponCarriedBeforeRefillsIt", {"Sten", "-5", "Garand", "-1", "Sten"}, {{"Sten", 30}, {"Garand", 19}}},
    {"AmmunitionRefillsOnlyTheHeldSecondary", {"Sten", "-5", "swap", "-2", "swap", "ammo"}, {{"Sten", 30}, {"Colt", 8}}},
    {"AmmunitionRefillsOnlyTheHeldMain", {"Sten", "-5", "swap", "-2", "ammo"}, {{"Colt", 10}, {"Sten", 25}}},
    {"SwitchingKeepsEachWeaponsShots", {"-4", "Sten", "-6", "swap", "swap"}, {{"Colt", 6}, {"Sten", 24}}},
    {"ReplacedWeaponLeavesWithItsShots", {"Sten", "-5", "Garand"}, {{"Sten", 25}, {"Garand", 20}}},
    {"DisplacedWeaponComesBackWithItsShots", {"Sten", "-5", "Laser", "-3", "fin"}, {{"Sten", 25}, {"Laser", 87}}},
    {"SpecialIsBoughtFull", {"-2", "GunB"}, {{"GunB", 70}, {"Colt", 8}}},
};

class CatalogueAmmo : public CatalogueTest, public ::testing::WithParamInterface<AmmoRow> {};

// Shots belong to the weapon record, not to the slot. In BuyingAWeaponCarriedBeforeRefillsIt the
// Sten is filled to 30 and drops to 25, the Garand arrives with 20 and drops to 19, and buying the
// Sten again fills it to 30 while the Garand keeps its 19. A hand-back does not refill: the Sten
// displaced by the Laser returns with 25.
TEST_P(CatalogueAmmo, ShotsLeftLiveWithTheRecord) {
  const AmmoRow& row = GetParam();
  rig.weapons["Sten"]->municion = 1;  // a record's old count does not survive a purchase
  play(rig, row.steps);
  for (const auto& [name, shots] : row.shots) EXPECT_EQ(rig.weapons[name]->municion, shots) << name;
  EXPECT_EQ(rig.municion->text, std::to_string(rig.held().municion)) << "the label shows the weapon in hand";
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogueAmmo, ::testing::ValuesIn(kAmmo),
                         [](const ::testing::TestParamInfo<AmmoRow>& info) { return std::string(info.param.name); });

// The animation fields are set by hand to a state in the middle of a reload, so that each one
// differs from what the switch must leave behind.
TEST_F(CatalogueTest, ChangingWeaponStartsTheHudFramesAfreshOnTheNewWeapon) {
  play(rig, {"Garand"});
  Weapons& garand = *rig.weapons["Garand"];
  garand.IsReloadFor = true;
  garand.reload = weaponFrames("Garand_recarga_", 6);
  // Mid-way through the Garand's reload frames…
  rig.shooting->animaTexture = true;
  rig.shooting->animaTextureRecarga = true;
  rig.shooting->curreFrame = 5;
  rig.shooting->maxFrames = 6;
  // The Colt gets its two frames before the switch, because maxFrames is expected to be 2 right
  // after it.
  rig.weapons["Colt"]->weapon = weaponFrames("Colt_", 2);
  rig.cambio->RealizaCambioArma();
  ASSERT_EQ(rig.heldName(), "Colt");
  EXPECT_EQ(rig.shooting->curreFrame, 0);
  EXPECT_FALSE(rig.shooting->animaTexture);
  EXPECT_FALSE(rig.shooting->animaTextureRecarga);
  EXPECT_EQ(rig.shooting->maxFrames, 2);
  // …the Colt then fires and shows its own frames only.
  rig.fire(true);
  rig.ticks(40);
  rig.fire(false);
  rig.ticks(10);
  const Sprite* shown = rig.weapons["Colt"]->imageWeapon->sprite.get();
  ASSERT_NE(shown, nullptr);
  // rfind with start position 0 can match only at the beginning, so this tests for the prefix
  // "Colt_".
  EXPECT_EQ(std::string(shown->name).rfind("Colt_", 0), 0u) << shown->name;
}

TEST_F(CatalogueTest, BuyingTheSameWeaponInHandMidSequenceLetsItsFramesRunOn) {
  rig.shooting->animaTexture = true;
  rig.shooting->curreFrame = 2;
  // Buying the Sten takes the Colt out of the hand and swap brings it back, which resets the
  // frames. The final purchase finds the Colt already held.
  play(rig, {"Sten", "swap", "Colt"});
  // The Colt left the hand and came back: a fresh start.
  EXPECT_EQ(rig.shooting->curreFrame, 0);
  // Set again with the Colt in hand, so a reset by the next purchase would show as frame 0.
  rig.shooting->animaTexture = true;
  rig.shooting->curreFrame = 3;
  play(rig, {"Colt"});
  EXPECT_EQ(rig.shooting->curreFrame, 3) << "the same weapon's sequence is left as it stands";
  EXPECT_TRUE(rig.shooting->animaTexture);
}

// A record with one unusable value, together with the field name that the error line has to
// contain.
struct RefusalRow {
  const char* name;
  float fireRate;
  float velocidad;
  const char* field;  // what the message names
};
void PrintTo(const RefusalRow& r, std::ostream* os) { *os << r.name; }

// Each row spoils one value and keeps the other usable, so the field named in the message can only
// be the spoiled one.
const RefusalRow kRefusals[] = {
    {"ZeroFireRate", 0.f, 60.f, "fireRate"},
    {"NegativeFireRate", -30.f, 60.f, "fireRate"},
    {"ZeroFrameRate", 300.f, 0.f, "VelocidadAnimacion"},
    {"NegativeFrameRate", 300.f, -1.f, "VelocidadAnimacion"},
};

class CatalogueRefusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(CatalogueRefusal, RecordIsRefusedWithAMessageNamingTheWeapon) {
  const RefusalRow& row = GetParam();
  std::unique_ptr<LogCapture> capture;
  // The callback changes the Sten's record during the rig's construction, before the catalogue
  // checks it. The log capture is also made here, because the world it listens to belongs to the
  // rig and the error must not be logged before the capture exists.
  ShootingRig rig([&](ShootingRig& r) {
    capture = std::make_unique<LogCapture>(r.world.log());
    r.weapons["Sten"]->fireRate = row.fireRate;
    r.weapons["Sten"]->VelocidadAnimacion = row.velocidad;
  });
  rig.world.step();
  EXPECT_EQ(rig.catalogue->Sten, nullptr);
  bool named = false;
  for (const LogLine& line : capture->lines()) {
    // Level, quoted weapon name and field must all be found in the same line; spread over several
    // lines they do not count.
    if (line.level == LogLevel::Error && line.text.find("\"Sten\"") != std::string::npos &&
        line.text.find(row.field) != std::string::npos) {
      named = true;
    }
  }
  EXPECT_TRUE(named) << "an error line names the weapon and the field";
  // The refused weapon cannot be bought; the others are untouched.
  rig.catalogue->BuySten("Sten");
  // The purchase of a refused weapon leaves the hand as it was, with the Colt held and shown.
  EXPECT_EQ(rig.heldName(), "Colt");
  EXPECT_EQ(rig.shownWeapons(), std::vector<std::string>{"Colt"});
  EXPECT_NE(rig.catalogue->Garand, nullptr);
  // capture is declared before rig and would be destroyed after it, so it is released here while
  // the world's log still exists.
  capture.reset();
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogueRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

// Only name and fireRate are set, so the record's default VelocidadAnimacion has to pass the check
// as well.
TEST(CatalogueRefusalReason, UsableRecordHasNone) {
  Weapons w;
  w.name = "Colt";
  w.fireRate = 150.f;
  EXPECT_EQ(ManagerWepaons::motivoRechazo(w), "");
}

}  // namespace
}  // namespace asedio::test
