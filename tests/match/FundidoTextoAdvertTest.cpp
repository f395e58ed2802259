// The wave banner's advert against the ads client: an advert that cannot show never leaves the
// match paused, and every closed advert resumes the match and fades out the banner that showed it —
// once, over many adverts and many matches, with nothing left subscribed by a banner that is gone.
#include <gtest/gtest.h>

#include <memory>

#include "support/RecordingAnalytics.h"
#include "match/FundidoTexto.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "support/FakeInterstitialAds.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Text.h"
#include "services/AdsAdmob.h"
#include "match/FundidoTiming.h"

namespace asedio::test {
namespace {

constexpr int kMatchScene = 2;

// A world whose ads object (kept across loads) sits on a scripted SDK, and whose scene 2 is a
// match with a hub, a wave banner and its black screen.
struct AdvertWorld {
  World world;
  FakeInterstitialAds* sdk = nullptr;
  AdsAdmob* ads = nullptr;

  AdvertWorld() {
    auto fake = std::make_unique<FakeInterstitialAds>();
    sdk = fake.get();
    world.system<Providers>().setInterstitialAds(std::move(fake));
    world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
    world.registerScene(0, "Consent", [this](World& w) {
      ads = &w.createObject("AdsAdmob").addComponent<AdsAdmob>();
      ads->idApp = "ca-app-pub-3940256099942544~3347511713";
    });
    world.registerScene(kMatchScene, "Pueblo", [](World& w) {
      w.createObject("GameManager").addComponent<GameManager>().nombreMapa = "Pueblo";
      SceneObject& black = w.createObject("pantallaNegra");
      black.setActive(false);
      SceneObject& banner = w.createObject("textNextWave");
      banner.addComponent<Text>().color = {1.f, 1.f, 1.f, 1.f};
      auto& fade = banner.addComponent<FundidoTexto>();
      fade.velocidad = kV;
      fade.pantallaNegra = &black;
      banner.setActive(false);
    });
    world.loadSceneNow(0);
    world.step();  // the ads object claims the single instance and prepares its interstitial
  }

  FakeInterstitial& ad() { return *sdk->last(); }
  GameManager& hub() { return *world.findFirst<GameManager>(); }
  FundidoTexto& banner() { return *world.findObject("textNextWave", true)->getComponent<FundidoTexto>(); }
  SceneObject& black() { return *world.findObject("pantallaNegra", true); }
  float alpha() { return banner().getComponent<Text>()->color.a; }
  float timeScale() { return world.time().timeScale(); }

  // A wave advance with an advert loaded: fade-in, black screen, pause, advert up.
  void advertUp() {
    ad().reportLoaded();
    banner().OnText();
    world.runFrames(kFadeFrames + kHoldFrames);
    ASSERT_TRUE(hub().IsPausedGame());
    ASSERT_EQ(timeScale(), 0.f);
    ASSERT_TRUE(ads->GetAdmobIntersticialShow());
  }
};

TEST(FundidoTextoAdvert, AnAdvertThatCannotShowResumesTheMatchAtOnceAndFadesOut) {
  AdvertWorld w;
  w.world.loadSceneNow(kMatchScene);
  w.world.step();
  const int requestsBefore = w.ad().loadRequests;
  w.ad().reportLoaded();
  w.ad().loaded = false;  // expired in the SDK; the client's flag still says ready
  w.banner().OnText();
  w.world.runFrames(kFadeFrames);
  EXPECT_TRUE(w.black().activeSelf());
  EXPECT_TRUE(w.hub().PauseControl());
  w.world.runFrames(kHoldFrames);

  EXPECT_EQ(w.ad().shows, 0);
  EXPECT_FALSE(w.hub().IsPausedGame());
  EXPECT_EQ(w.timeScale(), 1.f);
  EXPECT_FALSE(w.black().activeSelf());
  EXPECT_FALSE(w.hub().PauseControl());
  EXPECT_TRUE(w.banner().isSequenceRunning("TextAlfaOff"));
  EXPECT_EQ(w.alpha(), 1.f);
  EXPECT_EQ(w.ads->GetAdsAdmobEvent().size(), 0);
  EXPECT_EQ(w.ad().loadRequests, requestsBefore + 1);  // a fresh advert for a later wave
  w.world.runFrames(kFadeFrames);
  EXPECT_FALSE(w.banner().object().activeSelf());

  // The fresh advert shows at the next wave and closes as usual.
  w.advertUp();
  w.ad().reportClosed();
  EXPECT_FALSE(w.hub().IsPausedGame());
}

TEST(FundidoTextoAdvert, EveryClosedAdvertResumesOnceAndFadesOutOnceAcrossMatches) {
  AdvertWorld w;
  int adverts = 0;
  for (int matchNumber = 0; matchNumber < 3; ++matchNumber) {
    SCOPED_TRACE(testing::Message() << "match " << matchNumber);
    w.world.loadSceneNow(kMatchScene);
    w.world.step();
    for (int wave = 0; wave < 3; ++wave) {
      SCOPED_TRACE(testing::Message() << "advert " << wave);
      w.advertUp();
      ++adverts;
      EXPECT_EQ(w.ads->GetAdsAdmobEvent().size(), 1);
      w.ad().reportClosed();
      EXPECT_FALSE(w.hub().IsPausedGame());
      EXPECT_EQ(w.timeScale(), 1.f);
      EXPECT_EQ(w.alpha(), 1.f);
      EXPECT_EQ(w.banner().runningSequenceCount(), 1);
      EXPECT_EQ(w.ads->GetAdsAdmobEvent().size(), 0);

      // A stray close (the match paused for the shop meanwhile) neither resumes nor restarts the fade.
      w.world.runFrames(40);
      const float alpha = w.alpha();
      w.hub().pausaPartida();
      w.ad().reportClosed();
      EXPECT_TRUE(w.hub().IsPausedGame());
      EXPECT_EQ(w.alpha(), alpha);
      w.hub().reanudaPartida();
      w.world.runFrames(kFadeFrames);
      EXPECT_FALSE(w.banner().object().activeSelf());
    }
  }
  EXPECT_EQ(w.ad().shows, adverts);
}

TEST(FundidoTextoAdvert, LeavingAMatchDuringItsAdvertLeavesNoCallbackBehind) {
  AdvertWorld w;
  w.world.loadSceneNow(kMatchScene);
  w.world.step();
  w.advertUp();
  Ref<FundidoTexto> oldBanner = &w.banner();
  Ref<GameManager> oldHub = &w.hub();
  w.world.time().setTimeScale(1.f);  // what leaving through the menu does before the load
  w.world.loadSceneNow(kMatchScene);
  ASSERT_FALSE(oldBanner);
  ASSERT_FALSE(oldHub);
  EXPECT_EQ(w.ads->GetAdsAdmobEvent().size(), 0);
  w.ad().reportClosed();  // the advert of the old match ends: it reaches nothing
  w.world.step();
  EXPECT_FALSE(w.hub().IsPausedGame());
  EXPECT_FALSE(w.banner().object().activeSelf());
  EXPECT_EQ(w.banner().runningSequenceCount(), 0);

  // The new match's banner shows its own advert and alone hears its close.
  w.advertUp();
  EXPECT_EQ(w.ads->GetAdsAdmobEvent().size(), 1);
  w.ad().reportClosed();
  EXPECT_FALSE(w.hub().IsPausedGame());
  EXPECT_EQ(w.banner().runningSequenceCount(), 1);
}

}  // namespace
}  // namespace asedio::test
