// The match's weapons: the nine weapon records and the shooting HUD (weapon pictures, ammunition
// label, weapon-switch button and icon, fire control), wired to the player's shooting and the camera.
//
// For MatchScene: after the hub object has both ManagerWepaons and GameManager (and the player its
// PlayerShooting and AudioSource), add this one call inside buildMatchScene:
//
//     addShootingToMatch(world, hud, *player.root, *player.camera, hub);
//
// It can be made anywhere in the builder after `game.playerHealth = &health;`: every field is set
// before the scene's build scope closes, so creation hooks see the finished wiring.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace asedio {

class World;
class SceneObject;
class Text;
class ManagerWepaons;
class CambioArma;
class FireButton;
class Weapons;
class AmmoWarning;
class NoAmmoHint;
class HitMarker;

// Names of the shooting HUD's scene objects, for tests and the renderer.
namespace shooting_names {
inline constexpr const char* kArmas = "Armas";                   // holds one picture per weapon
inline constexpr const char* kTextMunicion = "TextMunicionArma";  // shots left of the weapon in hand
inline constexpr const char* kBotonCambio = "BotonCambioArma";
inline constexpr const char* kIconCambio = "IconCambioArma";
inline constexpr const char* kTeclaCambio = "TeclaCambioArma";  // the "Q" key cap, desktop only
inline constexpr const char* kBotonDisparo = "BotonDisparo";
}  // namespace shooting_names

// The nine weapon names, in the catalogue's order.
inline const std::vector<std::string>& weaponNames() {
  static const std::vector<std::string> names = {"Colt", "Garand", "Sten",    "Thonpson", "Browning",
                                                 "Gun",  "GunB",   "MiniGun", "Laser"};
  return names;
}

// Fills the catalogue's nine record fields with fresh, full records. Each weapon's HUD picture is a
// hidden object "Arma<name>" under `pictures` with the image its frames are drawn in (the catalogue
// shows the held one). Its sprites are frames "<name>_<i>" / "<name>_recarga_<i>" of the texture
// "weapon_<name>".
void fillWeaponCatalogue(World& world, ManagerWepaons& catalogue, SceneObject& pictures);
// A hash of every weapon's figures (rate, damage, capacity, range, frames, modes): part of the data
// a replay names.
std::uint64_t weaponTableDigest();

struct ShootingHud {
  SceneObject* armas = nullptr;  // parent of the weapon pictures
  Text* municion = nullptr;
  CambioArma* cambio = nullptr;     // on the switch button's object
  SceneObject* iconCambio = nullptr;  // the hub's `iconCambioArmar`
  FireButton* disparo = nullptr;    // hidden on a desktop (ControlScheme)
  AmmoWarning* avisoMunicion = nullptr;  // on the ammunition label; set by addShootingToMatch
  NoAmmoHint* sinMunicion = nullptr;     // the empty-gun hint; set by addShootingToMatch
  HitMarker* marcaImpacto = nullptr;     // the hit marker round the crosshair; set by addShootingToMatch
};

// The shooting HUD pieces under the HUD canvas `hud`; the switch button asks the catalogue on `hub`.
// Laid out for the run's ControlScheme: by touch, a fire button and a finger-sized switch button
// beside it; on a desktop no fire button (it is there, hidden) and a small switch icon with its key.
ShootingHud buildShootingHud(World& world, SceneObject& hud, SceneObject& hub);

// Everything above for a match: the HUD pieces, the catalogue on `hub` filled and pointed at the
// player and the hub, the player's PlayerShooting given the camera, the ammunition label and the
// catalogue, the hub's `iconCambioArmar` set, the ammunition label's AmmoWarning (red when the
// weapon in hand is empty, a cue in the mixer's "Fx" group as it runs dry), the empty-gun hint and
// the hit marker. Adds the catalogue or the
// shooting component when the objects lack them. Opens its own build scope, so it also serves a
// builder that has none.
ShootingHud addShootingToMatch(World& world, SceneObject& hud, SceneObject& player, SceneObject& camera,
                               SceneObject& hub);

}  // namespace asedio
