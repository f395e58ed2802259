// The online clients on the offline providers, as scenes build them: a house advert loaded, shown
// and closed through AdsAdmob; the menu's buttons signing in and opening the achievements panel.
#include "content/OnlineServices.h"

#include <gtest/gtest.h>

#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/providers/OfflineInterstitialAds.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/providers/Providers.h"
#include "services/AdsAdmob.h"
#include "services/AdsConfig.h"
#include "services/ManagerGoogle.h"
#include "services/SocialGooglePlay.h"

namespace asedio::test {
namespace {

// Runs the advert and games-service clients on the offline providers, with no network or person
// involved: time is advanced by stepping the world and buttons are pressed from code. The clients
// are reached through static instances that the first scene sets and later scenes must leave
// alone. This test keeps the first scene's pointers and compares them after the second scene,
// which adds the same services again, has run two frames.
TEST(OnlineServices, TheFirstSceneKeepsTheClientsAndALaterOnesCopiesGo) {
  World world;
  world.registerScene(0, "First", [](World& w) { addOnlineServices(w); });
  world.registerScene(1, "Second", [](World& w) { addOnlineServices(w); });
  world.loadSceneNow(0);
  world.step();
  AdsAdmob* ads = AdsAdmob::instanceAdsAdmob.get();
  SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get();
  ASSERT_NE(ads, nullptr);
  ASSERT_NE(social, nullptr);
  world.loadSceneNow(1);
  world.runFrames(2);
  EXPECT_EQ(AdsAdmob::instanceAdsAdmob.get(), ads);
  EXPECT_EQ(SocialGooglePlay::instanceSocialGooglePlay.get(), social);
  EXPECT_EQ(world.findAll<AdsAdmob>().size(), 1u);
  EXPECT_EQ(world.findAll<SocialGooglePlay>().size(), 1u);
}

TEST(OnlineServices, AHouseAdvertLoadsShowsAndClosesItselfHeadless) {
  World world;
  OnlineServices services = addOnlineServices(world);
  world.step();
  AdsAdmob& ads = *services.ads;
  ASSERT_TRUE(ads._interstitial);
  EXPECT_EQ(ads._interstitial->adUnitId(), AdsConfig::admobTestInterstitialUnit);
  int closes = 0;
  // Counting the event, instead of noting that it came, also catches a close reported twice.
  ads.GetAdsAdmobEvent().add([&] { ++closes; });

  ads.LoadingAdsIntersticial();
  // Loading takes simulated time, so the world runs just past the provider's load time before the
  // advert is asked for; the extra 0.1 s keeps the check off the exact boundary.
  world.runSeconds(static_cast<float>(OfflineInterstitialAds::kLoadSeconds) + 0.1f);
  ASSERT_TRUE(ads.GetAdmobIntersticialReady());
  ASSERT_TRUE(ads.AdsAdmobShowInterstitial());
  EXPECT_TRUE(ads.GetAdmobIntersticialShow());
  EXPECT_NE(world.findObject("HouseAdvertPanel"), nullptr);
  // Nobody presses a close button here: in a headless world the advert ends by itself after its
  // view time. Afterwards it no longer counts as showing, its closed flag is set and its panel is
  // gone.
  world.runSeconds(static_cast<float>(OfflineInterstitialAds::kHeadlessViewSeconds) + 0.1f);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ads.GetAdmobIntersticialShow());
  EXPECT_TRUE(ads.GetAdmobIntersticialClosed());
  EXPECT_EQ(world.findObject("HouseAdvertPanel"), nullptr);
}

TEST(OnlineServices, TheMenuButtonsSignInAndOpenTheAchievements) {
  World world;
  addOnlineServices(world);
  SceneObject& canvas = makeCanvas(world, "Menu");
  ManagerGoogle& manager = buildGoogleMenuButtons(world, canvas);
  world.step();
  EXPECT_TRUE(manager.SingIn->activeSelf());
  EXPECT_FALSE(manager.Logros->activeSelf());

  pressPanelButton(world, canvas, "SingIn");
  // The buttons are checked after a step, which gives the manager a frame to follow the new
  // sign-in state.
  world.step();
  EXPECT_TRUE(SocialGooglePlay::instanceSocialGooglePlay->IsPlayerConnect());
  EXPECT_FALSE(manager.SingIn->activeSelf());
  EXPECT_TRUE(manager.SingOut->activeSelf());
  EXPECT_TRUE(manager.ObScore->activeSelf());
  EXPECT_TRUE(manager.Logros->activeSelf());

  pressPanelButton(world, canvas, "Logros");
  // No step comes between the press and this lookup, so the panel must be created during the press
  // itself. Its removal is checked only after a step.
  SceneObject* panel = world.findObject("GamesAchievementsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panelText(*panel, "Title"), "Logros");
  pressPanelButton(world, *panel, "CloseButton");
  world.step();
  EXPECT_EQ(world.findObject("GamesAchievementsPanel"), nullptr);

  pressPanelButton(world, canvas, "SingOut");
  world.step();
  EXPECT_TRUE(manager.SingIn->activeSelf());
  EXPECT_FALSE(manager.Logros->activeSelf());
}

}  // namespace
}  // namespace asedio::test
