// HUD icons and overlays: sound on and off, weapon switch, the gas mask's button, icon and view, the
// radiation icon, alert and grain, the black market's coffin shut and open, and the key cap the desktop
// HUD names its keys on. Icons are painted light so the image's colour tints them.
#include <algorithm>
#include <cmath>

#include "procedural/Angles.h"
#include "procedural/art/Noise.h"
#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"

namespace asedio {

namespace {

const Colour kWhite = rgb(1.f, 1.f, 1.f);
const Colour kShadow = rgb(0.f, 0.f, 0.f, 0.55f);

void speaker(PaintCanvas& c, glm::vec2 off, Colour col) {
  c.rect(glm::vec2(18.f, 48.f) + off, glm::vec2(42.f, 80.f) + off, col);
  c.polygon({glm::vec2(40.f, 48.f) + off, glm::vec2(70.f, 22.f) + off, glm::vec2(70.f, 106.f) + off,
             glm::vec2(40.f, 80.f) + off},
            col);
}

Picture soundIcon(bool on) {
  PaintCanvas c(128, 128);
  // A drop shadow first (the same strokes, offset), then the icon itself.
  for (int pass = 0; pass < 2; ++pass) {
    const Colour col = pass == 0 ? kShadow : kWhite;
    const glm::vec2 off = pass == 0 ? glm::vec2(2.f, -2.f) : glm::vec2(0.f);
    speaker(c, off, col);
    if (on) {
      // Two sound waves as arcs of short strokes.
      for (float r : {18.f, 32.f}) {
        for (int i = 0; i < 12; ++i) {
          const float a0 = -0.8f + 1.6f * static_cast<float>(i) / 12.f;
          const float a1 = -0.8f + 1.6f * static_cast<float>(i + 1) / 12.f;
          c.capsule(glm::vec2(72.f, 64.f) + off + r * glm::vec2(std::cos(a0), std::sin(a0)),
                    glm::vec2(72.f, 64.f) + off + r * glm::vec2(std::cos(a1), std::sin(a1)), 4.f, col);
        }
      }
    } else {
      const Colour cross = pass == 0 ? kShadow : rgb(1.f, 0.3f, 0.25f);
      c.capsule(glm::vec2(82.f, 48.f) + off, glm::vec2(112.f, 80.f) + off, 5.f, cross);
      c.capsule(glm::vec2(82.f, 80.f) + off, glm::vec2(112.f, 48.f) + off, 5.f, cross);
    }
  }
  return c.toPicture();
}

void arcArrow(PaintCanvas& c, glm::vec2 centre, float radius, float from, float to, Colour col) {
  const int steps = 16;
  for (int i = 0; i < steps; ++i) {
    const float a0 = from + (to - from) * static_cast<float>(i) / steps;
    const float a1 = from + (to - from) * static_cast<float>(i + 1) / steps;
    c.capsule(centre + radius * glm::vec2(std::cos(a0), std::sin(a0)),
              centre + radius * glm::vec2(std::cos(a1), std::sin(a1)), 5.f, col);
  }
  // The head points along the arc's direction of travel.
  const glm::vec2 tip = centre + radius * glm::vec2(std::cos(to), std::sin(to));
  const float dir = to > from ? 1.f : -1.f;
  const glm::vec2 tangent = dir * glm::vec2(-std::sin(to), std::cos(to));
  const glm::vec2 normal = glm::vec2(std::cos(to), std::sin(to));
  c.polygon({tip + tangent * 14.f, tip + normal * 12.f, tip - normal * 12.f}, col);
}

Picture switchIcon() {
  // Two arrows chasing each other round: swap the weapon in the hand.
  PaintCanvas c(128, 96);
  const glm::vec2 centre(64.f, 48.f);
  for (int pass = 0; pass < 2; ++pass) {
    const Colour col = pass == 0 ? kShadow : kWhite;
    const glm::vec2 off = pass == 0 ? glm::vec2(2.f, -2.f) : glm::vec2(0.f);
    arcArrow(c, centre + off, 32.f, 0.35f, kPi - 0.35f, col);
    arcArrow(c, centre + off, 32.f, kPi + 0.35f, 2.f * kPi - 0.35f, col);
  }
  return c.toPicture();
}

void gasMask(PaintCanvas& c, glm::vec2 centre, float s, Colour rubber, Colour lens, Colour filter) {
  c.ellipse(centre + glm::vec2(0.f, 4.f) * s, glm::vec2(34.f, 40.f) * s, rubber);
  for (float side : {-1.f, 1.f}) {
    c.disc(centre + glm::vec2(15.f * side, 12.f) * s, 12.f * s, shadeOf(rubber, 0.6f));
    c.disc(centre + glm::vec2(15.f * side, 12.f) * s, 9.f * s, lens);
  }
  c.roundedRect(centre + glm::vec2(-12.f, -38.f) * s, centre + glm::vec2(12.f, -14.f) * s, 6.f * s, filter);
  for (int i = 0; i < 3; ++i) {
    const float y = -32.f + 7.f * static_cast<float>(i);
    c.rect(centre + glm::vec2(-9.f, y) * s, centre + glm::vec2(9.f, y + 2.5f) * s, shadeOf(filter, 0.6f));
  }
}

Picture maskButton() {
  PaintCanvas c(128, 128);
  const glm::vec2 centre(64.f, 64.f);
  c.disc(centre, 60.f, rgb(0.1f, 0.1f, 0.1f, 0.6f));
  c.ring(centre, 57.f, 4.f, rgb(0.9f, 0.85f, 0.3f));
  gasMask(c, centre, 1.1f, rgb(0.85f, 0.85f, 0.82f), rgb(0.55f, 0.8f, 0.85f), rgb(0.7f, 0.7f, 0.65f));
  return c.toPicture();
}

Picture maskView() {
  // Looking out through the mask: two clear lenses in dark rubber, misted towards the rims.
  const int w = 256, h = 144;
  PaintCanvas c(w, h);
  c.shade([&](int x, int y, Colour) {
    const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
    float inside = 1e9f;
    for (float cx : {80.f, 176.f}) {
      const float dx = (fx - cx) / 70.f, dy = (fy - 78.f) / 62.f;
      inside = std::min(inside, std::sqrt(dx * dx + dy * dy));
    }
    if (inside < 0.8f) return rgb(0.7f, 0.85f, 0.8f, 0.08f * inside);
    if (inside < 1.f) return rgb(0.4f, 0.5f, 0.45f, 0.1f + (inside - 0.8f) * 3.5f);
    const float grain = tiledNoise(fx / 4.f, fy / 4.f, 64, 17u);
    return rgb(0.05f + 0.04f * grain, 0.05f + 0.04f * grain, 0.05f, 0.97f);
  });
  return c.toPicture();
}

Picture radiationGrain() {
  // Film grain for the radiation sickness overlay: specks of light over a faint wash.
  const int size = 256;
  PaintCanvas c(size, size);
  c.shade([](int x, int y, Colour) {
    const float speck = latticeHash(x, y, 29u);
    const float blotch = tiledFbm(static_cast<float>(x) / 32.f, static_cast<float>(y) / 32.f, 8, 3, 30u);
    const float a = speck > 0.93f ? 0.8f * (speck - 0.93f) / 0.07f + 0.2f : 0.12f * blotch;
    return rgb(1.f, 1.f, 1.f, a);
  });
  return c.toPicture();
}

std::vector<glm::vec2> coffinOutline(glm::vec2 centre, float s) {
  return {centre + glm::vec2(-14.f, -50.f) * s, centre + glm::vec2(14.f, -50.f) * s, centre + glm::vec2(26.f, 22.f) * s,
          centre + glm::vec2(16.f, 50.f) * s,   centre + glm::vec2(-16.f, 50.f) * s, centre + glm::vec2(-26.f, 22.f) * s};
}

void woodCross(PaintCanvas& c, glm::vec2 centre, float s, Colour col) {
  c.rect(centre + glm::vec2(-3.f, -18.f) * s, centre + glm::vec2(3.f, 28.f) * s, col);
  c.rect(centre + glm::vec2(-12.f, 12.f) * s, centre + glm::vec2(12.f, 18.f) * s, col);
}

Picture coffin(bool open) {
  PaintCanvas c(128, 128);
  const Colour wood = rgb(0.45f, 0.27f, 0.14f), edge = rgb(0.2f, 0.11f, 0.05f);
  if (open) {
    // The box seen from above with its lid slid aside and something glowing inside.
    const glm::vec2 box(54.f, 62.f), lid(86.f, 66.f);
    c.polygon(coffinOutline(box, 1.12f), edge);
    c.polygon(coffinOutline(box, 1.f), rgb(0.15f, 0.08f, 0.05f));
    c.polygon(coffinOutline(box, 0.8f), rgb(0.55f, 0.12f, 0.12f));
    c.disc(box + glm::vec2(0.f, 2.f), 18.f, rgb(1.f, 0.85f, 0.3f, 0.35f));
    c.disc(box + glm::vec2(0.f, 2.f), 9.f, rgb(1.f, 0.95f, 0.6f, 0.9f));
    std::vector<glm::vec2> tilted;
    for (glm::vec2 p : coffinOutline({0.f, 0.f}, 0.9f)) {
      const float a = -0.35f;
      tilted.push_back(lid + glm::vec2(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)));
    }
    c.polygon(tilted, edge);
    std::vector<glm::vec2> inner;
    for (glm::vec2 p : tilted) inner.push_back(lid + (p - lid) * 0.88f);
    c.polygon(inner, wood);
  } else {
    const glm::vec2 centre(64.f, 64.f);
    c.polygon(coffinOutline(centre, 1.12f), edge);
    c.polygon(coffinOutline(centre, 1.f), wood);
    c.polygon(coffinOutline(centre, 0.86f), shadeOf(wood, 1.15f));
    woodCross(c, centre, 1.f, rgb(0.85f, 0.7f, 0.3f));
  }
  return c.toPicture();
}

// The radiation trefoil: three blades round a hub.
void trefoil(PaintCanvas& c, glm::vec2 centre, float r, Colour col) {
  for (int i = 0; i < 3; ++i) {
    const float mid = kPi / 2.f + 2.f * kPi * static_cast<float>(i) / 3.f;
    std::vector<glm::vec2> blade;
    for (int k = 0; k <= 6; ++k) {
      const float a = mid - kPi / 6.f + kPi / 3.f * static_cast<float>(k) / 6.f;
      blade.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    // Each blade is a convex wedge from the hub's rim out to the outer arc.
    std::vector<glm::vec2> wedge{centre + 0.28f * r * glm::vec2(std::cos(mid - kPi / 6.f), std::sin(mid - kPi / 6.f))};
    wedge.insert(wedge.end(), blade.begin(), blade.end());
    wedge.push_back(centre + 0.28f * r * glm::vec2(std::cos(mid + kPi / 6.f), std::sin(mid + kPi / 6.f)));
    c.polygon(wedge, col);
  }
  c.disc(centre, 0.18f * r, col);
}

Picture radiationIcon() {
  PaintCanvas c(128, 128);
  trefoil(c, {66.f, 62.f}, 54.f, kShadow);
  trefoil(c, {64.f, 64.f}, 54.f, kWhite);
  return c.toPicture();
}

Picture radiationAlert() {
  // A warning sign: black trefoil on a yellow triangle with a dark rim.
  PaintCanvas c(128, 128);
  const std::vector<glm::vec2> outer{{64.f, 122.f}, {4.f, 10.f}, {124.f, 10.f}};
  const std::vector<glm::vec2> inner{{64.f, 108.f}, {16.f, 18.f}, {112.f, 18.f}};
  c.polygon(outer, rgb(0.1f, 0.08f, 0.05f));
  c.polygon(inner, rgb(1.f, 0.82f, 0.1f));
  trefoil(c, {64.f, 50.f}, 30.f, rgb(0.1f, 0.08f, 0.05f));
  return c.toPicture();
}

Picture maskBought() {
  PaintCanvas c(64, 64);
  gasMask(c, {33.f, 31.f}, 0.7f, kShadow, kShadow, kShadow);
  gasMask(c, {32.f, 32.f}, 0.7f, kWhite, rgb(0.6f, 0.6f, 0.6f), rgb(0.85f, 0.85f, 0.85f));
  return c.toPicture();
}

Picture keyCap() {
  // A keyboard key seen from above: a dark rim, the sloped sides, a light top where the HUD writes
  // the letter in dark ink.
  PaintCanvas c(64, 64);
  c.roundedRect({2.f, 0.f}, {62.f, 60.f}, 10.f, kShadow);
  c.roundedRect({2.f, 4.f}, {62.f, 62.f}, 10.f, rgb(0.12f, 0.12f, 0.13f));
  c.roundedRect({5.f, 7.f}, {59.f, 59.f}, 8.f, rgb(0.55f, 0.55f, 0.57f));
  c.roundedRect({10.f, 13.f}, {54.f, 56.f}, 6.f, rgb(0.92f, 0.92f, 0.9f));
  return c.toPicture();
}

}  // namespace

std::vector<NamedPainter> iconPainters() {
  return {
      {"icon_sound_on", [] { return soundIcon(true); }},
      {"icon_sound_off", [] { return soundIcon(false); }},
      {"icon_cambio_arma", switchIcon},
      {"boton_mascara", maskButton},
      {"icono_mascara", maskBought},
      {"icono_radiacion", radiationIcon},
      {"alerta_radiacion", radiationAlert},
      {"mascara_gas", maskView},
      {"radiacion_grano", radiationGrain},
      {"ataul_cerrado", [] { return coffin(false); }},
      {"ataul_abierto", [] { return coffin(true); }},
      {"tecla", keyCap},
  };
}

}  // namespace asedio
