// A small match for the shop's tests: the hub with its weapon catalogue, the player's health, the
// shop built by its content function, scripted rewarded videos and, on request, the games service.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "content/hud/ShopHud.h"
#include "content/hud/UiBuild.h"
#include "match/GameLayers.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "platform/providers/RewardedVideos.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"
#include "player/Weapons.h"
#include "services/SocialGooglePlay.h"
#include "shops/ActiveTienda.h"
#include "support/RecordingAnalytics.h"
#include "support/ScreenPoints.h"
#include "support/ScriptedRewardedVideos.h"

namespace asedio::test {

struct ShopWorld {
  // Declared first so that it is destroyed last: the pointers below and the shop refer to objects
  // living in it.
  World world;
  ScriptedRewardedVideos* videos = nullptr;
  GameManager* hub = nullptr;
  ManagerWepaons* armas = nullptr;
  PlayerHealth* salud = nullptr;
  ShopHud shop;

  explicit ShopWorld(ShopHudSpec options = {}) {
    nameGameLayers(world);
    Providers& providers = world.system<Providers>();
    providers.setAnalytics(std::make_unique<RecordingAnalytics>());
    auto scripted = std::make_unique<ScriptedRewardedVideos>();
    // Taken before the move, which leaves the unique_ptr empty. Providers owns the object from
    // then on; this pointer lets a test finish a video by hand.
    videos = scripted.get();
    providers.setRewardedVideos(std::move(scripted));
    {
      World::BuildScope scope(world);
      salud = &world.createObject("Player").addComponent<PlayerHealth>();
      SceneObject& object = world.createObject("GameManager");
      armas = &object.addComponent<ManagerWepaons>();
      // The records must be in place before the step at the end of the constructor, which equips
      // the Colt from them.
      fillRecords(*armas);
      hub = &object.addComponent<GameManager>();
      hub->playerHealth = salud;
      hub->textDinero = &makeLabel(world, hudCanvas(), "TextDinero", "100", {0.05f, 0.92f}, {0.f, 0.f});
      hub->iconMascara = &world.createObject("IconMascara");
      hub->iconCambioArmar = &world.createObject("IconCambioArma");
      shop = buildShopHud(world, hudCanvas(), *hub, options);
    }
    world.step();  // the catalogue equips the Colt before its first tick
  }

  SceneObject& hudCanvas() {
    // Created on first use, which is the money label in the constructor; the shop built after it
    // then lands on the same canvas.
    if (!hud_) hud_ = &makeCanvas(world, "HUD");
    return *hud_;
  }

  static std::shared_ptr<Weapons> record(const std::string& name, bool especial) {
    auto w = std::make_shared<Weapons>();
    w->name = name;
    w->fireRate = 600.f;
    w->EsEspecial = especial;
    return w;
  }
  static void fillRecords(ManagerWepaons& m) {
    m.Colt = record("Colt", false);
    m.Garand = record("Garand", false);
    m.Sten = record("Sten", false);
    m.Thonpson = record("Thonpson", false);
    // Record names do not always match their fields: Brownig holds "Browning" and M18 holds "Gun".
    m.Brownig = record("Browning", false);
    m.M18 = record("Gun", false);
    m.GunB = record("GunB", true);
    m.MiniGun = record("MiniGun", true);
    m.Laser = record("Laser", true);
  }

  // The games-service client with a signed-in player, so unlocks are recorded.
  SocialGooglePlay& addServices(bool signedIn = true) {
    auto& social = world.createObject("SocialGooglePlay").addComponent<SocialGooglePlay>();
    // Set before the step, so that frame already runs with the chosen sign-in state.
    social.playerConnect = signedIn;
    world.step();
    return social;
  }

  UiSystem& ui() { return world.system<UiSystem>(); }
  int sounded(const char* clip) { return world.system<AudioSystem>().startedCount(clip); }

  SceneObject& itemObject(const std::string& item) {
    SceneObject* o = world.findObject(shop_names::kBotonPrefijo + item, true);
    EXPECT_NE(o, nullptr) << "no button for item " << item;
    return *o;
  }
  Button& button(const std::string& item) { return *itemObject(item).getComponent<Button>(); }
  // The label is a child of the button named after the item: for "Salud" it is "TextSalud".
  Text& label(const std::string& item) { return *itemObject(item).findChild("Text" + item)->getComponent<Text>(); }
  // Available: the button reacts and its label has the button's normal colour.
  bool available(const std::string& item) {
    Button& b = button(item);
    // A wrong label colour fails the test here, but the result still comes from the button alone.
    bool shown = label(item).color == (b.interactable ? b.colors.normalColor : b.colors.disabledColor);
    EXPECT_TRUE(shown) << item << "'s label colour does not follow its button";
    return b.interactable;
  }

  static glm::vec2 centre(const SceneObject& o) { return test::centre(o); }
  SceneObject* click(const SceneObject& o) { return ui().click(centre(o)); }

  void hold(const std::shared_ptr<Weapons>& principal, const std::shared_ptr<Weapons>& secundaria) {
    armas->armaPrincipal = principal;
    armas->armaSecundaria = secundaria;
    armas->IsWeaponPrimary = true;
  }

 private:
  SceneObject* hud_ = nullptr;
};

}  // namespace asedio::test
