// The scene registry of the game: 0 consent, 1 menu, 2 Pueblo, 3 Cuartel, 4 Cloacas.
#pragma once

#include <optional>
#include <string>

#include "content/MapLayout.h"

namespace asedio {

class World;

inline constexpr int kSceneConsent = 0;
inline constexpr int kSceneMenu = 1;
inline constexpr int kScenePueblo = 2;
inline constexpr int kSceneCuartel = 3;
inline constexpr int kSceneCloacas = 4;

// The three maps a run plays, loaded and checked before any scene starts.
struct GameMaps {
  MapLayout pueblo;
  MapLayout cuartel;
  MapLayout cloacas;
};

// Reads assets/maps/{pueblo,cuartel,cloacas}.json; the first bad file ends it with its message.
std::optional<GameMaps> loadGameMaps(std::string& error);
// The test map standing in for all three (named after each), for tests and benchmarks.
GameMaps testGameMaps();

void registerGameScenes(World& world, const GameMaps& maps);
// The scene index of a map name ("Pueblo", "Cuartel", "Cloacas"); none for any other.
std::optional<int> sceneOfMap(const std::string& name);

}  // namespace asedio
