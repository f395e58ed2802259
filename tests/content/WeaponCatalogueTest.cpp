// The match's nine weapons and the shooting HUD: records the catalogue accepts, every way of firing
// among them, and a match's player equipped with the Colt, its label and the switch button.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingAnalytics.h"
#include "content/hud/UiBuild.h"
#include "content/WeaponCatalogue.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CambioArma.h"
#include "player/FireButton.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerShooting.h"

namespace asedio {
namespace {

// Checks the weapon records and then the shooting HUD built around them. The record tests fill a
// bare catalogue and go through it by way of this table, which ties each catalogue field to the
// name its record must carry. The match tests build a player, camera and hub, let one step equip
// the player, and then drive the switch and fire controls. Both fixtures install a recording
// analytics provider before anything else is built.
struct Field {
  std::shared_ptr<Weapons> ManagerWepaons::*field;
  const char* name;
};
// Field and record names can differ: the field Brownig holds "Browning" and M18 holds "Gun". The
// picture's texture follows the record name, as in "weapon_Browning". Colt stays first because a
// later test takes the first record to be the Colt.
const Field kFields[] = {
    {&ManagerWepaons::Colt, "Colt"},         {&ManagerWepaons::Garand, "Garand"},
    {&ManagerWepaons::Sten, "Sten"},         {&ManagerWepaons::Thonpson, "Thonpson"},
    {&ManagerWepaons::Brownig, "Browning"},  {&ManagerWepaons::M18, "Gun"},
    {&ManagerWepaons::GunB, "GunB"},         {&ManagerWepaons::MiniGun, "MiniGun"},
    {&ManagerWepaons::Laser, "Laser"},
};

class WeaponRecords : public ::testing::Test {
 protected:
  World world;
  ManagerWepaons* catalogue = nullptr;
  // Shared copies of the catalogue's pointers, in table order. They keep each record alive even if
  // the catalogue lets go of its own pointer.
  std::vector<std::shared_ptr<Weapons>> records;

  void SetUp() override {
    world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
    World::BuildScope scope(world);
    SceneObject& hud = makeCanvas(world, "HUD");
    catalogue = &world.createObject("GameManager").addComponent<ManagerWepaons>();
    fillWeaponCatalogue(world, *catalogue, hud);
    for (const Field& f : kFields) records.push_back((*catalogue).*f.field);
  }
};

TEST_F(WeaponRecords, NineNamedRecordsTheCatalogueAccepts) {
  // The capture starts before the step so that it sees what the catalogue logs as it starts up. A
  // refused record shows as a null field, which is why the fields are read again here instead of
  // using the saved copies.
  LogCapture capture(world.log());
  world.step();
  for (const Field& f : kFields) {
    const auto& w = (*catalogue).*f.field;
    ASSERT_NE(w, nullptr) << f.name << " was refused";
    EXPECT_EQ(w->name, f.name);
    // An empty reason means the record is accepted.
    EXPECT_EQ(ManagerWepaons::motivoRechazo(*w), "");
    const bool special = std::string(f.name) == "GunB" || std::string(f.name) == "MiniGun" ||
                         std::string(f.name) == "Laser";
    EXPECT_EQ(w->EsEspecial, special) << f.name;
    EXPECT_EQ(w->municion, w->maximaMunicion) << f.name << " starts full";
    EXPECT_GT(w->daño, 0) << f.name;
    EXPECT_GT(w->range, 0.f) << f.name;
    ASSERT_FALSE(w->weapon.empty()) << f.name;
    EXPECT_EQ(w->weapon.front()->texture, "weapon_" + std::string(f.name));
    // The flag and the frames must agree both ways: a reloading weapon without frames fails, and
    // so does a weapon with frames but no flag. The next check ties the reload sound to the same
    // flag.
    EXPECT_EQ(w->IsReloadFor, !w->reload.empty()) << f.name << ": reload frames exactly for reloading weapons";
    EXPECT_EQ(w->IsReloadFor, w->soundReload != nullptr) << f.name;
    EXPECT_NE(w->soundGun, nullptr) << f.name;
    EXPECT_NE(w->soundClip, nullptr) << f.name;
    ASSERT_TRUE(w->ObjectWeapon && w->imageWeapon) << f.name;
    EXPECT_EQ(w->imageWeapon->object().name, w->ObjectWeapon->name);
  }
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(WeaponRecords, EveryWayOfFiringIsAmongThem) {
  auto any = [&](auto pred) { return std::any_of(records.begin(), records.end(), [&](const auto& w) { return pred(*w); }); };
  EXPECT_TRUE(any([](const Weapons& w) { return w.IsAutomatica; }));
  // Single-shot weapons differ by two flags, and this line wants one with neither set. The next
  // two want one with each flag, so dropping the last weapon of a kind from the catalogue fails
  // here.
  EXPECT_TRUE(any([](const Weapons& w) { return !w.IsAutomatica && !w.framesTotal && !w.IsReloadFor; }));
  EXPECT_TRUE(any([](const Weapons& w) { return !w.IsAutomatica && w.framesTotal; }));
  EXPECT_TRUE(any([](const Weapons& w) { return !w.IsAutomatica && w.IsReloadFor; }));
  EXPECT_TRUE(any([](const Weapons& w) { return w.DestrozaZombi; }));
  EXPECT_TRUE(any([](const Weapons& w) { return w.framesCiclico; }));
  EXPECT_TRUE(any([](const Weapons& w) { return !w.framesCiclico; }));
  EXPECT_FALSE(records.front()->IsAutomatica) << "the Colt is a single-shot weapon";
}

TEST_F(WeaponRecords, EachWeaponHasItsOwnRateSoundAndPicture) {
  std::set<float> rates;
  std::set<const AudioClip*> sounds;
  std::set<const SceneObject*> pictures;
  for (const auto& w : records) {
    rates.insert(w->fireRate);
    sounds.insert(w->soundGun.get());
    pictures.insert(w->ObjectWeapon.get());
  }
  // A set drops duplicates, so its size equals the number of records only if no two share a value.
  // Two weapons with the same fire rate would leave eight rates for nine records.
  EXPECT_EQ(rates.size(), records.size());
  EXPECT_EQ(sounds.size(), records.size());
  EXPECT_EQ(pictures.size(), records.size());
}

// A small match with only the objects shooting needs. The hub gets its catalogue and game manager
// before the shooting pieces are added, because that call is handed the finished player, camera
// and hub.
class ShootingInMatch : public ::testing::Test {
 protected:
  World world;
  SceneObject* player = nullptr;
  SceneObject* camera = nullptr;
  SceneObject* hub = nullptr;
  GameManager* game = nullptr;
  ShootingHud pieces;

  void SetUp() override {
    world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
    {
      // The inner braces end the build scope before the world is stepped, so the first frame runs
      // on a fully wired match.
      World::BuildScope scope(world);
      SceneObject& hud = makeCanvas(world, "HUD");
      player = &world.createObject("Player");
      player->addComponent<AudioSource>();
      player->addComponent<PlayerShooting>();
      camera = &world.createObject("Camera", player);
      hub = &world.createObject("GameManager");
      hub->addComponent<ManagerWepaons>();
      game = &hub->addComponent<GameManager>();
      pieces = addShootingToMatch(world, hud, *player, *camera, *hub);
    }
    world.step();
  }
  ManagerWepaons& catalogue() { return *hub->getComponent<ManagerWepaons>(); }
  PlayerShooting& shooting() { return *player->getComponent<PlayerShooting>(); }
  // Invokes the button's click event directly, so these tests don't depend on where the button
  // lies on screen.
  void pressSwitch() { pieces.cambio->getComponent<Button>()->onClick.invoke(); }
};

TEST_F(ShootingInMatch, PlayerHoldsTheColtWithItsShotsOnTheLabel) {
  PlayerShooting& s = shooting();
  ASSERT_NE(s.arma, nullptr);
  EXPECT_EQ(s.arma->name, "Colt");
  EXPECT_EQ(s.cameraTransform.get(), camera);
  EXPECT_EQ(s.managerWeapons.get(), &catalogue());
  EXPECT_EQ(pieces.municion->text, std::to_string(s.arma->maximaMunicion));
  EXPECT_TRUE(s.arma->ObjectWeapon->activeInHierarchy());
  int shown = 0;
  // Counts each picture's own active flag, so a second weapon left switched on would be noticed
  // even if something above it were hidden.
  for (SceneObject* picture : pieces.armas->children()) shown += picture->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1) << "only the weapon in hand is on screen";
  EXPECT_EQ(game->iconCambioArmar.get(), pieces.iconCambio);
  EXPECT_FALSE(pieces.iconCambio->activeSelf()) << "hidden by the hub at the start";
  EXPECT_TRUE(pieces.disparo->isActiveAndEnabled());
  EXPECT_TRUE(world.virtualInput().buttonExists("Fire1"));
}

TEST_F(ShootingInMatch, SwitchButtonSwapsOnlyOnceASecondWeaponIsCarried) {
  // With only the Colt carried there is nothing to swap to, so the press must leave it in hand.
  // Buying the Sten puts it in hand at once, and from then on each press goes to the other weapon.
  pressSwitch();
  EXPECT_EQ(shooting().arma->name, "Colt");
  catalogue().BuySten("Sten");
  EXPECT_EQ(shooting().arma->name, "Sten");
  pressSwitch();
  EXPECT_EQ(shooting().arma->name, "Colt");
  pressSwitch();
  EXPECT_EQ(shooting().arma->name, "Sten");
}

TEST_F(ShootingInMatch, FireControlFiresTheColt) {
  world.runFrames(30);  // past the Colt's fire interval since it was taken into use
  const int before = shooting().arma->municion;
  // The control is held for three frames, yet exactly one round may go, because the Colt is not
  // automatic. The label has to show the same count as the weapon.
  pieces.disparo->OnPointerDown(PointerEventData{});
  world.runFrames(3);
  pieces.disparo->OnPointerUp(PointerEventData{});
  world.runFrames(3);
  EXPECT_EQ(shooting().arma->municion, before - 1);
  EXPECT_EQ(pieces.municion->text, std::to_string(before - 1));
}

}  // namespace
}  // namespace asedio
