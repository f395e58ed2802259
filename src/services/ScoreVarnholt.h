// ScoreVarnholt: the games-service IDs of the achievements and the score leaderboard, by role.
#pragma once

#include "services/GamesServicesConfig.h"

namespace asedio {

// The values are build configuration (GamesServicesConfig.h); the names are what the game says.
class ScoreVarnholt {
 public:
  static constexpr const char* achievement_fighter = GamesServicesConfig::achievementFighter;
  static constexpr const char* achievement_zombie_assassin = GamesServicesConfig::achievementZombieAssassin;
  static constexpr const char* achievement_village = GamesServicesConfig::achievementVillage;
  static constexpr const char* achievement_headquarter = GamesServicesConfig::achievementHeadquarter;
  static constexpr const char* achievement_sewers = GamesServicesConfig::achievementSewers;
  static constexpr const char* achievement_my_pistol = GamesServicesConfig::achievementMyPistol;
  static constexpr const char* achievement_caution_radioactive = GamesServicesConfig::achievementCautionRadioactive;
  static constexpr const char* achievement_the_monks = GamesServicesConfig::achievementTheMonks;
  static constexpr const char* achievement_please_a_little_medicine =
      GamesServicesConfig::achievementPleaseALittleMedicine;
  static constexpr const char* achievement_without_fear = GamesServicesConfig::achievementWithoutFear;
  // Hidden: unlocked through LogroOculto.
  static constexpr const char* achievement_i_want_more = GamesServicesConfig::achievementIWantMore;
  static constexpr const char* achievement_more_money_please = GamesServicesConfig::achievementMoreMoneyPlease;
  static constexpr const char* achievement_there_isnt_anybody = GamesServicesConfig::achievementThereIsntAnybody;
  // No event of the game unlocks these two; the service lists them all the same.
  static constexpr const char* achievement_air = GamesServicesConfig::achievementAir;
  static constexpr const char* achievement_this_is_a_weapon = GamesServicesConfig::achievementThisIsAWeapon;
  static constexpr const char* leaderboard_varnholt_score = GamesServicesConfig::leaderboardVarnholtScore;
};

}  // namespace asedio
