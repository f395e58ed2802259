// The empty-gun hint in a match: it comes when the weapon in hand fires its last shot, offers the
// switch only while the other weapon has shots, names the keys on a desktop and the button by touch,
// and goes once the weapon in hand has shots again, by a purchase or a switch.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/SchemeMatch.h"
#include "content/hud/NoAmmoHint.h"
#include "content/WeaponCatalogue.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/Text.h"
#include "player/CambioArma.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"
#include "player/PlayerShooting.h"

namespace asedio::test {
namespace {

// Plays real matches under both control schemes and reads the empty-gun hint from which of its
// parts are shown. The fixture empties the weapon in hand through trigger input, while purchases
// go through the hub and switches through the catalogue or the switch button. The tests step the
// world between such a change and the reading, so that the HUD has had a frame to follow it.
struct NoAmmoScheme {
  const char* name;
  bool touch;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NoAmmoScheme. Without it a failing case would be reported as raw bytes instead of its name.
void PrintTo(const NoAmmoScheme& c, std::ostream* os) { *os << c.name; }

class NoAmmoHintTest : public ::testing::TestWithParam<NoAmmoScheme> {
 protected:
  // The match is built in the initializer list, so the world is already there when the body looks
  // up its components.
  NoAmmoHintTest() : m_(GetParam().touch) {
    shooting_ = m_.world.findFirst<PlayerShooting>(true);
    catalogue_ = m_.world.findFirst<ManagerWepaons>(true);
    // Far more than the 90 and 35 passed to the purchases below, so money does not decide the
    // outcome.
    m_.hub().dinero = 10000;
  }

  // Holds the trigger until the weapon in hand has fired its last shot, then lets go.
  void fireLastShot() {
    // With one round left, a single shot is enough to empty the weapon, whatever it was loaded
    // with.
    shooting_->arma->municion = 1;
    VirtualInput& input = m_.world.virtualInput();
    input.setDeviceButton("Fire1", true);
    // The shot may need several frames to go off. The loop ends as soon as the count reaches 0,
    // and the limit of 120 steps turns a weapon that never fires into a failure instead of a hang.
    for (int i = 0; i < 120 && shooting_->arma->municion > 0; ++i) m_.world.step();
    input.setDeviceButton("Fire1", false);
    ASSERT_EQ(shooting_->arma->municion, 0) << "the shot went off";
    m_.world.step();
  }
  bool hint() { return m_.shown(no_ammo_names::kAviso); }
  bool switchLine() { return m_.shown(no_ammo_names::kCambio); }
  std::string words(const char* line) {
    // The words sit in a child named after the line with "Text" in front, so renaming either
    // object breaks this lookup.
    return m_.part(line).findChild(std::string("Text") + line)->getComponent<Text>()->text;
  }

  SchemeMatch m_;
  // Both pointers refer to components owned by the world in m_ and are valid only while its scene
  // stays loaded.
  PlayerShooting* shooting_ = nullptr;
  ManagerWepaons* catalogue_ = nullptr;
};

TEST_P(NoAmmoHintTest, ComesWithTheLastShotAndGoesWithAmmunitionBoughtOrSwitchedTo) {
  ASSERT_NE(shooting_, nullptr);
  ASSERT_NE(catalogue_, nullptr);
  EXPECT_FALSE(hint()) << "the Colt starts loaded";

  fireLastShot();
  EXPECT_TRUE(hint()) << "the Colt is empty";
  EXPECT_EQ(m_.part(no_ammo_names::kTitulo).getComponent<Text>()->text, "SIN MUNICIÓN");
  EXPECT_TRUE(m_.shown(no_ammo_names::kTienda));
  EXPECT_FALSE(switchLine()) << "no second weapon to switch to";
  // Thirty frames without any input: the hint must depend on the empty weapon, not on the moment
  // of the shot.
  m_.world.runFrames(30);
  EXPECT_TRUE(hint()) << "it stays while the gun is empty, trigger pulled or not";

  // The purchase puts the Sten in hand and leaves the Colt, still at 0, in the other slot. The
  // next steps depend on that.
  m_.hub().CompraObjeto("Sten", 90);
  m_.world.step();
  EXPECT_FALSE(hint()) << "a loaded Sten in hand";
  EXPECT_FALSE(switchLine());

  fireLastShot();
  EXPECT_TRUE(hint()) << "the Sten is empty too";
  EXPECT_FALSE(switchLine()) << "the Colt in the other slot is empty: switching would not help";

  // Only the weapon in hand is refilled. The Colt is still empty when the switch below brings it
  // back.
  m_.hub().CompraObjeto("Municion", 35);
  m_.world.step();
  EXPECT_FALSE(hint()) << "the Sten refilled";

  catalogue_->ChangeWeapon();
  m_.world.step();
  ASSERT_EQ(shooting_->arma->name, "Colt");
  EXPECT_TRUE(hint()) << "the empty Colt back in hand";
  EXPECT_TRUE(switchLine()) << "the Sten has shots";

  // The second switch goes through the component on the HUD button rather than the catalogue, so
  // both ways of switching are covered.
  m_.part(shooting_names::kBotonCambio).getComponent<CambioArma>()->RealizaCambioArma();
  m_.world.step();
  EXPECT_EQ(shooting_->arma->name, "Sten");
  EXPECT_FALSE(hint()) << "switched to a loaded weapon";
}

TEST_P(NoAmmoHintTest, NamesTheDesktopKeysOrTheTouchButton) {
  fireLastShot();
  // Buying puts the loaded Sten in hand and the switch returns the empty Colt, the one arrangement
  // where the hint and its switch line both show.
  m_.hub().CompraObjeto("Sten", 90);
  catalogue_->ChangeWeapon();
  m_.world.step();
  ASSERT_TRUE(hint());
  ASSERT_TRUE(switchLine());
  const bool desktop = !GetParam().touch;
  // Comparing with the flag checks both schemes at once: the key caps must be shown on a desktop
  // and hidden by touch.
  EXPECT_EQ(m_.shown(no_ammo_names::kTeclaCambio), desktop);
  EXPECT_EQ(m_.shown(no_ammo_names::kTeclaTienda), desktop);
  if (desktop) {
    const auto letter = [&](const char* cap) {
      return m_.part(cap).findChild(std::string(cap) + "Letra")->getComponent<Text>()->text;
    };
    EXPECT_EQ(letter(no_ammo_names::kTeclaCambio), "Q");
    EXPECT_EQ(letter(no_ammo_names::kTeclaTienda), "E");
    EXPECT_EQ(words(no_ammo_names::kCambio), "CAMBIAR DE ARMA");
  } else {
    EXPECT_NE(words(no_ammo_names::kCambio).find("BOTÓN"), std::string::npos) << "by touch it says the button";
  }
  EXPECT_NE(words(no_ammo_names::kTienda).find("TIENDA"), std::string::npos);
}

TEST_P(NoAmmoHintTest, AnEmptySpecialWeaponIsNotMeant) {
  m_.hub().CompraObjeto("MiniGun", 0);
  m_.world.step();
  ASSERT_TRUE(shooting_->arma->EsEspecial);
  shooting_->arma->municion = 0;
  m_.world.step();
  EXPECT_FALSE(hint()) << "the catalogue takes a dry special weapon away by itself";
}

TEST_P(NoAmmoHintTest, GoesWhenThePlayerDies) {
  fireLastShot();
  ASSERT_TRUE(hint());
  auto* health = m_.world.findFirst<PlayerHealth>(true);
  // A bite lands once the last one's protection has passed.
  for (int i = 0; i < 600 && health->IsLive(); ++i) {
    // Each bite takes all the health that is left, so the first one that gets past the protection
    // kills. Blocked bites are simply tried again on the next frame.
    health->damange(health->live);
    m_.world.step();
  }
  m_.world.runFrames(3);
  ASSERT_FALSE(health->IsLive());
  EXPECT_FALSE(hint()) << "a dead player has nothing left to fire, and the results come over the HUD";
}

// The last argument supplies the suffix of each test's name, as in GoesWhenThePlayerDies/Touch.
// GoogleTest wants these suffixes unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Schemes, NoAmmoHintTest,
                         ::testing::Values(NoAmmoScheme{"Touch", true}, NoAmmoScheme{"MouseAndKeyboard", false}),
                         [](const ::testing::TestParamInfo<NoAmmoScheme>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace asedio::test
