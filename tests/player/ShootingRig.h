// Fixtures for the weapon tests: a player with its shooting and camera, a hub with the catalogue and
// the switch icon, made-up weapon records, a zombie-like target with head and body hit boxes, and a
// wall of scenery.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "horde/EnemyHealth.h"
#include "match/GameLayers.h"
#include "match/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "player/CambioArma.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerShooting.h"
#include "player/Weapons.h"
#include "support/RecordingAnalytics.h"

namespace asedio::test {

inline std::vector<std::shared_ptr<const Sprite>> weaponFrames(const std::string& prefix, int count) {
  std::vector<std::shared_ptr<const Sprite>> list;
  for (int i = 0; i < count; ++i) list.push_back(std::make_shared<Sprite>(Sprite{prefix + std::to_string(i), "t"}));
  return list;
}

inline std::shared_ptr<const AudioClip> weaponClip(const std::string& name) {
  return AudioClip::fromSamples(name, std::vector<float>(800, 0.f), 8000);
}

// The catalogue field each weapon name goes into.
inline std::shared_ptr<Weapons> ManagerWepaons::*catalogueField(const std::string& name) {
  static const std::map<std::string, std::shared_ptr<Weapons> ManagerWepaons::*> fields = {
      {"Colt", &ManagerWepaons::Colt},         {"Browning", &ManagerWepaons::Brownig},
      {"Garand", &ManagerWepaons::Garand},     {"Gun", &ManagerWepaons::M18},
      {"Sten", &ManagerWepaons::Sten},         {"Thonpson", &ManagerWepaons::Thonpson},
      {"GunB", &ManagerWepaons::GunB},         {"MiniGun", &ManagerWepaons::MiniGun},
      {"Laser", &ManagerWepaons::Laser},
  };
  return fields.at(name);
}

class ShootingRig {
 public:
  // Distinct capacities, so a count tells which record it belongs to.
  static int capacityOf(const std::string& name) {
    static const std::map<std::string, int> capacity = {{"Colt", 10},    {"Garand", 20}, {"Sten", 30},
                                                        {"Thonpson", 40}, {"Browning", 50}, {"Gun", 60},
                                                        {"GunB", 70},    {"MiniGun", 80}, {"Laser", 90}};
    return capacity.at(name);
  }
  static bool isSpecial(const std::string& name) { return name == "GunB" || name == "MiniGun" || name == "Laser"; }

  World world;
  SceneObject* player = nullptr;
  SceneObject* camera = nullptr;
  PlayerShooting* shooting = nullptr;
  AudioSource* audio = nullptr;
  Text* municion = nullptr;
  SceneObject* hub = nullptr;
  ManagerWepaons* catalogue = nullptr;
  GameManager* game = nullptr;
  SceneObject* icon = nullptr;
  CambioArma* cambio = nullptr;
  std::map<std::string, std::shared_ptr<Weapons>> weapons;

  // Builds the whole rig; `configure` may change any record (or the catalogue) before creation.
  explicit ShootingRig(const std::function<void(ShootingRig&)>& configure = {}) {
    world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
    nameGameLayers(world);
    World::BuildScope scope(world);
    player = &world.createObject("Player");
    audio = &player->addComponent<AudioSource>();
    shooting = &player->addComponent<PlayerShooting>();
    camera = &world.createObject("Camera");
    camera->transform().setPosition({0.f, 1.6f, 0.f});
    shooting->cameraTransform = camera;
    SceneObject& label = world.createObject("TextMunicion");
    label.addComponent<RectTransform>();
    municion = &label.addComponent<Text>();
    shooting->textMunicion = municion;

    hub = &world.createObject("GameManager");
    catalogue = &hub->addComponent<ManagerWepaons>();
    game = &hub->addComponent<GameManager>();
    icon = &world.createObject("IconCambioArma");
    game->iconCambioArmar = icon;
    catalogue->player = player;
    catalogue->gameManager = game;
    shooting->managerWeapons = catalogue;
    for (const std::string name :
         {"Colt", "Garand", "Sten", "Thonpson", "Browning", "Gun", "GunB", "MiniGun", "Laser"}) {
      auto w = record(name);
      catalogue->*catalogueField(name) = w;
      weapons[name] = w;
    }
    SceneObject& button = world.createObject("BotonCambioArma");
    cambio = &button.addComponent<CambioArma>();
    cambio->gameManager = hub;
    if (configure) configure(*this);
  }

  // A record with a HUD picture that starts hidden, a fast fire rate and frame rate, four frames.
  std::shared_ptr<Weapons> record(const std::string& name) {
    auto w = std::make_shared<Weapons>();
    w->name = name;
    SceneObject& picture = world.createObject("Arma" + name);
    picture.addComponent<RectTransform>();
    w->imageWeapon = &picture.addComponent<Image>();
    w->ObjectWeapon = &picture;
    picture.setActive(false);
    w->fireRate = 3000.f;
    w->VelocidadAnimacion = 100.f;
    w->weapon = weaponFrames(name + "_", 4);
    w->EsEspecial = isSpecial(name);
    w->maximaMunicion = capacityOf(name);
    w->municion = capacityOf(name);
    w->soundGun = weaponClip("tiro_" + name);
    w->soundClip = weaponClip("clic_" + name);
    w->soundReload = weaponClip("recarga_" + name);
    return w;
  }

  Weapons& held() { return *shooting->arma; }
  std::string heldName() { return shooting->arma ? shooting->arma->name : std::string(); }
  static std::string nameOf(const std::shared_ptr<Weapons>& w) { return w ? w->name : std::string(); }

  // Names of the weapons whose HUD picture is showing.
  std::vector<std::string> shownWeapons() {
    std::vector<std::string> shown;
    for (const auto& [name, w] : weapons) {
      if (w->ObjectWeapon && w->ObjectWeapon->activeSelf()) shown.push_back(name);
    }
    return shown;
  }

  void fire(bool held) { world.virtualInput().setDeviceButton("Fire1", held); }
  // One fire-logic tick of the match's physics step.
  void tick(float dt = 0.02f) { shooting->tickDisparo(dt); }
  void ticks(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) tick(dt);
  }
  int started(const std::string& clip) { return world.system<AudioSystem>().startedCount(clip); }
};

// A zombie-like target: EnemyHealth on the root, "HeadZombi" and "BodyZombi" hit boxes below it on
// their layers, with the head's front face `headDistance` ahead of the camera (which looks along +Z
// from height 1.6) and the body's front face at the same depth.
struct Target {
  static constexpr float kHead = 0.34f;
  EnemyHealth* health = nullptr;
  SceneObject* root = nullptr;

  Target(World& world, float headDistance, int live, SceneObject* sangre = nullptr) {
    World::BuildScope scope(world);
    const float z = headDistance + kHead / 2.f;
    root = &world.createObject("Zombi");
    root->transform().setPosition({0.f, 0.f, z});
    health = &root->addComponent<EnemyHealth>();
    health->live = live;
    health->sangre = sangre;
    SceneObject& head = world.createObject("HeadZombi", root);
    head.tag = "HeadZombi";
    head.setLayer(layers::kHeadZombi);
    head.transform().setLocalPosition({0.f, 1.6f, 0.f});
    head.addComponent<BoxCollider>(glm::vec3(kHead));
    SceneObject& body = world.createObject("BodyZombi", root);
    body.tag = "BodyZombi";
    body.setLayer(layers::kBodyZombi);
    body.transform().setLocalPosition({0.f, 0.85f, 0.f});
    body.addComponent<BoxCollider>(glm::vec3(0.55f, 1.2f, kHead));
  }
};

// A wall across the line of fire, `distance` ahead of the camera.
inline SceneObject& wall(World& world, float distance, int layer = layers::kEscenario, const std::string& tag = "Escenario") {
  World::BuildScope scope(world);
  SceneObject& o = world.createObject("Pared");
  o.tag = tag;
  o.setLayer(layer);
  o.transform().setPosition({0.f, 1.5f, distance + 0.1f});
  o.addComponent<BoxCollider>(glm::vec3(4.f, 3.f, 0.2f));
  return o;
}

}  // namespace asedio::test
