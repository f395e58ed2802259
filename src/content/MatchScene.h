// A match scene: the map, the player, the match hub, the wave director with its templates, the HUD.
#pragma once

#include <string>

#include "maps/MapLayout.h"
#include "match/DifficultyLevel.h"

namespace asedio {

class World;

// Builds the whole match on the map. A map whose navigation mesh does not build is logged as an error
// and the scene holds the geometry only (map files are checked before any scene loads). The map's
// ramp is its NORMAL; another difficulty scales it (Difficulty.h).
void buildMatchScene(World& world, const MapLayout& map, Difficulty dificultad = Difficulty::Normal);

// Names of the scene objects that tests, the bot and the renderer look up.
namespace match_names {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kCamera = "Camera";
inline constexpr const char* kGameManager = "GameManager";
inline constexpr const char* kZombiManager = "ZombiManager";
inline constexpr const char* kHud = "HUD";
inline constexpr const char* kCanvasArma = "CanvasArma";              // the weapon in hand
inline constexpr const char* kCanvasSobreVista = "CanvasSobreVista";  // radiation and the gas mask
inline constexpr const char* kCanvasTiendas = "CanvasTiendas";
inline constexpr const char* kCanvasResultados = "CanvasResultados";
inline constexpr const char* kCanvasPausaMenu = "CanvasPausaMenu";
inline constexpr const char* kWaveBanner = "TextNextWave";
inline constexpr const char* kGameOver = "TextGameOver";
inline constexpr const char* kPanelScore = "PanelScore";
inline constexpr const char* kHudDano = "HudDano";
}  // namespace match_names

}  // namespace asedio
