// The empty-gun hint: while the weapon in hand has no shots left, "SIN MUNICIÓN" under the crosshair
// with what helps — switching to the other weapon while that one has shots (its key, Q, on a desktop;
// the switch button by touch) and buying ammunition in the shop. A special weapon is not meant: the
// catalogue takes it away as it runs dry.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class World;
class PlayerShooting;
class ManagerWepaons;

namespace no_ammo_names {
inline constexpr const char* kAviso = "AvisoSinMunicion";
inline constexpr const char* kTitulo = "TextSinMunicion";
inline constexpr const char* kCambio = "AvisoCambiaArma";   // the switch line, with its key cap on a desktop
inline constexpr const char* kTienda = "AvisoTiendaMunicion";
inline constexpr const char* kTeclaCambio = "TeclaAvisoCambio";
inline constexpr const char* kTeclaTienda = "TeclaAvisoTienda";
}  // namespace no_ammo_names

// NoAmmoHint: shows `aviso` while the shooting component is on (it is off while the player dies) and
// its weapon in hand is a regular one with no shots left, and its switch line `lineaCambio` only while the catalogue's other slot holds a weapon
// with shots. It looks each frame and changes what shows only when that changes.
class NoAmmoHint : public Component {
 public:
  NoAmmoHint() = default;
  // Out of line: the references need PlayerShooting and ManagerWepaons complete.
  NoAmmoHint(const NoAmmoHint& other);
  ~NoAmmoHint() override;

  Ref<PlayerShooting> shooting;
  Ref<ManagerWepaons> catalogo;
  Ref<SceneObject> aviso;
  Ref<SceneObject> lineaCambio;

  void onStart() override;
  void onFrame() override;

 private:
  bool sinMunicion() const;
  bool otraArmaCargada() const;

  bool mostrado_ = false;
  bool cambioMostrado_ = false;
};

// Builds the hint, hidden, under the HUD canvas `hud` for the run's control scheme, with the
// component that shows it.
NoAmmoHint& buildNoAmmoHint(World& world, SceneObject& hud, PlayerShooting& shooting, ManagerWepaons& catalogo);

}  // namespace asedio
