// ColorScale: the radiation alert's pulse of size and colour.
#include "player/ColorScale.h"

#include "platform/core/Time.h"

namespace asedio {

namespace {
constexpr float kSmallest = 1.f;
constexpr float kLargest = 1.3f;
const glm::vec4 kWhite{1.f};
}  // namespace

void ColorScale::onCreate() {
  imagen = getComponent<Image>();
  scale = transform().localScale();
  transformCopy = &object();
  transformTextCopy = transformText;
  if (imagen) {
    imagen->color = kWhite;
    color = imagen->color;
  }
  if (text) text->setEnabled(false);
}

void ColorScale::activeAlert() {
  isActive = true;
  if (text) text->setEnabled(true);
}

void ColorScale::desactiveAlert() {
  if (text) text->setEnabled(false);
  isActive = false;
  paint(kWhite);
}

void ColorScale::onFrame() {
  if (!isActive) return;
  const float step = velocidadScale * time().deltaTime();
  // One step moves both counters in opposite directions: at velocidadScale 0.02 and a frame of 0.5
  // s, countScale goes from 1.00 to 1.01 and countColor from 1.00 to 0.99.
  countColor -= step;
  countScale += step;
  if (countScale > kLargest) {
    countColor = 0.f;
    // Pinning the scale to the limit along with the sign flip lets the next step lead back inside
    // the range; a leftover overshoot could flip the sign again.
    countScale = kLargest;
    velocidadScale = -velocidadScale;
  } else if (countScale < kSmallest) {
    countColor = 1.f;
    countScale = kSmallest;
    velocidadScale = -velocidadScale;
  }
  // Only green and blue follow countColor, so with a white color 1 shows white and 0 shows red.
  paint({color.r, countColor, countColor, color.a});
  scale = glm::vec3(countScale);
  if (transformCopy) transformCopy->transform().setLocalScale(scale);
  if (transformTextCopy) transformTextCopy->transform().setLocalScale(scale);
}

void ColorScale::paint(glm::vec4 shown) {
  if (imagen) imagen->color = shown;
  if (text) text->color = shown;
}

}  // namespace asedio
