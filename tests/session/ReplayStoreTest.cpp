// The replays folder keeps the newest twenty and each map's best, and writes nothing through a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/replay/ReplayFile.h"
#include "session/ReplayStore.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

namespace fs = std::filesystem;

// Checks pruning and saving of replays in scratch folders, judging both by what is left on disk.
// The pruning test writes its files by hand and compares the names that survive, which this helper
// gathers into a set because directory order is unspecified. The saving tests go through
// saveReplay, which reports by a file path and an error text, and one of them decodes the written
// bytes again.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) out.insert(entry.path().filename().string());
  return out;
}

TEST(ReplayStore, KeepsTheNewestTwentyAndEachMapsBest) {
  const test::TempDataFolder data("replay-store");
  const fs::path folder = data / "replays";
  fs::create_directories(folder);
  // 30 matches a minute apart; both maps' bests are among the oldest ten.
  for (int i = 0; i < 30; ++i) {
    const std::string map = i % 3 == 0 ? "Cuartel" : "Pueblo";
    // Apart from the two early bests, scores rise with i, so each map's highest ordinary score is
    // already among the newest twenty: Cuartel 127 at i = 27, Pueblo 129 at i = 29. Only i = 0 and
    // i = 1 need the best-of-map rule to survive.
    const int score = i == 0 ? 90000 : i == 1 ? 80000 : 100 + i;
    char name[64];
    std::snprintf(name, sizeof name, "20270104-10%02d00-%s-%d.replay", i, map.c_str(), score);
    // One byte is no decodable replay, so the map and score can only come from the name.
    std::ofstream(folder / name) << "x";
  }
  std::ofstream(folder / "notes.txt") << "mine";
  pruneReplays(folder);
  const std::set<std::string> kept = namesIn(folder);
  // The newest twenty are i = 10 to 29, the two bests are i = 0 and 1, and notes.txt makes 23.
  EXPECT_EQ(kept.size(), 20u + 2u + 1u);
  EXPECT_TRUE(kept.contains("20270104-100000-Cuartel-90000.replay"));
  EXPECT_TRUE(kept.contains("20270104-100100-Pueblo-80000.replay"));
  EXPECT_TRUE(kept.contains("20270104-102900-Pueblo-129.replay"));
  EXPECT_FALSE(kept.contains("20270104-100200-Pueblo-102.replay"));
  EXPECT_FALSE(kept.contains("20270104-100900-Cuartel-109.replay"));
  EXPECT_TRUE(kept.contains("20270104-101000-Pueblo-110.replay"));
  EXPECT_TRUE(kept.contains("notes.txt")) << "a file that is not a replay is not the store's to remove";
}

TEST(ReplayStore, SavesAWholeReplayAndNamesTheSameSecondApart) {
  const test::TempDataFolder data("replay-store");
  Replay replay;
  replay.header.map = "Cloacas";
  replay.outcome.score = 4200;
  replay.frames.resize(3);
  const std::time_t when = 1799000000;
  const ReplaySaved first = saveReplay(data.path(), replay, when);
  // Same time, map and score as the first save, so nothing in the replay itself can tell the two
  // names apart.
  const ReplaySaved second = saveReplay(data.path(), replay, when);
  ASSERT_TRUE(first.error.empty()) << first.error;
  ASSERT_TRUE(second.error.empty()) << second.error;
  EXPECT_NE(first.file, second.file);
  EXPECT_NE(first.file.filename().string().find("-Cloacas-4200.replay"), std::string::npos);
  // Reads the second file, the one whose name had to be changed.
  std::ifstream in(second.file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ReplayReadResult read = decodeReplay(bytes, second.file.string());
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_EQ(*read.replay, replay);
}

TEST(ReplayStore, RefusesAReplaysFolderThatIsALink) {
  const test::TempDataFolder data("replay-store");
  fs::create_directories(data / "elsewhere");
  fs::create_directory_symlink(data / "elsewhere", data / "replays");
  const ReplaySaved saved = saveReplay(data.path(), Replay{}, 1799000000);
  EXPECT_TRUE(saved.file.empty());
  EXPECT_NE(saved.error.find("not a folder of its own"), std::string::npos) << saved.error;
  EXPECT_TRUE(fs::is_empty(data / "elsewhere"));
}

}  // namespace
}  // namespace asedio
