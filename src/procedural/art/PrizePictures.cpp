// The black market's pictures of its three special weapons: a raffle card for each while the draw
// spins ("sorteo_*") and the prize shown in gold light when it is won ("premio_*").
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "procedural/Angles.h"
#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"
#include "procedural/art/WeaponModels.h"

namespace asedio {

namespace {

constexpr int kPrizeWidth = 256;
constexpr int kPrizeHeight = 160;

// The weapon seen from its right side, turned a little towards the eye and fitted to the picture.
void drawSideView(PaintCanvas& canvas, const std::string& weapon) {
  const Model model = weaponModel(weapon);
  const glm::mat4 turn = glm::rotate(glm::rotate(glm::mat4(1.f), 1.25f, glm::vec3(0.f, 1.f, 0.f)), 0.25f,
                                     glm::vec3(0.f, 0.f, 1.f));
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const Solid& s : transformed(model, turn))
    for (const Solid::Face& f : s.faces)
      for (const glm::vec3& p : f.points) lo = glm::min(lo, p), hi = glm::max(hi, p);
  GunCell cell{{8, 8, kPrizeWidth - 8, kPrizeHeight - 8}};
  cell.aspect = static_cast<float>(kPrizeWidth - 16) / static_cast<float>(kPrizeHeight - 16);
  cell.centreY = 0.5f;
  // Far enough for the longer of its length and height to fill four fifths of the picture.
  const float span = std::max((hi.x - lo.x) / cell.aspect, hi.y - lo.y);
  const float distance = span * cell.focal / 0.8f + (hi.z - lo.z) * 0.5f;
  const glm::mat4 place = glm::translate(glm::mat4(1.f), glm::vec3(-(lo + hi).x * 0.5f, -(lo + hi).y * 0.5f,
                                                                   distance - (lo + hi).z * 0.5f)) *
                          turn;
  drawModel(canvas, cell, transformed(model, place));
}

Picture raffleCard(const std::string& weapon, Colour tint) {
  PaintCanvas c(kPrizeWidth, kPrizeHeight);
  c.roundedRect({2.f, 2.f}, {kPrizeWidth - 2.f, kPrizeHeight - 2.f}, 14.f, rgb(0.9f, 0.8f, 0.45f));
  c.roundedRect({6.f, 6.f}, {kPrizeWidth - 6.f, kPrizeHeight - 6.f}, 11.f,
                mixColour(rgb(0.12f, 0.1f, 0.14f), tint, 0.35f));
  drawSideView(c, weapon);
  return c.toPicture();
}

Picture prize(const std::string& weapon) {
  PaintCanvas c(kPrizeWidth, kPrizeHeight);
  const glm::vec2 centre(kPrizeWidth * 0.5f, kPrizeHeight * 0.5f);
  // Rays of gold light behind the prize, fading out to the edges.
  for (int i = 0; i < 16; ++i) {
    const float a = 2.f * kPi * static_cast<float>(i) / 16.f;
    c.polygon({centre, centre + 200.f * glm::vec2(std::cos(a - 0.1f), std::sin(a - 0.1f)),
               centre + 200.f * glm::vec2(std::cos(a + 0.1f), std::sin(a + 0.1f))},
              rgb(1.f, 0.85f, 0.3f, 0.35f));
  }
  c.ellipse(centre, {90.f, 60.f}, rgb(1.f, 0.95f, 0.6f, 0.45f));
  drawSideView(c, weapon);
  return c.toPicture();
}

}  // namespace

std::vector<NamedPainter> prizePainters() {
  return {
      {"sorteo_gunb", [] { return raffleCard("GunB", rgb(0.8f, 0.2f, 0.1f)); }},
      {"sorteo_minigun", [] { return raffleCard("MiniGun", rgb(0.2f, 0.4f, 0.9f)); }},
      {"sorteo_laser", [] { return raffleCard("Laser", rgb(0.2f, 0.9f, 0.8f)); }},
      {"premio_gunb", [] { return prize("GunB"); }},
      {"premio_minigun", [] { return prize("MiniGun"); }},
      {"premio_laser", [] { return prize("Laser"); }},
  };
}

}  // namespace asedio
