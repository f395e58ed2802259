// Building the radiation overlay, the alert, the gas-mask button and the mask overlay of a match.
#include "content/hud/RadiationHud.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/hud/ControlScheme.h"
#include "content/hud/KeyCap.h"
#include "content/hud/PauseMenu.h"
#include "content/hud/UiBuild.h"
#include "match/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "player/ColorScale.h"
#include "player/FundidoRadiactividad.h"
#include "player/ShowMacara.h"

namespace asedio {

namespace {


// The overlay's own colour: the pulse keeps its red, green and blue and moves only its alpha.
constexpr glm::vec4 kVerdeRadiactivo{0.45f, 0.9f, 0.1f, 0.15f};
// The screen effect: a faint grain over the whole view, gone while the mask is worn.
constexpr glm::vec4 kGrano{0.75f, 1.f, 0.45f, 0.3f};
constexpr glm::vec4 kAmarillo{1.f, 0.85f, 0.1f, 1.f};
constexpr glm::vec4 kBotonMascara{0.8f, 0.85f, 0.8f, 1.f};

// An image that fills `parent` and lets pointers through to whatever lies below it.
Image& cover(World& world, SceneObject& parent, const std::string& name, glm::vec4 color,
             std::shared_ptr<const Sprite> picture = nullptr) {
  SceneObject& o = makePanel(world, parent, name, color);
  Image& image = *o.getComponent<Image>();
  image.sprite = std::move(picture);
  image.raycastTarget = false;
  return image;
}

Image& picture(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, glm::vec4 color, const std::string& texture) {
  Image& image = makeImage(world, parent, name, anchor, position, size, color);
  image.sprite = namedSprite(texture);
  image.raycastTarget = false;
  return image;
}

// Breathing through a filter: a slow inhale, a short pause, a longer exhale, shaped low noise. The
// button starts it again whenever it is not playing, and it loops besides.
std::shared_ptr<const AudioClip> respiracion() {
  constexpr int kRate = 22050;
  constexpr float kSeconds = 3.2f;
  const auto frames = static_cast<std::size_t>(kSeconds * kRate);
  std::vector<float> samples(frames);
  std::uint32_t seed = 0x2545f491u;
  float low = 0.f;
  for (std::size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kRate;
    seed = seed * 1664525u + 1013904223u;
    const float noise = static_cast<float>(seed >> 8) / 8388608.f - 1.f;
    low += 0.08f * (noise - low);
    float envelope = 0.f;
    if (t < 1.2f) {
      envelope = std::sin(3.14159265f * t / 1.2f);
    } else if (t > 1.5f && t < 3.0f) {
      envelope = 0.8f * std::sin(3.14159265f * (t - 1.5f) / 1.5f);
    }
    samples[i] = 0.9f * envelope * low;
  }
  return AudioClip::fromSamples("respiracion", std::move(samples), kRate, 1);
}

ColorBlock coloresBotonMascara() {
  ColorBlock colors;
  colors.normalColor = {1.f, 1.f, 1.f, 1.f};
  colors.highlightedColor = {0.9f, 1.f, 0.9f, 1.f};
  colors.pressedColor = {0.6f, 0.9f, 0.5f, 1.f};
  colors.disabledColor = {0.4f, 0.4f, 0.4f, 0.5f};
  return colors;
}

}  // namespace

RadiationHud buildRadiationHud(World& world, SceneObject& hud, GameManager& game, SceneObject& player) {
  return buildRadiationHud(world, hud, hud, game, player);
}

RadiationHud buildRadiationHud(World& world, SceneObject& overlays, SceneObject& hud, GameManager& game,
                               SceneObject& player) {
  World::BuildScope scope(world);
  RadiationHud built;

  // ---- the radiation overlay, with the screen effect inside it so both show only during radiation
  Image& overlayImage = cover(world, overlays, radiation_names::kOverlay, kVerdeRadiactivo);
  SceneObject& overlay = overlayImage.object();
  Image& efecto = cover(world, overlay, radiation_names::kEfecto, kGrano, namedSprite("radiacion_grano"));

  // ---- the mask overlay: the gas mask's frame around a clear centre, tinted by the mask button
  Image& mascaraImage = cover(world, overlays, radiation_names::kMascara, glm::vec4(1.f), namedSprite("mascara_gas"));
  SceneObject& mascara = mascaraImage.object();
  mascara.setActive(false);

  auto& control = overlay.addComponent<FundidoRadiactividad>();
  control.player = &player;
  control.gameManager = &game;
  control.iconoMascara = &mascara;
  overlay.setActive(false);

  // ---- the radiation icon, and beside it the alert with its text below both
  SceneObject& icon = picture(world, hud, radiation_names::kIcon, {0.5f, 0.9f}, {-40.f, 0.f}, {72.f, 72.f}, kAmarillo,
                              "icono_radiacion")
                          .object();
  // Icon and text are siblings, not parent and child: the alert scales both itself.
  Image& alertImage = picture(world, icon, radiation_names::kAlert, {0.5f, 0.5f}, {84.f, 0.f}, {64.f, 64.f},
                              glm::vec4(1.f), "alerta_radiacion");
  Text& alertText = makeLabel(world, icon, radiation_names::kAlertText, "RADIACIÓN", {0.5f, 0.5f}, {40.f, -66.f}, 28);
  alertText.alignment = TextAnchor::MiddleCenter;
  alertText.setEnabled(false);
  auto& alert = alertImage.object().addComponent<ColorScale>();
  alert.text = &alertText;
  alert.transformText = &alertText.object();
  icon.setActive(false);

  // ---- the gas-mask button, greyed out until the mask is bought, and the purchase icon beside it.
  // For fingers a big button high on the right, its caption under it, clear of the shops' access
  // controls below; on a desktop a small icon over the weapon switch's with its key, M, which presses it.
  // Both stand off the screen's right edge, not its left: on a screen wider than 16:9 (a phone) the
  // canvas widens, and a place counted from the left drifted under the wave count.
  const bool touch = playsByTouch(world);
  const glm::vec2 botonEsquina = touch ? glm::vec2(1.f, 1.f) : glm::vec2(1.f, 0.f);
  const glm::vec2 botonCentro = touch ? glm::vec2(-75.f, -160.f) : glm::vec2(-80.f, 205.f);
  const float botonLado = touch ? 100.f : 56.f;
  Image& botonImage =
      makeImage(world, hud, radiation_names::kBoton, botonEsquina, botonCentro, glm::vec2(botonLado), kBotonMascara);
  botonImage.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  botonImage.sprite = namedSprite("boton_mascara");
  SceneObject& boton = botonImage.object();
  auto& button = boton.addComponent<Button>();
  button.targetGraphic = &botonImage;
  button.colors = coloresBotonMascara();
  auto& breathing = boton.addComponent<AudioSource>();
  breathing.loop = true;
  if (game.audioMixer) breathing.outputAudioMixerGroup = game.audioMixer->findGroup(pause_names::kGroupFx);
  auto& mask = boton.addComponent<ShowMacara>();
  mask.fxRadiactividad = &efecto;
  mask.mascara = &mascara;
  mask.gameManager = &game;
  mask.audioRespiracion = respiracion();
  Ref<ShowMacara> target = &mask;
  button.onClick.addListener([target] {
    if (target) target->OnOffMascara();
  });
  if (touch) {
    Text& caption = makeLabel(world, boton, radiation_names::kTextBoton, "MÁSCARA", {0.5f, 0.f}, {0.f, -18.f}, 20);
    caption.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    caption.alignment = TextAnchor::MiddleCenter;
  } else {
    makeKeyCap(world, boton, radiation_names::kTecla, action_keys::kMascara, {0.f, 0.5f}, {-22.f, 0.f});
  }

  const float iconLado = touch ? 40.f : 24.f;
  SceneObject& iconMascara =
      picture(world, boton, radiation_names::kIconMascara, {1.f, 1.f}, glm::vec2(iconLado * 0.4f), glm::vec2(iconLado),
              {0.3f, 0.9f, 0.3f, 1.f}, "icono_mascara")
          .object();
  iconMascara.setActive(false);

  game.HudRadiactividad = &overlay;
  game.controlRadiactivididad = &control;
  game.iconRadiactividad = &icon;
  game.animationAlert = &alert;
  if (!game.iconMascara) game.iconMascara = &iconMascara;

  built.overlay = &overlay;
  built.control = &control;
  built.efecto = &efecto;
  built.icon = &icon;
  built.alert = &alert;
  built.alertText = &alertText;
  built.mascara = &mascara;
  built.boton = &boton;
  built.mask = &mask;
  built.iconMascara = &iconMascara;
  return built;
}

}  // namespace asedio
