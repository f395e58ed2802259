// The touch controls' pictures: the stick's round base and its knob, and the round fire button with
// its sight. Painted light, so the image's colour sets how strongly each shows over the view.
#include <cmath>

#include "procedural/Angles.h"
#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"

namespace asedio {

namespace {

const Colour kWhite = rgb(1.f, 1.f, 1.f);

// A faint disc inside a clear rim, with marks at the four directions the stick moves in.
Picture stickBase() {
  PaintCanvas c(256, 256);
  const glm::vec2 centre(128.f, 128.f);
  c.disc(centre, 124.f, rgb(1.f, 1.f, 1.f, 0.35f));
  c.ring(centre, 118.f, 7.f, kWhite);
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * kPi * 0.5f;
    const glm::vec2 out(std::cos(a), std::sin(a));
    const glm::vec2 side(-out.y, out.x);
    const glm::vec2 tip = centre + out * 104.f;
    c.polygon({tip, tip - out * 16.f + side * 12.f, tip - out * 16.f - side * 12.f}, kWhite);
  }
  return c.toPicture();
}

// A solid knob, lit from above: a shaded rim and a highlight, so it reads as something to push.
Picture stickKnob() {
  PaintCanvas c(128, 128);
  const glm::vec2 centre(64.f, 64.f);
  c.disc(centre, 62.f, rgb(0.55f, 0.55f, 0.58f));
  c.disc(centre + glm::vec2(0.f, 3.f), 54.f, rgb(0.92f, 0.92f, 0.94f));
  c.disc(centre + glm::vec2(-14.f, 18.f), 16.f, kWhite);
  c.ring(centre, 61.f, 3.f, rgb(0.35f, 0.35f, 0.38f));
  return c.toPicture();
}

// A red button with a white sight on it: where the thumb fires.
Picture fireButton() {
  PaintCanvas c(192, 192);
  const glm::vec2 centre(96.f, 96.f);
  c.disc(centre, 94.f, rgb(0.45f, 0.06f, 0.04f));
  c.disc(centre, 86.f, rgb(0.9f, 0.2f, 0.14f));
  c.ring(centre, 46.f, 8.f, kWhite);
  c.disc(centre, 9.f, kWhite);
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * kPi * 0.5f;
    const glm::vec2 out(std::cos(a), std::sin(a));
    c.capsule(centre + out * 24.f, centre + out * 70.f, 4.f, kWhite);
  }
  return c.toPicture();
}

}  // namespace

std::vector<NamedPainter> touchControlPainters() {
  return {
      {"mando_base", stickBase},
      {"mando_palanca", stickKnob},
      {"boton_disparo", fireButton},
  };
}

}  // namespace asedio
