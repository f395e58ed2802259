// A match scene: the map, the player, the match hub, the wave director with its templates, the HUD.
//
// Until the map files exist every map scene is built on the test map; `nombreMapa` and
// `rutaEscenario` still name the map, so achievements and spawn rules follow the scene's index.
#pragma once

#include <string>

namespace asedio {

class World;

struct MatchSceneSpec {
  std::string nombreMapa = "Cuartel";
  int rutaEscenario = 1;
};

void buildTestMatchScene(World& world, const MatchSceneSpec& spec);

// Names of the scene objects that tests, the bot and the renderer look up.
namespace match_names {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kCamera = "Camera";
inline constexpr const char* kGameManager = "GameManager";
inline constexpr const char* kZombiManager = "ZombiManager";
inline constexpr const char* kHud = "HUD";
inline constexpr const char* kWaveBanner = "TextNextWave";
inline constexpr const char* kGameOver = "TextGameOver";
inline constexpr const char* kPanelScore = "PanelScore";
inline constexpr const char* kHudDano = "HudDano";
}  // namespace match_names

}  // namespace asedio
