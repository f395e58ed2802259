// The black market in a match scene: its panel with the draw's pictures and the three prize
// animations, its access zone in the map with the coffin control and the waiting countdown, the
// shop's "BlackMarket" item, and the money-prize panel over the weapon shop.
//
// For MatchScene, inside buildMatchScene after buildShopHud and before buildPauseMenu:
//
//     buildBlackMarketHud(world, hud, game, {map.blackMarketZone});
#pragma once

#include <optional>

#include "maps/MapLayout.h"
#include "match/DifficultyLevel.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class World;
class GameManager;
class TiendaEspecial;
class ActiveTiendaEspecial;

struct BlackMarketHudSpec {
  // The access zone: the test map's black-market corner inside the house by default.
  MapZone zona{{5.5f, 1.25f, -4.5f}, {2.f, 2.5f, 2.f}};
  // Real seconds a prize animation lasts before the prize is handed over (it plays while paused).
  float segundosPremio = 2.f;
  // Real seconds the money prize stays on screen before it is paid.
  float segundosPanelPrize = 2.f;
  // The map's MinutosCerrada for the access zone (unset: the component's own), scaled by the difficulty.
  std::optional<int> minutosCerrada = std::nullopt;
  Difficulty dificultad = Difficulty::Normal;
};

struct BlackMarketHud {
  Ref<SceneObject> panel;           // the hub's HudTiendaEspecial
  Ref<TiendaEspecial> tienda;
  Ref<SceneObject> zona;            // the access zone's trigger volume
  Ref<ActiveTiendaEspecial> acceso;
  Ref<SceneObject> accesoControl;   // the coffin control, shown while the player stands in the zone
  Ref<SceneObject> tiempo;          // the waiting countdown beside it
  Ref<SceneObject> salirControl;    // the panel's exit control (TiendaEspecial::buttonExit)
  Ref<SceneObject> videoBoton;      // starts the black market's rewarded video
  Ref<SceneObject> botonTienda;     // the shop's "BlackMarket" item; empty when there is no shop
  Ref<SceneObject> panelPrize;      // the hub's panelUIPrize
};

// Builds the black market under `hud` (the match HUD's canvas) and its access zone into the loaded
// scene, and binds them to the match hub `game`: sets the hub's HudTiendaEspecial, panelUIPrize
// and textUIPanelPrize. Elements under `hud` draw in the order built, so call it after the weapon
// shop (the black market opens over a shop that may stay open, the money prize covers both, and
// the "BlackMarket" item goes onto the hub's HudTienda; this money prize takes the place of any
// the shop made) and before the pause menu, which must show over both. The game's physics layers
// must be named (the map does it). Components are created when the scene's build closes (it opens
// its own build scope otherwise), so the hub finds the panel's TiendaEspecial at its creation.
BlackMarketHud buildBlackMarketHud(World& world, SceneObject& hud, GameManager& game,
                                   const BlackMarketHudSpec& options = {});

// Names of the black market's scene objects that tests and the bot look up.
namespace black_market_names {
inline constexpr const char* kPanel = "HudTiendaEspecial";
inline constexpr const char* kPrincipal = "ImagenSorteo";
inline constexpr const char* kOferta = "OfertaEspecial";
inline constexpr const char* kVideos = "VideosEspecial";
inline constexpr const char* kVideoBoton = "VideoEspecial";
inline constexpr const char* kSalir = "SalirTiendaEspecial";
inline constexpr const char* kAnimacionGun = "AnimacionGunB";
inline constexpr const char* kAnimacionMiniGun = "AnimacionMiniGun";
inline constexpr const char* kAnimacionLaser = "AnimacionLaser";
// Each prize animation's label with the weapon's name is the animation's name + this.
inline constexpr const char* kNombrePremioSufijo = "Nombre";
inline constexpr const char* kZona = "ZonaTiendaEspecial";
inline constexpr const char* kAcceso = "IconTiendaEspecial";
inline constexpr const char* kTiempo = "TiempoTiendaEspecial";
inline constexpr const char* kBotonTienda = "BotonBlackMarket";
inline constexpr const char* kPanelPrize = "PanelUIPrize";
inline constexpr const char* kCartelPrize = "CartelUIPrize";
inline constexpr const char* kTextPrize = "TextUIPanelPrize";
}  // namespace black_market_names

}  // namespace asedio
