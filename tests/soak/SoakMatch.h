// One soak match: menu, a whole bot match to the player's death, the results, and the menu again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/GameScenes.h"

namespace asedio::soak {

// What the menu holds; a match that leaks leaves the second count above the first.
struct SceneCounts {
  int objects = 0;
  int bodies = 0;
  int colliders = 0;
  int collisionObjects = 0;
  int navAgents = 0;
  int clipPlayers = 0;
  int particleSystems = 0;

  bool operator==(const SceneCounts&) const = default;
  std::string describe() const;
};

struct SoakSettings {
  std::string botSkill = "novice";
  // Game seconds the bot may play before the soak ends the match itself: a novice falls within the
  // first hour, and a bot that does not must not keep the soak going for ever.
  double maxPlaySeconds = 3600.0;
  // Frames the results screen may take to lead back to the menu.
  int maxResultsFrames = 60 * 180;
  // Frames the menu runs before it is counted, so its panels have settled.
  int settleFrames = 30;
};

struct SoakResult {
  std::uint64_t seed = 0;
  std::string map;
  bool ok = false;
  std::vector<std::string> problems;
  bool endedBySoak = false;  // the bot outlived maxPlaySeconds
  int wave = 0;
  double gameSeconds = 0.0;    // when the player died
  double resultsSeconds = 0.0;  // real seconds of the world from the death to the menu
  SceneCounts menuBefore;
  SceneCounts menuAfter;
};

// Plays one match on `map` ("Pueblo", "Cuartel" or "Cloacas") with `seed`, its data folder at `dataDir`.
SoakResult runSoakMatch(const GameMaps& maps, const std::string& map, std::uint64_t seed,
                        const std::filesystem::path& dataDir, const SoakSettings& settings);

// One line for the soak's output.
std::string describe(const SoakResult& result);

}  // namespace asedio::soak
