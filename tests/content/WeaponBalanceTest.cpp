// What each of the nine weapons is worth: its real rate of fire as the physics ticks and its frames
// make it, fired through the fire button for a game minute; its sustained damage a second; the
// damage its price buys; and the shop's order, in which no dearer weapon is outdone by a cheaper one.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/WeaponCatalogue.h"
#include "content/hud/ShopHud.h"
#include "content/hud/UiBuild.h"
#include "match/GameLayers.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerShooting.h"
#include "player/Weapons.h"
#include "support/RecordingAnalytics.h"

namespace asedio {
namespace {

constexpr int kFramesMinuto = 3600;  // one game minute of the match's 60 frames a second

// One weapon as a player gets it, measured.
struct MedidaArma {
  std::string name;
  int disparosMinuto = 0;  // shots fired in one game minute of pulling as fast as it re-arms
  float fireRate = 0.f;    // the catalogue's stated shots a minute
  int daño = 0;            // a body hit; a head hit does twice
  float range = 0.f;
  int capacidad = 0;
  int precio = 0;          // 0: a black-market prize, not sold
  bool destroza = false;

  float dps() const { return static_cast<float>(daño * disparosMinuto) / 60.f; }
  int dañoCarga() const { return daño * capacidad; }
  float dañoPorDinero() const { return precio > 0 ? static_cast<float>(dañoCarga()) / static_cast<float>(precio) : 0.f; }
};

int precioEnTienda(const std::string& registro) {
  for (const ShopItem& item : kShopItems) {
    if (item.registro && registro == item.registro) return item.precio;
  }
  return 0;
}

// Fires the catalogue's record `name` from a match player for one game minute. An automatic weapon has
// the button held throughout; any other is pressed and released on alternate frames, the quickest a
// finger can, so it fires the moment it is armed again, give or take a frame.
MedidaArma mideArma(const std::string& name) {
  World world;
  world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
  nameGameLayers(world);
  ManagerWepaons* catalogue = nullptr;
  PlayerShooting* shooting = nullptr;
  {
    World::BuildScope scope(world);
    SceneObject& hud = makeCanvas(world, "HUD");
    SceneObject& player = world.createObject("Player");
    player.addComponent<AudioSource>();
    shooting = &player.addComponent<PlayerShooting>();
    SceneObject& camera = world.createObject("Camera");
    shooting->cameraTransform = &camera;
    SceneObject& hub = world.createObject("GameManager");
    catalogue = &hub.addComponent<ManagerWepaons>();
    catalogue->gameManager = &hub.addComponent<GameManager>();
    catalogue->player = &player;
    shooting->managerWeapons = catalogue;
    fillWeaponCatalogue(world, *catalogue, hud);
  }
  world.step();

  std::shared_ptr<Weapons> record;
  using Campo = std::shared_ptr<Weapons> ManagerWepaons::*;
  for (Campo field : {&ManagerWepaons::Colt, &ManagerWepaons::Brownig, &ManagerWepaons::Garand, &ManagerWepaons::M18,
                      &ManagerWepaons::Sten, &ManagerWepaons::Thonpson, &ManagerWepaons::GunB,
                      &ManagerWepaons::MiniGun, &ManagerWepaons::Laser}) {
    if ((*catalogue).*field && ((*catalogue).*field)->name == name) record = (*catalogue).*field;
  }
  EXPECT_NE(record, nullptr) << name;
  if (!record) return {};

  MedidaArma m;
  m.name = name;
  m.fireRate = record->fireRate;
  m.daño = record->daño;
  m.range = record->range;
  m.capacidad = record->maximaMunicion;
  m.precio = precioEnTienda(name);
  m.destroza = record->DestrozaZombi;

  // Shots enough for the minute, so the count is the weapon's rhythm and never its capacity.
  constexpr int kBalas = 100000;
  record->municion = kBalas;
  shooting->arma = record;
  shooting->InitWeapon();
  for (int frame = 0; frame < kFramesMinuto; ++frame) {
    world.virtualInput().setDeviceButton("Fire1", record->IsAutomatica || frame % 2 == 0);
    world.step();
  }
  m.disparosMinuto = kBalas - record->municion;
  return m;
}

const std::vector<MedidaArma>& medidasArmas() {
  static const std::vector<MedidaArma> all = [] {
    std::vector<MedidaArma> list;
    for (const std::string& name : weaponNames()) list.push_back(mideArma(name));
    return list;
  }();
  return all;
}

std::string decimales(float v, int cifras) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", cifras, static_cast<double>(v));
  return buf;
}

// The row of docs/balance.md's weapon table for one weapon.
std::string filaBalance(const MedidaArma& m) {
  std::ostringstream row;
  row << "| " << m.name << " | " << (m.precio > 0 ? std::to_string(m.precio) : std::string("prize")) << " | "
      << m.daño << " | " << decimales(m.fireRate, 0) << " | " << m.disparosMinuto << " | " << decimales(m.dps(), 2) << " | "
      << decimales(m.range, 0) << " | " << m.capacidad << " | " << m.dañoCarga() << " | "
      << (m.precio > 0 ? decimales(m.dañoPorDinero(), 2) : std::string("-")) << " | "
      << (m.precio > 0 ? decimales(100.f * m.dps() / static_cast<float>(m.precio), 2) : std::string("-")) << " |";
  return row.str();
}

// A weapon that reloads after every shot does not wait for its fire interval: its firing and reload
// frames are its rhythm, and they must come to the rate it states.
TEST(WeaponBalance, WeaponsThatReloadEveryShotFireAtTheirStatedRate) {
  const std::map<std::string, int> porMinuto = {{"Garand", 40}, {"GunB", 30}};
  for (const MedidaArma& m : medidasArmas()) {
    const auto it = porMinuto.find(m.name);
    if (it == porMinuto.end()) continue;
    EXPECT_EQ(m.fireRate, static_cast<float>(it->second)) << m.name;
    EXPECT_NEAR(m.disparosMinuto, it->second, 1) << m.name;
  }
}

// A dearer shop weapon must beat every cheaper one on at least one of sustained damage a second,
// damage a shot, or range (the ray's length; every ray goes exactly where the camera looks, so range
// is the only reach or accuracy a weapon has).
TEST(WeaponBalance, NoShopWeaponIsOutdoneByACheaperOne) {
  std::vector<MedidaArma> tienda;
  for (const MedidaArma& m : medidasArmas()) {
    if (m.precio > 0) tienda.push_back(m);
  }
  ASSERT_EQ(tienda.size(), 6u);
  for (const MedidaArma& cara : tienda) {
    for (const MedidaArma& barata : tienda) {
      if (barata.precio >= cara.precio) continue;
      const bool gana = cara.dps() > barata.dps() || cara.daño > barata.daño || cara.range > barata.range;
      EXPECT_TRUE(gana) << cara.name << " (" << cara.precio << ") is outdone by " << barata.name << " ("
                        << barata.precio << "): " << decimales(cara.dps(), 2) << " vs " << decimales(barata.dps(), 2)
                        << " a second, " << cara.daño << " vs " << barata.daño << " a shot, range " << cara.range
                        << " vs " << barata.range;
    }
  }
}

// The table in docs/balance.md is these rows; a change of the catalogue or the prices that moves a
// figure fails here until the page says so too.
TEST(WeaponBalance, TheBalancePageShowsTheMeasuredTable) {
  std::ifstream file(std::string(ASEDIO_SOURCE_DIR) + "/docs/balance.md");
  ASSERT_TRUE(file) << "docs/balance.md";
  std::stringstream page;
  page << file.rdbuf();
  for (const MedidaArma& m : medidasArmas()) {
    const std::string row = filaBalance(m);
    std::printf("%s\n", row.c_str());
    EXPECT_NE(page.str().find(row), std::string::npos) << "docs/balance.md lacks the row\n" << row;
  }
}

}  // namespace
}  // namespace asedio
