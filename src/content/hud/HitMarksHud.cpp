// Building the hit marks' canvas and wiring its components to the player.
#include "content/hud/HitMarksHud.h"

#include "content/hud/CanvasOrder.h"
#include "content/hud/UiBuild.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/HitIndicator.h"
#include "player/LowHealthWarning.h"
#include "procedural/sound/Sounds.h"

namespace asedio {

namespace {
// The arrow stands this far from the crosshair: outside the reticle and close enough to be seen
// with the eyes on it.
constexpr float kArrowRadius = 210.f;
constexpr glm::vec2 kArrowSize{84.f, 84.f};

// The zero anchors and size passed to makeImage are only placeholders, since stretchToParent then
// fits the image to the whole canvas. Covering everything, it must not be a raycast target, or it
// could take pointers meant for controls beneath it.
Image& glow(World& world, SceneObject& canvas, const char* name, const char* texture, glm::vec4 colour) {
  Image& image = makeImage(world, canvas, name, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, colour);
  image.getComponent<RectTransform>()->stretchToParent();
  image.sprite = namedSprite(texture);
  image.raycastTarget = false;
  return image;
}
}  // namespace

void buildHitMarksHud(World& world, SceneObject& player, SceneObject& view, Image& healthBar,
                      std::shared_ptr<AudioMixerGroup> effects) {
  World::BuildScope scope(world);
  SceneObject& canvas = makeCanvas(world, hit_mark_names::kCanvas, canvas_order::kHitMarks);

  Image& vignette = glow(world, canvas, hit_mark_names::kVignette, "vineta_salud", {1.f, 1.f, 1.f, 1.f});
  Image& radiation = glow(world, canvas, hit_mark_names::kRadiation, "brillo_radiacion", {1.f, 1.f, 1.f, 0.8f});

  // A zero-size element at the canvas centre, so turning it swings the arrow round the crosshair
  // at a fixed distance. The arrow starts at (0, 210), straight up; a quarter turn anticlockwise
  // carries it to (-210, 0), still pointing along its radius.
  SceneObject& pivot = makeElement(world, canvas, hit_mark_names::kPivot, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
  Image& arrow = makeImage(world, pivot, hit_mark_names::kArrow, {0.5f, 0.5f}, {0.f, kArrowRadius}, kArrowSize,
                           {1.f, 0.12f, 0.05f, 0.95f});
  arrow.sprite = namedSprite("marca_golpe");
  arrow.raycastTarget = false;

  auto& indicator = player.addComponent<HitIndicator>();
  indicator.view = &view;
  indicator.pivot = pivot.getComponent<RectTransform>();
  indicator.arrow = &arrow;
  indicator.radiationGlow = &radiation;

  SceneObject& heart = world.createObject(hit_mark_names::kHeartbeat, &canvas);
  auto& heartbeat = heart.addComponent<AudioSource>();
  heartbeat.clip = SoundBank::instance().get("latido");
  // Looped, so one start keeps the beat going until something stops it.
  heartbeat.loop = true;
  // The by-value pointer is handed over here, so `effects` is empty from this line on and must not
  // be read below.
  heartbeat.outputAudioMixerGroup = std::move(effects);
  auto& warning = player.addComponent<LowHealthWarning>();
  warning.vignette = &vignette;
  // Unlike the vignette and the heartbeat, the bar is not built here: it is the caller's own
  // image.
  warning.bar = &healthBar;
  warning.heartbeat = &heartbeat;
}

}  // namespace asedio
