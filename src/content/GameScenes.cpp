// Registering the game's scenes and loading their maps.
#include "content/GameScenes.h"

#include "content/ConsentScene.h"
#include "content/MatchScene.h"
#include "content/MenuScene.h"
#include "frontend/SettingGame.h"
#include "maps/MapFile.h"
#include "maps/TestMap.h"
#include "platform/core/World.h"

namespace asedio {

// Fills one layout for each row of kShippedMaps, from the map files or from the test map, and
// registers a scene builder for each. Row order ties these together: a layout's index is its
// catalogue row's index, which the lookup by name recovers by subtracting the array's start from
// the entry found. Registration copies the layout and the forced difficulty into the builder, so
// later changes to a GameMaps don't reach its scenes.
MapLayout* GameMaps::of(std::string_view nombreMapa) {
  const MapEntry* entry = findShippedMap(nombreMapa);
  return entry ? &layouts[static_cast<std::size_t>(entry - kShippedMaps.data())] : nullptr;
}

const MapLayout* GameMaps::of(std::string_view nombreMapa) const { return const_cast<GameMaps*>(this)->of(nombreMapa); }

std::optional<GameMaps> loadGameMaps(std::string& error) {
  GameMaps maps;
  for (std::size_t i = 0; i < kShippedMaps.size(); ++i) {
    const char* name = kShippedMaps[i].nombreMapa;
    MapLoadResult loaded = loadMapFile(mapFileFor(name));
    if (!loaded.layout) {
      error = loaded.error;
      return std::nullopt;
    }
    // A well-formed file may still describe another map, and the layout would then sit in the
    // wrong row's slot.
    if (loaded.layout->nombreMapa != name) {
      error = mapFileFor(name).string() + ": nombreMapa: expected \"" + name + "\"";
      return std::nullopt;
    }
    maps.layouts[i] = std::move(*loaded.layout);
  }
  return maps;
}

GameMaps testGameMaps() {
  GameMaps maps;
  for (std::size_t i = 0; i < kShippedMaps.size(); ++i) {
    maps.layouts[i] = testMapLayout();
    maps.layouts[i].nombreMapa = kShippedMaps[i].nombreMapa;
    maps.layouts[i].rutaEscenario = static_cast<int>(i);
  }
  return maps;
}

void registerGameScenes(World& world, const GameMaps& maps) {
  world.registerScene(kSceneConsent, "Consent", [](World& w) { buildConsentScene(w); });
  world.registerScene(kSceneMenu, "Menu", [](World& w) { buildMenuScene(w); });
  for (std::size_t i = 0; i < kShippedMaps.size(); ++i) {
    world.registerScene(kShippedMaps[i].scene, kShippedMaps[i].nombreMapa,
                        [map = maps.layouts[i], forced = maps.difficulty](World& w) {
                          // The stored choice is read as the scene is built, not at registration,
                          // so a change made in the menu reaches the next match.
                          buildMatchScene(w, map, forced.value_or(SettingGame::dificultadGuardada(w)));
                        });
  }
}

std::optional<int> sceneOfMap(const std::string& name) {
  if (const MapEntry* entry = findShippedMap(name)) return entry->scene;
  return std::nullopt;
}

}  // namespace asedio
