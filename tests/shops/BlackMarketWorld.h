// A small match for the black-market tests: the hub with its weapon catalogue, a player that can
// walk into the zones, the weapon shop and the black market as the match scene builds them, and a
// scripted rewarded-video service.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/WeaponCatalogue.h"
#include "content/hud/BlackMarketHud.h"
#include "content/hud/ShopHud.h"
#include "content/hud/UiBuild.h"
#include "match/GameLayers.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "platform/providers/RewardedVideos.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerShooting.h"
#include "shops/ActiveTiendaEspecial.h"
#include "shops/TiendaEspecial.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedRewardedVideos.h"

namespace asedio::test {

struct BlackMarketWorld {
  // Where the player waits, away from both zones.
  static constexpr glm::vec3 kLejos{0.f, 0.f, 0.f};

  World world;
  ScriptedRewardedVideos* videos = nullptr;
  GameManager* game = nullptr;
  ManagerWepaons* weapons = nullptr;
  SceneObject* player = nullptr;
  ShopHud shop;
  BlackMarketHud market;
  BlackMarketHudSpec options;

  explicit BlackMarketWorld(std::uint64_t seed = 1) : world(configFor(seed)) {
    auto scripted = std::make_unique<ScriptedRewardedVideos>();
    videos = scripted.get();
    world.system<Providers>().setRewardedVideos(std::move(scripted));
    world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
    {
      World::BuildScope scope(world);
      nameGameLayers(world);
      SceneObject& hud = makeCanvas(world, "HUD");

      player = &world.createObject("Player");
      player->tag = "Player";
      player->setLayer(layers::kPlayer);
      player->transform().setPosition(kLejos);
      auto& body = player->addComponent<Rigidbody>();
      body.setKinematic(true);
      body.setUseGravity(false);
      player->addComponent<CapsuleCollider>(0.4f, 1.8f).setCenter({0.f, 0.9f, 0.f});
      SceneObject& camera = world.createObject("Camera", player);
      camera.transform().setLocalPosition({0.f, 1.6f, 0.f});
      player->addComponent<PlayerShooting>();

      SceneObject& hub = world.createObject("GameManager");
      weapons = &hub.addComponent<ManagerWepaons>();
      game = &hub.addComponent<GameManager>();
      game->nombreMapa = "Cuartel";
      game->textDinero = &makeLabel(world, hud, "TextDinero", "100", {0.05f, 0.92f}, {0.f, 0.f});
      addShootingToMatch(world, hud, *player, camera, hub);
      shop = buildShopHud(world, hud, *game);
      market = buildBlackMarketHud(world, hud, *game, options);
    }
    world.step();
  }

  static WorldConfig configFor(std::uint64_t seed) {
    WorldConfig config;
    config.seed = seed;
    return config;
  }

  TiendaEspecial& tienda() { return *market.tienda; }
  ActiveTiendaEspecial& acceso() { return *market.acceso; }
  float timeScale() const { return world.time().timeScale(); }

  // Frames until `done` holds, at most `maxFrames`; the number of frames run, or -1 when it never held.
  template <class Done>
  int framesUntil(Done done, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      world.step();
      if (done()) return i;
    }
    return -1;
  }

  // Puts the player at `where` and runs the frames that let the physics see it (time must run).
  void moveTo(glm::vec3 where) {
    player->transform().setPosition(where);
    world.runFrames(3);
  }
  void enterZone() { moveTo(options.zona.center - glm::vec3(0.f, options.zona.size.y * 0.5f, 0.f)); }
  void leaveZone() { moveTo(kLejos); }

  // A finished black-market video: the draw starts at the next frame.
  void watchBlackMarketVideo() {
    game->MuestraAnuncio();
    videos->finish(RewardedVideoResult::Finished);
  }
  // A finished money video: the prize panel shows.
  void watchMoneyVideo() {
    game->MuestraAnuncioDinero();
    videos->finish(RewardedVideoResult::Finished);
  }

  // Taps the middle of a UI element, as a finger would; what the tap landed on.
  SceneObject* tap(const Ref<SceneObject>& element) {
    auto* rect = element->getComponent<RectTransform>();
    return world.system<UiSystem>().click(rect->worldRect().center());
  }
};

}  // namespace asedio::test
