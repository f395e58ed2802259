// Leaderboard ids and names for the difficulties other than NORMAL.
#include "services/DifficultyLeaderboards.h"

namespace asedio {

// Derives each board id from the NORMAL one, so a score and the listed board meet only when both
// use the same normalId and map spelling.
std::string leaderboardFor(const std::string& normalId, std::string_view nombreMapa, Difficulty d) {
  if (d == Difficulty::Normal) return normalId;
  return normalId + "." + std::string(nombreMapa) + "." + std::string(difficultyName(d));
}

std::vector<GamesLeaderboardInfo> difficultyLeaderboards(const std::string& normalId) {
  std::vector<GamesLeaderboardInfo> boards;
  // Three maps by two difficulties give six boards; NORMAL is left out because its board is
  // normalId itself.
  for (const char* mapa : {"Pueblo", "Cuartel", "Cloacas"}) {
    for (Difficulty d : {Difficulty::Facil, Difficulty::Dificil}) {
      boards.push_back({leaderboardFor(normalId, mapa, d),
                        "Mejores totales, " + std::string(mapa) + ", " + std::string(difficultyLabel(d))});
    }
  }
  return boards;
}

}  // namespace asedio
