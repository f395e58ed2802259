// The black market's access zone: what the access control and the countdown display show as the
// player comes in, stays and leaves, for each combination of video, permission and waiting time.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "shops/BlackMarketWorld.h"

namespace asedio {
namespace {

using test::BlackMarketWorld;

// Checks what the black market's access zone shows, first by calling its trigger handlers directly
// in the order enter, stay, exit for a table of cases, then by walking the player through the
// physics. A ZoneCase sets the inputs and holds what must show at the entry and at the stay; the
// exit must hide everything, whatever the case. A fresh world is built for each case, so no
// countdown or permission carries over.
struct Shown {
  bool control;
  bool iconOpen;  // looked at only while the control shows
  bool countdown;
};

struct ZoneCase {
  const char* name;
  bool videoReady;
  bool permitida;
  bool waiting;  // the waiting countdown runs
  Shown onEnter;
  Shown afterStay;  // at the next physics step
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

class BlackMarketZoneTest : public ::testing::TestWithParam<ZoneCase> {
 protected:
  void expectShown(const Shown& expected, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(m.market.accesoControl->activeSelf(), expected.control);
    if (expected.control) {
      EXPECT_EQ(m.acceso().ImagenTiempo->sprite,
                expected.iconOpen ? m.acceso().IconoAtaulAbierto : m.acceso().IconoAtaulCerrado);
    }
    EXPECT_EQ(m.market.tiempo->activeSelf(), expected.countdown);
  }

  BlackMarketWorld m;
};

TEST_P(BlackMarketZoneTest, ControlAndCountdownFollowTheRules) {
  const ZoneCase c = GetParam();
  if (c.waiting) {
    m.game->esperaTiempoEspecial = true;
    // Gives the zone frames in which to start its countdown; the assertion after it ends the case
    // early if none is running.
    m.world.runSeconds(3.f);
    ASSERT_TRUE(m.acceso()._countDown->GetActivo());
  }
  // Permission and video are set after those three seconds, so the entry finds exactly the case's
  // values.
  m.game->tiendaEspecialPermitida = c.permitida;
  m.videos->ready = c.videoReady;
  Collider& other = *m.player->getComponent<Collider>();

  m.acceso().onTriggerEnter(other);
  EXPECT_EQ(m.acceso().disponibleAnuncios, c.videoReady);
  EXPECT_EQ(m.game->AnunciosDisponible(), c.videoReady) << "the hub keeps the answer too";
  expectShown(c.onEnter, "entering");
  if (c.onEnter.countdown) {
    EXPECT_EQ(m.acceso().textTiempo->text, m.acceso()._countDown->GetTime());
  }

  // Called with no frame in between, so a difference from the entry comes from the handler and not
  // from time passing.
  m.acceso().onTriggerStay(other);
  expectShown(c.afterStay, "staying");

  m.acceso().onTriggerExit(other);
  expectShown({false, false, false}, "leaving");
}

// WeaponHeldNoVideo shows why two states are kept: the entry shows the closed icon for lack of a
// video, then the stay hides the control for lack of permission. In OpenToBuy it is the countdown
// that shows on entry and goes at the stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackMarketZoneTest,
    ::testing::Values(
        ZoneCase{"OpenToBuy", true, true, false, {true, true, true}, {true, true, false}},
        ZoneCase{"NoVideo", false, true, false, {true, false, false}, {true, false, false}},
        ZoneCase{"WeaponHeld", true, false, false, {false, false, false}, {false, false, false}},
        ZoneCase{"WeaponHeldNoVideo", false, false, false, {true, false, false}, {false, false, false}},
        ZoneCase{"Waiting", true, true, true, {true, false, true}, {true, false, true}},
        ZoneCase{"WaitingNoVideo", false, true, true, {true, false, false}, {true, false, false}}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

TEST(BlackMarketZone, WalkingInAndOutThroughThePhysics) {
  BlackMarketWorld m;
  EXPECT_FALSE(m.market.accesoControl->activeSelf()) << "hidden at creation";
  m.enterZone();
  EXPECT_TRUE(m.market.accesoControl->activeSelf());
  EXPECT_EQ(m.acceso().ImagenTiempo->sprite, m.acceso().IconoAtaulAbierto);
  EXPECT_FALSE(m.market.tiempo->activeSelf()) << "no countdown to show";
  m.leaveZone();
  EXPECT_FALSE(m.market.accesoControl->activeSelf());
}

TEST(BlackMarketZone, TappingTheClosedIconDoesNothing) {
  BlackMarketWorld m;
  // Must come before walking in, since the entry takes the service's answer and picks the icon.
  m.videos->ready = false;
  m.enterZone();
  ASSERT_TRUE(m.market.accesoControl->activeSelf());
  m.tap(m.market.accesoControl);
  EXPECT_FALSE(m.game->HudTiendaEspecial->activeSelf());
  EXPECT_EQ(m.timeScale(), 1.f);
}

}  // namespace
}  // namespace asedio
