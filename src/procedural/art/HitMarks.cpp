// The hit marks' pictures: the arrow at an attacker, radiation's edge glow, the low-health glow.
//
// They tell the player about hits without covering the view.
//
// The two glows are stretched over the whole screen, so they are painted at its shape (16:9) and
// clear in its middle: nothing of them ever reaches the crosshair.
#include <algorithm>
#include <cmath>
#include <utility>

#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"

namespace asedio {

namespace {

float smoothRise(float lo, float hi, float v) {
  const float t = std::clamp((v - lo) / (hi - lo), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// A chevron pointing up, light so the image's colour tints it, with a pale rim that keeps a red
// arrow readable over blood and red clothes (and the red over pale walls).
Picture hitArrow() {
  PaintCanvas c(128, 128);
  const glm::vec2 tip{64.f, 104.f}, left{22.f, 44.f}, right{106.f, 44.f};
  for (const auto& [radius, colour] : {std::pair{16.f, rgb(1.f, 0.95f, 0.9f, 0.9f)}, std::pair{12.f, rgb(1.f, 1.f, 1.f)}}) {
    c.capsule(left, tip, radius, colour);
    c.capsule(tip, right, radius, colour);
  }
  return c.toPicture();
}

// Strong at the screen's edges and gone a fifth of the way in: a frame, never a wash.
Picture edgeFrame(Colour colour) {
  constexpr int kW = 256, kH = 144;
  PaintCanvas c(kW, kH);
  c.shade([&](int x, int y, Colour) {
    const float u = (static_cast<float>(x) + 0.5f) / kW, v = (static_cast<float>(y) + 0.5f) / kH;
    const float edge = std::min({u, 1.f - u, v, 1.f - v});
    const float a = 1.f - smoothRise(0.f, 0.2f, edge);
    return Colour(colour.r, colour.g, colour.b, colour.a * a);
  });
  return c.toPicture();
}

// Round like the eye's own darkening: nothing inside the middle three quarters, deepest in the corners.
Picture lowHealthVignette() {
  constexpr int kW = 256, kH = 144;
  PaintCanvas c(kW, kH);
  c.shade([&](int x, int y, Colour) {
    const float dx = ((static_cast<float>(x) + 0.5f) / kW - 0.5f) * 2.f;
    const float dy = ((static_cast<float>(y) + 0.5f) / kH - 0.5f) * 2.f;
    const float r = std::sqrt(dx * dx + dy * dy);
    return Colour(0.6f, 0.f, 0.02f, smoothRise(0.75f, 1.25f, r));
  });
  return c.toPicture();
}

}  // namespace

std::vector<NamedPainter> hitMarkPainters() {
  return {
      {"marca_golpe", [] { return hitArrow(); }},
      {"brillo_radiacion", [] { return edgeFrame(rgb(0.7f, 1.f, 0.15f, 0.9f)); }},
      {"vineta_salud", [] { return lowHealthVignette(); }},
  };
}

}  // namespace asedio
