// The hub's kill, coin and wave rewards, the achievements they unlock, and the analytics they send.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/RecordingAnalytics.h"
#include "match/MatchTestWorld.h"
#include "platform/ui/Text.h"
#include "services/ScoreVarnholt.h"

namespace asedio::test {
namespace {

using Unlock = SocialGooglePlay::Unlock;

TEST(GameManagerRewards, ScoreIsTwoHundredPerKillAndFiveThousandPerWave) {
  struct Case {
    int kills;
    int advances;
  };
  // For {7, 3} the kills at k = 0, 3 and 6 pay nothing and the other four pay 15 each, so the hub
  // must end with 1400 + 15000 = 16400 points, wave 4, 7 kills and 100 + 60 = 160 money.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{7, 3}, Case{120, 12}}) {
    MatchTestWorld match;
    GameManager& hub = match.addHub();
    int paid = 0;
    for (int k = 0; k < c.kills; ++k) {
      int cost = k % 3 == 0 ? 0 : 15;  // a zombie worth nothing still counts
      hub.IncrementaDinero(cost);
      paid += cost;
    }
    for (int w = 0; w < c.advances; ++w) hub.IncremetaDineroFase();
    SCOPED_TRACE(testing::Message() << c.kills << " kills, " << c.advances << " advances");
    EXPECT_EQ(hub.GetScorePlayer(), 200 * c.kills + 5000 * c.advances);
    EXPECT_EQ(hub.GetWavesPlayer(), 1 + c.advances);
    EXPECT_EQ(hub.GetDeadsZombi(), c.kills);
    // A new hub holds 100, and the advances must add nothing to it: a wave pays in score, not in
    // money.
    EXPECT_EQ(hub.GetDineroPlayer(), 100 + paid);
  }
}

TEST(GameManagerRewards, MoneyDisplaysFollowTheShopPanel) {
  MatchTestWorld match;
  SceneObject& shop = match.world.createObject("HudTienda");
  auto& hudMoney = match.world.createObject("textDinero").addComponent<Text>();
  auto& shopMoney = match.world.createObject("textDineroTienda").addComponent<Text>();
  GameManager& hub = match.addHub("Pueblo", [&](GameManager& h) {
    h.HudTienda = &shop;
    h.textDinero = &hudMoney;
    h.textDineroTienda = &shopMoney;
  });
  // The shop panel is active while the hub is created, so the empty shop text below is not the
  // result of a closed panel.
  EXPECT_EQ(hudMoney.text, "100");
  EXPECT_EQ(shopMoney.text, "");  // creation shows the match HUD only

  // With the panel closed a payment reaches the match HUD alone, and the shop text keeps its old
  // content, here still empty.
  shop.setActive(false);
  hub.IncrementaDinero(25);
  EXPECT_EQ(hudMoney.text, "125");
  EXPECT_EQ(shopMoney.text, "");

  shop.setActive(true);
  // The shop text goes straight from empty to 130, which shows that a payment writes the whole
  // balance and not the 5 just earned.
  hub.IncrementaDineroMonedas(5);
  EXPECT_EQ(hudMoney.text, "130");
  EXPECT_EQ(shopMoney.text, "130");
}

// Coins share the balance with kills but take their own method, because IncrementaDinero would
// also raise the kill count, add 200 points and move the player towards the kill achievements.
TEST(GameManagerRewards, CoinPaysMoneyOnly) {
  MatchTestWorld match;
  GameManager& hub = match.addHub();
  hub.IncrementaDineroMonedas(5);
  EXPECT_EQ(hub.GetDineroPlayer(), 105);
  EXPECT_EQ(hub.GetDeadsZombi(), 0);
  EXPECT_EQ(hub.GetScorePlayer(), 0);
}

// Each kill threshold fires once, at its exact count, and the 100th only for the map played.
TEST(GameManagerRewards, KillThresholdsUnlockOnceAndOnlyOnTheirMap) {
  struct Case {
    std::string map;
    const char* hundredth;  // null: no map achievement
  };
  for (const Case& c : {Case{"Pueblo", ScoreVarnholt::achievement_village},
                        Case{"Cuartel", ScoreVarnholt::achievement_headquarter},
                        Case{"Cloacas", ScoreVarnholt::achievement_sewers}, Case{"Desierto", nullptr}}) {
    SCOPED_TRACE(c.map);
    MatchTestWorld match;
    SocialGooglePlay& social = match.addServices();
    GameManager& hub = match.addHub(c.map);
    std::vector<std::pair<int, std::string>> unlockedAt;
    // Running to 700 leaves 100 kills after the last threshold, so an unlock that repeats, or that
    // fires on multiples of 50 or 100, shows up as an extra pair.
    for (int kill = 1; kill <= 700; ++kill) {
      // The count taken before the kill marks where new unlocks begin, so each one is paired with
      // the kill that sent it even if one kill sends several.
      std::size_t before = social.sentUnlocks.size();
      hub.IncrementaDinero(10);
      for (std::size_t i = before; i < social.sentUnlocks.size(); ++i) {
        EXPECT_FALSE(social.sentUnlocks[i].hidden);
        unlockedAt.emplace_back(kill, social.sentUnlocks[i].id);
      }
    }
    // The list is compared whole, order included: Pueblo gives pairs at 50, 100 and 600, while
    // Desierto, with its null entry, gives just those at 50 and 600.
    std::vector<std::pair<int, std::string>> expected{{50, ScoreVarnholt::achievement_fighter}};
    if (c.hundredth) expected.emplace_back(100, c.hundredth);
    expected.emplace_back(600, ScoreVarnholt::achievement_zombie_assassin);
    EXPECT_EQ(unlockedAt, expected);
  }
}

TEST(GameManagerRewards, SignedOutServicesSendNothing) {
  MatchTestWorld match;
  SocialGooglePlay& social = match.addServices(/*signedIn=*/false);
  GameManager& hub = match.addHub();
  // The 100 kills cross the thresholds at 50 and 100, and the 30 advances below reach wave 31,
  // past the wave achievements at 4, 7, 20 and 30, so there is plenty to drop.
  for (int i = 0; i < 100; ++i) hub.IncrementaDinero(1);
  for (int i = 0; i < 30; ++i) hub.IncremetaDineroFase();
  social.playerConnect = true;  // signing in later does not replay what was dropped
  EXPECT_TRUE(social.sentUnlocks.empty());
}

// Advances the hub until it reaches `wave`, collecting (wave, unlock) in the order sent.
struct WaveRun {
  // Both are references into the match, so a WaveRun must not outlive it. The list in seen grows
  // over several advanceTo calls, which lets a test change the hub's flags between two stretches.
  GameManager& hub;
  SocialGooglePlay& social;
  std::vector<std::pair<int, Unlock>> seen;
  void advanceTo(int wave) {
    // A new hub is at wave 1, so advanceTo(4) makes three advances, and a wave already reached
    // makes none. The loop ends because each advance raises the wave by one.
    while (hub.GetWavesPlayer() < wave) {
      std::size_t before = social.sentUnlocks.size();
      hub.IncremetaDineroFase();
      for (std::size_t i = before; i < social.sentUnlocks.size(); ++i) {
        // The wave is read after the advance, so an unlock sent on the way from wave 3 to wave 4
        // is recorded under 4.
        seen.emplace_back(hub.GetWavesPlayer(), social.sentUnlocks[i]);
      }
    }
  }
};

TEST(GameManagerRewards, WaveAchievementsComeInTheirOrder) {
  MatchTestWorld match;
  SocialGooglePlay& social = match.addServices();
  GameManager& hub = match.addHub();
  WaveRun run{hub, social, {}};
  // Stopping at 6 makes the next advance the one to wave 7, where the medicine achievement is also
  // due, so the order of all three can be checked.
  run.advanceTo(6);
  // A radioactive and a monk wave begin together: both pay at the next advance, before medicine.
  hub.SetIsRadiactivo(true);
  hub.SetIsLogroMonje(true);
  run.advanceTo(12);
  // Later special waves of the same match pay nothing more.
  hub.SetIsRadiactivo(true);
  hub.SetIsLogroMonje(true);
  // One wave beyond 30 is enough to catch the last unlock being sent a second time.
  run.advanceTo(31);

  // The pistol and medicine entries need no setup because a new hub starts with both conditions
  // met. The bool in each entry is the unlock's hidden mark, set here for wave 30 alone.
  std::vector<std::pair<int, Unlock>> expected{
      {4, {ScoreVarnholt::achievement_my_pistol, false}},
      {7, {ScoreVarnholt::achievement_caution_radioactive, false}},
      {7, {ScoreVarnholt::achievement_the_monks, false}},
      {7, {ScoreVarnholt::achievement_please_a_little_medicine, false}},
      {20, {ScoreVarnholt::achievement_without_fear, false}},
      {30, {ScoreVarnholt::achievement_i_want_more, true}},
  };
  EXPECT_EQ(run.seen, expected);
  // These two flags mean that the achievement can still be won. Paying it turns them false, and
  // marking another special wave does not turn them back on.
  EXPECT_FALSE(hub._logroRadiactividad);
  EXPECT_FALSE(hub._logroMonje);
}

TEST(GameManagerRewards, PistolAndMedicineNeedTheirConditions) {
  struct Case {
    bool onlyPistol;
    bool noMedicine;
  };
  for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "pistol " << c.onlyPistol << " medicine " << c.noMedicine);
    MatchTestWorld match;
    SocialGooglePlay& social = match.addServices();
    GameManager& hub = match.addHub();
    hub.SetIsPistola(c.onlyPistol);
    hub.SetIsMedicina(c.noMedicine);
    WaveRun run{hub, social, {}};
    // Wave 8 lies past both checkpoints, 4 and 7, so a payment that comes late would also be seen.
    // With both conditions false the list must stay empty.
    run.advanceTo(8);
    std::vector<std::pair<int, Unlock>> expected;
    if (c.onlyPistol) expected.push_back({4, {ScoreVarnholt::achievement_my_pistol, false}});
    if (c.noMedicine) expected.push_back({7, {ScoreVarnholt::achievement_please_a_little_medicine, false}});
    EXPECT_EQ(run.seen, expected);
  }
}

TEST(GameManagerRewards, RadioactiveWaveUnlocksAtTheNextAdvance) {
  MatchTestWorld match;
  SocialGooglePlay& social = match.addServices();
  GameManager& hub = match.addHub();
  hub.SetIsPistola(false);
  hub.SetIsMedicina(false);
  hub.IncremetaDineroFase();  // the director advances first, then marks the new wave radioactive
  hub.SetIsRadiactivo(true);
  // The check sits between the two advances to show that marking the wave sends nothing by itself;
  // the advance to wave 3 then pays for the wave that was marked.
  EXPECT_TRUE(social.sentUnlocks.empty());
  hub.IncremetaDineroFase();
  EXPECT_EQ(social.sentUnlocks, (std::vector<Unlock>{{ScoreVarnholt::achievement_caution_radioactive, false}}));
}

TEST(GameManagerRewards, WithoutServicesNothingUnlocksAndTheMatchFlagsStay) {
  MatchTestWorld match;
  GameManager& hub = match.addHub();
  hub.SetIsRadiactivo(true);
  hub.SetIsLogroMonje(true);
  for (int i = 0; i < 4; ++i) hub.IncremetaDineroFase();  // wave 4 passes with the pistol only
  for (int i = 0; i < 100; ++i) hub.IncrementaDinero(0);
  EXPECT_EQ(hub.GetWavesPlayer(), 5);
  // That is 20000 for the waves and 20000 for the kills: score and counters go on without
  // services, and kills worth 0 count in full.
  EXPECT_EQ(hub.GetScorePlayer(), 4 * 5000 + 100 * 200);
  // Still true, because an achievement is used up by being sent and not by its condition being
  // met. Clearing the flags without a client would lose both for the rest of the match.
  EXPECT_TRUE(hub._logroRadiactividad);
  EXPECT_TRUE(hub._logroMonje);

  // The client turning up later finds the achievements still to be had.
  SocialGooglePlay& social = match.addServices();
  // This advance leads to wave 6. The two marked waves still pay, but the pistol's wave 4 and the
  // kill counts 50 and 100 went by without a client and are not made up; medicine is not due
  // before wave 7.
  hub.IncremetaDineroFase();
  EXPECT_EQ(social.sentUnlocks, (std::vector<Unlock>{{ScoreVarnholt::achievement_caution_radioactive, false},
                                                    {ScoreVarnholt::achievement_the_monks, false}}));
}

TEST(GameManagerRewards, SpecialWeaponsCountOverMatchesThroughTheSettings) {
  MatchTestWorld match;
  SocialGooglePlay& social = match.addServices();
  SettingGame& settings = match.addSettings();
  settings.SetArmaEspecialUno(1);  // won in earlier matches
  settings.SetArmaEspecialDos(1);
  GameManager& hub = match.addHub();
  match.world.step();  // before the first tick the marks come into the hub

  // The number 4 stands for none of the three marks, so the stored 1, 1, 0 stays incomplete and
  // nothing unlocks.
  hub.compruebaLogroArmaEspecial(4);
  EXPECT_EQ(hub.ArmaEspecialTres, 0);
  EXPECT_EQ(settings.GetArmaEspecialTres(), 0);
  EXPECT_TRUE(social.sentUnlocks.empty());

  // The third mark is written to the hub and the settings alike, and completes the set, which
  // sends the first of the two unlocks expected below.
  hub.compruebaLogroArmaEspecial(3);
  EXPECT_EQ(hub.ArmaEspecialTres, 1);
  EXPECT_EQ(settings.GetArmaEspecialTres(), 1);
  // Every later hand-out, whatever its number, unlocks again once all three are held.
  hub.compruebaLogroArmaEspecial(4);
  EXPECT_EQ(social.sentUnlocks, (std::vector<Unlock>{{ScoreVarnholt::achievement_there_isnt_anybody, false},
                                                    {ScoreVarnholt::achievement_there_isnt_anybody, false}}));
}

TEST(GameManagerRewards, SpecialWeaponMarksByNumber) {
  struct Case {
    int numero;
    int uno, dos, tres;
  };
  // The numbers 0 and 4 lie just outside the valid range of 1 to 3 and must change no mark.
  for (Case c : {Case{1, 1, 0, 0}, Case{2, 0, 1, 0}, Case{3, 0, 0, 1}, Case{0, 0, 0, 0}, Case{4, 0, 0, 0}}) {
    SCOPED_TRACE(c.numero);
    MatchTestWorld match;
    SettingGame& settings = match.addSettings();
    GameManager& hub = match.addHub();
    // The step brings the stored marks, all 0 here, into the hub, so the mark that turns 1 can
    // come from the call alone.
    match.world.step();
    hub.compruebaLogroArmaEspecial(c.numero);
    EXPECT_EQ((std::vector<int>{hub.ArmaEspecialUno, hub.ArmaEspecialDos, hub.ArmaEspecialTres}),
              (std::vector<int>{c.uno, c.dos, c.tres}));
    EXPECT_EQ((std::vector<int>{settings.GetArmaEspecialUno(), settings.GetArmaEspecialDos(),
                                settings.GetArmaEspecialTres()}),
              (std::vector<int>{c.uno, c.dos, c.tres}));
  }
}

TEST(GameManagerRewards, SpecialWeaponsWithoutSettingsStayInTheHub) {
  MatchTestWorld match;
  SocialGooglePlay& social = match.addServices();
  GameManager& hub = match.addHub();
  match.world.step();
  // The hub's own marks are enough: after 1 and 2 the set is incomplete, and the single unlock
  // comes with 3.
  for (int n : {1, 2, 3}) hub.compruebaLogroArmaEspecial(n);
  EXPECT_EQ(social.sentUnlocks, (std::vector<Unlock>{{ScoreVarnholt::achievement_there_isnt_anybody, false}}));
}

TEST(GameManagerAnalytics, LevelStartAtCreationAndAtEachAdvance) {
  MatchTestWorld match;
  GameManager& hub = match.addHub("Cloacas");
  // Creation alone reports wave 1, before the world has been stepped. Later events carry the wave
  // just reached, so two advances add 2 and 3.
  EXPECT_EQ(match.analytics->sent,
            (std::vector<RecordingAnalytics::Sent>{{AnalyticsEvent::LevelStart, "Cloacas", 1}}));
  hub.IncremetaDineroFase();
  hub.IncrementaDinero(10);  // kills send nothing
  hub.IncremetaDineroFase();
  EXPECT_EQ(match.analytics->sent, (std::vector<RecordingAnalytics::Sent>{
                                       {AnalyticsEvent::LevelStart, "Cloacas", 1},
                                       {AnalyticsEvent::LevelStart, "Cloacas", 2},
                                       {AnalyticsEvent::LevelStart, "Cloacas", 3},
                                   }));
}

}  // namespace
}  // namespace asedio::test
