// The bot plays a real map through the player's inputs: it clears waves, and the same seed plays the
// same match.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HeadlessRun.h"

namespace asedio {
namespace {

// Plays whole matches headless with the bot at the controls and judges them by their report alone.
// Both tests take their options from here, so they share seed 7 and one data folder under the
// temporary directory. Each removes that folder as its last step.
Options botOptions(double seconds) {
  Options options;
  options.headless = true;
  options.bot = true;
  options.seed = 7;
  options.maxGameSeconds = seconds;
  options.dataDir = (std::filesystem::temp_directory_path() / "asedio-bot-test").string();
  return options;
}

TEST(Bot, ClearsTheFirstWaveOnEveryMap) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  for (const char* map : {"Pueblo", "Cuartel", "Cloacas"}) {
    Options options = botOptions(300.0);
    options.map = map;
    MatchReport report = runHeadless(options, *maps);
    EXPECT_GE(report.waves, 2) << map;
    EXPECT_GE(report.kills, 20) << map;
    // With 20 kills and waves at 2, this demands 200 * 20 + 5000 * 1 = 9000.
    EXPECT_EQ(report.score, 200 * report.kills + 5000 * (report.waves - 1)) << map;
  }
  std::filesystem::remove_all(botOptions(0).dataDir);
}

TEST(Bot, TheSameSeedPlaysTheSameMatch) {
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  Options options = botOptions(120.0);
  std::string first = reportJson(runHeadless(options, *maps));
  // Clears whatever the first run left in the data folder, so both runs begin alike.
  std::filesystem::remove_all(options.dataDir);
  std::string second = reportJson(runHeadless(options, *maps));
  EXPECT_EQ(first, second);
  std::filesystem::remove_all(options.dataDir);
}

}  // namespace
}  // namespace asedio
