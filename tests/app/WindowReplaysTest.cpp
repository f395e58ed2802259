// The matches the window runs recorded (ASEDIO_WINDOW_RUNS names their folder), re-played headless by
// window_run.sh with `asedio --headless --replay FILE --report json`: each run kept its match, and
// each re-play kept to the window's match at every game second (exit status 0) and told its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace asedio {
namespace {

std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Replayed {
  std::filesystem::path file;
  std::string status, report, error;  // as the re-play left them beside the replay
};

std::vector<Replayed> replayedIn(const std::filesystem::path& folder) {
  std::vector<Replayed> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".replay") continue;
    const std::string base = entry.path().string();
    out.push_back({entry.path(), textOf(base + ".status"), textOf(base + ".json"), textOf(base + ".err")});
  }
  return out;
}

class WindowReplays : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("ASEDIO_WINDOW_RUNS");
    if (!dir) GTEST_SKIP() << "no window run to check (set by the window.xvfb_screenshots ctest case)";
    runs_ = dir;
  }
  std::filesystem::path runs_;
};

TEST_F(WindowReplays, EveryRunKeptItsMatchAndItReplaysAsPlayed) {
  // The data folders of the minute, the death, the hints and the two leaving runs.
  for (const char* run : {"data", "death", "hints", "leave/closed/data", "leave/stopped/data"}) {
    const std::vector<Replayed> replays = replayedIn(runs_ / run / "replays");
    EXPECT_FALSE(replays.empty()) << run << " kept no replay of its match";
    for (const Replayed& r : replays) {
      EXPECT_EQ(r.status, "0\n") << r.file << " did not re-play as the window played it: " << r.error;
      EXPECT_NE(r.report.find("\"map\":\"Pueblo\""), std::string::npos) << r.file << ": " << r.report;
    }
  }
}

TEST_F(WindowReplays, TheDeathRunsMatchEndsWithThePlayerDead) {
  const std::vector<Replayed> replays = replayedIn(runs_ / "death" / "replays");
  ASSERT_EQ(replays.size(), 1u) << "one match, played to its end";
  EXPECT_NE(replays[0].report.find("\"end\":\"player_died\""), std::string::npos) << replays[0].report;
}

}  // namespace
}  // namespace asedio
