// Scores by difficulty on the offline service: each difficulty of a map keeps its own board, and
// NORMAL keeps the board the scores went to before there were difficulties.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/providers/OfflineGameServices.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/providers/Providers.h"
#include "services/DifficultyLeaderboards.h"
#include "services/GamesServicesConfig.h"
#include "services/SocialGooglePlay.h"
#include "support/ProviderWorlds.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

// Three boards are filled through the client and then read back twice: as rows in the service's
// database and as text on the leaderboards panel.
TEST(DifficultyLeaderboards, EachDifficultyOfAMapKeepsItsOwnScores) {
  TempDataFolder dir("difficulty-boards");
  const std::string normal = GamesServicesConfig::leaderboardResults;
  const std::string facil = leaderboardFor(normal, "Cuartel", Difficulty::Facil);
  const std::string dificil = leaderboardFor(normal, "Cuartel", Difficulty::Dificil);
  // NORMAL gives the base id back unchanged whatever the map, here Pueblo. The other difficulties
  // depend on the map, so Pueblo's DIFÍCIL must not share an id with Cuartel's.
  EXPECT_EQ(leaderboardFor(normal, "Pueblo", Difficulty::Normal), normal);
  EXPECT_NE(leaderboardFor(normal, "Pueblo", Difficulty::Dificil), dificil);

  World world(worldConfig(true, dir.path()));
  auto offline = std::make_unique<OfflineGameServices>(world, dir.path(), [] { return kChristmasEve; }, "Ana");
  // Keep a plain pointer before the move: Providers owns the service from the next line on, and
  // the test still needs its database.
  OfflineGameServices* games = offline.get();
  world.system<Providers>().setGameServices(std::move(offline));
  auto& social = world.createObject("SocialGooglePlay").addComponent<SocialGooglePlay>();
  world.step();
  // The client drops scores while nobody is signed in, so this has to come before the first
  // SetScore.
  social.SingIn();
  ASSERT_TRUE(social.IsPlayerConnect());
  social.SetScore(900, facil);
  social.SetScore(1500, normal);
  social.SetScore(2100, dificil);
  // A lower score after a higher one on the same board is kept as a second row, not discarded.
  // DIFÍCIL therefore holds two rows with 2100 still at index 0, while the other two boards hold
  // one each.
  social.SetScore(1800, dificil);

  const GamesDatabase& db = games->database();
  ASSERT_EQ(db.bestScores(facil, 10).size(), 1u);
  EXPECT_EQ(db.bestScores(facil, 10)[0].score, 900);
  ASSERT_EQ(db.bestScores(normal, 10).size(), 1u);
  EXPECT_EQ(db.bestScores(normal, 10)[0].score, 1500);
  ASSERT_EQ(db.bestScores(dificil, 10).size(), 2u);
  EXPECT_EQ(db.bestScores(dificil, 10)[0].score, 2100);

  // The leaderboards screen names each board by its map and difficulty.
  social.ShowScore("");
  SceneObject* panel = world.findObject("GamesLeaderboardsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panelText(*panel, "Board " + normal), "Mejores totales");
  EXPECT_EQ(panelText(*panel, "Board " + facil), "Mejores totales, Cuartel, FÁCIL");
  EXPECT_EQ(panelText(*panel, "Board " + dificil), "Mejores totales, Cuartel, DIFÍCIL");
  // The service's clock is a lambda that returns kChristmasEve on each call, so the printed date
  // is fixed and can be compared as text.
  EXPECT_EQ(panelText(*panel, "Board " + dificil + " #1"), "1.  2100   2026-12-23 01:30:00");
  pressPanelButton(world, *panel, "CloseButton");
}

}  // namespace
}  // namespace asedio::test
