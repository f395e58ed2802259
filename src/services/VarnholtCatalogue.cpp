// Names and descriptions of the achievements and leaderboards, for the services' screens.
#include "services/VarnholtCatalogue.h"

#include "services/DifficultyLeaderboards.h"
#include "services/GamesServicesConfig.h"
#include "services/ScoreVarnholt.h"

namespace asedio {

// Builds the descriptive list that SocialGooglePlay hands to the bridge at start-up. Achievement
// ids come from the ScoreVarnholt constants, and the per-difficulty boards from the function that
// also derives their ids. Nothing is cached: each call returns a fresh catalogue.
GamesCatalogue varnholtCatalogue() {
  using S = ScoreVarnholt;
  GamesCatalogue catalogue;
  // Rows are positional: id, title, description, then the hidden flag, which is true only for
  // achievement_i_want_more.
  catalogue.achievements = {
      {S::achievement_fighter, "Luchador", "Mata 50 zombis en una partida", false},
      {S::achievement_zombie_assassin, "Asesino de zombis", "Mata 600 zombis en una partida", false},
      {S::achievement_village, "Pueblo", "Mata 100 zombis en Pueblo", false},
      {S::achievement_headquarter, "Cuartel", "Mata 100 zombis en Cuartel", false},
      {S::achievement_sewers, "Cloacas", "Mata 100 zombis en Cloacas", false},
      {S::achievement_my_pistol, "Mi pistola", "Llega a la oleada 4 solo con la pistola", false},
      {S::achievement_caution_radioactive, "Cuidado, radiactivo", "Sobrevive a una oleada radiactiva", false},
      {S::achievement_the_monks, "Los monjes", "Sobrevive a una oleada de monjes", false},
      {S::achievement_please_a_little_medicine, "Por favor, un poco de medicina", "Llega a la oleada 7 sin comprar salud",
       false},
      {S::achievement_without_fear, "Sin miedo", "Llega a la oleada 20", false},
      {S::achievement_i_want_more, "Quiero más", "Llega a la oleada 30", true},
      {S::achievement_more_money_please, "Más dinero, por favor", "Consigue la Browning", false},
      {S::achievement_there_isnt_anybody, "No queda nadie", "Consigue las tres armas especiales", false},
      {S::achievement_air, "Aire", "Una hazaña aún por descubrir", false},
      {S::achievement_this_is_a_weapon, "Esto es un arma", "Una hazaña aún por descubrir", false},
  };
  // This assignment replaces the whole list, so it has to come before the loop that appends. The
  // first id is also the base from which the difficulty boards are derived.
  catalogue.leaderboards = {
      {GamesServicesConfig::leaderboardResults, "Mejores totales"},
      {S::leaderboard_varnholt_score, "Puntuación Varnholt"},
  };
  // The returned vector lives until the loop ends and nobody else sees it, so its entries can be
  // moved out. Six boards join the two above, making eight.
  for (GamesLeaderboardInfo& board : difficultyLeaderboards(GamesServicesConfig::leaderboardResults)) {
    catalogue.leaderboards.push_back(std::move(board));
  }
  return catalogue;
}

}  // namespace asedio
