// The black market's prize says what it is: under the won weapon's picture its Spanish name, the
// weapon the player then holds.
#include <gtest/gtest.h>

#include <string>

#include "content/WeaponDisplayNames.h"
#include "content/hud/BlackMarketHud.h"
#include "platform/ui/Text.h"
#include "shops/BlackMarketWorld.h"

namespace asedio::test {
namespace {

using PrizeState = TiendaEspecial::state;

// Each row ties one prize's selection index to the name of its picture object and to the weapon's
// registry name. That last name serves twice: it gives the expected label text through
// weaponDisplayName, and it must equal the name of the weapon the player ends up holding.
struct NamedPrize {
  int seleccion;
  const char* animacion;
  const char* registro;
};

const NamedPrize kNamedPrizes[] = {
    {0, black_market_names::kAnimacionGun, "GunB"},
    {1, black_market_names::kAnimacionMiniGun, "MiniGun"},
    {2, black_market_names::kAnimacionLaser, "Laser"},
};

TEST(PrizeName, TheWonWeaponsNameShowsUnderItsPicture) {
  for (const NamedPrize& p : kNamedPrizes) {
    BlackMarketWorld m;
    m.game->ActiveTiendaEspecial();
    ASSERT_TRUE(m.game->HudTiendaEspecial->activeSelf());
    // Both selection fields are forced to the same prize before the animation state is entered, so
    // the outcome does not depend on what opening the shop left in them.
    m.tienda().seleccion = m.tienda().seleccionAnterior = p.seleccion;
    m.tienda().StateTiendaEspecial(PrizeState::animacion);
    m.world.step();

    // Every label is checked for each win, so a stray name fails too: with seleccion 1 the MiniGun
    // label must be active and the GunB and Laser labels inactive.
    for (const NamedPrize& q : kNamedPrizes) {
      SceneObject* label = m.world.findObject(std::string(q.animacion) + black_market_names::kNombrePremioSufijo, true);
      ASSERT_NE(label, nullptr) << q.animacion;
      EXPECT_EQ(label->getComponent<Text>()->text, weaponDisplayName(q.registro));
      EXPECT_EQ(label->activeInHierarchy(), q.seleccion == p.seleccion) << "won " << p.registro << ", " << q.registro;
    }

    m.framesUntil([&] { return m.tienda().StateTiendaEspecial() == PrizeState::esperando; }, 1000);
    ASSERT_TRUE(m.weapons->GetArmaJugador());
    EXPECT_EQ(m.weapons->GetArmaJugador()->name, p.registro) << "the name shown is the weapon handed over";
    SceneObject* shown = m.world.findObject(std::string(p.animacion) + black_market_names::kNombrePremioSufijo, true);
    EXPECT_TRUE(shown->activeInHierarchy()) << "the prize stays named until the panel closes";
  }
}

}  // namespace
}  // namespace asedio::test
