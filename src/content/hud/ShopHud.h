// The weapon shop in a match scene: its panel with the nine item buttons, the exit control, the
// access zone in the map with its control, the video offer, and the money-prize panel over the shop.
//
// For MatchScene, inside buildMatchScene after the hub is made (and before buildPauseMenu):
//
//     buildShopHud(world, hud, game, {map.shopZone});
#pragma once

#include "content/WeaponDisplayNames.h"
#include "maps/MapLayout.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class World;
class GameManager;
class ActiveTienda;

// One item of the shop: the name its button passes to the buy, its caption, its price, for a
// weapon the name of its record, which the "EN USO" tag looks for in the catalogue's slots, and the
// caption's size (smaller for a name that would not fit the button at the usual one).
struct ShopItem {
  const char* nombre;
  const char* rotulo;
  int precio;
  const char* registro = nullptr;
  int tamanoRotulo = 26;
};

// The nine items, in the order of the panel (left to right, top to bottom). docs/shop.md explains
// the prices.
inline constexpr ShopItem kShopItems[] = {
    {"Colt", weapon_display::kColt, 20, "Colt"},
    {"Sten", weapon_display::kSten, 90, "Sten"},
    {"Thompso", weapon_display::kThonpson, 120, "Thonpson", 22},
    {"Garand", weapon_display::kGarand, 160, "Garand"},
    {"Gun", weapon_display::kGun, 200, "Gun"},
    {"Browning", weapon_display::kBrowning, 280, "Browning"},
    {"Salud", "SALUD", 50},
    {"Municion", "MUNICIÓN", 35},
    {"Mascara", "MÁSCARA", 150},
};

// Where the panel's buttons stand, in canvas units from the middle of the screen: a grid of three
// columns with a gap between neighbours, and under it a row for the video offer (middle column)
// and the way into the black market (right column).
namespace shop_layout {
inline constexpr float kAnchoBoton = 270.f;
inline constexpr float kAltoBoton = 96.f;
inline constexpr float kPasoColumna = 300.f;  // 30 units between columns
inline constexpr float kPasoFila = 120.f;     // 24 units between rows
inline constexpr float kAltoFilaInferior = 80.f;
// The middle of column c (0-2) and row r (0-2 the items, 3 the bottom row).
inline constexpr float columna(int c) { return (static_cast<float>(c) - 1.f) * kPasoColumna; }
inline constexpr float fila(int r) { return (1.f - static_cast<float>(r)) * kPasoFila; }
}  // namespace shop_layout

// The physics layer of the access zone: it touches the player's capsule alone, so a zombie walking
// through the zone never shows or hides the player's access control.
inline constexpr int kLayerZonaTienda = 16;

struct ShopHudSpec {
  // The access zone: the test map's shop corner inside the house by default (a map gives its own
  // as MapLayout::shopZone).
  MapZone zona{{-5.5f, 1.25f, -4.5f}, {2.f, 2.5f, 2.f}};
  // Frames the money prize stays on screen before it is paid (it counts frames, as the shop is
  // paused while it shows).
  int framesPanelPrize = 90;
};

struct ShopHud {
  Ref<SceneObject> panel;          // the hub's HudTienda
  Ref<SceneObject> zona;           // the access zone's trigger volume
  Ref<SceneObject> accesoControl;  // shown while the player stands in the zone
  Ref<SceneObject> salirControl;
  Ref<SceneObject> videoBoton;     // the video offer's button
  Ref<SceneObject> tiempoOferta;   // the video offer's countdown
  Ref<SceneObject> panelPrize;     // the hub's panelUIPrize
  Ref<SceneObject> sinDinero;      // the "SIN DINERO" flash of a press the money does not reach
  Ref<ActiveTienda> oferta;
};

// Builds the shop under `hud` (the match HUD's canvas) and the access zone into the loaded scene,
// and binds them to the match hub `game`: sets the hub's HudTienda, textDineroTienda, the nine item
// buttons and labels, panelUIPrize and textUIPanelPrize. The shop draws over whatever was built
// under `hud` before it and under whatever comes after, so build it before the pause menu, which
// must show over an open shop. The game's physics layers must be named (the map does it). Set the
// hub's textDinero first: the open panel hides it and shows the money in its place, at the same
// spot, so the figure reads once.
ShopHud buildShopHud(World& world, SceneObject& hud, GameManager& game, const ShopHudSpec& options = {});

// Names of the shop's scene objects that tests and the bot look up.
namespace shop_names {
inline constexpr const char* kPanel = "HudTienda";
inline constexpr const char* kZona = "ZonaTienda";
inline constexpr const char* kAcceso = "IconTienda";
inline constexpr const char* kSalir = "SalirTienda";
inline constexpr const char* kVideo = "VideoTienda";
inline constexpr const char* kTiempo = "TiempoTienda";
inline constexpr const char* kPanelPrize = "PanelPrize";
inline constexpr const char* kSinDinero = "SinDinero";
// An item's button is "Boton" + its item name ("BotonThompso"); under it, its caption "Text" +, its
// price "Precio" + and, for a weapon, its tag "EnUso" + the item name.
inline constexpr const char* kBotonPrefijo = "Boton";
inline constexpr const char* kPrecioPrefijo = "Precio";
inline constexpr const char* kEnUsoPrefijo = "EnUso";
}  // namespace shop_names

}  // namespace asedio
