// The interstitial client: one instance per run, load requests, showing, and the closed event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "services/AdsAdmob.h"

namespace asedio::test {
namespace {

TEST(AdsAdmob, TheFirstInstanceStaysAndALaterCopyRemovesItself) {
  World world;
  auto& first = world.createObject("AdsAdmob").addComponent<AdsAdmob>();
  world.step();
  EXPECT_EQ(AdsAdmob::instanceAdsAdmob.get(), &first);
  EXPECT_TRUE(first.object().isKeptAcrossLoads());
  Ref<SceneObject> second = &world.createObject("AdsAdmob (2)");
  second->addComponent<AdsAdmob>();
  world.step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsAdmob::instanceAdsAdmob.get(), &first);
}

TEST(AdsAdmob, APendingLoadIsNotRequestedTwice) {
  World world;
  auto& ads = world.createObject("AdsAdmob").addComponent<AdsAdmob>();
  ads.LoadingAdsIntersticial();
  ads.LoadingAdsIntersticial();
  EXPECT_EQ(ads.loadRequests, 1);
  ads.handleOnAdLoaded();
  EXPECT_TRUE(ads.GetAdmobIntersticialReady());
  EXPECT_FALSE(ads.GetAdmobIntersticialLoading());
  ads.LoadingAdsIntersticial();
  EXPECT_EQ(ads.loadRequests, 2);
}

TEST(AdsAdmob, AFailedLoadLogsAndClearsTheRequest) {
  World world;
  LogCapture capture(world.log());
  auto& ads = world.createObject("AdsAdmob").addComponent<AdsAdmob>();
  ads.LoadingAdsIntersticial();
  ads.handleAdFailedToLoad("No fill");
  EXPECT_TRUE(capture.contains("No se puede cargar el anuncio error No fill"));
  EXPECT_TRUE(ads.GetAdmobIntersticialError());
  EXPECT_FALSE(ads.GetAdmobIntersticialReady());
  EXPECT_FALSE(ads.GetAdmobIntersticialLoading());
}

TEST(AdsAdmob, ShowingNeedsALoadedInterstitialAndUsesItUp) {
  World world;
  auto& ads = world.createObject("AdsAdmob").addComponent<AdsAdmob>();
  ads.AdsAdmobShowInterstitial();
  EXPECT_EQ(ads.interstitialsShown, 0);
  EXPECT_FALSE(ads.GetAdmobIntersticialShow());
  ads.handleOnAdLoaded();
  ads.AdsAdmobShowInterstitial();
  EXPECT_EQ(ads.interstitialsShown, 1);
  EXPECT_FALSE(ads.GetAdmobIntersticialReady());
  EXPECT_TRUE(ads.GetAdmobIntersticialShow());
  ads.closeInterstitial();
  EXPECT_FALSE(ads.GetAdmobIntersticialShow());
  EXPECT_TRUE(ads.GetAdmobIntersticialClosed());
}

TEST(AdsAdmobEvent, FiresInOrderAddedAndSurvivesRemovalWhileFiring) {
  AdsAdmobEvent event;
  std::vector<std::string> calls;
  int second = 0;
  int first = event.add([&] {
    calls.push_back("first");
    event.remove(first);   // a one-shot subscriber
    event.remove(second);  // and one that drops a later subscriber before its turn
  });
  second = event.add([&] { calls.push_back("second"); });
  event.add([&] { calls.push_back("third"); });
  event.fire();
  event.fire();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
  EXPECT_EQ(event.size(), 1);
  event.remove(12345);  // unknown ids are ignored
  EXPECT_EQ(event.size(), 1);
}

TEST(AdsAdmob, ACopyCarriesNoSubscribers) {
  World world;
  SceneObject& tpl = world.createTemplate("AdsAdmob");
  auto& original = tpl.addComponent<AdsAdmob>();
  original.GetAdsAdmobEvent().add([] {});
  SceneObject& copy = world.instantiate(tpl);
  EXPECT_EQ(copy.getComponent<AdsAdmob>()->GetAdsAdmobEvent().size(), 0);
}

}  // namespace
}  // namespace asedio::test
