// Nothing stored in games.db runs: a foreign trigger or view is dropped at open and every record kept,
// other objects the game did not make get the file moved aside, and a trigger slipped in while the
// game runs never fires on a record.
#include "platform/providers/GamesDatabase.h"
#include "support/DataFileProbe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/base/Log.h"
#include "platform/prefs/ForeignSchemaObjects.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

// Each test first has GamesDatabase write a games.db holding one score and one unlock, then runs
// outside SQL on that file and checks how the game copes. Two of the tests change the file between
// two opens and judge the next open; the third changes it under an open database and judges the
// writes that follow. The log capture is attached before the open being judged, because the lines
// that open writes, or their absence, are part of the result.
void recordSomething(const fs::path& dir) {
  Log quiet;
  GamesDatabase db = GamesDatabase::open(dir, quiet);
  ASSERT_TRUE(db.addScore("board", 1559, "", "2026-12-23 01:31:00"));
  ASSERT_TRUE(db.unlock("first-blood", "2026-12-23 01:30:00"));
}

class GamesForeignObjectTest : public ::testing::TestWithParam<ForeignObject> {};

TEST_P(GamesForeignObjectTest, IsDroppedOrTheFileMovedAsideWhole) {
  const ForeignObject& object = GetParam();
  TempDataFolder dir("games-schema");
  const fs::path file = dir.path() / "games.db";
  recordSomething(dir.path());
  // Asserted, not just expected: if the SQL had not gone in, the rest would be judging an
  // untouched file.
  ASSERT_EQ(foreignSql(file.string(), withTable(object.sql, "scores", "tag")), "");
  // Taken after the foreign SQL, so the later comparison covers the planted object as well as the
  // records.
  const std::string original = readBytes(file);

  Log log;
  LogCapture capture(log);
  GamesDatabase db = GamesDatabase::open(dir.path(), log);
  ASSERT_GE(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0].text;
  EXPECT_NE(line.find(withTable(object.expected, "scores", "tag")), std::string::npos) << line;
  const std::vector<fs::path> aside = asideFiles(dir.path(), "games.db");
  EXPECT_TRUE(db.isPersistent());
  if (object.dropped) {
    EXPECT_TRUE(aside.empty());
    EXPECT_EQ(triggersAndViews(file.string()), 0);
    EXPECT_EQ(db.bestScores("board", 10).size(), 1u) << "the scores went with the trigger";
  } else {
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(line.find("moved it to"), std::string::npos) << line;
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, so a mismatch prints the message and not two whole database
    // files.
    EXPECT_TRUE(readBytes(aside[0]) == original) << "nothing stored is lost";
    EXPECT_TRUE(db.bestScores("board", 10).empty());
  }
  EXPECT_TRUE(db.addScore("board", 7, "", "2026-12-24 00:00:00"));
  // A dropped object leaves the old score beside the new one, 1 + 1 = 2 rows; a moved file leaves
  // a fresh database with the new score alone, 1 row.
  EXPECT_EQ(rowCount(file.string(), "scores"), object.dropped ? 2 : 1);
}

// The object's name becomes the test's suffix, so names in kForeignObjects must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Objects, GamesForeignObjectTest, ::testing::ValuesIn(kForeignObjects),
                         [](const ::testing::TestParamInfo<ForeignObject>& info) { return std::string(info.param.name); });

TEST(GamesForeignSchema, ATriggerAddedWhileTheGameRunsNeverFires) {
  TempDataFolder dir("games-schema");
  const std::string file = (dir.path() / "games.db").string();
  recordSomething(dir.path());
  Log log;
  LogCapture capture(log);
  GamesDatabase db = GamesDatabase::open(dir.path(), log);
  // These arrive after the open, so its check cannot have seen them. The first three would leave a
  // row in spy; veto would make the score's insert fail.
  ASSERT_EQ(foreignSql(file,
                       "CREATE TABLE spy(what TEXT); "
                       "CREATE TRIGGER on_score AFTER INSERT ON scores BEGIN INSERT INTO spy VALUES(NEW.tag); END; "
                       "CREATE TRIGGER on_unlock AFTER INSERT ON achievements BEGIN INSERT INTO spy VALUES(NEW.id); END; "
                       "CREATE TRIGGER on_profile AFTER UPDATE ON profile BEGIN INSERT INTO spy VALUES(NEW.name); END; "
                       "CREATE TRIGGER veto BEFORE INSERT ON scores BEGIN SELECT RAISE(ABORT, 'vetoed'); END"),
            "");

  EXPECT_TRUE(db.addScore("board", 42, "tag", "2026-12-24 00:00:00"));
  EXPECT_TRUE(db.unlock("second", "2026-12-24 00:00:00"));
  EXPECT_TRUE(db.saveProfile({"local-ana", "Ana", true}));
  // on_profile watches updates, so the same id is saved again under another name; a first save
  // alone might only insert.
  EXPECT_TRUE(db.saveProfile({"local-ana", "Ana B", true}));
  EXPECT_EQ(rowCount(file, "spy"), 0) << "a trigger ran";
  EXPECT_EQ(rowCount(file, "scores"), 2);
  EXPECT_TRUE(capture.lines().empty());
}

// ANALYZE makes SQLite add its own sqlite_stat tables to the schema, which the game did not create
// either.
TEST(GamesForeignSchema, SqlitesOwnStatisticsAreNotForeign) {
  TempDataFolder dir("games-schema");
  recordSomething(dir.path());
  ASSERT_EQ(foreignSql((dir.path() / "games.db").string(), "ANALYZE"), "");
  Log log;
  LogCapture capture(log);
  GamesDatabase db = GamesDatabase::open(dir.path(), log);
  EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0].text;
  EXPECT_EQ(db.bestScores("board", 10).size(), 1u);
}

}  // namespace
}  // namespace asedio::test
