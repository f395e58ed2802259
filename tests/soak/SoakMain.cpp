// asedio_soak: whole bot matches under the sanitizers, each checked for leaks and logged errors.
//
//   asedio_soak [--map NAME] [--bot-skill NAME] [--max-game-seconds S] [--data-root DIR] SEED...
//
// Plays one match per seed (the maps taking turns by seed unless --map names one), prints one line per
// match and a summary, and exits 1 when any match failed, 2 on a bad command line or map file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "soak/SoakMatch.h"

namespace {

const char* const kMaps[] = {"Pueblo", "Cuartel", "Cloacas"};

}  // namespace

int main(int argc, char** argv) {
  using namespace asedio;
  CLI::App app{"Whole bot matches, each ending in the results and the menu, checked for leaks and errors.",
               "asedio_soak"};
  std::vector<std::uint64_t> seeds;
  std::string map;
  soak::SoakSettings settings;
  std::string dataRoot =
      (std::filesystem::temp_directory_path() / ("asedio-soak-" + std::to_string(getpid()))).string();
  app.add_option("seeds", seeds, "Seeds to play, one match each")->required();
  app.add_option("--map", map, "Play every match on this map (default: Pueblo, Cuartel, Cloacas by seed)")
      ->check(CLI::IsMember({"Pueblo", "Cuartel", "Cloacas"}));
  app.add_option("--bot-skill", settings.botSkill, "novice, regular or expert")
      ->check(CLI::IsMember({"novice", "regular", "expert"}));
  app.add_option("--max-game-seconds", settings.maxPlaySeconds, "Game seconds before the soak ends a match")
      ->check(CLI::PositiveNumber);
  app.add_option("--data-root", dataRoot, "Folder for the matches' data folders (kept when a match fails)");
  CLI11_PARSE(app, argc, argv);

  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  if (!maps) {
    std::fprintf(stderr, "asedio_soak: %s\n", error.c_str());
    return 2;
  }

  int failures = 0;
  double gameSeconds = 0.0;
  for (std::uint64_t seed : seeds) {
    const std::string mapName = map.empty() ? kMaps[(seed + 2) % 3] : map;  // seed 1 plays Pueblo
    const std::filesystem::path dataDir = std::filesystem::path(dataRoot) / ("seed-" + std::to_string(seed));
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    const soak::SoakResult result = soak::runSoakMatch(*maps, mapName, seed, dataDir, settings);
    std::printf("%s\n", soak::describe(result).c_str());
    std::fflush(stdout);
    gameSeconds += result.gameSeconds;
    if (result.ok) {
      std::filesystem::remove_all(dataDir, ignored);
    } else {
      ++failures;
      std::printf("  data folder kept: %s\n", dataDir.string().c_str());
    }
  }
  std::error_code ignored;
  std::filesystem::remove(dataRoot, ignored);  // only when empty: failed matches keep theirs
  std::printf("soak: %zu matches, %d failures, %.0f game seconds played\n", seeds.size(), failures, gameSeconds);
  return failures == 0 ? 0 : 1;
}
