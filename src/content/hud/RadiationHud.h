// The radiation hazard's HUD in a match scene: the pulsing radiation overlay with the radiation
// screen effect inside it, the radiation icon with the alert and its text, the gas-mask button, the
// mask overlay it toggles, and the small mask icon the shop shows at purchase.
//
// For MatchScene, inside buildMatchScene after the hub is made (and before buildShopHud, so that
// the shop, the black market and the pause menu draw over the overlays):
//
//     buildRadiationHud(world, overlaysCanvas, hud, game, *player.root);
//
// The mask protects while it is worn: the overlay's `iconoMascara` is the mask overlay that the
// mask button toggles (docs/architecture.md, "Radiation and the gas mask").
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class World;
class GameManager;
class FundidoRadiactividad;
class ColorScale;
class ShowMacara;
class Text;
class Image;

struct RadiationHud {
  Ref<SceneObject> overlay;           // the hub's HudRadiactividad, hidden until radiation starts
  Ref<FundidoRadiactividad> control;  // the hub's controlRadiactivididad
  Ref<Image> efecto;                  // the radiation screen effect (ShowMacara::fxRadiactividad)
  Ref<SceneObject> icon;              // the hub's iconRadiactividad, hidden until radiation starts
  Ref<ColorScale> alert;              // the hub's animationAlert, shown with the icon
  Ref<Text> alertText;                // enabled only while the alert runs
  Ref<SceneObject> mascara;           // the mask overlay, hidden until the mask is put on
  Ref<SceneObject> boton;             // the gas-mask button
  Ref<ShowMacara> mask;
  Ref<SceneObject> iconMascara;       // the hub's iconMascara, shown when the mask is bought
};

// Builds the radiation HUD under `hud` (the match HUD's canvas) and binds it to the match hub `game`
// and the player's scene object `player` (whose PlayerHealth the overlay hurts): sets the hub's
// HudRadiactividad, controlRadiactivididad, iconRadiactividad, animationAlert and, when no other
// builder has set it, iconMascara. None of its images or labels catch pointers except the mask
// button, so the overlays never block the controls under them. The breathing sound goes to the
// mixer's "Fx" group when the hub has its mixer already. The mask button is laid out for the run's
// ControlScheme: a big captioned button by touch, a small icon with its key on a desktop. Components
// are created when the scene's build closes (it opens its own build scope otherwise).
RadiationHud buildRadiationHud(World& world, SceneObject& hud, GameManager& game, SceneObject& player);
// The same with the two overlays (radiation, mask) under `overlays`, a canvas drawn under the HUD's,
// so the mask worn never hides the money, the health or the ammunition.
RadiationHud buildRadiationHud(World& world, SceneObject& overlays, SceneObject& hud, GameManager& game,
                               SceneObject& player);

// Names of the radiation HUD's scene objects that tests and the bot look up.
namespace radiation_names {
inline constexpr const char* kOverlay = "HudRadiactividad";
inline constexpr const char* kEfecto = "FxRadiactividad";
inline constexpr const char* kIcon = "IconRadiactividad";
inline constexpr const char* kAlert = "AlertaRadiactividad";
inline constexpr const char* kAlertText = "TextAlertaRadiactividad";
inline constexpr const char* kMascara = "Mascara";
inline constexpr const char* kBoton = "ButtonMascaraGas";
inline constexpr const char* kIconMascara = "IconMascara";
inline constexpr const char* kTextBoton = "TextMascaraGas";  // the button's caption, by touch only
inline constexpr const char* kTecla = "TeclaMascaraGas";     // its "M" key cap, on a desktop only
}  // namespace radiation_names

}  // namespace asedio
