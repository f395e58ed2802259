// Effect pictures: the coin, the monk's fireball, and soft sprites for blood, bursts, smoke and the
// crosshair. Coins and fireballs are tinted by their material's colour, so they are painted light.
#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "procedural/Angles.h"
#include "procedural/art/Noise.h"
#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"

namespace asedio {

namespace {

// Paints small square sprites in code, on a canvas of 64 by 64 pixels. Coin, burst and crosshair
// layer shapes back to front, so later ones cover the joins of earlier ones, while fireball and
// puff compute a colour per pixel from noise. effectPainters pairs names with these functions, and
// nothing is painted until an entry is called. The literal centres of 32 assume the size of 64 and
// must change with it.
constexpr int kEffectSize = 64;

Picture coin() {
  PaintCanvas canvas(kEffectSize, kEffectSize, rgb(0.75f, 0.7f, 0.55f));
  const glm::vec2 c(32.f, 32.f);
  canvas.disc(c, 30.f, rgb(0.8f, 0.75f, 0.55f));
  canvas.disc(c, 26.f, rgb(1.f, 0.97f, 0.85f));
  canvas.ring(c, 22.f, 1.5f, rgb(0.8f, 0.74f, 0.5f));
  // An embossed five-pointed star.
  for (int i = 0; i < 5; ++i) {
    const float a = kPi / 2.f + 2.f * kPi * static_cast<float>(i) / 5.f;
    // Neighbouring points share a corner: the first has its tip at 90° and corners at 126° and
    // 54°, the next its tip at 162° and corners at 198° and 126°.
    const float b = a + kPi / 5.f, d = a - kPi / 5.f;
    canvas.polygon({c + 16.f * glm::vec2(std::cos(a), std::sin(a)), c + 6.5f * glm::vec2(std::cos(b), std::sin(b)),
                    c + 6.5f * glm::vec2(std::cos(d), std::sin(d))},
                   rgb(0.85f, 0.78f, 0.52f));
  }
  // The triangles' inner edges pass about 5.3 pixels from the centre (6.5 × cos 36°), which leaves
  // a pentagon open; this disc fills it.
  canvas.disc(c, 6.6f, rgb(0.85f, 0.78f, 0.52f));
  canvas.disc(c + glm::vec2(-9.f, 10.f), 4.f, rgb(1.f, 1.f, 1.f, 0.6f));
  return canvas.toPicture();
}

Picture fireball() {
  PaintCanvas canvas(kEffectSize, kEffectSize);
  canvas.shade([](int x, int y, Colour) {
    const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
    const float n = tiledFbm(fx / 8.f, fy / 8.f, 8, 4, 7u);
    // Stretches the contrast: noise below about 0.19 gives 0, above about 0.81 gives 1, and 0.5
    // stays 0.5.
    const float heat = std::clamp(n * 1.6f - 0.3f, 0.f, 1.f);
    // White-hot core veins in a yellow body; the material's orange tint does the rest.
    return mixColour(rgb(0.85f, 0.35f, 0.15f), rgb(1.f, 1.f, 0.85f), heat);
  });
  return canvas.toPicture();
}

// A soft round sprite: alpha falls off from the middle, broken up by noise.
Picture puff(Colour colour, float roughness, std::uint32_t seed) {
  PaintCanvas canvas(kEffectSize, kEffectSize);
  canvas.shade([&](int x, int y, Colour) {
    const float dx = (static_cast<float>(x) + 0.5f - 32.f) / 32.f, dy = (static_cast<float>(y) + 0.5f - 32.f) / 32.f;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float n = tiledFbm(static_cast<float>(x) / 8.f, static_cast<float>(y) / 8.f, 8, 3, seed);
    // Squared below so the rim fades gently: halfway out with roughness 0, 0.5 becomes 0.25 of the
    // colour's alpha. With roughness 0.9 and noise 0.7 the same spot drops to about 0.25, then
    // 0.06.
    const float a = std::clamp(1.f - r - roughness * (n - 0.5f) * 1.4f, 0.f, 1.f);
    return Colour(glm::vec3(colour) * (0.8f + 0.4f * n), colour.a * a * a);
  });
  return canvas.toPicture();
}

Picture burst() {
  PaintCanvas canvas(kEffectSize, kEffectSize);
  const glm::vec2 c(32.f, 32.f);
  canvas.disc(c, 26.f, rgb(1.f, 0.6f, 0.15f, 0.35f));
  for (int i = 0; i < 12; ++i) {
    // Spikes stand 30° apart but their bases reach about 17° to either side, so neighbours overlap
    // without gaps.
    const float a = 2.f * kPi * static_cast<float>(i) / 12.f;
    const float len = i % 2 ? 20.f : 30.f;
    canvas.polygon({c + len * glm::vec2(std::cos(a), std::sin(a)), c + 6.f * glm::vec2(std::cos(a + 0.3f), std::sin(a + 0.3f)),
                    c + 6.f * glm::vec2(std::cos(a - 0.3f), std::sin(a - 0.3f))},
                   rgb(1.f, 0.75f, 0.25f, 0.9f));
  }
  canvas.disc(c, 9.f, rgb(1.f, 0.97f, 0.8f));
  return canvas.toPicture();
}

Picture crosshair() {
  PaintCanvas canvas(kEffectSize, kEffectSize);
  const glm::vec2 c(32.f, 32.f);
  const Colour white = rgb(1.f, 1.f, 1.f, 0.9f), shadow = rgb(0.f, 0.f, 0.f, 0.6f);
  for (const Colour& col : {shadow, white}) {
    // Red tells the passes apart: the shadow (0) goes first and wider, so it stays visible as a
    // dark rim round the white.
    const float w = col.r > 0.5f ? 1.2f : 2.2f;
    canvas.capsule(c + glm::vec2(6.f, 0.f), c + glm::vec2(20.f, 0.f), w, col);
    canvas.capsule(c - glm::vec2(6.f, 0.f), c - glm::vec2(20.f, 0.f), w, col);
    canvas.capsule(c + glm::vec2(0.f, 6.f), c + glm::vec2(0.f, 20.f), w, col);
    canvas.capsule(c - glm::vec2(0.f, 6.f), c - glm::vec2(0.f, 20.f), w, col);
    canvas.disc(c, w + 0.3f, col);
  }
  return canvas.toPicture();
}

}  // namespace

std::vector<NamedPainter> effectPainters() {
  return {
      {"coin", coin},
      {"fireball", fireball},
      {"blood", [] { return puff(rgb(0.55f, 0.02f, 0.02f, 1.f), 0.9f, 3u); }},
      {"smoke", [] { return puff(rgb(0.5f, 0.5f, 0.52f, 0.8f), 0.6f, 4u); }},
      {"particle", [] { return puff(rgb(1.f, 1.f, 1.f, 1.f), 0.f, 5u); }},
      {"burst", burst},
      {"crosshair", crosshair},
  };
}

}  // namespace asedio
