// The wave banner and game-over text: fade timings, opacities and the advert branches.
#include <gtest/gtest.h>

#include <vector>

#include "match/FundidoTexto.h"
#include "match/MatchTestWorld.h"
#include "support/FakeInterstitialAds.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Text.h"
#include "services/AdsAdmob.h"
#include "match/FundidoTiming.h"

namespace asedio::test {
namespace {

// Drives one fading text in a simulated match and checks its opacity, its pauses and its advert
// handling frame by frame. A BannerScene owns the match world, makeBanner adds a hidden text with
// its fade, and addAds puts a scripted interstitial behind the ads component. A test then calls
// OnText, runs a counted number of frames and often looks one frame before and one frame after a
// boundary. A run without an advert takes 300 + 120 + 300 = 720 frames. Load and close reports
// come from the test, so it decides how long an advert stays up.
struct BannerScene {
  MatchTestWorld match;
  // Initialised from match, so match has to stay declared above it.
  GameManager& hub = match.addHub();
  AdsAdmob* ads = nullptr;

  struct Banner {
    SceneObject* object;
    Text* text;
    FundidoTexto* fade;
  };

  // The returned pointers refer to objects held by the world, so they are good only until the
  // banner's object is destroyed. The three colour channels differ so that a mixed-up or
  // overwritten channel shows in the checks.
  Banner makeBanner(const char* name = "textNextWave") {
    SceneObject& o = match.world.createObject(name);
    Text& text = o.addComponent<Text>();
    text.color = {1.f, 0.5f, 0.25f, 1.f};
    FundidoTexto& fade = o.addComponent<FundidoTexto>();
    fade.velocidad = kV;
    o.setActive(false);  // hidden until the first wave advance
    return {&o, &text, &fade};
  }
  SceneObject& hidden(const char* name) {
    SceneObject& o = match.world.createObject(name);
    o.setActive(false);
    return o;
  }
  // The ads SDK, scripted: the test reports loads and closes.
  FakeInterstitial* ad = nullptr;

  // The fake must be installed before the component exists and the world steps, because that step
  // prepares the interstitial through whatever provider is set.
  AdsAdmob& addAds(bool ready) {
    auto sdk = std::make_unique<FakeInterstitialAds>();
    // Taken before the move below: afterwards sdk is null, while the fake itself lives on with its
    // new owner.
    FakeInterstitialAds& fake = *sdk;
    match.world.system<Providers>().setInterstitialAds(std::move(sdk));
    ads = &match.world.createObject("AdsAdmob").addComponent<AdsAdmob>();
    ads->idApp = "ca-app-pub-3940256099942544~3347511713";
    match.world.step();  // claims the single instance and prepares the interstitial
    ad = fake.last();
    if (ready) ad->reportLoaded();
    return *ads;
  }
  void frames(int n) { match.world.runFrames(n); }
  float timeScale() { return match.world.time().timeScale(); }
};

// Opacity sampled once before the first frame and after every frame, collapsed into runs.
struct OpacityRun {
  float alpha;
  int frames;
};
// Runs the scene until the banner hides or maxFrames is reached. The limit keeps a banner that
// stays up from hanging the test; the caller has to check activeSelf to tell the two endings
// apart.
std::vector<OpacityRun> traceUntilHidden(BannerScene& scene, const BannerScene::Banner& banner, int maxFrames) {
  std::vector<OpacityRun> runs;
  auto sample = [&] {
    float a = banner.text->color.a;
    // Exact comparison is intended: an opacity that is held keeps the same float, so even a tiny
    // change opens a new run.
    if (runs.empty() || runs.back().alpha != a) {
      runs.push_back({a, 1});
    } else {
      ++runs.back().frames;
    }
  };
  sample();
  for (int i = 0; i < maxFrames && banner.object->activeSelf(); ++i) {
    scene.frames(1);
    // The frame that hides the banner is not sampled. With the sample before the first frame, the
    // run lengths therefore add up to the frames played, 720 for a plain run.
    if (banner.object->activeSelf()) sample();
  }
  return runs;
}

TEST(FundidoTexto, WithoutAdsTheBannerTakesTenVPlusTwoPlusTenV) {
  BannerScene scene;
  auto banner = scene.makeBanner();
  float start = scene.match.world.time().time();
  banner.fade->OnText();
  EXPECT_TRUE(banner.object->activeSelf());
  std::vector<OpacityRun> runs = traceUntilHidden(scene, banner, 2000);
  float took = scene.match.world.time().time() - start;
  // With kV at 0.5 this is 5 + 2 + 5 = 12 seconds, with one frame of tolerance.
  EXPECT_NEAR(took, 10 * kV + 2.f + 10 * kV, 1.f / 60.f);
  EXPECT_FALSE(banner.object->activeSelf());

  // Has to stop the test on a mismatch, since the loop indexes runs up to 19.
  ASSERT_EQ(runs.size(), 20u);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(runs[i].alpha, 0.1f * i, 1e-5f);      // fade-in 0 .. 0.9
    EXPECT_LT(runs[i].alpha, 1.f);                     // never full during the fade-in
    EXPECT_NEAR(runs[10 + i].alpha, 1.f - 0.1f * i, 1e-5f);  // fade-out 1 .. 0.1
    EXPECT_EQ(runs[10 + i].frames, 30);
    // The hold has no opacity of its own: the text waits at 0.9, so the tenth run lasts 30 + 120 =
    // 150 frames before the jump to 1.
    EXPECT_EQ(runs[i].frames, i == 9 ? 30 + kHoldFrames : 30);
  }
  EXPECT_EQ(runs[10].alpha, 1.f);
  // Colour stays as captured; only opacity moves.
  EXPECT_EQ(banner.text->color.r, 1.f);
  EXPECT_EQ(banner.text->color.g, 0.5f);
  EXPECT_EQ(banner.text->color.b, 0.25f);
}

TEST(FundidoTexto, ANewOnTextShowsItAgainWithItsColourTakenAfresh) {
  BannerScene scene;
  auto banner = scene.makeBanner();
  banner.fade->OnText();
  traceUntilHidden(scene, banner, 2000);
  ASSERT_FALSE(banner.object->activeSelf());
  banner.text->color = {0.f, 1.f, 0.f, 0.4f};
  banner.fade->OnText();
  EXPECT_TRUE(banner.object->activeSelf());
  // The new red, green and blue are kept, but the 0.4 opacity is replaced by the 0 that starts a
  // fade-in.
  EXPECT_EQ(banner.text->color, glm::vec4(0.f, 1.f, 0.f, 0.f));
  EXPECT_EQ(banner.fade->gameManager.get(), &scene.hub);
}

TEST(FundidoTexto, NoInterstitialReadyAsksForOneAndFadesOutWithoutPausing) {
  BannerScene scene;
  AdsAdmob& ads = scene.addAds(/*ready=*/false);
  auto banner = scene.makeBanner();
  banner.fade->OnText();
  // Stops one frame short of the fade-in's end, which pins the load request to frame 300 exactly.
  scene.frames(kFadeFrames - 1);
  EXPECT_EQ(scene.ad->loadRequests, 0);
  scene.frames(1);
  EXPECT_EQ(scene.ad->loadRequests, 1);
  EXPECT_TRUE(ads.GetAdmobIntersticialLoading());
  // The usual hold and fade-out follow the request, so an advert that is still loading does not
  // delay the banner.
  scene.frames(kHoldFrames + kFadeFrames);
  EXPECT_FALSE(banner.object->activeSelf());
  EXPECT_FALSE(scene.hub.IsPausedGame());
  EXPECT_EQ(scene.timeScale(), 1.f);
  EXPECT_EQ(scene.ad->shows, 0);
  EXPECT_EQ(ads.GetAdsAdmobEvent().size(), 0);
}

TEST(FundidoTexto, AReadyAdvertWithoutBlackScreenPausesAtOnceAndResumesOnClose) {
  BannerScene scene;
  AdsAdmob& ads = scene.addAds(/*ready=*/true);
  auto banner = scene.makeBanner();
  banner.fade->OnText();
  scene.frames(kFadeFrames - 1);
  EXPECT_EQ(scene.ad->shows, 0);
  scene.frames(1);
  EXPECT_EQ(scene.ad->shows, 1);
  EXPECT_TRUE(scene.hub.IsPausedGame());
  EXPECT_EQ(scene.timeScale(), 0.f);
  // The running scale is saved by the pause, and closing the advert restores it.
  EXPECT_EQ(scene.hub.currentTimeScale, 1.f);
  EXPECT_FALSE(scene.hub.PauseControl());
  EXPECT_EQ(ads.GetAdsAdmobEvent().size(), 1);

  scene.frames(1000);  // the advert stays up as long as the player keeps it
  EXPECT_TRUE(scene.hub.IsPausedGame());
  EXPECT_TRUE(banner.object->activeSelf());
  // The fade-out has not begun: the opacity is still the last one of the fade-in, and it jumps to
  // 1 when the advert closes.
  EXPECT_NEAR(banner.text->color.a, 0.9f, 1e-5f);

  scene.ad->reportClosed();
  EXPECT_FALSE(scene.hub.IsPausedGame());
  EXPECT_EQ(scene.timeScale(), 1.f);
  EXPECT_EQ(banner.text->color.a, 1.f);
  // Exactly one fade-out may run; a second one would change the same opacity alongside it.
  EXPECT_EQ(banner.fade->runningSequenceCount(), 1);
  EXPECT_EQ(ads.GetAdsAdmobEvent().size(), 0);  // one advert, one subscription
  scene.frames(kFadeFrames);
  EXPECT_FALSE(banner.object->activeSelf());
}

TEST(FundidoTexto, TheBlackScreenCoversTwoSecondsBeforeTheAdvert) {
  BannerScene scene;
  scene.addAds(/*ready=*/true);
  auto banner = scene.makeBanner();
  SceneObject& black = scene.hidden("pantallaNegra");
  banner.fade->pantallaNegra = &black;
  banner.fade->OnText();
  scene.frames(kFadeFrames);
  EXPECT_TRUE(black.activeSelf());
  // PauseControl is raised for the black screen while IsPausedGame stays false until the advert
  // shows, so the two flags are not interchangeable.
  EXPECT_TRUE(scene.hub.PauseControl());
  EXPECT_FALSE(scene.hub.IsPausedGame());  // the hold runs in live time
  EXPECT_EQ(scene.ad->shows, 0);
  scene.frames(kHoldFrames - 1);
  EXPECT_EQ(scene.ad->shows, 0);
  scene.frames(1);
  EXPECT_EQ(scene.ad->shows, 1);
  EXPECT_TRUE(scene.hub.IsPausedGame());
  EXPECT_EQ(scene.timeScale(), 0.f);

  scene.ad->reportClosed();
  EXPECT_FALSE(black.activeSelf());
  EXPECT_FALSE(scene.hub.PauseControl());
  EXPECT_FALSE(scene.hub.IsPausedGame());
  // No second hold follows the advert; the fade-out starts at the close and takes its 300 frames.
  scene.frames(kFadeFrames);
  EXPECT_FALSE(banner.object->activeSelf());
}

TEST(FundidoTexto, TheGameOverTextNeverShowsAnAdvert) {
  BannerScene scene;
  AdsAdmob& ads = scene.addAds(/*ready=*/true);
  auto text = scene.makeBanner("textGameOver");
  SceneObject& results = scene.hidden("panelScore");
  SceneObject& black = scene.hidden("pantallaNegra");
  // Wiring panelScore gives this text a results panel to open at its end. The advert is ready and
  // the black screen is wired too, so neither can be the reason that no advert appears.
  text.fade->panelScore = &results;
  text.fade->pantallaNegra = &black;
  text.fade->OnText();
  // One frame before the end of the 720-frame run: text still up, results still hidden. The next
  // frame swaps them.
  scene.frames(kFadeFrames + kHoldFrames + kFadeFrames - 1);
  EXPECT_TRUE(text.object->activeSelf());
  EXPECT_FALSE(results.activeSelf());
  scene.frames(1);
  EXPECT_FALSE(text.object->activeSelf());
  EXPECT_TRUE(results.activeSelf());
  EXPECT_FALSE(black.activeSelf());
  EXPECT_EQ(scene.ad->shows, 0);
  EXPECT_EQ(scene.ad->loadRequests, 0);
  EXPECT_TRUE(ads.GetAdmobIntersticialReady());
  EXPECT_FALSE(scene.hub.IsPausedGame());
}

// Puts the banner into its advert: faded in, match paused, interstitial up.
void showAdvert(BannerScene& scene, const BannerScene::Banner& banner) {
  // A fresh load report is needed for every advert, because callers add the ads unloaded and may
  // show several in turn.
  scene.ad->reportLoaded();
  banner.fade->OnText();
  scene.frames(kFadeFrames);
  // ASSERT leaves only this helper, not the calling test.
  ASSERT_TRUE(scene.hub.IsPausedGame());
}

TEST(FundidoTexto, EachClosedAdvertResumesOnceAndFadesOutOnce) {
  BannerScene scene;
  scene.addAds(false);
  auto banner = scene.makeBanner();
  for (int advert = 0; advert < 3; ++advert) {
    SCOPED_TRACE(advert);
    showAdvert(scene, banner);
    scene.ad->reportClosed();
    EXPECT_FALSE(scene.hub.IsPausedGame());
    EXPECT_EQ(banner.fade->runningSequenceCount(), 1);

    // The match pauses for something else; another closed advert must not resume it or restart the fade.
    scene.frames(10);
    // Builds a foreign pause by hand: saved scale 1, live scale 0 and the flag set, just what
    // ResumenGame needs to undo it later.
    scene.hub.currentTimeScale = 1.f;
    scene.match.world.time().setTimeScale(0.f);
    scene.hub._isPausedGame = true;
    float alpha = banner.text->color.a;
    scene.ad->reportClosed();
    EXPECT_TRUE(scene.hub.IsPausedGame());
    EXPECT_EQ(banner.text->color.a, alpha);
    EXPECT_EQ(banner.fade->runningSequenceCount(), 1);
    scene.hub.ResumenGame();
    // Ten frames of this fade-out have already run, so 300 more are enough to reach its end.
    scene.frames(kFadeFrames);
    EXPECT_FALSE(banner.object->activeSelf());
  }
  EXPECT_EQ(scene.ad->shows, 3);
}

TEST(FundidoTexto, ABannerRemovedDuringItsAdvertLeavesNoSubscription) {
  BannerScene scene;
  AdsAdmob& ads = scene.addAds(false);
  auto first = scene.makeBanner("first");
  showAdvert(scene, first);
  Ref<SceneObject> firstRef = first.object;
  scene.match.world.destroy(*first.object);
  // The destruction gets one frame to take effect before the reference is expected to be empty.
  scene.frames(1);
  ASSERT_FALSE(firstRef);
  EXPECT_EQ(ads.GetAdsAdmobEvent().size(), 0);
  scene.ad->reportClosed();  // calls into nothing
  // The destroyed banner can no longer undo the pause it made, so the test resumes the match
  // itself; otherwise the next fade-in would not advance.
  scene.hub.ResumenGame();

  // The next banner's advert resumes the match once and fades that banner alone.
  auto second = scene.makeBanner("second");
  showAdvert(scene, second);
  EXPECT_EQ(ads.GetAdsAdmobEvent().size(), 1);
  scene.ad->reportClosed();
  EXPECT_FALSE(scene.hub.IsPausedGame());
  EXPECT_EQ(second.fade->runningSequenceCount(), 1);
  EXPECT_EQ(second.text->color.a, 1.f);
  EXPECT_EQ(ads.GetAdsAdmobEvent().size(), 0);
}

TEST(FundidoTexto, TheAdsObjectGoneDuringTheHoldFadesOutInstead) {
  BannerScene scene;
  AdsAdmob& ads = scene.addAds(true);
  auto banner = scene.makeBanner();
  SceneObject& black = scene.hidden("pantallaNegra");
  banner.fade->pantallaNegra = &black;
  banner.fade->OnText();
  scene.frames(kFadeFrames);
  // Destroyed while the black screen is up, after the advert was found ready. The banner must
  // check again after the hold, then lift the screen and release PauseControl itself, as no close
  // report will come.
  scene.match.world.destroy(ads.object());
  scene.frames(kHoldFrames);
  EXPECT_FALSE(scene.hub.IsPausedGame());
  EXPECT_FALSE(black.activeSelf());
  EXPECT_FALSE(scene.hub.PauseControl());
  scene.frames(kFadeFrames);
  EXPECT_FALSE(banner.object->activeSelf());
}

}  // namespace
}  // namespace asedio::test
