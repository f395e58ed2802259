// One row of prefs.db that the store cannot take costs that key alone: every other setting, consent
// included, still loads, and the next save replaces or removes the row.
#include "platform/prefs/PrefsStore.h"
#include "support/DataFileProbe.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

// The rows prefs.db holds for `key`, as "type|typeof(value)", read past the store.
std::vector<std::string> rowsOf(const fs::path& file, const std::string& key) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  // typeof gives the storage class of the value, which tells a real -11.0 from an integer -11: a
  // float row reads "2|real".
  sqlite3_prepare_v2(db, "SELECT type || '|' || typeof(value) FROM prefs WHERE key = ?1", -1, &s, nullptr);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
  sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(s) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

// The statements are UPDATEs on a row that SetUp has already saved as a float, so a case that
// leaves the type alone keeps type code 2.
struct BadRow {
  const char* name;
  const char* sql;     // puts the bad row under the key 'Volumen Music'
  const char* logged;  // why, as the warning says it
};
void PrintTo(const BadRow& r, std::ostream* out) { *out << r.name; }

class PrefsRefusedRowTest : public ::testing::TestWithParam<BadRow> {
 protected:
  // A player's settings and consent, then the bad row beside them.
  void SetUp() override {
    {
      // The store lives in an inner scope so that it is gone before raw SQL changes the file
      // behind it. It logs to quiet_, which leaves capture_ with only the lines of the opens under
      // test.
      PrefsStore store = PrefsStore::open(dir_.path(), quiet_);
      store.setInt("Privacidad", 1);
      store.setFloat("Sensivility", 3.5f);
      store.setInt("TypeControl", 2);
      store.setString("nick", "Ana");
      store.setFloat("Volumen Music", -30.f);
      ASSERT_TRUE(store.save());
    }
    rawSql(file(), GetParam().sql);
  }
  fs::path file() const { return dir_.path() / "prefs.db"; }

  void expectTheOtherValuesKept(const PrefsStore& store) {
    EXPECT_EQ(store.getInt("Privacidad"), 1) << "consent is kept";
    EXPECT_EQ(store.getFloat("Sensivility"), 3.5f);
    EXPECT_EQ(store.getInt("TypeControl"), 2);
    EXPECT_EQ(store.getString("nick"), "Ana");
  }
  // Looks for the marker that moved-aside copies carry in their names, whatever their stamp or
  // counter.
  bool anythingMovedAside() const {
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    }
    return false;
  }

  TempDataFolder dir_{"prefs-row"};
  Log quiet_;
  Log log_;
  // Declared after log_, which it captures, so it is built after that log and destroyed before it.
  LogCapture capture_{log_};
};

TEST_P(PrefsRefusedRowTest, CostsOnlyItsKeyAndTheNextSaveRemovesIt) {
  // Taken with the bad row already in place: the open must leave even that row alone until a save.
  const std::string before = readBytes(file());
  {
    PrefsStore store = PrefsStore::open(dir_.path(), log_);
    ASSERT_EQ(capture_.lines().size(), 1u);
    const std::string& line = capture_.lines()[0].text;
    EXPECT_EQ(capture_.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(line.find("'Volumen Music'"), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().logged), std::string::npos) << line;
    EXPECT_NE(line.find(file().string()), std::string::npos) << line;
    // The refused value comes from the file, so the message must stay on one line and short
    // whatever the row holds.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LT(line.size(), 400u) << "one readable line, not the value in full: " << line;

    EXPECT_FALSE(store.hasKey("Volumen Music")) << "the key takes its default";
    expectTheOtherValuesKept(store);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_FALSE(anythingMovedAside());
    EXPECT_EQ(readBytes(file()), before) << "opening writes nothing";

    // The refused key itself is not touched here, so its row can go only because the store
    // remembers having refused it.
    store.setInt("muteAll", 1);  // a save for another reason
    ASSERT_TRUE(store.save());
  }
  EXPECT_TRUE(rowsOf(file(), "Volumen Music").empty()) << "the save removed the refused row";
  PrefsStore again = PrefsStore::open(dir_.path(), log_);
  // The capture was not cleared, so the count staying at 1 means that the second open logged
  // nothing.
  EXPECT_EQ(capture_.lines().size(), 1u) << "the file is clean again";
  expectTheOtherValuesKept(again);
  EXPECT_EQ(again.getInt("muteAll"), 1);
}

TEST_P(PrefsRefusedRowTest, IsReplacedWhenTheKeyIsSetAgain) {
  {
    PrefsStore store = PrefsStore::open(dir_.path(), log_);
    store.setFloat("Volumen Music", -11.f);  // what the settings write back once they took the default
    ASSERT_TRUE(store.save());
  }
  // Exactly one row, so the bad one was replaced and not joined by another. In the cases that
  // changed the type to 1, 3, 9 or -1, the code is back to 2 as well.
  EXPECT_EQ(rowsOf(file(), "Volumen Music"), std::vector<std::string>{"2|real"});
  // The first open logged its warning about the bad row; clearing it lets the next check speak for
  // the second open alone.
  capture_.clear();
  PrefsStore again = PrefsStore::open(dir_.path(), log_);
  EXPECT_TRUE(capture_.lines().empty());
  EXPECT_EQ(again.getFloat("Volumen Music"), -11.f);
  expectTheOtherValuesKept(again);
}

// Codes 1, 2 and 3 go with INTEGER, REAL and TEXT values. The range cases lie where a plain
// narrowing would go wrong: the largest float is about 3.4e38, so -3.5e38 is just past it, while
// 4294967296 is 2 to the power 32 and cut to 32 bits would read as 0, a believable setting.
// IntegerForAFloat holds a number too, yet it is refused because the storage class must match the
// type code.
INSTANTIATE_TEST_SUITE_P(
    Rows, PrefsRefusedRowTest,
    ::testing::Values(
        BadRow{"FloatBeyondFloatRange", "UPDATE prefs SET value = 1e300 WHERE key = 'Volumen Music'",
               "1e+300, outside the float range"},
        BadRow{"NegativeFloatBeyondFloatRange", "UPDATE prefs SET value = -3.5e38 WHERE key = 'Volumen Music'",
               "outside the float range"},
        BadRow{"IntOfSixtyFourBits",
               "UPDATE prefs SET type = 1, value = 9223372036854775807 WHERE key = 'Volumen Music'",
               "9223372036854775807, outside the int range"},
        BadRow{"IntBeyondThirtyTwoBits", "UPDATE prefs SET type = 1, value = 4294967296 WHERE key = 'Volumen Music'",
               "outside the int range"},
        BadRow{"UnknownTypeCode", "UPDATE prefs SET type = 9 WHERE key = 'Volumen Music'", "unknown type code 9"},
        BadRow{"NegativeTypeCode", "UPDATE prefs SET type = -1 WHERE key = 'Volumen Music'", "unknown type code -1"},
        BadRow{"Blob", "UPDATE prefs SET value = x'00ff00' WHERE key = 'Volumen Music'",
               "BLOB value, expected REAL"},
        BadRow{"TextForAFloat", "UPDATE prefs SET value = 'loud' WHERE key = 'Volumen Music'",
               "TEXT value, expected REAL"},
        BadRow{"IntegerForAFloat", "UPDATE prefs SET value = 7 WHERE key = 'Volumen Music'",
               "INTEGER value, expected REAL"},
        BadRow{"TextForAnInt", "UPDATE prefs SET type = 1, value = 'seven' WHERE key = 'Volumen Music'",
               "TEXT value, expected INTEGER"},
        BadRow{"RealForAString", "UPDATE prefs SET type = 3, value = 0.5 WHERE key = 'Volumen Music'",
               "REAL value, expected TEXT"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

TEST(PrefsRefusedRows, EachIsNamedOnItsOwnLine) {
  TempDataFolder dir("prefs-rows");
  Log quiet;
  {
    PrefsStore store = PrefsStore::open(dir.path(), quiet);
    store.setInt("Privacidad", 1);
    store.setInt("muteAll", 1);
    store.setFloat("Sensivility", 2.f);
    ASSERT_TRUE(store.save());
  }
  // One row fails on its type code and the other on its value, so the two warnings come from
  // different checks; Privacidad stays good between them.
  rawSql(dir.path() / "prefs.db",
         "UPDATE prefs SET type = 7 WHERE key = 'muteAll'; UPDATE prefs SET value = x'01' WHERE key = 'Sensivility'");
  Log log;
  LogCapture capture(log);
  PrefsStore store = PrefsStore::open(dir.path(), log);
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_TRUE(capture.containsPart("key 'muteAll' has unknown type code 7"));
  EXPECT_TRUE(capture.containsPart("key 'Sensivility' of type 2 holds a BLOB value"));
  EXPECT_EQ(store.getInt("Privacidad"), 1);
}

// Two copies of the game both refused the row; the one that set the key saved first. The other's later
// save removes only the row it refused, not the value written under that key since.
TEST(PrefsRefusedRows, ARowRewrittenSinceIsNotRemoved) {
  TempDataFolder dir("prefs-rows");
  Log quiet;
  {
    PrefsStore store = PrefsStore::open(dir.path(), quiet);
    store.setInt("TypeControl", 2);
    store.setInt("Privacidad", 1);
    ASSERT_TRUE(store.save());
  }
  rawSql(dir.path() / "prefs.db", "UPDATE prefs SET type = 1, value = 9223372036854775807 WHERE key = 'TypeControl'");
  // Both stores open before either saves, so each one has met the same bad row and refused it.
  PrefsStore first = PrefsStore::open(dir.path(), quiet);
  PrefsStore second = PrefsStore::open(dir.path(), quiet);
  // This save puts a good 0 where the bad row was.
  second.setInt("TypeControl", 0);
  ASSERT_TRUE(second.save());
  // The first store still remembers TypeControl as refused when it saves. A removal by key alone
  // would delete the 0 that the second store has just written.
  first.setInt("muteAll", 1);
  ASSERT_TRUE(first.save());

  Log log;
  LogCapture capture(log);
  PrefsStore after = PrefsStore::open(dir.path(), log);
  EXPECT_TRUE(capture.lines().empty());
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(after.getInt("TypeControl", -1), 0);
  EXPECT_EQ(after.getInt("muteAll"), 1);
  EXPECT_EQ(after.getInt("Privacidad"), 1);
}

// The store cannot write to a read-only file, so it refuses the row in memory and leaves the file be.
TEST(PrefsRefusedRows, AReadOnlyFileKeepsItsRow) {
  TempDataFolder dir("prefs-rows");
  const fs::path file = dir.path() / "prefs.db";
  Log quiet;
  {
    PrefsStore store = PrefsStore::open(dir.path(), quiet);
    store.setInt("Privacidad", 1);
    store.setInt("muteAll", 1);
    ASSERT_TRUE(store.save());
  }
  // Done before the permissions change, while the file can still be written.
  rawSql(file, "UPDATE prefs SET type = 5 WHERE key = 'muteAll'");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = readBytes(file);
  Log log;
  LogCapture capture(log);
  // Root writes any file; open it as nobody (the saved set-user-ID brings root back).
  const bool asRoot = geteuid() == 0;
  // The group is changed first, because once the user is no longer root the process may not change
  // its group. If either call fails the test is skipped, since root would not be held back by the
  // read-only mode.
  if (asRoot && (setegid(65534) != 0 || seteuid(65534) != 0)) GTEST_SKIP() << "cannot take another identity";
  PrefsStore store = PrefsStore::open(dir.path(), log);
  if (asRoot) {
    // The reverse order on the way back: the user becomes root again first, which gives the right
    // to restore the group.
    ASSERT_EQ(seteuid(0), 0);
    ASSERT_EQ(setegid(0), 0);
  }
  EXPECT_EQ(store.getInt("Privacidad"), 1);
  EXPECT_FALSE(store.hasKey("muteAll"));
  EXPECT_EQ(capture.lines().size(), 2u) << "the refused row, and the read-only file";
  // The process may be root again by now, yet the save must still fail: what counts is that the
  // file could not be written when the store opened it.
  EXPECT_FALSE(store.save());
  // Neither the open nor the failed save may change the file, so the refused row is still there.
  EXPECT_EQ(readBytes(file), before);
}

}  // namespace
}  // namespace asedio::test
