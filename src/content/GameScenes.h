// The scene registry of the game: 0 consent, 1 menu, then one scene a map (MapCatalogue.h).
#pragma once

#include <optional>
#include <string>

#include <array>
#include <string_view>

#include "maps/MapCatalogue.h"
#include "maps/MapLayout.h"
#include "match/DifficultyLevel.h"

namespace asedio {

class World;

inline constexpr int kSceneConsent = 0;
inline constexpr int kSceneMenu = 1;
// The shipped maps by name, for code and tests that mean one of them in particular.
inline constexpr int kScenePueblo = kShippedMaps[0].scene;
inline constexpr int kSceneCuartel = kShippedMaps[1].scene;
inline constexpr int kSceneCloacas = kShippedMaps[2].scene;

// The maps a run plays, one for each row of kShippedMaps and in its order, loaded and checked before
// any scene starts.
struct GameMaps {
  std::array<MapLayout, kShippedMaps.size()> layouts;
  // The command line's difficulty, over the menu's stored choice for this run.
  std::optional<Difficulty> difficulty;

  // The layout of the map of that name, or null.
  MapLayout* of(std::string_view nombreMapa);
  const MapLayout* of(std::string_view nombreMapa) const;
};

// Reads every shipped map's file; the first bad file ends it with its message.
std::optional<GameMaps> loadGameMaps(std::string& error);
// The test map standing in for every map (named after each), for tests and benchmarks.
GameMaps testGameMaps();

void registerGameScenes(World& world, const GameMaps& maps);
// The scene index of a shipped map's name; none for any other.
std::optional<int> sceneOfMap(const std::string& name);

}  // namespace asedio
