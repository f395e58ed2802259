// Registering the game's scenes.
#include "content/GameScenes.h"

#include "content/MatchScene.h"
#include "platform/core/World.h"

namespace asedio {

void registerGameScenes(World& world) {
  // The consent and menu scenes are empty until the front end is built.
  world.registerScene(kSceneConsent, "Consent", [](World&) {});
  world.registerScene(kSceneMenu, "Menu", [](World&) {});
  world.registerScene(kScenePueblo, "Pueblo", [](World& w) { buildTestMatchScene(w, {"Pueblo", 0}); });
  world.registerScene(kSceneCuartel, "Cuartel", [](World& w) { buildTestMatchScene(w, {"Cuartel", 1}); });
  world.registerScene(kSceneCloacas, "Cloacas", [](World& w) { buildTestMatchScene(w, {"Cloacas", 2}); });
}

std::optional<int> sceneOfMap(const std::string& name) {
  if (name == "Pueblo") return kScenePueblo;
  if (name == "Cuartel") return kSceneCuartel;
  if (name == "Cloacas") return kSceneCloacas;
  return std::nullopt;
}

}  // namespace asedio
