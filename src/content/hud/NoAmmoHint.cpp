// Building the empty-gun hint and following the weapon in hand.
#include "content/hud/NoAmmoHint.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/hud/ControlScheme.h"
#include "content/hud/KeyCap.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerShooting.h"
#include "player/Weapons.h"

namespace asedio {

namespace {

// High in the view, over the ceiling or the sky: the ground and the middle are where the zombies
// come from, and an empty gun is the moment the player most needs to see them. Clear of the pause
// button and the radiation icons above (they end 130 units below the top) and of the zone prompts'
// row below (it starts 264 below the top).
constexpr glm::vec2 kAvisoCentro{640.f, 523.f};
constexpr glm::vec2 kAvisoTamano{600.f, 128.f};
constexpr glm::vec4 kAvisoFondo{0.f, 0.f, 0.f, 0.6f};
constexpr glm::vec4 kAvisoRojo{1.f, 0.3f, 0.2f, 1.f};
constexpr glm::vec4 kAvisoClaro{1.f, 0.95f, 0.85f, 1.f};
constexpr float kAvisoAltoLinea = 34.f;
constexpr float kAvisoSangria = 60.f;  // where a line's words start, right of its key cap

// One line of advice: its key cap on the left on a desktop, the words after it.
SceneObject& makeLineaAviso(World& world, SceneObject& aviso, const char* name, const char* tecla, const char* teclaName,
                       const std::string& words, float y) {
  SceneObject& linea = makeElement(world, aviso, name, {0.5f, 0.5f}, {0.f, y}, {kAvisoTamano.x - 40.f, kAvisoAltoLinea});
  linea.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  if (tecla) makeKeyCap(world, linea, teclaName, tecla, {0.f, 0.5f}, {kAvisoSangria - 24.f, 0.f}, 28.f);
  Text& texto = makeLabel(world, linea, std::string("Text") + name, words, {0.f, 0.5f}, {kAvisoSangria, 0.f}, 24, kAvisoClaro);
  auto* rect = texto.getComponent<RectTransform>();
  rect->pivot = {0.f, 0.5f};
  rect->sizeDelta = {kAvisoTamano.x - 40.f - kAvisoSangria, kAvisoAltoLinea};
  texto.alignment = TextAnchor::MiddleLeft;
  return linea;
}

}  // namespace

NoAmmoHint::NoAmmoHint(const NoAmmoHint& other) = default;
NoAmmoHint::~NoAmmoHint() = default;

bool NoAmmoHint::sinMunicion() const {
  // The death sequence switches the shooting off: a dead player has nothing left to fire.
  if (!shooting || !shooting->isActiveAndEnabled()) return false;
  const std::shared_ptr<Weapons> arma = shooting->arma;
  return arma && !arma->EsEspecial && arma->municion <= 0;
}

bool NoAmmoHint::otraArmaCargada() const {
  if (!catalogo) return false;
  const std::shared_ptr<Weapons> otra = catalogo->IsWeaponPrimary ? catalogo->armaSecundaria : catalogo->armaPrincipal;
  return otra && otra->municion > 0;
}

void NoAmmoHint::onStart() {
  if (aviso) aviso->setActive(false);
  mostrado_ = false;
  cambioMostrado_ = lineaCambio && lineaCambio->activeSelf();
  onFrame();
}

void NoAmmoHint::onFrame() {
  const bool mostrar = sinMunicion();
  if (mostrar != mostrado_) {
    mostrado_ = mostrar;
    if (aviso) aviso->setActive(mostrar);
  }
  const bool cambio = otraArmaCargada();
  if (cambio != cambioMostrado_) {
    cambioMostrado_ = cambio;
    if (lineaCambio) lineaCambio->setActive(cambio);
  }
}

NoAmmoHint& buildNoAmmoHint(World& world, SceneObject& hud, PlayerShooting& shooting, ManagerWepaons& catalogo) {
  World::BuildScope scope(world);
  const bool touch = playsByTouch(world);
  Image& fondo = makeImage(world, hud, no_ammo_names::kAviso, {0.f, 0.f}, kAvisoCentro, kAvisoTamano, kAvisoFondo);
  fondo.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  fondo.raycastTarget = false;
  SceneObject& aviso = fondo.object();

  Text& titulo = makeLabel(world, aviso, no_ammo_names::kTitulo, "SIN MUNICIÓN", {0.5f, 0.5f}, {0.f, 38.f}, 34, kAvisoRojo);
  auto* rect = titulo.getComponent<RectTransform>();
  rect->pivot = glm::vec2(0.5f);
  rect->sizeDelta = {kAvisoTamano.x - 40.f, 44.f};
  titulo.alignment = TextAnchor::MiddleCenter;

  SceneObject& cambio =
      touch ? makeLineaAviso(world, aviso, no_ammo_names::kCambio, nullptr, nullptr, "TOCA EL BOTÓN DE CAMBIO DE ARMA", -4.f)
            : makeLineaAviso(world, aviso, no_ammo_names::kCambio, action_keys::kCambioArma, no_ammo_names::kTeclaCambio,
                        "CAMBIAR DE ARMA", -4.f);
  if (touch) {
    makeLineaAviso(world, aviso, no_ammo_names::kTienda, nullptr, nullptr, "COMPRA MUNICIÓN EN LA TIENDA",
              -40.f);
  } else {
    makeLineaAviso(world, aviso, no_ammo_names::kTienda, action_keys::kAcceso, no_ammo_names::kTeclaTienda,
              "COMPRA MUNICIÓN EN LA TIENDA", -40.f);
  }
  cambio.setActive(false);
  aviso.setActive(false);

  // On the canvas itself, which stays active while the hint is hidden.
  auto& hint = hud.addComponent<NoAmmoHint>();
  hint.shooting = &shooting;
  hint.catalogo = &catalogo;
  hint.aviso = &aviso;
  hint.lineaCambio = &cambio;
  return hint;
}

}  // namespace asedio
