// The match's results panel: a dark sheet with five rows (score, kills, money, waves, total), their
// value labels and the Score component that reveals them once the game-over text has faded out.
#pragma once

#include "match/DifficultyLevel.h"

namespace asedio {

class World;
class SceneObject;

// Names the results screen and tests look the rows and labels up by.
namespace results_names {
inline constexpr const char* kRowScore = "RowScore";
inline constexpr const char* kRowDeads = "RowDeads";
inline constexpr const char* kRowMoney = "RowMoney";
inline constexpr const char* kRowWaves = "RowWaves";
inline constexpr const char* kRowTotal = "RowTotal";
inline constexpr const char* kOutScore = "OutScore";
inline constexpr const char* kOutDeads = "OutDeads";
inline constexpr const char* kOutMoney = "OutMoney";
inline constexpr const char* kOutWaves = "OutWaves";
inline constexpr const char* kOutTotal = "OutTotal";
inline constexpr const char* kDificultad = "ResultsDificultad";
}  // namespace results_names

// Builds the panel under `hud` (a HUD canvas), hidden, with its Score, audio source and menu sound;
// showing it starts the reveal; under its title it names the difficulty the match is played at.
// Returns the panel for the game-over text's `panelScore`.
SceneObject& buildResultsPanel(World& world, SceneObject& hud, Difficulty dificultad = Difficulty::Normal);

}  // namespace asedio
