// The black market's prize: what each selection hands over, and a whole visit from the access
// control through the video and the draw to the weapon in the player's hand.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "shops/BlackMarketWorld.h"

namespace asedio {
namespace {

using State = TiendaEspecial::state;
using test::BlackMarketWorld;

// Checks what a black-market visit hands over and the state it leaves behind. The states run from
// waiting through the draw and the prize animation to the hand-over, then back to waiting.
// PrizeHandOverTest sets the selection and starts at the animation, so each Prize row maps to one
// known weapon; the visit tests go through the video, and one of them uses only the on-screen
// controls. The panel pauses the match, so the animation has to advance on real time, and closing
// the panel must bring the time scale back to 1.
struct Prize {
  int seleccion;
  const char* arma;
  int numeroArma;  // the special weapon's number in the hub's marks
};

void PrintTo(const Prize& p, std::ostream* os) { *os << p.arma; }

int marca(const GameManager& game, int numeroArma) {
  switch (numeroArma) {
    case 1:
      return game.ArmaEspecialUno;
    case 2:
      return game.ArmaEspecialDos;
    default:
      return game.ArmaEspecialTres;
  }
}

class PrizeHandOverTest : public ::testing::TestWithParam<Prize> {};

TEST_P(PrizeHandOverTest, SelectionBecomesTheWeaponInHandAtPriceZero) {
  const Prize p = GetParam();
  BlackMarketWorld m;
  GameManager& game = *m.game;
  // Switched on beforehand so that finding it off later proves the hand-over hid it.
  game.iconCambioArmar->setActive(true);  // as after a regular purchase
  game.ActiveTiendaEspecial();
  ASSERT_TRUE(game.HudTiendaEspecial->activeSelf());
  ASSERT_EQ(m.timeScale(), 0.f);

  // The draw has just stopped on this selection.
  m.tienda().seleccion = m.tienda().seleccionAnterior = p.seleccion;
  m.tienda().StateTiendaEspecial(State::animacion);
  // Stops at the first frame outside the animation, which is the prize state: 2 seconds at 60
  // frames make 120 frames, and the player must still hold the Colt.
  const int frames = m.framesUntil([&] { return m.tienda().StateTiendaEspecial() != State::animacion; }, 1000);
  EXPECT_NEAR(frames, 120, 2) << "the prize animation lasts its two real seconds, paused or not";
  ASSERT_EQ(m.tienda().StateTiendaEspecial(), State::premio);
  EXPECT_EQ(m.weapons->GetArmaJugador()->name, "Colt") << "handed over at the frame after the animation's end";

  // A single frame hands the weapon over and returns to waiting, so the state and the weapon are
  // checked together.
  m.world.step();
  EXPECT_EQ(m.tienda().StateTiendaEspecial(), State::esperando);
  ASSERT_TRUE(m.weapons->GetArmaJugador());
  EXPECT_EQ(m.weapons->GetArmaJugador()->name, p.arma);
  EXPECT_TRUE(m.weapons->GetArmaJugador()->EsEspecial);
  EXPECT_EQ(game.dinero, 100) << "price 0";
  // Exactly one mark may be set. For the MiniGun, number 2, the marks must read 0, 1, 0.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(marca(game, n), n == p.numeroArma ? 1 : 0) << "special weapon " << n;
  EXPECT_FALSE(game.iconCambioArmar->activeSelf()) << "no switching while a special weapon lasts";
  EXPECT_FALSE(game.GetTiendaEspecial()) << "no second special weapon";
  EXPECT_FALSE(game._isSoloPistola);
  EXPECT_TRUE(m.tienda().buttonExit->interactable);
  EXPECT_TRUE(game.IsPausedGame()) << "the panel stays open on the prize";

  // Further frames in the waiting state would reveal a second hand-over or a late charge.
  m.world.runFrames(5);
  EXPECT_EQ(m.weapons->GetArmaJugador()->name, p.arma) << "handed over once";
  EXPECT_EQ(game.dinero, 100);
}

// Selections count from 0 and the hub's weapon numbers from 1, so selection 2, the Laser, carries
// number 3.
INSTANTIATE_TEST_SUITE_P(Selections, PrizeHandOverTest,
                         ::testing::Values(Prize{0, "GunB", 1}, Prize{1, "MiniGun", 2}, Prize{2, "Laser", 3}));

TEST(BlackMarketVisit, AccessControlVideoDrawAndExitThroughTheUi) {
  BlackMarketWorld m(3);
  GameManager& game = *m.game;
  m.enterZone();
  ASSERT_TRUE(m.market.accesoControl->activeSelf());

  m.tap(m.market.accesoControl);
  ASSERT_TRUE(game.HudTiendaEspecial->activeSelf());
  EXPECT_EQ(m.timeScale(), 0.f);
  EXPECT_TRUE(game.IsPausedGame());

  m.tap(m.market.videoBoton);
  ASSERT_EQ(m.videos->shown.size(), 1u);
  EXPECT_EQ(m.videos->shown[0], "rewardedVideo");
  m.videos->finish(RewardedVideoResult::Finished);
  ASSERT_EQ(m.tienda().StateTiendaEspecial(), State::solteo);

  // Halfway through the draw the exit does nothing.
  m.world.runFrames(500);
  m.tap(m.market.salirControl);
  EXPECT_TRUE(game.HudTiendaEspecial->activeSelf());

  const int frames = m.framesUntil([&] { return m.tienda().StateTiendaEspecial() == State::esperando; }, 2000);
  ASSERT_GT(frames, 0);
  // The 500 frames already run are added back: 1036 for the draw, 120 for the animation and 1 for
  // the hand-over make 1157, so the loop itself should need about 657.
  EXPECT_NEAR(500 + frames, 1036 + 120 + 1, 3) << "draw, then the prize animation, then the hand-over";
  const char* armas[] = {"GunB", "MiniGun", "Laser"};
  // The draw picks its own result here, so the expected weapon is looked up from the final
  // selection and not fixed in advance.
  EXPECT_EQ(m.weapons->GetArmaJugador()->name, armas[m.tienda().seleccion]);
  EXPECT_EQ(m.tienda().principal->sprite, m.tienda().imagenAnimacion[static_cast<std::size_t>(m.tienda().seleccion)])
      << "the prize is the picture the draw stopped on";

  m.tap(m.market.salirControl);
  EXPECT_FALSE(game.HudTiendaEspecial->activeSelf());
  EXPECT_EQ(m.timeScale(), 1.f);
  EXPECT_FALSE(game.IsPausedGame());
}

TEST(BlackMarketVisit, SkippedOrFailedVideoLeavesThePanelWaitingForAnother) {
  for (RewardedVideoResult result : {RewardedVideoResult::Skipped, RewardedVideoResult::Failed}) {
    SCOPED_TRACE(rewardedVideoResultName(result));
    BlackMarketWorld m;
    m.game->ActiveTiendaEspecial();
    m.game->MuestraAnuncio();
    m.videos->finish(result);
    m.world.runFrames(60);
    EXPECT_EQ(m.tienda().StateTiendaEspecial(), State::esperando);
    EXPECT_TRUE(m.tienda().buttonExit->interactable);
    // Reaching the draw on the second try shows that an unrewarded video leaves nothing behind
    // that blocks the next one.
    m.watchBlackMarketVideo();
    EXPECT_EQ(m.tienda().StateTiendaEspecial(), State::solteo) << "another video can be started";
  }
}

TEST(BlackMarketVisit, ClosingRestoresTheOfferAndKeepsThePrizeForTheNextDraw) {
  BlackMarketWorld m;
  GameManager& game = *m.game;
  game.ActiveTiendaEspecial();
  // Selection 2 is the Laser, which is why its animation object is the one checked before and
  // after closing.
  m.tienda().seleccion = m.tienda().seleccionAnterior = 2;
  m.tienda().StateTiendaEspecial(State::animacion);
  m.framesUntil([&] { return m.tienda().StateTiendaEspecial() == State::esperando; }, 1000);
  ASSERT_TRUE(m.tienda().animacionLaser->activeSelf());

  game.DesactivaTiendaEspecial();
  EXPECT_FALSE(game.HudTiendaEspecial->activeSelf());
  EXPECT_TRUE(m.tienda().gameObjectEspecial->activeSelf());
  EXPECT_TRUE(m.tienda().gameObjectVideos->activeSelf());
  EXPECT_FALSE(m.tienda().animacionLaser->activeSelf());
  EXPECT_EQ(m.tienda().pasada, 1);
  // Closing puts the offer's objects back on display but does not clear the selection, which still
  // holds the last prize.
  EXPECT_EQ(m.tienda().seleccion, 2);
  EXPECT_EQ(m.timeScale(), 1.f);
  EXPECT_FALSE(game.IsPausedGame());
}

}  // namespace
}  // namespace asedio
