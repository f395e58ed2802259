// The player's data as one file: exported and imported whole, and a damaged or foreign file refused
// with what was wrong while the data folder stays as it was.
#include "app/PlayerDataFile.h"
#include "support/TempDataFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/prefs/DataArchive.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/GamesDatabase.h"

namespace asedio {
namespace {

// Builds small data folders through the real stores, exports one, and imports archives into
// another in two stages: stageImport checks the archive and applyImport puts it in place. Files
// are compared as raw bytes and settings are read back by reopening the store, so the checks see
// what is on disk rather than what an open object remembers.
std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A data folder as a player leaves it: a layout chosen, one best score.
void playIn(const std::filesystem::path& dataDir, int typeControl, std::int64_t score) {
  Log log;
  PrefsStore prefs = PrefsStore::open(dataDir, log);
  prefs.setInt("TypeControl", typeControl);
  // A failed ASSERT returns from this helper only; the calling test carries on with the folder
  // half filled.
  ASSERT_TRUE(prefs.save());
  GamesDatabase games = GamesDatabase::open(dataDir, log);
  ASSERT_TRUE(games.addScore("pueblo", score, "", "2027-01-04T20:00:00Z"));
}

int typeControlIn(const std::filesystem::path& dataDir) {
  Log log;
  // The fallback of -1 is a value no test here stores, so a missing setting can't pass for the
  // layout 0.
  return PrefsStore::open(dataDir, log).getInt("TypeControl", -1);
}

TEST(PlayerDataFileTest, AnExportImportedElsewhereBringsTheSettingsAndRecordsAndKeepsTheOldFiles) {
  const test::TempDataFolder from("export-from"), to("import-to");
  playIn(from.path(), 2, 4200);
  playIn(to.path(), 0, 10);
  const std::string archive = exportPlayerData(from.path());

  std::string problem;
  // Staging leaves the live files alone, which the next check proves: the layout is still 0 until
  // applyImport runs.
  std::optional<StagedImport> staged = stageImport(to.path(), archive, problem);
  ASSERT_TRUE(staged) << problem;
  EXPECT_EQ(typeControlIn(to.path()), 0) << "nothing is replaced before the import is applied";
  ASSERT_TRUE(applyImport(*staged, problem)) << problem;

  EXPECT_EQ(typeControlIn(to.path()), 2);
  Log log;
  const auto best = GamesDatabase::open(to.path(), log).bestScores("pueblo", 1);
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].score, 4200);
  EXPECT_TRUE(std::filesystem::exists(to / "prefs.db.before-import")) << "the replaced settings are kept aside";
  EXPECT_FALSE(std::filesystem::exists(to / ".import-staging"));
}

TEST(PlayerDataFileTest, ADamagedOrForeignFileIsRefusedByNameAndChangesNothing) {
  const test::TempDataFolder from("export-good");
  playIn(from.path(), 2, 50);
  const std::string good = exportPlayerData(from.path());
  // This text opens every SQLite file, so finding it gives the place in the archive where a
  // database's own bytes begin.
  const std::size_t content = good.find("SQLite format 3");
  ASSERT_NE(content, std::string::npos);

  std::string flipped = good;
  // XOR with a non-zero value always changes the byte. At 200 bytes past the header text the
  // change falls in a file's contents, so the archive still looks like one and the checksum has to
  // catch it.
  flipped[content + 200] = static_cast<char>(flipped[content + 200] ^ 0x5a);
  std::string foreignDb = fileBytes(from / "games.db");  // sound SQLite, but not a preferences file
  // The archives made with packDataArchive are well formed, so those cases get past the format
  // checks and are refused for their names or contents. Each case names a fragment of its message,
  // so a refusal for another reason fails the test.
  const struct Case {
    const char* what;
    std::string archive;
    const char* named;  // a part of the message
  } cases[] = {
      {"not an archive at all", "PK\x03\x04 a zip file", "no es una copia de datos"},
      {"cut short", good.substr(0, good.size() / 2), "cortado"},
      {"a byte changed", flipped, "suma de control"},
      {"a name the game never writes", packDataArchive({{"../prefs.db", "x"}}), "no escribe"},
      {"the same file twice", packDataArchive({{"replays/a", "1"}, {"replays/a", "2"}}), "dos veces"},
      {"a foreign database as prefs.db", packDataArchive({{"prefs.db", foreignDb}}), "prefs.db"},
      {"an empty prefs.db", packDataArchive({{"prefs.db", ""}}), "prefs.db"},
      {"nothing in it", packDataArchive({}), "ningún archivo"},
      {"something after the end", good + "more", "final"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::TempDataFolder to("import-refused");
    // Every case gets a fresh folder with data of its own, so a change made by one refusal can't
    // hide in the next.
    playIn(to.path(), 0, 10);
    const std::string prefsBefore = fileBytes(to / "prefs.db");
    std::string problem;
    EXPECT_FALSE(stageImport(to.path(), c.archive, problem));
    EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
    EXPECT_EQ(fileBytes(to / "prefs.db"), prefsBefore);
    EXPECT_EQ(typeControlIn(to.path()), 0);
    // A refusal must also clear away its staging folder, as a completed import does.
    EXPECT_FALSE(std::filesystem::exists(to / ".import-staging"));
  }
}

}  // namespace
}  // namespace asedio
