// Names for moved-aside preferences databases: UTC stamps and a counter that never reuses a name.
#include "platform/prefs/PrefsAside.h"
#include "support/ProviderWorlds.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace asedio {
namespace {

namespace fs = std::filesystem;
using test::kChristmasEve;

class PrefsAsideTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the file and its text are on disk
  // before the next line of a test looks for them.
  void touch(const fs::path& file, const char* text = "") { std::ofstream(file) << text; }

  test::TempDataFolder scratch_{"aside"};
  // Declared after scratch_ because it is initialised from it; members are built in declaration
  // order.
  fs::path dir_ = scratch_.path();
};

TEST(PrefsAsideStamp, IsUtcWallClock) {
  EXPECT_EQ(utcStamp(kChristmasEve), "20261223-013000");
  // Time zero is midnight on 1 January 1970 in UTC; a stamp in local time would shift with the
  // zone of the machine running the test.
  EXPECT_EQ(utcStamp(0), "19700101-000000");
}

TEST_F(PrefsAsideTest, CountsUpPastNamesAlreadyTaken) {
  const fs::path db = dir_ / "prefs.db";
  const std::string base = db.string() + ".corrupt-20261223-013000";
  EXPECT_EQ(asideName(db, kChristmasEve), fs::path(base));
  touch(base);
  EXPECT_EQ(asideName(db, kChristmasEve), fs::path(base + "-1"));
  touch(base + "-1");
  touch(base + "-2-journal");  // a name whose journal slot is taken is taken too
  // The bare name and -1 are taken by files and -2 by its journal alone, so the count goes on to
  // 3.
  EXPECT_EQ(asideName(db, kChristmasEve), fs::path(base + "-3"));
}

TEST_F(PrefsAsideTest, MovesTheJournalAlongAndOverwritesNothing) {
  const fs::path db = dir_ / "prefs.db";
  const std::string base = db.string() + ".corrupt-20261223-013000";
  // Takes the first name, which forces the move on to -1; its text is read back at the end to show
  // it was not overwritten.
  touch(base, "older copy");
  touch(db, "database");
  touch(db.string() + "-journal", "journal");

  std::error_code error;
  const fs::path aside = moveAside(db, kChristmasEve, error);
  ASSERT_FALSE(error) << error.message();
  EXPECT_EQ(aside, fs::path(base + "-1"));
  EXPECT_FALSE(fs::exists(db));
  // SQLite finds a rollback journal by the database's name plus -journal. Left behind, it would
  // sit beside the next prefs.db; moved under the copy's new name, it still belongs to the data it
  // was written for.
  EXPECT_FALSE(fs::exists(db.string() + "-journal"));
  EXPECT_TRUE(fs::exists(aside.string() + "-journal"));
  std::ifstream older(base);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older copy");
}

TEST_F(PrefsAsideTest, ReportsAFileThatCannotBeMoved) {
  std::error_code error;
  EXPECT_TRUE(moveAside(dir_ / "missing.db", kChristmasEve, error).empty());
  EXPECT_TRUE(error);
}

}  // namespace
}  // namespace asedio
