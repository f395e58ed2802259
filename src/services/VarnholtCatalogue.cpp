// Names and descriptions of the achievements and leaderboards, for the services' screens.
#include "services/VarnholtCatalogue.h"

#include "services/GamesServicesConfig.h"
#include "services/ScoreVarnholt.h"

namespace asedio {

GamesCatalogue varnholtCatalogue() {
  using S = ScoreVarnholt;
  GamesCatalogue catalogue;
  catalogue.achievements = {
      {S::achievement_fighter, "Fighter", "Kill 50 zombies in one match", false},
      {S::achievement_zombie_assassin, "Zombie assassin", "Kill 600 zombies in one match", false},
      {S::achievement_village, "Village", "Kill 100 zombies in Pueblo", false},
      {S::achievement_headquarter, "Headquarter", "Kill 100 zombies in Cuartel", false},
      {S::achievement_sewers, "Sewers", "Kill 100 zombies in Cloacas", false},
      {S::achievement_my_pistol, "My pistol", "Reach wave 4 with the pistol alone", false},
      {S::achievement_caution_radioactive, "Caution, radioactive", "Live through a radioactive wave", false},
      {S::achievement_the_monks, "The monks", "Live through a wave of monks", false},
      {S::achievement_please_a_little_medicine, "Please, a little medicine", "Reach wave 7 without buying health",
       false},
      {S::achievement_without_fear, "Without fear", "Reach wave 20", false},
      {S::achievement_i_want_more, "I want more", "Reach wave 30", true},
      {S::achievement_more_money_please, "More money, please", "Hold the Browning", false},
      {S::achievement_there_isnt_anybody, "There isn't anybody", "Obtain all three special weapons", false},
      {S::achievement_air, "Air", "A feat still to be found", false},
      {S::achievement_this_is_a_weapon, "This is a weapon", "A feat still to be found", false},
  };
  catalogue.leaderboards = {
      {GamesServicesConfig::leaderboardResults, "Best totals"},
      {S::leaderboard_varnholt_score, "Varnholt score"},
  };
  return catalogue;
}

}  // namespace asedio
