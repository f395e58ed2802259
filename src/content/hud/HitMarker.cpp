// Building the hit marker's strokes and flashing them on each hit.
#include "content/hud/HitMarker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerShooting.h"

namespace asedio {

namespace {

constexpr glm::vec4 kMarcaBlanca{1.f, 1.f, 1.f, 0.95f};
constexpr glm::vec4 kMarcaRoja{1.f, 0.18f, 0.12f, 1.f};

// One marker: four strokes, each a thin image turned onto its diagonal and centred on it.
SceneObject& makeMarcaImpacto(World& world, SceneObject& hud, const char* name, const HitMarkerStrokes& trazos,
                       glm::vec4 color) {
  SceneObject& marca = makeElement(world, hud, name, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
  const float medio = 0.5f * (trazos.interior + trazos.exterior);
  const float largo = trazos.exterior - trazos.interior;
  int i = 0;
  for (const float grados : {45.f, 135.f, 225.f, 315.f}) {
    const glm::vec2 sentido{std::cos(glm::radians(grados)), std::sin(glm::radians(grados))};
    Image& trazo = makeImage(world, marca, std::string(name) + "Trazo" + std::to_string(i++), {0.5f, 0.5f},
                             sentido * medio, {largo, trazos.grosor}, color);
    auto* rect = trazo.getComponent<RectTransform>();
    rect->pivot = glm::vec2(0.5f);
    rect->rotation = grados;
    trazo.raycastTarget = false;
  }
  marca.setActive(false);
  return marca;
}

}  // namespace

HitMarker::HitMarker(const HitMarker& other) = default;
HitMarker::~HitMarker() = default;

void HitMarker::onStart() {
  // Hits before the marker existed are not news.
  impactosVistos_ = shooting ? shooting->impactosEnZombi : 0;
}

void HitMarker::onFrame() {
  if (shooting && shooting->impactosEnZombi != impactosVistos_) {
    impactosVistos_ = shooting->impactosEnZombi;
    muestra(shooting->ultimoImpactoEnCabeza);
    return;
  }
  if (restante_ <= 0.f) return;
  restante_ = std::max(0.f, restante_ - time().deltaTime());
  if (restante_ > 0.f) return;
  if (marcaCuerpo) marcaCuerpo->setActive(false);
  if (marcaCabeza) marcaCabeza->setActive(false);
}

void HitMarker::muestra(bool cabeza) {
  restante_ = duracion;
  if (marcaCuerpo) marcaCuerpo->setActive(!cabeza);
  if (marcaCabeza) marcaCabeza->setActive(cabeza);
}

HitMarker& buildHitMarker(World& world, SceneObject& hud, PlayerShooting& shooting) {
  World::BuildScope scope(world);
  SceneObject& cuerpo = makeMarcaImpacto(world, hud, hit_marker_names::kCuerpo, kTrazosCuerpo, kMarcaBlanca);
  SceneObject& cabeza = makeMarcaImpacto(world, hud, hit_marker_names::kCabeza, kTrazosCabeza, kMarcaRoja);
  // On the canvas itself, which is always active, so a hidden marker still hears the next hit.
  auto& marker = hud.addComponent<HitMarker>();
  marker.shooting = &shooting;
  marker.marcaCuerpo = &cuerpo;
  marker.marcaCabeza = &cabeza;
  return marker;
}

}  // namespace asedio
