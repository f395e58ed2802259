// Blood at the screen's edges when the player is hurt: three rings of splatter round a clear middle,
// each a different spray, so that turned and laid over each other they never repeat the same stain.
//
// A ring is painted for a circle of kPictureRadius canvas units (the blood overlay draws it at that
// size round the middle of the view, slid up to 260 across or 349 up or down away from a hit):
// clear out to kClearRadius, so the player keeps sight of what hits them even with the ring slid
// as far as it goes, thickening into splatter by the screen's sides and solid in its corners. Radial streaks
// and loose drops make it a spray thrown in from the edges rather than a red fog.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/vec3.hpp>

#include "procedural/Angles.h"
#include "procedural/art/Noise.h"
#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"

namespace asedio {

namespace {

constexpr int kEdgeSize = 512;
// Canvas units, as the overlay lays the picture out. The corners of the middle 40% by 40% round the
// crosshair stay within 600 of a ring's centre however it is slid, inside the clear circle; the
// screen's far corner is never more than 1060 from it, inside the picture.
constexpr float kPictureRadius = 1100.f;
constexpr float kClearRadius = 610.f;
constexpr float kSolidRadius = 900.f;

float smooth(float lo, float hi, float v) {
  const float t = std::clamp((v - lo) / (hi - lo), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

Picture bloodRing(std::uint32_t seed) {
  PaintCanvas canvas(kEdgeSize, kEdgeSize);
  const float half = static_cast<float>(kEdgeSize) * 0.5f;
  const float clear = kClearRadius / kPictureRadius, solid = kSolidRadius / kPictureRadius;
  const Colour dark = rgb(0.3f, 0.f, 0.01f), fresh = rgb(0.62f, 0.02f, 0.02f);
  canvas.shade([&](int x, int y, Colour) {
    const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r < clear) return Colour(0.f);
    const float turn = (std::atan2(dy, dx) + kPi) / (2.f * kPi);
    // Blots over the whole ring, and streaks that run in towards the middle.
    const float blots = tiledFbm(static_cast<float>(x) / 48.f, static_cast<float>(y) / 48.f, 16, 4, seed);
    const float streaks = tiledFbm(turn * 64.f, r * 4.f, 64, 8, 3, seed + 1u);
    const float depth = smooth(clear, solid, r);
    const float v = 1.3f * depth + 0.9f * (blots - 0.5f) + 0.7f * depth * (streaks - 0.5f);
    const float a = smooth(0.5f, 0.62f, v);
    if (a <= 0.f) return Colour(0.f);
    // Thick blood is darker; thin spray shows the fresh red.
    return Colour(glm::vec3(mixColour(fresh, dark, std::clamp(v - 0.6f, 0.f, 1.f))), a * (0.8f + 0.2f * blots));
  });
  // Loose drops thrown in past the spray's edge, bigger the farther out.
  Scatter scatter(seed + 7u);
  for (int i = 0; i < 70; ++i) {
    const float angle = scatter.range(0.f, 2.f * kPi);
    const float r = scatter.range(clear + 0.04f, solid);
    const glm::vec2 at = glm::vec2(half) + half * r * glm::vec2(std::cos(angle), std::sin(angle));
    const float size = scatter.range(1.5f, 2.f + 6.f * (r - clear) / (solid - clear));
    canvas.disc(at, size, rgb(0.5f, 0.01f, 0.01f, 0.9f));
  }
  return canvas.toPicture();
}

}  // namespace

std::vector<NamedPainter> bloodEdgePainters() {
  return {
      {"sangre_borde_1", [] { return bloodRing(41u); }},
      {"sangre_borde_2", [] { return bloodRing(42u); }},
      {"sangre_borde_3", [] { return bloodRing(43u); }},
  };
}

}  // namespace asedio
