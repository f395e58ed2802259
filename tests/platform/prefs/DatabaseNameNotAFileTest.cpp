// prefs.db and games.db are opened only as regular files of the data folder: a link (to a file outside,
// to nowhere, to another database), a link standing in for the journal, a folder or a pipe under the
// name is refused with one warning, nothing outside the folder is made or changed, and the game keeps
// that file's data in memory for the session.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/GamesDatabase.h"
#include "support/DataFileProbe.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

struct Database {
  const char* file;
  // Opens the folder, records something, and says whether the record reached the disk.
  std::function<bool(const fs::path& dataDir, Log& log)> openAndRecord;
};

bool prefsRecord(const fs::path& dataDir, Log& log) {
  PrefsStore store = PrefsStore::open(dataDir, log);
  store.setInt("muteAll", 1);
  const bool saved = store.save();
  EXPECT_EQ(store.getInt("muteAll"), 1) << "the value is kept in memory all the same";
  EXPECT_EQ(saved, store.isPersistent());
  return saved;
}

bool gamesRecord(const fs::path& dataDir, Log& log) {
  GamesDatabase db = GamesDatabase::open(dataDir, log);
  EXPECT_TRUE(db.addScore("board", 7, "", "2026-12-24 00:00:00"));
  EXPECT_EQ(db.bestScores("board", 10).size(), 1u) << "the score is kept in memory all the same";
  return db.isPersistent();
}

const Database kDatabases[] = {{"prefs.db", prefsRecord}, {"games.db", gamesRecord}};

// What stands under the name; `outside` is a folder beside the data folder.
struct Hostile {
  const char* name;
  std::function<void(const fs::path& name, const fs::path& outside)> make;
  const char* expected;  // in the one warning
};

void makeDatabase(const fs::path& file, const Database& db) {
  Log quiet;
  ASSERT_TRUE(db.openAndRecord(file.parent_path(), quiet));
}

struct Case {
  Database db;
  Hostile hostile;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.db.file << "/" << c.hostile.name; }

const Hostile kHostiles[] = {
    {"LinkToAnEmptyFile",
     [](const fs::path& name, const fs::path& outside) {
       std::ofstream(outside / "empty");
       fs::create_symlink(outside / "empty", name);
     },
     "it is a link, not a regular file"},
    // The game's own database outside the folder: a link followed would change its data.
    {"LinkToAValidDatabase",
     [](const fs::path& name, const fs::path& outside) { fs::create_symlink(outside / name.filename(), name); },
     "it is a link, not a regular file"},
    {"DanglingLink", [](const fs::path& name, const fs::path& outside) { fs::create_symlink(outside / "made", name); },
     "it is a link, not a regular file"},
    {"LinkToAFolder", [](const fs::path& name, const fs::path& outside) { fs::create_directory_symlink(outside, name); },
     "it is a link, not a regular file"},
    {"Folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); }, "it is not a regular file"},
    {"Pipe", [](const fs::path& name, const fs::path&) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); },
     "it is not a regular file"},
    {"JournalLinkedOutside",
     [](const fs::path& name, const fs::path& outside) {
       fs::create_symlink(outside / "journal", name.string() + "-journal");
     },
     "-journal' is a link, not a regular file"},
};

// Every file under `dir` with its bytes, links as their targets: what the test compares before and after.
std::map<std::string, std::string> contents(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const fs::path& p = entry.path();
    if (entry.is_symlink()) out[p.string()] = "-> " + fs::read_symlink(p).string();
    else if (entry.is_regular_file()) out[p.string()] = readBytes(p);
    else out[p.string()] = "(other)";
  }
  return out;
}

class DatabaseNameNotAFile : public ::testing::TestWithParam<Case> {};

TEST_P(DatabaseNameNotAFile, IsRefusedWithOneWarningAndNothingOutsideIsWritten) {
  const Case& c = GetParam();
  TempDataFolder root("db-not-a-file");
  const fs::path data = root.path() / "data";
  const fs::path outside = root.path() / "outside";
  fs::create_directories(data);
  fs::create_directories(outside);
  // A database of the game's own outside the folder, so a link to it would be followed into a valid file.
  makeDatabase(outside / c.db.file, c.db);
  c.hostile.make(data / c.db.file, outside);
  const auto before = contents(outside);

  Log log;
  LogCapture capture(log);
  EXPECT_FALSE(c.db.openAndRecord(data, log));
  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0].text;
  EXPECT_NE(line.find(c.hostile.expected), std::string::npos) << line;
  EXPECT_NE(line.find("memory only"), std::string::npos) << line;
  EXPECT_EQ(contents(outside), before) << "a file outside the data folder was made or changed";
  EXPECT_TRUE(asideFiles(data, c.db.file).empty()) << "what stands under the name is not the game's to move";
}

std::vector<Case> allCases() {
  std::vector<Case> out;
  for (const Database& db : kDatabases) {
    for (const Hostile& h : kHostiles) out.push_back({db, h});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Names, DatabaseNameNotAFile, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string db = info.param.db.file;
                           return db.substr(0, db.find('.')) + "_" + info.param.hostile.name;
                         });

}  // namespace
}  // namespace asedio::test
