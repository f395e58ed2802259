// The ads and games-service objects of a scene, and the menu's games-service buttons.
#include "content/OnlineServices.h"

#include <string>

#include "content/UiBuild.h"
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

// A button under `parent` with its caption; presses go to `press` while the menu's manager lives.
Button& menuButton(World& world, SceneObject& parent, const std::string& name, const std::string& caption,
                   glm::vec2 position, Ref<ManagerGoogle> manager, void (*press)(ManagerGoogle&)) {
  Image& image = makeImage(world, parent, name, {1.f, 0.f}, position, {300.f, 64.f}, {0.1f, 0.3f, 0.15f, 0.9f});
  auto& button = image.object().addComponent<Button>();
  button.onClick.addListener([manager, press] {
    if (ManagerGoogle* m = manager.get()) press(*m);
  });
  Text& label = makeLabel(world, image.object(), "Caption", caption, {0.5f, 0.5f}, {0.f, 0.f}, 24);
  label.alignment = TextAnchor::MiddleCenter;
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
  SceneObject& group = makeElement(world, canvas, "GoogleButtons", {1.f, 0.f}, {-20.f, 20.f}, {300.f, 300.f});
  auto& manager = group.addComponent<ManagerGoogle>();
  Ref<ManagerGoogle> ref = &manager;
  manager.SingIn = &menuButton(world, group, "SingIn", "Sign in", {0.f, 0.f}, ref,
                               [](ManagerGoogle& m) { m.GoogleSingIn(); }).object();
  manager.ObScore = &menuButton(world, group, "ObScore", "Leaderboards", {0.f, 160.f}, ref, [](ManagerGoogle& m) {
                       m.GoogleSingScore(GamesServicesConfig::leaderboardResults);
                     }).object();
  manager.Logros = &menuButton(world, group, "Logros", "Achievements", {0.f, 80.f}, ref,
                               [](ManagerGoogle& m) { m.GoogleSingLogros(); }).object();
  manager.SingOut = &menuButton(world, group, "SingOut", "Sign out", {0.f, 0.f}, ref,
                                [](ManagerGoogle& m) { m.GoogleSingOut(); }).object();
  return manager;
}

}  // namespace asedio
