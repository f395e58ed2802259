// The report's counters and the player's place, read from the match.
#include "session/MatchReading.h"

#include <string>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "maps/PlayableArea.h"
#include "match/DifficultyLevel.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "session/Report.h"

namespace asedio {

// Copies figures from the live world into the report. When the hub, map or player is not found,
// the fields concerned keep their earlier values. report.map must be filled in before
// readWhereThePlayerIs, which looks the layout up by it.
void readMatchCounters(World& world, MatchReport& report) {
  if (GameManager* game = world.findFirst<GameManager>(true)) {
    report.waves = game->GetWavesPlayer();
    report.kills = game->GetDeadsZombi();
    report.money = game->GetDineroPlayer();
    report.score = game->GetScorePlayer();
    // A plain sum: score 1200, kills 30, money 450 and waves 5 give 1685.
    report.total = report.score + report.kills + report.money + report.waves;
    report.difficulty = std::string(difficultyName(game->dificultad));
  }
}

void readWhereThePlayerIs(World& world, const GameMaps& maps, MatchReport& report) {
  const MapLayout* map = maps.of(report.map);
  const SceneObject* player = world.findObject(match_names::kPlayer, true);
  if (map && player) report.playerInside = insidePlayableArea(*map, player->transform().position());
}

}  // namespace asedio
