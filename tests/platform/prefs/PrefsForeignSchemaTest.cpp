// Nothing stored in prefs.db runs: a foreign trigger or view is dropped at open and every setting kept,
// other objects the store did not make get the file moved aside, and a trigger slipped in while the
// game runs never fires on a save.
#include "platform/prefs/PrefsStore.h"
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

// Writes the two settings whose survival or loss the tests check. The store goes out of scope on
// return, before a test runs foreign SQL on the file.
void saveConsent(const fs::path& dir) {
  Log quiet;
  PrefsStore store = PrefsStore::open(dir, quiet);
  store.setInt("Privacidad", 1);
  store.setString("nick", "Ana");
  ASSERT_TRUE(store.save());
}

class PrefsForeignObjectTest : public ::testing::TestWithParam<ForeignObject> {};

// Each case plants one entry of the shared table in a saved file, opens it, and then follows one
// of two outcomes: the file is kept without the object, or it is moved aside and the store starts
// empty. Both must end in a file that saves and reopens without a new log line.
TEST_P(PrefsForeignObjectTest, IsDroppedOrTheFileMovedAsideWhole) {
  const ForeignObject& object = GetParam();
  TempDataFolder dir("prefs-schema");
  const fs::path file = dir.path() / "prefs.db";
  saveConsent(dir.path());
  // The placeholders become prefs and value, so IndexOnOurTable runs CREATE INDEX by_value ON
  // prefs(value) and expects "unexpected index 'by_value'". An empty result means the SQL ran;
  // otherwise the case would test a file with nothing foreign in it.
  ASSERT_EQ(foreignSql(file.string(), withTable(object.sql, "prefs", "value")), "");
  // Read after the foreign SQL, so the moved copy has to match with the planted object still
  // inside.
  const std::string original = readBytes(file);

  Log log;
  LogCapture capture(log);
  PrefsStore store = PrefsStore::open(dir.path(), log);
  // A dropped case may log more than one line, as ViewAndTrigger plants two objects, so only the
  // first line is matched here.
  ASSERT_GE(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0].text;
  EXPECT_NE(line.find(withTable(object.expected, "prefs", "value")), std::string::npos) << line;
  const std::vector<fs::path> aside = asideFiles(dir.path(), "prefs.db");
  if (object.dropped) {
    EXPECT_TRUE(aside.empty());
    EXPECT_EQ(triggersAndViews(file.string()), 0);
    EXPECT_EQ(store.getInt("Privacidad"), 1) << "the settings went with the trigger";
    EXPECT_EQ(store.getString("nick"), "Ana");
  } else {
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(line.find("moved it to"), std::string::npos) << line;
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary databases.
    EXPECT_TRUE(readBytes(aside[0]) == original) << "nothing stored is lost";
    EXPECT_FALSE(store.hasKey("Privacidad"));
  }

  const std::size_t linesAtOpen = capture.lines().size();
  store.setInt("muteAll", 1);
  ASSERT_TRUE(store.save());
  PrefsStore again = PrefsStore::open(dir.path(), log);
  EXPECT_EQ(again.getInt("muteAll"), 1);
  // A kept file still has the consent saved before the object was planted; a fresh one never had
  // it.
  EXPECT_EQ(again.hasKey("Privacidad"), object.dropped);
  EXPECT_EQ(capture.lines().size(), linesAtOpen) << "the next open found the file clean";
}

INSTANTIATE_TEST_SUITE_P(Objects, PrefsForeignObjectTest, ::testing::ValuesIn(kForeignObjects),
                         [](const ::testing::TestParamInfo<ForeignObject>& info) { return std::string(info.param.name); });

TEST(PrefsForeignSchema, ATriggerAddedWhileTheGameRunsNeverFires) {
  TempDataFolder dir("prefs-schema");
  const std::string file = (dir.path() / "prefs.db").string();
  saveConsent(dir.path());
  Log log;
  PrefsStore store = PrefsStore::open(dir.path(), log);
  // Planted through a second connection while the store is already open, so the check made at open
  // cannot have seen these. The first three triggers leave a row in spy; veto would make an insert
  // fail and so show up in the result of save.
  ASSERT_EQ(foreignSql(file,
                       "CREATE TABLE spy(what TEXT); "
                       "CREATE TRIGGER on_insert AFTER INSERT ON prefs BEGIN INSERT INTO spy VALUES(NEW.key); END; "
                       "CREATE TRIGGER on_update AFTER UPDATE ON prefs BEGIN INSERT INTO spy VALUES(NEW.key); END; "
                       "CREATE TRIGGER on_delete AFTER DELETE ON prefs BEGIN INSERT INTO spy VALUES(OLD.key); END; "
                       "CREATE TRIGGER veto BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'vetoed'); END"),
            "");

  store.setInt("muteAll", 1);      // a new row
  store.setString("nick", "Bea");  // a changed row
  store.deleteKey("Privacidad");   // a deleted row
  EXPECT_TRUE(store.save());
  EXPECT_EQ(rowCount(file, "spy"), 0) << "a trigger ran";
  // Two rows were saved at first; muteAll adds one and deleting Privacidad takes one away, which
  // leaves nick and muteAll.
  EXPECT_EQ(rowCount(file, "prefs"), 2);
}

TEST(PrefsForeignSchema, SqlitesOwnStatisticsAreNotForeign) {
  TempDataFolder dir("prefs-schema");
  saveConsent(dir.path());
  // ANALYZE makes SQLite add its own sqlite_stat tables to the schema, which must not be taken for
  // another program's.
  ASSERT_EQ(foreignSql((dir.path() / "prefs.db").string(), "ANALYZE"), "");
  Log log;
  LogCapture capture(log);
  PrefsStore store = PrefsStore::open(dir.path(), log);
  EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0].text;
  EXPECT_EQ(store.getInt("Privacidad"), 1);
}

}  // namespace
}  // namespace asedio::test
