// The ads and games-service objects of a scene, and the menu's games-service buttons.
#include "content/OnlineServices.h"

#include <string>

#include "content/hud/MenuWidgets.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsAdmob.h"
#include "services/AdsConfig.h"
#include "services/GamesServicesConfig.h"
#include "services/ManagerGoogle.h"
#include "services/SocialGooglePlay.h"

namespace asedio {

namespace {

constexpr glm::vec2 kGroupSize{300.f, 224.f};
constexpr glm::vec4 kServiceButton{0.1f, 0.33f, 0.17f, 1.f};
constexpr glm::vec2 kButtonSize{300.f, 64.f};

// A button of the group, its top `fromTop` units under the group's top; presses go to `press`
// while the menu's manager lives.
Button& serviceButton(World& world, SceneObject& group, const std::string& name, const std::string& caption,
                      float fromTop, Ref<ManagerGoogle> manager, void (*press)(ManagerGoogle&)) {
  const float height = 1.f - (fromTop + kButtonSize.y * 0.5f) / kGroupSize.y;
  Button& button = menuButton(world, group, name, caption, {0.5f, height}, kButtonSize, [manager, press] {
    if (ManagerGoogle* m = manager.get()) press(*m);
  }, 24);
  button.targetGraphic->color = kServiceButton;
  return button;
}

}  // namespace

OnlineServices addOnlineServices(World& world) {
  OnlineServices services;
  auto& ads = world.createObject("AdsAdmob").addComponent<AdsAdmob>();
  ads.idApp = AdsConfig::admobAppId;
  ads.idAdsIntersticial = AdsConfig::admobInterstitialUnit;
  ads.ActiveTestAds = AdsConfig::admobTestAds;
  services.ads = &ads;
  services.social = &world.createObject("SocialGooglePlay").addComponent<SocialGooglePlay>();
  return services;
}

ManagerGoogle& buildGoogleMenuButtons(World& world, SceneObject& canvas) {
  // Top right, in a column: the lower part of the screen is the map choice's, which opens where
  // the start panel stood, and its buttons must not lie under these.
  SceneObject& group = makeElement(world, canvas, "GoogleButtons", {1.f, 1.f}, {-20.f, -20.f}, kGroupSize);
  auto& manager = group.addComponent<ManagerGoogle>();
  Ref<ManagerGoogle> ref = &manager;
  manager.SingIn = &serviceButton(world, group, "SingIn", "INICIAR SESIÓN", 0.f, ref,
                                  [](ManagerGoogle& m) { m.GoogleSingIn(); }).object();
  manager.ObScore = &serviceButton(world, group, "ObScore", "CLASIFICACIÓN", 80.f, ref, [](ManagerGoogle& m) {
                       m.GoogleSingScore(GamesServicesConfig::leaderboardResults);
                     }).object();
  manager.Logros = &serviceButton(world, group, "Logros", "LOGROS", 160.f, ref,
                                  [](ManagerGoogle& m) { m.GoogleSingLogros(); }).object();
  manager.SingOut = &serviceButton(world, group, "SingOut", "CERRAR SESIÓN", 0.f, ref,
                                   [](ManagerGoogle& m) { m.GoogleSingOut(); }).object();
  return manager;
}

}  // namespace asedio
