// The interstitial client: start-up and its single instance, the flag table, load requests,
// showing, releasing, and the closed event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/providers/Providers.h"
#include "services/AdsAdmob.h"
#include "services/AdsConfig.h"
#include "support/FakeInterstitialAds.h"

namespace asedio::test {
namespace {

// Drives AdsAdmob in a small world with a fake interstitial SDK, so the tests decide when an
// advert loads, fails, opens or closes. AdsWorld installs the fake, addAds starts the component
// with one step, and the tests then alternate calls on the component with reports from the fake
// advert. Most checks read the component's flags and the fake's counters. The component registers
// itself in a static instance, which a later copy must respect and which is empty once the
// component is destroyed.
constexpr const char* kApp = "ca-app-pub-3940256099942544~3347511713";
constexpr const char* kUnit = "ca-app-pub-1234567890123456/1234567890";

struct AdsWorld {
  World world;
  // Does not own the fake: the world's Providers does, so this is good for as long as the world.
  FakeInterstitialAds* sdk = nullptr;

  AdsWorld() {
    auto fake = std::make_unique<FakeInterstitialAds>();
    // The address is taken before the move, which leaves `fake` empty.
    sdk = fake.get();
    world.system<Providers>().setInterstitialAds(std::move(fake));
  }
  // An ads object as a scene would hold it, past its first tick.
  AdsAdmob& addAds(const std::string& idApp = kApp, bool testAds = false, const char* name = "AdsAdmob") {
    // The fields are filled in before the step, because start-up reads them during that first
    // tick.
    auto& ads = world.createObject(name).addComponent<AdsAdmob>();
    ads.idApp = idApp;
    ads.idAdsIntersticial = kUnit;
    ads.ActiveTestAds = testAds;
    world.step();
    return ads;
  }
  // Needs an advert that was already created. With an empty app id there is none, and such tests
  // look at sdk->created instead.
  FakeInterstitial& ad() {
    EXPECT_NE(sdk->last(), nullptr);
    return *sdk->last();
  }
};

TEST(AdsAdmob, StartUpInitialisesTheSdkAndPreparesOneInterstitialWithoutLoading) {
  AdsWorld w;
  // Set up before the component, to catch what start-up logs.
  LogCapture capture(w.world.log());
  AdsAdmob& ads = w.addAds();
  EXPECT_EQ(w.sdk->initializedWith, std::vector<std::string>{kApp});
  ASSERT_EQ(w.sdk->created.size(), 1u);
  EXPECT_EQ(w.ad().adUnitId(), kUnit);
  EXPECT_EQ(w.ad().loadRequests, 0);  // the first request comes from the wave banner
  EXPECT_EQ(ads._interstitial.get(), w.sdk->last());
  EXPECT_FALSE(capture.contains("Activado anuncios de pruebas Intersticial"));
  EXPECT_EQ(AdsAdmob::instanceAdsAdmob.get(), &ads);
  EXPECT_TRUE(ads.object().isKeptAcrossLoads());
}

TEST(AdsAdmob, TestAdsUseTheNetworksTestUnitAndSaySoOnce) {
  AdsWorld w;
  LogCapture capture(w.world.log());
  w.addAds(kApp, /*testAds=*/true);
  // Five more frames would bring out a message that is repeated per tick.
  w.world.runFrames(5);
  EXPECT_EQ(w.ad().adUnitId(), AdsConfig::admobTestInterstitialUnit);
  // The literal pins the constant as well: the line above would still pass if the constant
  // changed.
  EXPECT_EQ(w.ad().adUnitId(), "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(capture.count("Activado anuncios de pruebas Intersticial"), 1);
}

TEST(AdsAdmob, WithoutAnAppIdInterstitialsAreOffForTheRun) {
  AdsWorld w;
  LogCapture capture(w.world.log());
  AdsAdmob& ads = w.addAds(/*idApp=*/"");
  w.world.runFrames(5);
  EXPECT_EQ(capture.count("Tiene activado los anuncios Admob, especifique su idApp en AdsAdmob"), 1);
  EXPECT_TRUE(w.sdk->initializedWith.empty());
  EXPECT_TRUE(w.sdk->created.empty());
  // From here on each call meets a component without an interstitial: a load must not leave the
  // loading flag set, and a show must answer false.
  ads.LoadingAdsIntersticial();
  EXPECT_FALSE(ads.GetAdmobIntersticialLoading());
  EXPECT_FALSE(ads.AdsAdmobShowInterstitial());
  // Switched on so that the release gets past its own condition and meets the missing advert.
  ads.AdIntersticialActive = true;
  ads.DestroyAdsAdmob();  // nothing to release, nothing fails
}

TEST(AdsAdmob, ALaterCopyRemovesItselfWithoutTouchingTheSdk) {
  AdsWorld w;
  AdsAdmob& first = w.addAds();
  // The copy removes itself during the step that creates it: hold it weakly from the start.
  SceneObject& copy = w.world.createObject("AdsAdmob (2)");
  // A weak reference: it turns false once the object is gone, where a plain reference would
  // dangle.
  Ref<SceneObject> second(copy);
  auto& ads = copy.addComponent<AdsAdmob>();
  ads.idApp = kApp;
  ads.idAdsIntersticial = kUnit;
  w.world.step();
  w.world.step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsAdmob::instanceAdsAdmob.get(), &first);
  // Still one start-up and one advert, both from the first component.
  EXPECT_EQ(w.sdk->initializedWith.size(), 1u);
  EXPECT_EQ(w.sdk->created.size(), 1u);
}

// The flag table, one SDK report or call at a time: each row gives the flags after it.
TEST(AdsAdmob, FlagsFollowTheSdksReportsAsTheTableSays) {
  AdsWorld w;
  LogCapture capture(w.world.log());
  AdsAdmob& ads = w.addAds();
  FakeInterstitial& ad = w.ad();
  ad.opensOnShow = false;  // the opening report is its own row

  enum class Do { Load, Loaded, Failed, Show, Opening, Leaving, Closed };
  // The flags are the state after the action, and they carry over: each row starts from where the
  // one before it ended.
  struct Row {
    Do action;
    const char* what;
    bool ready, error, show, closed, clic, loading;
  };
  // An error outlasts the next request and is cleared by a load that succeeds; so is closed, which
  // also survives a failure. Closing clears show and clic but leaves a request made on screen
  // pending. A failure while an advert is ready takes ready away.
  const Row rows[] = {
      {Do::Load, "load requested", false, false, false, false, false, true},
      {Do::Failed, "failed to load", false, true, false, false, false, false},
      {Do::Load, "load again", false, true, false, false, false, true},
      {Do::Loaded, "loaded", true, false, false, false, false, false},
      {Do::Show, "shown", false, false, false, false, false, false},
      {Do::Opening, "opening", false, false, true, false, false, false},
      {Do::Leaving, "left the application", false, false, true, false, true, false},
      {Do::Load, "load while on screen", false, false, true, false, true, true},
      {Do::Closed, "closed", false, false, false, true, false, true},
      {Do::Failed, "failed after a close", false, true, false, true, false, false},
      {Do::Load, "load after the failure", false, true, false, true, false, true},
      {Do::Loaded, "loaded after a close", true, false, false, false, false, false},
      {Do::Failed, "failed while one is ready", false, true, false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    switch (row.action) {
      case Do::Load: ads.LoadingAdsIntersticial(); break;
      case Do::Loaded: ad.reportLoaded(); break;
      case Do::Failed: ad.reportFailedToLoad("No fill"); break;
      // The call itself clears ready; the show flag waits for the opening report in the next row.
      case Do::Show: EXPECT_TRUE(ads.AdsAdmobShowInterstitial()); break;
      case Do::Opening: ad.reportOpening(); break;
      case Do::Leaving: ad.reportLeavingApplication(); break;
      case Do::Closed: ad.reportClosed(); break;
    }
    EXPECT_EQ(ads.GetAdmobIntersticialReady(), row.ready);
    EXPECT_EQ(ads.GetAdmobIntersticialError(), row.error);
    EXPECT_EQ(ads.GetAdmobIntersticialShow(), row.show);
    EXPECT_EQ(ads.GetAdmobIntersticialClosed(), row.closed);
    EXPECT_EQ(ads.GetAdmobIntersticialClic(), row.clic);
    EXPECT_EQ(ads.GetAdmobIntersticialLoading(), row.loading);
  }
  // Three Failed rows make three messages, and the four Load rows make four requests, none of them
  // dropped, as each came after the previous one was answered.
  EXPECT_EQ(capture.count("No se puede cargar el anuncio error No fill"), 3);
  EXPECT_EQ(ad.loadRequests, 4);
  EXPECT_EQ(ad.shows, 1);
}

TEST(AdsAdmob, ASecondLoadWhileOneIsPendingSendsNothing) {
  AdsWorld w;
  AdsAdmob& ads = w.addAds();
  FakeInterstitial& ad = w.ad();
  ads.LoadingAdsIntersticial();
  ads.LoadingAdsIntersticial();
  w.world.runFrames(3);
  // Frames passing do not free the request; the SDK's answer does.
  ads.LoadingAdsIntersticial();
  EXPECT_EQ(ad.loadRequests, 1);
  ad.reportLoaded();  // the answer frees the next request
  ads.LoadingAdsIntersticial();
  EXPECT_EQ(ad.loadRequests, 2);
  // A failure counts as an answer too, so the next load goes out as the third request.
  ad.reportFailedToLoad("Network error");
  ads.LoadingAdsIntersticial();
  EXPECT_EQ(ad.loadRequests, 3);
}

TEST(AdsAdmob, AShowNeedsTheSdkToHaveTheAdvertLoaded) {
  AdsWorld w;
  AdsAdmob& ads = w.addAds();
  FakeInterstitial& ad = w.ad();
  EXPECT_FALSE(ads.AdsAdmobShowInterstitial());
  EXPECT_EQ(ad.shows, 0);

  // Ready by its flag, but the advert expired in the SDK: nothing shows and the flags stay.
  ad.reportLoaded();
  // Changes the SDK's side alone, so the component's flag and the advert now disagree.
  ad.loaded = false;
  EXPECT_FALSE(ads.AdsAdmobShowInterstitial());
  EXPECT_EQ(ad.shows, 0);
  EXPECT_TRUE(ads.GetAdmobIntersticialReady());
  EXPECT_FALSE(ads.GetAdmobIntersticialShow());

  // Loads it again on both sides, which is what the show needs.
  ad.reportLoaded();
  EXPECT_TRUE(ads.AdsAdmobShowInterstitial());
  EXPECT_EQ(ad.shows, 1);
  EXPECT_FALSE(ads.GetAdmobIntersticialReady());
  // This fake keeps its default of opening on show, so the opening report arrives within the call,
  // unlike in the flag table.
  EXPECT_TRUE(ads.GetAdmobIntersticialShow());
  // Shown once per load: the next wave has to ask again.
  EXPECT_FALSE(ads.AdsAdmobShowInterstitial());
  EXPECT_EQ(ad.shows, 1);
}

TEST(AdsAdmob, TheClosedEventRunsEveryCallbackInTheOrderAddedOncePerClose) {
  AdsWorld w;
  AdsAdmob& ads = w.addAds();
  std::vector<int> calls;
  ads.GetAdsAdmobEvent().add([&] { calls.push_back(1); });
  ads.GetAdsAdmobEvent().add([&] { calls.push_back(2); });
  // Opening must not run the callbacks; they belong to the close.
  w.ad().reportOpening();
  EXPECT_TRUE(calls.empty());
  w.ad().reportClosed();
  w.ad().reportClosed();
  // Two closes give the pair twice: subscribers stay on after they have been called.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

TEST(AdsAdmob, ReleasingNeedsAdIntersticialActiveAndEndsTheInterstitial) {
  AdsWorld w;
  AdsAdmob& ads = w.addAds();
  // Still usable after the release, because the fake SDK keeps its own share in sdk->created.
  FakeInterstitial& ad = w.ad();
  // Without the flag the call leaves the advert alone.
  ads.DestroyAdsAdmob();
  EXPECT_FALSE(ad.destroyed);
  ads.AdIntersticialActive = true;
  ads.DestroyAdsAdmob();
  EXPECT_TRUE(ad.destroyed);
  // Once released, the component has nothing to load with, so the request count stays at 0.
  ads.LoadingAdsIntersticial();
  EXPECT_EQ(ad.loadRequests, 0);
  ad.reportLoaded();  // a report from the released advert reaches nobody
  EXPECT_FALSE(ads.GetAdmobIntersticialReady());
}

TEST(AdsAdmob, ReportsAfterTheComponentIsGoneReachNothing) {
  AdsWorld w;
  AdsAdmob& ads = w.addAds();
  // A share of its own, so the advert can go on reporting after the component that used it is
  // destroyed.
  std::shared_ptr<FakeInterstitial> ad = w.sdk->created.back();
  int closes = 0;
  ads.GetAdsAdmobEvent().add([&] { ++closes; });
  w.world.destroy(ads.object());
  w.world.step();
  ASSERT_FALSE(AdsAdmob::instanceAdsAdmob);
  // The component must have unsubscribed as it went; a handler left behind would run on a
  // destroyed object.
  EXPECT_EQ(ad->onAdClosed.size(), 0);
  ad->reportLoaded();
  ad->reportClosed();
  EXPECT_EQ(closes, 0);
}

TEST(AdsAdmobEvent, FiresInOrderAddedAndSurvivesRemovalWhileFiring) {
  AdsAdmobEvent event;
  std::vector<std::string> calls;
  // Both ids are captured by reference and read when the event fires, by which time add() has
  // returned them.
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
  // The first firing runs first and third, since second was removed before its turn; the second
  // firing finds third alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
  EXPECT_EQ(event.size(), 1);
  event.remove(12345);  // unknown ids are ignored
  EXPECT_EQ(event.size(), 1);
}

TEST(AdsAdmob, ACopyCarriesNoSubscribersAndNoInterstitial) {
  AdsWorld w;
  SceneObject& tpl = w.world.createTemplate("AdsAdmob");
  auto& original = tpl.addComponent<AdsAdmob>();
  original.idApp = kApp;
  // Given an advert, a ready flag and a subscriber by hand, so that there is run-time state the
  // copy could wrongly take over.
  original._interstitial = w.sdk->createInterstitial(kUnit);
  original._adIntersticialReady = true;
  original.GetAdsAdmobEvent().add([] {});
  SceneObject& copy = w.world.instantiate(tpl);
  AdsAdmob* copied = copy.getComponent<AdsAdmob>();
  EXPECT_EQ(copied->GetAdsAdmobEvent().size(), 0);
  EXPECT_FALSE(copied->_interstitial);
  EXPECT_FALSE(copied->GetAdmobIntersticialReady());
  // The configured field does come along; what is left behind is the state of a running advert.
  EXPECT_EQ(copied->idApp, kApp);
}

}  // namespace
}  // namespace asedio::test
