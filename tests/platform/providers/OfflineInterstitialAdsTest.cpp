// The offline ads SDK: loads that complete after a short real-time delay, the house-advert panel
// with its close and "more" buttons, and an advert that closes itself when nobody is there.
#include "platform/providers/OfflineInterstitialAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/BackKey.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "support/ProviderWorlds.h"

namespace asedio::test {
namespace {

// A fixture steps a World and an OfflineInterstitialAds together and writes the advert's events
// into one list as text, so a test checks their order and number in a single comparison. make()
// comes before any load, since it creates the advert and attaches the listeners, and the SDK must
// be initialised or the load fails. Loads finish only as frames pass. A shown advert is a panel in
// the world that ends by its close button, by the back key or, headless, by running out its time.
constexpr const char* kUnit = "ca-app-pub-3940256099942544/1033173712";

struct SdkFixture {
  explicit SdkFixture(bool headless = true) : world(worldConfig(headless)) {}
  World world;
  OfflineInterstitialAds sdk{world};
  std::shared_ptr<InterstitialAd> ad;
  std::vector<std::string> heard;

  // The reference points at what ad holds, so it lasts while ad does; a second call would replace
  // that advert.
  InterstitialAd& make() {
    ad = sdk.createInterstitial(kUnit);
    ad->onAdLoaded.add([this] { heard.push_back("loaded"); });
    ad->onAdFailedToLoad.add([this](const std::string& m) { heard.push_back("failed: " + m); });
    ad->onAdOpening.add([this] { heard.push_back("opening"); });
    ad->onAdClosed.add([this] { heard.push_back("closed"); });
    ad->onAdLeavingApplication.add([this] { heard.push_back("leaving"); });
    return *ad;
  }
  // Frames of real time, with the SDK's update at the end of each, as Providers runs it.
  void seconds(float s) {
    // Adding a half before the cut rounds to the nearest frame: 1/60 s gives 1 and 1.4 s gives 84.
    // Without it, a product a hair under a whole number would lose a frame.
    const int frames = static_cast<int>(s * 60.f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      world.step();
      sdk.update();
    }
  }
  SceneObject* advert() { return world.findObject("HouseAdvertPanel"); }
};

// The failure is not reported inside loadAd, so a caller must be ready to hear it later; one frame
// is enough.
TEST(OfflineInterstitialAds, BeforeInitialisationALoadFailsWithAMessageAtTheNextUpdate) {
  SdkFixture f;
  InterstitialAd& ad = f.make();
  ad.loadAd({});
  EXPECT_TRUE(f.heard.empty());
  f.seconds(1.f / 60.f);
  EXPECT_EQ(f.heard, std::vector<std::string>{std::string("failed: ") + OfflineInterstitialAds::kNotInitialized});
  EXPECT_FALSE(ad.isLoaded());
}

TEST(OfflineInterstitialAds, ALoadCompletesAfterAShortRealTimeDelay) {
  SdkFixture f;
  f.sdk.initialize("ca-app-pub-3940256099942544~3347511713");
  InterstitialAd& ad = f.make();
  ad.loadAd({});
  f.world.time().setTimeScale(0.f);  // a paused match does not hold the network up
  f.seconds(1.4f);
  EXPECT_FALSE(ad.isLoaded());
  EXPECT_TRUE(f.heard.empty());
  // The delay is bracketed: not loaded after 84 frames (1.4 s), loaded after 96 (1.6 s).
  f.seconds(0.2f);
  EXPECT_TRUE(ad.isLoaded());
  EXPECT_EQ(f.heard, std::vector<std::string>{"loaded"});
}

TEST(OfflineInterstitialAds, TheHouseAdvertOpensClosesAndCanSendThePlayerOut) {
  SdkFixture f(/*headless=*/false);
  f.sdk.initialize("app");
  InterstitialAd& ad = f.make();
  ad.show();  // nothing loaded: nothing shows
  EXPECT_EQ(f.advert(), nullptr);
  ad.loadAd({});
  f.seconds(2.f);
  ad.show();
  // Showing uses the load up, so another show needs another loadAd.
  EXPECT_FALSE(ad.isLoaded());
  SceneObject* panel = f.advert();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panelText(*panel, "Title"), "ASEDIO");
  EXPECT_EQ(f.sdk.showing(), f.ad.get());
  f.seconds(30.f);  // with a player at the controls it stays until closed
  ASSERT_NE(f.advert(), nullptr);
  pressPanelButton(f.world, *panel, "MoreButton");
  // MoreButton reports leaving without closing the advert; closed comes from this press. Both are
  // heard before the next frame, while the panel and showing() are checked one frame later.
  pressPanelButton(f.world, *panel, "CloseButton");
  EXPECT_EQ(f.heard, (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));
  f.seconds(1.f / 60.f);
  EXPECT_EQ(f.advert(), nullptr);
  EXPECT_EQ(f.sdk.showing(), nullptr);
}

TEST(OfflineInterstitialAds, BackClosesTheHouseAdvertAsItsXDoesAndGoesNoFurther) {
  SdkFixture f(/*headless=*/false);
  f.sdk.initialize("app");
  InterstitialAd& ad = f.make();
  ad.loadAd({});
  f.seconds(2.f);
  ad.show();
  ASSERT_NE(f.advert(), nullptr);
  f.world.input().pressKey(Key::Back);
  f.seconds(1.f / 60.f);
  // Asked before the key is released, while the press still belongs to the frame just run.
  EXPECT_FALSE(backKeyUnclaimed(f.world)) << "the game under the advert heard the press too";
  f.world.input().releaseKey(Key::Back);
  EXPECT_EQ(f.heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
  f.seconds(1.f / 60.f);
  EXPECT_EQ(f.advert(), nullptr);
}

TEST(OfflineInterstitialAds, HeadlessTheAdvertClosesItselfAfterItsViewingTime) {
  SdkFixture f;
  f.sdk.initialize("app");
  InterstitialAd& ad = f.make();
  ad.loadAd({});
  f.seconds(2.f);
  ad.show();
  // The two waits stop 0.1 s short of the viewing time and then 0.1 s past it.
  f.seconds(static_cast<float>(OfflineInterstitialAds::kHeadlessViewSeconds) - 0.1f);
  EXPECT_NE(f.advert(), nullptr);
  f.seconds(0.2f);
  EXPECT_EQ(f.heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST(OfflineInterstitialAds, ADestroyedAdvertReportsNothingMore) {
  SdkFixture f(/*headless=*/false);
  f.sdk.initialize("app");
  InterstitialAd& ad = f.make();
  ad.loadAd({});
  f.seconds(2.f);
  ad.show();
  ad.destroy();
  ad.loadAd({});
  // Longer than the 2 s that sufficed above, so a load still alive after destroy() would have been
  // heard, as would a closed event.
  f.seconds(3.f);
  EXPECT_EQ(f.advert(), nullptr);
  EXPECT_EQ(f.heard, (std::vector<std::string>{"loaded", "opening"}));
}

}  // namespace
}  // namespace asedio::test
