// Building the desktop's zone prompts and keeping them on their access controls.
#include "content/hud/ZonePrompts.h"

#include "content/hud/BlackMarketHud.h"
#include "content/hud/ControlScheme.h"
#include "content/hud/ShopHud.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "shops/ActiveTiendaEspecial.h"

namespace asedio {

namespace {


// Just over the crosshair, where the eye already is, and clear of the weapon in hand drawn over
// everything below the crosshair.
constexpr glm::vec2 kSitio{640.f, 432.f};
constexpr glm::vec2 kTamano{380.f, 48.f};

void makePrompt(World& world, SceneObject& avisos, const char* name, const char* control, const char* abierto,
                const char* cerrado) {
  Image& fondo = makeImage(world, avisos, name, {0.f, 0.f}, kSitio, kTamano, {0.f, 0.f, 0.f, 0.55f});
  fondo.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  fondo.raycastTarget = false;
  Text& texto = makeLabel(world, fondo.object(), std::string("Text") + name, abierto, {0.5f, 0.5f}, {0.f, 0.f}, 28,
                          {1.f, 0.95f, 0.8f, 1.f});
  auto* rect = texto.getComponent<RectTransform>();
  rect->pivot = glm::vec2(0.5f);
  rect->sizeDelta = kTamano;
  texto.alignment = TextAnchor::MiddleCenter;
  fondo.object().setActive(false);

  auto& prompt = avisos.addComponent<AccessPrompt>();
  prompt.control = control;
  prompt.aviso = &fondo.object();
  prompt.texto = &texto;
  prompt.textoAbierto = abierto;
  prompt.textoCerrado = cerrado;
}

}  // namespace

void AccessPrompt::onStart() {
  control_ = world().findObject(control, true);
  if (!control_) return;
  // Still shown and pressed as the zone says; only no longer seen or pointed at.
  control_->transform().setLocalScale({0.f, 0.f, 1.f});
  for (ActiveTiendaEspecial* zona : world().findAll<ActiveTiendaEspecial>(true)) {
    if (zona->hudTienda.get() != control_.get()) continue;
    icono_ = zona->ImagenTiempo;
    iconoCerrado_ = zona->IconoAtaulCerrado;
  }
  onFrame();
}

AccessPrompt::Estado AccessPrompt::estadoActual() const {
  if (!control_ || !control_->activeInHierarchy()) return Estado::Oculto;
  const bool cerrado = icono_ && iconoCerrado_ && icono_->sprite == iconoCerrado_;
  return cerrado ? Estado::Cerrado : Estado::Abierto;
}

void AccessPrompt::onFrame() {
  const Estado estado = estadoActual();
  if (estado == estado_) return;
  estado_ = estado;
  if (texto) texto->text = estado == Estado::Cerrado ? textoCerrado : textoAbierto;
  if (aviso) aviso->setActive(estado != Estado::Oculto);
}

void buildZonePrompts(World& world, SceneObject& hud) {
  if (playsByTouch(world)) return;
  World::BuildScope scope(world);
  SceneObject& avisos = makeElement(world, hud, zone_prompt_names::kAvisos, {0.f, 0.f}, {0.f, 0.f}, {1280.f, 720.f});
  makePrompt(world, avisos, zone_prompt_names::kTienda, shop_names::kAcceso, "E: TIENDA", "E: TIENDA");
  makePrompt(world, avisos, zone_prompt_names::kMercadoNegro, black_market_names::kAcceso, "E: MERCADO NEGRO",
             "MERCADO NEGRO CERRADO");
}

}  // namespace asedio
