// Registering the game's scenes and loading their maps.
#include "content/GameScenes.h"

#include "content/ConsentScene.h"
#include "content/MapFile.h"
#include "content/MatchScene.h"
#include "content/MenuScene.h"
#include "content/TestMap.h"
#include "platform/core/World.h"

namespace asedio {

std::optional<GameMaps> loadGameMaps(std::string& error) {
  GameMaps maps;
  struct Slot {
    const char* name;
    MapLayout* layout;
  };
  for (Slot slot : {Slot{"Pueblo", &maps.pueblo}, Slot{"Cuartel", &maps.cuartel}, Slot{"Cloacas", &maps.cloacas}}) {
    MapLoadResult loaded = loadMapFile(mapFileFor(slot.name));
    if (!loaded.layout) {
      error = loaded.error;
      return std::nullopt;
    }
    if (loaded.layout->nombreMapa != slot.name) {
      error = mapFileFor(slot.name).string() + ": nombreMapa: expected \"" + slot.name + "\"";
      return std::nullopt;
    }
    *slot.layout = std::move(*loaded.layout);
  }
  return maps;
}

GameMaps testGameMaps() {
  GameMaps maps;
  maps.pueblo = testMapLayout();
  maps.pueblo.nombreMapa = "Pueblo";
  maps.pueblo.rutaEscenario = 0;
  maps.cuartel = testMapLayout();
  maps.cloacas = testMapLayout();
  maps.cloacas.nombreMapa = "Cloacas";
  maps.cloacas.rutaEscenario = 2;
  return maps;
}

void registerGameScenes(World& world, const GameMaps& maps) {
  world.registerScene(kSceneConsent, "Consent", [](World& w) { buildConsentScene(w); });
  world.registerScene(kSceneMenu, "Menu", [](World& w) { buildMenuScene(w); });
  world.registerScene(kScenePueblo, "Pueblo", [map = maps.pueblo](World& w) { buildMatchScene(w, map); });
  world.registerScene(kSceneCuartel, "Cuartel", [map = maps.cuartel](World& w) { buildMatchScene(w, map); });
  world.registerScene(kSceneCloacas, "Cloacas", [map = maps.cloacas](World& w) { buildMatchScene(w, map); });
}

std::optional<int> sceneOfMap(const std::string& name) {
  if (name == "Pueblo") return kScenePueblo;
  if (name == "Cuartel") return kSceneCuartel;
  if (name == "Cloacas") return kSceneCloacas;
  return std::nullopt;
}

}  // namespace asedio
