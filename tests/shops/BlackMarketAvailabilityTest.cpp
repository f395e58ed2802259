// When the black market opens, through a whole special weapon's life: allowed at the start, barred
// while the weapon is held, then one waiting countdown after it has been taken away.
#include <gtest/gtest.h>

#include "shops/BlackMarketWorld.h"

namespace asedio {
namespace {

using State = TiendaEspecial::state;
using test::BlackMarketWorld;

// Follows the black market's three availability values through the life of a special weapon:
// whether it is permitted, whether a wait is on, and whether the countdown runs.
// expectAvailability compares them with the expected set and then really tries to open the panel,
// since opening also depends on a video being ready. winPrize puts a weapon in the player's hand
// without the video or the draw, and FinArmaEspecial then takes it away, which begins the wait.
// The tests step the world from there to see when the wait ends.
struct Availability {
  bool permitida;
  bool espera;
  bool countdownRunning;
};

Availability availability(BlackMarketWorld& m) {
  return {m.game->GetTiendaEspecial(), m.game->EsperaTiempoEspecial(), m.acceso()._countDown->GetActivo()};
}

// Tries to open the black market; whether it opened (it is closed again at once).
bool opens(BlackMarketWorld& m) {
  // The hub may refuse the call, so the panel's own state tells whether it opened. Closing it
  // again undoes the pause, which lets expectAvailability demand a time scale of 1 in either case.
  m.game->ActiveTiendaEspecial();
  bool opened = m.game->HudTiendaEspecial->activeSelf();
  if (opened) m.game->DesactivaTiendaEspecial();
  return opened;
}

void expectAvailability(BlackMarketWorld& m, Availability expected, bool expectOpens, const char* situation) {
  SCOPED_TRACE(situation);
  Availability now = availability(m);
  EXPECT_EQ(now.permitida, expected.permitida);
  EXPECT_EQ(now.espera, expected.espera);
  EXPECT_EQ(now.countdownRunning, expected.countdownRunning);
  EXPECT_EQ(opens(m), expectOpens);
  EXPECT_EQ(m.timeScale(), 1.f) << "trying to open never leaves the match paused";
}

// The draw has stopped on `seleccion`; runs the prize animation and the hand-over.
void winPrize(BlackMarketWorld& m, int seleccion) {
  m.game->ActiveTiendaEspecial();
  // Setting the selection by hand and jumping to the animation makes the prize certain; the panel
  // must be open first.
  m.tienda().seleccion = m.tienda().seleccionAnterior = seleccion;
  m.tienda().StateTiendaEspecial(State::animacion);
  m.framesUntil([&] { return m.tienda().StateTiendaEspecial() == State::esperando; }, 1000);
  m.game->DesactivaTiendaEspecial();
}

TEST(BlackMarketAvailability, ThroughAWholeSpecialWeaponsLife) {
  BlackMarketWorld m;

  m.videos->ready = false;
  expectAvailability(m, {true, false, false}, false, "start of the match, no video ready");
  m.videos->ready = true;
  expectAvailability(m, {true, false, false}, true, "start of the match, a video ready");

  winPrize(m, 1);
  ASSERT_EQ(m.weapons->GetArmaJugador()->name, "MiniGun");
  m.world.runFrames(30);
  // All three values are false: holding a weapon bars the market without starting a wait.
  expectAvailability(m, {false, false, false}, false, "a special weapon is held");

  // The weapon has run dry: the shooting hands it back to the catalogue.
  m.weapons->FinArmaEspecial();
  // The hub's two flags change within the call, while the countdown restarts only at the next
  // frame, so this state lasts less than one frame.
  expectAvailability(m, {true, true, false}, false, "taken away, same frame");
  m.world.step();
  expectAvailability(m, {true, true, true}, false, "taken away, the countdown restarted at the next frame");

  int stopFrame = -1;
  int frame = 0;
  // The limit of 24,000 frames, 400 seconds at 60 frames a second, lies well above the expected
  // 295, so a wait that never ends fails the test instead of hanging it.
  while (m.game->EsperaTiempoEspecial() && frame < 60 * 400) {
    m.world.step();
    ++frame;
    if (stopFrame < 0 && !m.acceso()._countDown->GetActivo()) {
      stopFrame = frame;
      EXPECT_TRUE(m.game->EsperaTiempoEspecial()) << "the wait ends one frame after the countdown stops";
    }
    if (frame == 60 * 60) expectAvailability(m, {true, true, true}, false, "waiting time running");
  }
  ASSERT_GT(stopFrame, 0);
  EXPECT_EQ(frame, stopFrame + 1);
  const float seconds = static_cast<float>(frame) / 60.f;
  // Each of the five minutes lasts 59 seconds here, giving 295 seconds or about 17,700 frames.
  EXPECT_NEAR(seconds, 5.f * 59.f, 1.5f) << "one countdown of MinutosCerrada minutes";

  expectAvailability(m, {true, false, false}, true, "waiting time over");
  m.videos->ready = false;
  expectAvailability(m, {true, false, false}, false, "waiting time over, no video ready");
}

TEST(BlackMarketAvailability, WaitRunsWhileTheMatchIsPaused) {
  BlackMarketWorld m;
  winPrize(m, 0);
  m.weapons->FinArmaEspecial();
  m.game->pausaPartida();
  // One second more than the 295 of the wait, all spent with the match paused.
  m.world.runSeconds(5.f * 59.f + 1.f);
  EXPECT_FALSE(m.game->EsperaTiempoEspecial()) << "the countdown reads real time";
  m.game->reanudaPartida();
  EXPECT_TRUE(opens(m));
}

TEST(BlackMarketAvailability, ZoneShowsTheClosedIconAndTheCountdownDuringTheWait) {
  BlackMarketWorld m;
  winPrize(m, 2);
  m.weapons->FinArmaEspecial();
  m.world.runSeconds(30.f);

  m.enterZone();
  ASSERT_TRUE(m.market.accesoControl->activeSelf());
  EXPECT_EQ(m.acceso().ImagenTiempo->sprite, m.acceso().IconoAtaulCerrado);
  ASSERT_TRUE(m.market.tiempo->activeSelf());
  const std::string shown = m.acceso().textTiempo->text;
  EXPECT_EQ(shown.substr(0, 2), "4:") << shown;
  EXPECT_EQ(shown, m.acceso()._countDown->GetTime());

  m.world.runSeconds(10.f);
  EXPECT_NE(m.acceso().textTiempo->text, shown) << "the text follows the countdown while the player stays";

  // With the 30 and 10 seconds before it, this makes 335 seconds, so the wait ends while the
  // player is still in the zone.
  m.world.runSeconds(5.f * 59.f);
  EXPECT_FALSE(m.game->EsperaTiempoEspecial());
  EXPECT_FALSE(m.market.tiempo->activeSelf()) << "the countdown display goes once it has stopped";
  EXPECT_TRUE(m.market.accesoControl->activeSelf());
  EXPECT_EQ(m.acceso().ImagenTiempo->sprite, m.acceso().IconoAtaulAbierto);
}

}  // namespace
}  // namespace asedio
