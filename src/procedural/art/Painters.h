// The painters behind paintTexture, one list per kind of picture; PaintTexture.cpp joins them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "procedural/art/Picture.h"

namespace asedio {

struct NamedPainter {
  std::string name;
  std::function<Picture()> paint;
};

// Scenery surfaces: each tiles seamlessly over 2 m of wall or floor.
std::vector<NamedPainter> mapTexturePainters();
// The six zombie sheets: eight views of the figure, four columns by two rows.
std::vector<NamedPainter> zombieSheetPainters();
// "weapon_<name>" for the nine weapons: firing frames on the top half, reload frames below.
std::vector<NamedPainter> weaponFramePainters();
// HUD icons, shop pictures and overlays.
std::vector<NamedPainter> iconPainters();
// "mando_base", "mando_palanca", "boton_disparo": the touch stick's base and knob, the fire button.
std::vector<NamedPainter> touchControlPainters();
// The black market's raffle cards and prize pictures of its special weapons.
std::vector<NamedPainter> prizePainters();
// Coin, fireball, blood, burst, smoke, crosshair.
std::vector<NamedPainter> effectPainters();
// "health_bar": eleven rows, empty at the bottom, full at the top.
std::vector<NamedPainter> healthBarPainters();
// "sangre_borde_<1-3>": the hurt player's blood, rings of splatter round a clear middle.
std::vector<NamedPainter> bloodEdgePainters();
// "marca_golpe" (the arrow at an attacker), "brillo_radiacion" and "vineta_salud" (glows round the
// screen's edges with a clear middle).
std::vector<NamedPainter> hitMarkPainters();
// "cartel_<zone>": the signs over the shops' zones in the map.
std::vector<NamedPainter> zoneSignPainters();

}  // namespace asedio
