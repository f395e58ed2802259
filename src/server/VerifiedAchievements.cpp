// Kills and waves against the thresholds at which the game unlocks the same achievements.
#include "server/VerifiedAchievements.h"

#include "services/ScoreVarnholt.h"

namespace asedio {

std::vector<std::string> achievementsProvedBy(const std::string& map, int waves, int kills) {
  using S = ScoreVarnholt;
  std::vector<std::string> ids;
  if (kills >= 50) ids.push_back(S::achievement_fighter);
  if (kills >= 100) {
    if (map == "Cuartel") ids.push_back(S::achievement_headquarter);
    if (map == "Pueblo") ids.push_back(S::achievement_village);
    if (map == "Cloacas") ids.push_back(S::achievement_sewers);
  }
  if (kills >= 600) ids.push_back(S::achievement_zombie_assassin);
  if (waves >= 20) ids.push_back(S::achievement_without_fear);
  if (waves >= 30) ids.push_back(S::achievement_i_want_more);
  return ids;
}

}  // namespace asedio
