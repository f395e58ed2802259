// Building the zone prompts and keeping them on their access controls and the player's approach.
#include "content/hud/ZonePrompts.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "content/hud/BlackMarketHud.h"
#include "content/hud/ControlScheme.h"
#include "content/hud/KeyCap.h"
#include "content/hud/ShopHud.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/RectTransform.h"
#include "platform/visual/ViewPoint.h"
#include "shops/ActiveTiendaEspecial.h"

namespace asedio {

namespace {

// Just over the crosshair, where the eye already is, and clear of the weapon in hand drawn over
// everything below the crosshair.
constexpr glm::vec2 kSitio{640.f, 432.f};
constexpr glm::vec2 kTamano{640.f, 48.f};

struct PromptWords {
  const char* name;
  const char* control;
  const char* zona;
  std::string abierto;
  std::string cerrado;
  std::string cerca;
};

void makePrompt(World& world, SceneObject& avisos, const PromptWords& words, bool soloCerca) {
  Image& fondo = makeImage(world, avisos, words.name, {0.f, 0.f}, kSitio, kTamano, {0.f, 0.f, 0.f, 0.55f});
  fondo.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  fondo.raycastTarget = false;
  Text& texto = makeLabel(world, fondo.object(), std::string("Text") + words.name, words.abierto, {0.5f, 0.5f},
                          {0.f, 0.f}, 26, {1.f, 0.95f, 0.8f, 1.f});
  auto* rect = texto.getComponent<RectTransform>();
  rect->pivot = glm::vec2(0.5f);
  rect->sizeDelta = kTamano;
  texto.alignment = TextAnchor::MiddleCenter;
  fondo.object().setActive(false);

  auto& prompt = avisos.addComponent<AccessPrompt>();
  prompt.control = words.control;
  prompt.zona = words.zona;
  prompt.aviso = &fondo.object();
  prompt.texto = &texto;
  prompt.textoAbierto = words.abierto;
  prompt.textoCerrado = words.cerrado;
  prompt.textoCerca = words.cerca;
  prompt.soloCerca = soloCerca;
}

}  // namespace

void AccessPrompt::onStart() {
  control_ = world().findObject(control, true);
  zona_ = zona.empty() ? nullptr : world().findObject(zona, true);
  if (ViewPoint* vista = world().findFirst<ViewPoint>(true)) ojo_ = &vista->object();
  salud_ = world().findFirst<PlayerHealth>(true);
  if (control_ && !soloCerca) {
    // Still shown and pressed as the zone says; only no longer seen or pointed at.
    control_->transform().setLocalScale({0.f, 0.f, 1.f});
    for (ActiveTiendaEspecial* entrada : world().findAll<ActiveTiendaEspecial>(true)) {
      if (entrada->hudTienda.get() != control_.get()) continue;
      icono_ = entrada->ImagenTiempo;
      iconoCerrado_ = entrada->IconoAtaulCerrado;
    }
  }
  onFrame();
}

bool AccessPrompt::miraDeCerca() {
  if (!zona_ || !ojo_ || textoCerca.empty()) return false;
  const Transform& ojo = ojo_->transform();
  const glm::vec3 desde = ojo.position();
  const glm::vec3 centro = zona_->transform().position();
  const glm::vec2 haciaZona{centro.x - desde.x, centro.z - desde.z};
  const float distancia = glm::length(haciaZona);
  if (distancia > alcance) return false;
  // Standing over the middle, every way of looking is looking at it.
  if (distancia > 1e-3f) {
    const glm::vec3 f = ojo.forward();
    const glm::vec2 mira{f.x, f.z};
    if (glm::length(mira) < 1e-3f) return false;
    const float coseno = glm::dot(glm::normalize(mira), haciaZona / distancia);
    if (coseno < std::cos(glm::radians(anguloVista))) return false;
  }
  // A zone behind a wall is not in sight, however near.
  const glm::vec3 rayo = centro - desde;
  const float largo = glm::length(rayo);
  if (largo < 1e-3f) return true;
  RaycastHit golpe;
  const auto escenario = static_cast<std::uint32_t>(world().layers().mask({"Escenario"}));
  return !world().system<PhysicsWorld>().raycast(desde, rayo / largo, golpe, largo, escenario);
}

AccessPrompt::Estado AccessPrompt::estadoActual() {
  // The game-over text takes the middle of the screen; a dead player has no shop to walk to.
  if (salud_ && !salud_->IsLive()) return Estado::Oculto;
  if (control_ && control_->activeInHierarchy()) {
    // By touch the control in the zone speaks for itself.
    if (soloCerca) return Estado::Oculto;
    const bool cerrado = icono_ && iconoCerrado_ && icono_->sprite == iconoCerrado_;
    return cerrado ? Estado::Cerrado : Estado::Abierto;
  }
  return miraDeCerca() ? Estado::Cerca : Estado::Oculto;
}

void AccessPrompt::onFrame() {
  const Estado ahora = estadoActual();
  if (ahora == estado_) return;
  estado_ = ahora;
  if (texto) {
    texto->text = ahora == Estado::Cerrado ? textoCerrado : ahora == Estado::Cerca ? textoCerca : textoAbierto;
  }
  if (aviso) aviso->setActive(ahora != Estado::Oculto);
}

void buildZonePrompts(World& world, SceneObject& hud) {
  const bool touch = playsByTouch(world);
  const std::string tecla = std::string(action_keys::kAcceso) + ": ";
  World::BuildScope scope(world);
  SceneObject& avisos = makeElement(world, hud, zone_prompt_names::kAvisos, {0.f, 0.f}, {0.f, 0.f}, {1280.f, 720.f});
  makePrompt(world, avisos,
             {zone_prompt_names::kTienda, shop_names::kAcceso, shop_names::kZona, tecla + "TIENDA", tecla + "TIENDA",
              "TIENDA: PISA EL CÍRCULO DORADO"},
             touch);
  makePrompt(world, avisos,
             {zone_prompt_names::kMercadoNegro, black_market_names::kAcceso, black_market_names::kZona,
              tecla + "MERCADO NEGRO", "MERCADO NEGRO CERRADO", "MERCADO NEGRO: PISA EL CÍRCULO MORADO"},
             touch);
}

}  // namespace asedio
