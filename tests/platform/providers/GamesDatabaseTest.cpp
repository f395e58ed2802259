// games.db: records and their dates kept across openings, best scores in order, and files that
// are not ours moved aside with nothing lost.
#include "platform/providers/GamesDatabase.h"
#include "support/DataFileProbe.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "support/ProviderWorlds.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

// The argument counts seconds from the Unix epoch, so 0 gives the first moment of 1970. Formatting
// in local time would make both results depend on the time zone of the machine.
TEST(GamesTimestamp, IsUtc) {
  EXPECT_EQ(gamesTimestamp(kChristmasEve), "2026-12-23 01:30:00");
  EXPECT_EQ(gamesTimestamp(0), "1970-01-01 00:00:00");
}

TEST(GamesDatabase, KeepsTheProfileUnlocksAndScoresWithTheirDatesAcrossOpenings) {
  TempDataFolder dir("games");
  Log log;
  LogCapture capture(log);
  {
    GamesDatabase db = GamesDatabase::open(dir.path(), log);
    ASSERT_TRUE(db.isPersistent());
    EXPECT_EQ(db.databasePath(), dir.path() / "games.db");
    // A new database has no profile at all, which is different from one with empty fields.
    EXPECT_FALSE(db.profile());
    EXPECT_TRUE(db.saveProfile({"local-ana", "Ana", true}));
    EXPECT_TRUE(db.unlock("CgkI8sKm4ZgREAIQAg", "2026-12-23 01:30:00"));
    EXPECT_TRUE(db.unlock("CgkI8sKm4ZgREAIQCw", "2026-12-24 10:00:00"));
    EXPECT_TRUE(db.addScore("CgkI8sKm4ZgREAIQAQ", 1559, "", "2026-12-23 01:31:00"));
    // Five billion does not fit in 32 bits, where a signed value ends at 2147483647. The score has
    // to stay 64 bits wide both in the call and in the file.
    EXPECT_TRUE(db.addScore("CgkI8sKm4ZgREAIQAQ", 5000000000, "tag", "2026-12-23 02:00:00"));
  }
  // Uses the same log as the first opening, so the empty capture at the end covers both.
  GamesDatabase db = GamesDatabase::open(dir.path(), log);
  EXPECT_EQ(db.profile(), (GamesProfile{"local-ana", "Ana", true}));
  EXPECT_EQ(db.unlocks(), (std::vector<GamesUnlock>{{"CgkI8sKm4ZgREAIQAg", "2026-12-23 01:30:00"},
                                                     {"CgkI8sKm4ZgREAIQCw", "2026-12-24 10:00:00"}}));
  // The larger score was added second but is listed first, so the order comes from the score and
  // not from the time of adding.
  EXPECT_EQ(db.bestScores("CgkI8sKm4ZgREAIQAQ", 10),
            (std::vector<GamesScoreEntry>{{5000000000, "tag", "2026-12-23 02:00:00"}, {1559, "", "2026-12-23 01:31:00"}}));
  EXPECT_EQ(db.leaderboardsWithScores(), std::vector<std::string>{"CgkI8sKm4ZgREAIQAQ"});
  EXPECT_TRUE(capture.lines().empty());
}

TEST(GamesDatabase, AnAchievementKeepsTheDateOfItsFirstUnlock) {
  Log log;
  // An empty path gives a database that lives in memory only and leaves no file behind.
  GamesDatabase db = GamesDatabase::open({}, log);
  EXPECT_TRUE(db.unlock("a", "2026-01-01 00:00:00"));
  // The result tells whether the unlock was new. A repeat returns false and leaves the earlier
  // date alone.
  EXPECT_FALSE(db.unlock("a", "2026-02-02 00:00:00"));
  EXPECT_EQ(db.unlocks(), (std::vector<GamesUnlock>{{"a", "2026-01-01 00:00:00"}}));
}

TEST(GamesDatabase, BestScoresAreTheHighestFirstWithTiesInTheOrderMade) {
  Log log;
  GamesDatabase db = GamesDatabase::open({}, log);
  EXPECT_FALSE(db.isPersistent());
  // Twelve scores against a limit of 10, so the two lowest, 100 and 50, must drop out. 900 appears
  // at positions 1 and 3 to make a tie.
  const std::int64_t scores[] = {300, 900, 100, 900, 50, 700, 800, 200, 600, 400, 500, 1000};
  for (int i = 0; i < 12; ++i) db.addScore("board", scores[i], "", "day " + std::to_string(i));
  // Higher than any score on "board", so it would come out on top if the boards were not kept
  // apart.
  db.addScore("other", 99999, "", "day 99");
  std::vector<GamesScoreEntry> best = db.bestScores("board", 10);
  ASSERT_EQ(best.size(), 10u);
  const std::int64_t expected[] = {1000, 900, 900, 800, 700, 600, 500, 400, 300, 200};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(best[i].score, expected[i]) << i;
  // The tied 900s were made on days 1 and 3, and the earlier one keeps the higher place.
  EXPECT_EQ(best[1].submittedAt, "day 1");
  EXPECT_EQ(best[2].submittedAt, "day 3");
  EXPECT_EQ(db.leaderboardsWithScores(), (std::vector<std::string>{"board", "other"}));
}

TEST(GamesDatabase, AFileThatIsNotOursIsMovedAsideAndAFreshOneTakesItsPlace) {
  struct Case {
    const char* what;
    // Runs in a new folder where games.db does not exist yet, so it has to create the file itself.
    // SQLite does that on the first write.
    std::function<void(const fs::path&)> spoil;
    const char* problem;
  };
  const Case cases[] = {
      {"text", [](const fs::path& f) { std::ofstream(f) << "these are not the records you are looking for"; },
       "cannot read"},
      {"another program's database", [](const fs::path& f) { rawSql(f, "CREATE TABLE saves(slot INTEGER)"); },
       "no games schema"},
      {"a newer schema", [](const fs::path& f) { rawSql(f, "PRAGMA user_version = 7"); }, "schema version 7"},
      {"a changed table",
       [](const fs::path& f) {
         {
           Log quiet;
           // Opening creates the tables, and the unnamed result is destroyed at the end of the
           // statement. The changes below are then made to a database that no longer has an owner.
           GamesDatabase::open(f.parent_path(), quiet);
         }
         // Replaces only the scores table and leaves the schema version as it was. The version
         // still matches, so the column layout has to give the file away.
         rawSql(f, "DROP TABLE scores; CREATE TABLE scores(leaderboard TEXT, score REAL)");
       },
       "has another layout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder for each case, so that the count of moved files below starts from zero.
    TempDataFolder dir("games");
    const fs::path file = dir.path() / "games.db";
    c.spoil(file);
    // Taken before open() moves the file, to compare with the moved copy later.
    const std::string before = readBytes(file);
    Log log;
    LogCapture capture(log);
    GamesDatabase db = GamesDatabase::open(dir.path(), log);
    EXPECT_TRUE(db.isPersistent());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    const std::string& line = capture.lines()[0].text;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    EXPECT_NE(line.find("moved it to"), std::string::npos) << line;
    std::vector<fs::path> aside = asideFiles(dir.path(), "games.db");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), before);  // nothing of the old file is lost
    EXPECT_TRUE(db.unlock("a", "2026-12-23 01:30:00"));
    // One unlock in total: the new file holds just the record added above.
    EXPECT_EQ(db.unlocks().size(), 1u);
  }
}

TEST(GamesDatabase, AnUnusableDataFolderKeepsRecordsInMemoryWithOneWarning) {
  TempDataFolder dir("games");
  // A path below a regular file can never become a folder, so open() has to fall back to memory.
  const fs::path notAFolder = dir.path() / "file";
  std::ofstream(notAFolder) << "x";
  Log log;
  LogCapture capture(log);
  GamesDatabase db = GamesDatabase::open(notAFolder / "data", log);
  EXPECT_FALSE(db.isPersistent());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("kept in memory only"), std::string::npos);
  EXPECT_TRUE(db.addScore("board", 10, "", "now"));
  EXPECT_EQ(db.bestScores("board", 10).size(), 1u);
}

}  // namespace
}  // namespace asedio::test
