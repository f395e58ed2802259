// The games-service client on the offline service: achievements and scores, with their dates, are
// found again by a new world on the same data folder, and so is the signed-in player; a damaged
// games.db is moved aside and the game goes on.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/providers/OfflineGameServices.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/providers/Providers.h"
#include "services/GamesServicesConfig.h"
#include "services/ScoreVarnholt.h"
#include "services/SocialGooglePlay.h"
#include "support/ProviderWorlds.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

// One day in seconds, 86400. Added to the start time it moves the printed date from 2026-12-23 to
// 2026-12-24 and leaves the hour alone, which tells the rows of the two runs apart.
constexpr std::time_t kDay = 24 * 3600;
const std::string kResults = GamesServicesConfig::leaderboardResults;

// One run of the game on the data folder: the offline service on a fixed clock and the client.
struct GameRun {
  // The world owns both the service and the client. The two pointers below only look into it and
  // are good for as long as this GameRun lives.
  World world;
  OfflineGameServices* games = nullptr;
  SocialGooglePlay* social = nullptr;

  // The order matters: the service is installed before the client exists, because the client looks
  // for a returning player during its start-up. The step at the end runs that start-up, so a
  // GameRun is ready to be asked IsPlayerConnect as soon as it is built.
  GameRun(const fs::path& dataDir, std::time_t now) : world(worldConfig(true, dataDir)) {
    auto offline = std::make_unique<OfflineGameServices>(world, dataDir, [now] { return now; }, "Ana");
    games = offline.get();
    world.system<Providers>().setGameServices(std::move(offline));
    social = &world.createObject("SocialGooglePlay").addComponent<SocialGooglePlay>();
    world.step();
  }
};

TEST(GamesDatabaseAcrossWorlds, AchievementsScoresAndTheSignedInPlayerAreFoundAgain) {
  TempDataFolder dir("services");
  {
    // The braces end the first run here, world and service included, before the second opens the
    // same folder. What the second run finds can therefore only have come from disk.
    GameRun first(dir.path(), kChristmasEve);
    EXPECT_FALSE(first.social->IsPlayerConnect());
    first.social->Logro(ScoreVarnholt::achievement_fighter);  // signed out: dropped
    first.social->SingIn();
    ASSERT_TRUE(first.social->IsPlayerConnect());
    first.social->Logro(ScoreVarnholt::achievement_without_fear);
    first.social->LogroOculto(ScoreVarnholt::achievement_i_want_more);
    first.social->SetScore(1559, kResults);
  }
  {
    GameRun second(dir.path(), kChristmasEve + kDay);
    EXPECT_TRUE(second.social->IsPlayerConnect());  // the returning player, without a button
    // The same achievement is unlocked again a day later. The row must keep the date of the first
    // unlock, 2026-12-23, which is checked below.
    second.social->Logro(ScoreVarnholt::achievement_without_fear);
    second.social->SetScore(800, kResults);
    // With 1559 left from the first run the board now holds three scores, sent in the order 1559,
    // 800, 2400. The panel must list them as 2400, 1559, 800, each with the date of its own run.
    second.social->SetScore(2400, kResults);

    std::vector<GamesAchievementRow> rows = second.games->achievementRows();
    // Looks a row up by id and returns a copy. An id that is not in the list gives a
    // default-constructed row, so the checks below compare against that and do not read past the
    // end.
    auto row = [&](const std::string& id) {
      for (const auto& r : rows) {
        if (r.id == id) return r;
      }
      return GamesAchievementRow{};
    };
    using State = GamesAchievementRow::State;
    // Logro was called for this one in the first run, but before the sign-in, so it must still be
    // locked a run later.
    EXPECT_EQ(row(ScoreVarnholt::achievement_fighter).state, State::Locked);
    EXPECT_EQ(row(ScoreVarnholt::achievement_without_fear).state, State::Unlocked);
    EXPECT_EQ(row(ScoreVarnholt::achievement_without_fear).unlockedAt, "2026-12-23 01:30:00");
    EXPECT_EQ(row(ScoreVarnholt::achievement_i_want_more).title, "Quiero más");
    EXPECT_EQ(row(ScoreVarnholt::achievement_air).state, State::Locked);

    // The player opens the leaderboards from the menu: every board, best first, with dates.
    second.social->ShowScore("whatever was passed");
    SceneObject* panel = second.world.findObject("GamesLeaderboardsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panelText(*panel, "Board " + kResults), "Mejores totales");
    EXPECT_EQ(panelText(*panel, "Board " + kResults + " #1"), "1.  2400   2026-12-24 01:30:00");
    EXPECT_EQ(panelText(*panel, "Board " + kResults + " #2"), "2.  1559   2026-12-23 01:30:00");
    EXPECT_EQ(panelText(*panel, "Board " + kResults + " #3"), "3.  800   2026-12-24 01:30:00");
    // A board without scores is still listed, with a line of its own under the "empty" key in
    // place of numbered rows.
    EXPECT_EQ(panelText(*panel, std::string("Board ") + ScoreVarnholt::leaderboard_varnholt_score + " empty"),
              "Aún no hay puntuaciones");
    pressPanelButton(second.world, *panel, "CloseButton");
    // Closing the panel must also end the activity that carried it, so none is left open.
    EXPECT_EQ(second.games->openProxyActivities(), 0);

    // Signing out is stored too: the third run starts with nobody connected, although the run
    // before it started with Ana. The scores are not tied to that and all three remain.
    second.social->SignOut();
  }
  GameRun third(dir.path(), kChristmasEve + 2 * kDay);
  EXPECT_FALSE(third.social->IsPlayerConnect());
  EXPECT_EQ(third.games->database().bestScores(kResults, 10).size(), 3u);
}

TEST(GamesDatabaseAcrossWorlds, ADamagedGamesDatabaseIsMovedAsideAndTheGameGoesOn) {
  TempDataFolder dir("services");
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // text is on disk before the world opens the folder.
  std::ofstream(dir.path() / "games.db") << "scribbled over";
  Log* log = nullptr;
  {
    World world(worldConfig(true, dir.path()));
    log = &world.log();
    // The capture starts before the client is added, because the warning is logged while the
    // client starts up. Exactly one line is expected, so any other message logged in that time
    // fails the test as well.
    LogCapture capture(*log);
    auto& social = world.createObject("SocialGooglePlay").addComponent<SocialGooglePlay>();
    world.step();
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.lines()[0].text.find("moved it to"), std::string::npos) << capture.lines()[0].text;
    social.SingIn();
    ASSERT_TRUE(social.IsPlayerConnect());
    social.SetScore(1559, kResults);
  }
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // Only the start of the name is compared, as the rest of it is chosen when the file is moved.
    // The count must be one: a single damaged file gives a single copy aside.
    if (entry.path().filename().string().starts_with("games.db.corrupt-")) ++aside;
  }
  EXPECT_EQ(aside, 1);
  // A new run on the same folder finds the player and the one score, which shows that the database
  // made in place of the damaged one was really written to disk.
  GameRun again(dir.path(), kChristmasEve);
  EXPECT_TRUE(again.social->IsPlayerConnect());
  EXPECT_EQ(again.games->database().bestScores(kResults, 10).size(), 1u);
}

}  // namespace
}  // namespace asedio::test
