// The offline games service: the local profile's sign-in (a panel in a window, at once headless),
// records only while signed in, and the achievements and leaderboards screens as panels.
#include "platform/providers/OfflineGameServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "support/ProviderWorlds.h"

namespace asedio::test {
namespace {

// These tests drive OfflineGameServices inside a World and read back its callbacks, its rows and
// the panels it puts up. Headless, a sign-in is answered before the call returns; in a window it
// waits for a button, and the pressed panel is gone after the next step. Records count only after
// a sign-in, so the record and screen tests sign in first. A screen takes two calls: one asks for
// it and yields a result, the other starts it with a proxy activity and reports when the player
// leaves. Dates come from the fixture's clock, which a test moves by assigning to it.
struct GamesFixture {
  explicit GamesFixture(bool headless = true) : world(worldConfig(headless)) {}
  World world;
  std::time_t now = kChristmasEve;
  // Declared after world and now, so it is destroyed before both. The clock lambda reads now
  // through this at each call, so a fixture must stay where it was built.
  OfflineGameServices games{world, {}, [this] { return now; }, "Ana"};

  GamesSignInClient client() { return games.signInClient(games.buildSignInOptions(true)); }
  // Empty means the callback has not run yet. The callback writes to a local, so use this only
  // where the answer comes inside the call: headless, or with a player already remembered. A test
  // that waits for a button keeps its own answer variable.
  std::optional<bool> interactive() {
    std::optional<bool> answer;
    games.interactiveSignIn(client(), [&answer](bool ok) { answer = ok; });
    return answer;
  }
  // Bound by the same limit as interactive(): the answer must come before the call returns.
  std::optional<bool> silent() {
    std::optional<bool> answer;
    games.silentSignIn(client(), [&answer](bool ok) { answer = ok; });
    return answer;
  }
  SceneObject* panel(const char* name) { return world.findObject(name); }
};

// The silent sign-in is asked three times, before, during and after the account's stay, and must
// answer false, true, false; it follows what the interactive sign-in and the sign-out left behind.
TEST(OfflineGameServices, HeadlessTheLocalPlayerSignsInAtOnceAndIsRememberedUntilSignOut) {
  GamesFixture f;
  EXPECT_EQ(f.games.availabilityCode(), 0);
  EXPECT_FALSE(f.games.lastSignedInAccount());
  EXPECT_EQ(f.silent(), false);  // nobody has signed in on this machine yet
  EXPECT_EQ(f.interactive(), true);
  EXPECT_EQ(f.panel("GamesSignInPanel"), nullptr);
  ASSERT_TRUE(f.games.lastSignedInAccount());
  EXPECT_EQ(f.games.lastSignedInAccount()->displayName, "Ana");
  EXPECT_EQ(f.silent(), true);

  bool signedOut = false;
  f.games.signOut(f.games.signInClient(f.games.buildSignInOptions(false)), [&] { signedOut = true; });
  EXPECT_TRUE(signedOut);
  EXPECT_FALSE(f.games.lastSignedInAccount());
  EXPECT_EQ(f.silent(), false);
}

// Both buttons go through the same steps, and signedIn is the expected answer as well as whether
// an account is remembered afterwards.
TEST(OfflineGameServices, InAWindowTheInteractiveSignInAsksThePlayerOnAPanel) {
  struct Case {
    const char* press;
    bool signedIn;
  };
  for (const Case& c : {Case{"SignInButton", true}, Case{"CancelButton", false}}) {
    SCOPED_TRACE(c.press);
    GamesFixture f(/*headless=*/false);
    std::optional<bool> answer;
    f.games.interactiveSignIn(f.client(), [&answer](bool ok) { answer = ok; });
    // A whole frame passes first, so an answer that merely came one step late would be caught
    // here.
    f.world.step();
    EXPECT_FALSE(answer);
    SceneObject* panel = f.panel("GamesSignInPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panelText(*panel, "Question"), "¿Iniciar sesión como Ana?");
    pressPanelButton(f.world, *panel, c.press);
    EXPECT_EQ(answer, c.signedIn);
    // The answer is heard during the press itself, but the panel leaves the world only with a
    // step.
    f.world.step();
    EXPECT_EQ(f.panel("GamesSignInPanel"), nullptr);
    EXPECT_EQ(f.games.lastSignedInAccount().has_value(), c.signedIn);
  }
}

TEST(OfflineGameServices, AReturningPlayerIsNotAskedAgain) {
  GamesFixture f(/*headless=*/false);
  f.games.interactiveSignIn(f.client(), [](bool) {});
  pressPanelButton(f.world, *f.panel("GamesSignInPanel"), "SignInButton");
  f.world.step();
  // Usable in a window here because the remembered player is answered inside the call, with no
  // panel to wait for.
  EXPECT_EQ(f.interactive(), true);
  EXPECT_EQ(f.panel("GamesSignInPanel"), nullptr);
}

// What is recorded while signed out is dropped, not queued: the database is read after a sign-in
// and still holds neither the unlock nor the score.
TEST(OfflineGameServices, NothingIsRecordedAndNoScreenOpensWhileNobodyIsSignedIn) {
  GamesFixture f;
  f.games.unlockAchievement("a");
  f.games.submitScore("board", 100, "");
  GamesScreenResult result;
  f.games.achievementsScreen([&](const GamesScreenResult& r) { result = r; });
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.errorMessage, OfflineGameServices::kNotSignedIn);
  f.interactive();
  EXPECT_TRUE(f.games.database().unlocks().empty());
  EXPECT_TRUE(f.games.database().bestScores("board", 10).empty());
}

TEST(OfflineGameServices, TheAchievementsScreenShowsLockedUnlockedAndHiddenAchievements) {
  GamesFixture f;
  // The last field marks a hidden achievement. Two are hidden and only one of those gets unlocked,
  // so both ways of showing a hidden one are covered.
  f.games.describe({{{"fighter", "Fighter", "Kill 50 zombies in one match", false},
                     {"more", "I want more", "Reach wave 30", true},
                     {"fear", "Without fear", "Reach wave 20", false},
                     {"secret", "Secret", "Found it", true}},
                    {}});
  f.interactive();
  f.games.unlockAchievement("fighter");
  // One hour on, from 01:30 to 02:30. The second unlock of fighter happens at 02:30 and must still
  // read 01:30.
  f.now += 3600;
  f.games.unlockAchievement("secret");
  f.games.unlockAchievement("fighter");  // keeps its first date
  f.games.unlockAchievement("unlisted");

  using State = GamesAchievementRow::State;
  std::vector<GamesAchievementRow> rows = f.games.achievementRows();
  // Four described achievements in the order they were described, then the unlocked one nobody
  // described, which has only its id for a title.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].state, State::Unlocked);
  EXPECT_EQ(rows[0].unlockedAt, "2026-12-23 01:30:00");
  EXPECT_EQ(rows[1].state, State::Hidden);
  EXPECT_EQ(rows[1].title, "Logro oculto");
  EXPECT_EQ(rows[2].state, State::Locked);
  EXPECT_EQ(rows[2].title, "Without fear");
  EXPECT_EQ(rows[3].state, State::Unlocked);  // a hidden one shows its name once unlocked
  EXPECT_EQ(rows[3].title, "Secret");
  EXPECT_EQ(rows[3].unlockedAt, "2026-12-23 02:30:00");
  EXPECT_EQ(rows[4].title, "unlisted");

  GamesScreenResult result;
  f.games.achievementsScreen([&](const GamesScreenResult& r) { result = r; });
  ASSERT_TRUE(result.success);
  ASSERT_TRUE(result.screen);
  const GamesProxyActivity proxy = f.games.createProxyActivity();
  std::optional<int> left;
  // The callback reports the player leaving, not the screen opening, so left stays empty until the
  // close button is pressed.
  f.games.startScreenForResult(proxy, *result.screen, [&](int code) { left = code; });
  SceneObject* panel = f.panel("GamesAchievementsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panelText(*panel, "Achievement fighter"),
            "[x] Fighter - Kill 50 zombies in one match - conseguido el 2026-12-23 01:30:00");
  EXPECT_EQ(panelText(*panel, "Achievement more"), "[?] Logro oculto - Sigue jugando para descubrirlo");
  EXPECT_EQ(panelText(*panel, "Achievement fear"), "[ ] Without fear - Reach wave 20 - por conseguir");
  EXPECT_EQ(f.games.openProxyActivities(), 1);
  // Even in this headless world the screen does not close by itself.
  f.world.runFrames(3);
  EXPECT_FALSE(left);
  pressPanelButton(f.world, *panel, "CloseButton");
  EXPECT_EQ(left, GameServices::kScreenLeft);
  // Whoever created the proxy finishes it, once the screen has reported back; that brings the open
  // count from 1 to 0.
  f.games.finishProxyActivity(proxy);
  EXPECT_EQ(f.games.openProxyActivities(), 0);
  f.world.step();
  EXPECT_EQ(f.panel("GamesAchievementsPanel"), nullptr);
}

TEST(OfflineGameServices, TheLeaderboardsScreenListsEveryBoardsTenBestWithDates) {
  GamesFixture f;
  f.games.describe({{}, {{"results", "Best totals"}, {"varnholt", "Varnholt score"}}});
  f.interactive();
  // Twelve scores a minute apart, 100 at 01:31 up to 1200 at 01:42. The ten best run from 1200
  // down to 300, set at 01:33, so 100 and 200 fall off.
  for (int i = 1; i <= 12; ++i) {
    f.now = kChristmasEve + i * 60;
    f.games.submitScore("results", i * 100, "");
  }
  f.games.submitScore("unlisted", 7, "");

  std::vector<GamesLeaderboardBlock> blocks = f.games.leaderboardBlocks();
  // Two described boards plus the one that only has a score. A described board nobody has scored
  // on keeps its block, which the panel fills with a line saying so.
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].name, "Best totals");
  ASSERT_EQ(blocks[0].best.size(), 10u);
  EXPECT_EQ(blocks[0].best.front().score, 1200);
  EXPECT_EQ(blocks[0].best.back().score, 300);
  EXPECT_TRUE(blocks[1].best.empty());
  EXPECT_EQ(blocks[2].id, "unlisted");

  GamesScreenResult result;
  f.games.allLeaderboardsScreen([&](const GamesScreenResult& r) { result = r; });
  ASSERT_TRUE(result.success);
  EXPECT_EQ(result.screen->kind, GamesScreenKind::AllLeaderboards);
  f.games.startScreenForResult(f.games.createProxyActivity(), *result.screen, [](int) {});
  SceneObject* panel = f.panel("GamesLeaderboardsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panelText(*panel, "Board results"), "Best totals");
  EXPECT_EQ(panelText(*panel, "Board results #1"), "1.  1200   2026-12-23 01:42:00");
  EXPECT_EQ(panelText(*panel, "Board results #10"), "10.  300   2026-12-23 01:33:00");
  EXPECT_EQ(panelText(*panel, "Board results #11"), "");
  EXPECT_EQ(panelText(*panel, "Board varnholt empty"), "Aún no hay puntuaciones");
}

// The inner scope ends the service while its panel is still in the world. heard is declared
// outside that scope, so a late callback would have a live variable to set and would show up in
// the last check.
TEST(OfflineGameServices, APanelLeftUpWhenTheServiceGoesReportsToNobody) {
  World world{worldConfig(/*headless=*/false)};
  bool heard = false;
  {
    OfflineGameServices games(world, {}, nullptr, "Ana");
    games.interactiveSignIn(games.signInClient({}), [&](bool) { heard = true; });
    ASSERT_NE(world.findObject("GamesSignInPanel"), nullptr);
  }
  world.step();
  EXPECT_EQ(world.findObject("GamesSignInPanel"), nullptr);
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace asedio::test
