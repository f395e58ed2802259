// The scene registry of the game: 0 consent, 1 menu, 2 Pueblo, 3 Cuartel, 4 Cloacas.
#pragma once

#include <optional>
#include <string>

namespace asedio {

class World;

inline constexpr int kSceneConsent = 0;
inline constexpr int kSceneMenu = 1;
inline constexpr int kScenePueblo = 2;
inline constexpr int kSceneCuartel = 3;
inline constexpr int kSceneCloacas = 4;

void registerGameScenes(World& world);
// The scene index of a map name ("Pueblo", "Cuartel", "Cloacas"); none for any other.
std::optional<int> sceneOfMap(const std::string& name);

}  // namespace asedio
