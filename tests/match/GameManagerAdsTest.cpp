// The hub's rewarded videos: the availability check, the two shows and their refusals, and what
// each result pays.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/ScriptedRewardedVideos.h"
#include "match/MatchTestWorld.h"
#include "platform/providers/RewardedVideos.h"
#include "platform/ui/Text.h"
#include "shops/TiendaEspecial.h"

namespace asedio::test {
namespace {

using Result = RewardedVideoResult;

// A match whose rewarded videos are scripted: a test starts a video through the hub, ends it with
// `finish` and reads what the hub, the black market and the prize panel did with the result.
struct VideoMatch {
  MatchTestWorld match;
  ScriptedRewardedVideos* videos = nullptr;
  SceneObject* blackMarket = nullptr;
  SceneObject* prizePanel = nullptr;
  Text* prizeText = nullptr;
  GameManager* hub = nullptr;

  VideoMatch() {
    auto scripted = std::make_unique<ScriptedRewardedVideos>();
    // Kept before ownership moves to the providers. It stays valid for as long as they hold the
    // provider.
    videos = scripted.get();
    match.world.system<Providers>().setRewardedVideos(std::move(scripted));
    // The hub's references are filled in from the callback, ahead of the step below, so its panels
    // are in place when the world first runs.
    hub = &match.addHub("Pueblo", [this](GameManager& h) {
      blackMarket = &match.world.createObject("HudTiendaEspecial");
      blackMarket->addComponent<TiendaEspecial>();
      blackMarket->setActive(false);
      h.HudTiendaEspecial = blackMarket;
      prizePanel = &match.world.createObject("panelUIPrize");
      prizePanel->setActive(false);
      h.panelUIPrize = prizePanel;
      prizeText = &match.world.createObject("textUIPanelPrize").addComponent<Text>();
      h.textUIPanelPrize = prizeText;
    });
    match.world.step();
  }
  TiendaEspecial::state blackMarketState() const {
    return blackMarket->getComponent<TiendaEspecial>()->StateTiendaEspecial();
  }
};

TEST(GameManagerAds, TheAvailabilityCheckKeepsItsAnswer) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready);
    VideoMatch m;
    m.videos->ready = ready;
    // The flag starts as the opposite of the expected answer, so the check passes only if
    // CompruebaAdDisponible overwrites it.
    m.hub->AnunciosDisponible(!ready);
    EXPECT_EQ(m.hub->CompruebaAdDisponible(), ready);
    EXPECT_EQ(m.hub->AnunciosDisponible(), ready);
    EXPECT_EQ(m.hub->anunciosDisponibles, ready);
  }
}

TEST(GameManagerAds, EachShowRefusesWhatItMustAndOtherwiseShowsTheRewardedPlacement) {
  struct Case {
    const char* what;
    bool money;
    bool ready;
    bool offered;
    bool showing;
    bool shows;
  };
  // Each row reads: money video or black market, video ready, offer still open, another video on
  // screen, and whether a show is expected. Only the money video depends on the offer.
  const Case cases[] = {
      {"black market, ready", false, true, true, false, true},
      {"black market, offer used up: not its business", false, true, false, false, true},
      {"black market, not ready", false, false, true, false, false},
      {"black market, one on screen", false, true, true, true, false},
      {"money, ready and offered", true, true, true, false, true},
      {"money, offer used up", true, true, false, false, false},
      {"money, not ready", true, false, true, false, false},
      {"money, one on screen", true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VideoMatch m;
    if (c.showing) {
      // Puts a video on screen with a callback that does nothing, then clears the record so that
      // only shows started by the hub are counted.
      m.videos->show("rewardedVideo", [](Result) {});
      m.videos->shown.clear();
    }
    m.videos->ready = c.ready;
    m.hub->anunciosDisponibles = c.offered;
    // Starts at the wrong value, so a match after the show proves that the show set it.
    m.hub->dineroAnuncios = !c.money;
    if (c.money) {
      m.hub->MuestraAnuncioDinero();
    } else {
      m.hub->MuestraAnuncio();
    }
    EXPECT_EQ(m.videos->shown.size(), c.shows ? 1u : 0u);
    // A refused show leaves `shown` empty, so the checks below would index past its end.
    if (!c.shows) continue;
    EXPECT_EQ(m.videos->shown[0], "rewardedVideo");
    EXPECT_EQ(m.hub->dineroAnuncios, c.money);
    // The money offer is used up by its show; the black market's leaves it as it was.
    EXPECT_EQ(m.hub->anunciosDisponibles, c.money ? false : c.offered);
  }
}

TEST(GameManagerAds, OnlyAFinishedVideoPaysAndASkippedMoneyVideoLeavesTheOfferUsedUp) {
  for (Result result : {Result::Failed, Result::Skipped}) {
    for (bool money : {true, false}) {
      SCOPED_TRACE(testing::Message() << rewardedVideoResultName(result) << (money ? " money" : " black market"));
      VideoMatch m;
      if (money) {
        m.hub->MuestraAnuncioDinero();
      } else {
        m.hub->MuestraAnuncio();
      }
      ASSERT_TRUE(m.videos->finish(result));
      // A few frames let any delayed effect of the result appear before the checks for no effect.
      m.match.world.runFrames(3);
      EXPECT_EQ(m.hub->DineroSorteo, 0);
      EXPECT_TRUE(m.hub->BotonSalirActivo);
      EXPECT_FALSE(m.prizePanel->activeSelf());
      EXPECT_EQ(m.blackMarketState(), TiendaEspecial::state::esperando);
      // The money offer was closed by the show, not by the result, so a failed or skipped video
      // does not bring it back. The black market's show never touched it.
      EXPECT_EQ(m.hub->AnunciosDisponible(), !money);
      EXPECT_EQ(m.hub->GetDineroPlayer(), 100);
    }
  }
}

TEST(GameManagerAds, AFinishedBlackMarketVideoStartsTheDraw) {
  VideoMatch m;
  m.hub->MuestraAnuncio();
  ASSERT_TRUE(m.videos->finish(Result::Finished));
  // The draw starts inside the result callback, with no frame in between.
  EXPECT_EQ(m.blackMarketState(), TiendaEspecial::state::solteo);
  EXPECT_EQ(m.hub->DineroSorteo, 0);
  EXPECT_TRUE(m.hub->BotonSalirActivo);
}

TEST(GameManagerAds, AFinishedMoneyVideoShowsAPrizeOf100To179AndPaysNothingYet) {
  VideoMatch m;
  m.hub->MuestraAnuncioDinero();
  ASSERT_TRUE(m.videos->finish(Result::Finished));
  EXPECT_GE(m.hub->DineroSorteo, 100);
  EXPECT_LE(m.hub->DineroSorteo, 179);
  // The exit button is locked while the prize panel is up. A failed or skipped video leaves it
  // usable.
  EXPECT_FALSE(m.hub->BotonSalirActivo);
  EXPECT_TRUE(m.prizePanel->activeSelf());
  EXPECT_EQ(m.prizeText->text, std::to_string(m.hub->DineroSorteo));
  EXPECT_EQ(m.hub->GetDineroPlayer(), 100);  // paid when the prize panel finishes
  EXPECT_EQ(m.blackMarketState(), TiendaEspecial::state::esperando);

  // Over many prizes the draw covers both ends and never reaches 180.
  std::set<int> seen;
  for (int i = 0; i < 4000; ++i) {
    // The result handler is called directly, without a show, so the flag that sends the result to
    // the money prize is set again each round.
    m.hub->dineroAnuncios = true;
    m.hub->AdCallbackhandler(Result::Finished);
    seen.insert(m.hub->DineroSorteo);
  }
  EXPECT_EQ(*seen.begin(), 100);
  EXPECT_EQ(*seen.rbegin(), 179);
  // From 100 to 179 there are 80 values. With an even draw, 4000 rounds leave one of them out with
  // a chance of about 1 in 10^20, so the check does not depend on luck.
  EXPECT_EQ(seen.size(), 80u);
}

TEST(GameManagerAds, AResultThatComesAfterTheMatchIsGoneReachesNothing) {
  VideoMatch m;
  m.hub->MuestraAnuncioDinero();
  m.match.world.destroy(m.hub->object());
  m.match.world.step();
  // The provider still has a video on screen and reports it finished, but its callback must cope
  // with a hub that is already destroyed.
  EXPECT_TRUE(m.videos->finish(Result::Finished));
  EXPECT_FALSE(m.prizePanel->activeSelf());
}

}  // namespace
}  // namespace asedio::test
