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
// How far a ring slides for a position off the middle: half the way, and away from it, so its near
// side comes in. PlayerHealth aims at an ellipse 520 across and 698 up and down from the middle, so a
// ring slides by up to 260 across or 349 up; art/BloodEdges keeps its clear circle wide enough for
// the middle 40% by 40% of the view wherever on that ellipse it is aimed.
constexpr float kEncogido = 0.5f;
// The ring's picture covers this many canvas units across; it is painted for it (art/BloodEdges).
constexpr float kDiametro = 2200.f;

}  // namespace

std::array<Image*, 3> buildBloodOverlay(World& world, SceneObject& damageCanvas) {
  World::BuildScope scope(world);
  std::array<Image*, 3> blood{};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // The parent is turned half round and shrunk, so a position p puts the ring's centre at
    // middle + kEncogido × (middle − p): a position at the middle lands on the middle.
    SceneObject& padre = makeElement(world, damageCanvas, blood_names::kPadre + n, {0.f, 0.f},
                                     kPantalla * 0.5f * (1.f + kEncogido), kPantalla);
    padre.transform().setLocalScale({kEncogido, kEncogido, 1.f});
    padre.getComponent<RectTransform>()->rotation = 180.f;
    Image& image = makeImage(world, padre, blood_names::kImagen + n, {0.f, 0.f}, kPantalla * 0.5f,
                             glm::vec2(kDiametro / kEncogido), {1.f, 1.f, 1.f, 0.5f});
    image.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
    image.sprite = namedSprite("sangre_borde_" + n);
    image.raycastTarget = false;
    blood[static_cast<std::size_t>(i)] = &image;
  }
  return blood;
}

}  // namespace asedio
