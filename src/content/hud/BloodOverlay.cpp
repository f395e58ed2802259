// Building the blood rings of the damage canvas.
#include "content/hud/BloodOverlay.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace asedio {

namespace {

constexpr glm::vec2 kPantalla{1280.f, 720.f};
// The middle of each image's scatter band, as PlayerHealth draws positions for it (x over the band,
// y from 50 to the top).
constexpr float kMargen = 50.f;
constexpr std::array<glm::vec2, 3> kCentroBanda{
    glm::vec2((kMargen + kPantalla.x / 4.f) * 0.5f, (kMargen + kPantalla.y) * 0.5f),
    glm::vec2((kPantalla.x / 4.f + kPantalla.x / 3.f) * 0.5f, (kMargen + kPantalla.y) * 0.5f),
    glm::vec2((kPantalla.x / 3.f + kPantalla.x - kMargen) * 0.5f, (kMargen + kPantalla.y) * 0.5f)};
// How much of the scatter is left: the widest band (800 units) moves a ring by 48 either way.
constexpr float kEncogido = 0.12f;
// The ring's picture covers this many canvas units across; it is painted for it (art/BloodEdges).
constexpr float kDiametro = 1700.f;

}  // namespace

std::array<Image*, 3> buildBloodOverlay(World& world, SceneObject& damageCanvas) {
  World::BuildScope scope(world);
  std::array<Image*, 3> blood{};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const glm::vec2 centro = kCentroBanda[static_cast<std::size_t>(i)];
    // The parent's corner stands where a position at the band's middle lands on the view's middle.
    SceneObject& padre = makeElement(world, damageCanvas, blood_names::kPadre + n, {0.f, 0.f},
                                     kPantalla * 0.5f - kEncogido * centro, kPantalla);
    padre.transform().setLocalScale({kEncogido, kEncogido, 1.f});
    Image& image = makeImage(world, padre, blood_names::kImagen + n, {0.f, 0.f}, centro,
                             glm::vec2(kDiametro / kEncogido), {1.f, 1.f, 1.f, 0.5f});
    image.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
    image.sprite = namedSprite("sangre_borde_" + n);
    image.raycastTarget = false;
    blood[static_cast<std::size_t>(i)] = &image;
  }
  return blood;
}

}  // namespace asedio
