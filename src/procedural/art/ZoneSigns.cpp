// The signs that hang over the shops' zones in the map: the weapon shop's board with a gold pistol on
// a coin, the black market's dark board with its coffin. Both read the same from front and back.
#include <cmath>
#include <vector>

#include "procedural/art/Noise.h"
#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"

namespace asedio {

namespace {

constexpr int kSignWidth = 256;
constexpr int kSignHeight = 128;

// Planks with a dark frame; the tint of the map's light does the rest.
void board(PaintCanvas& c, Colour wood, Colour frame, std::uint32_t seed) {
  c.shade([&](int x, int y, Colour) {
    const float grain = tiledNoise(static_cast<float>(x) / 24.f, static_cast<float>(y) / 3.f, 16, 64, seed);
    const bool seam = y % 32 < 2;
    return shadeOf(wood, seam ? 0.55f : 0.85f + 0.3f * grain);
  });
  const float w = static_cast<float>(kSignWidth), h = static_cast<float>(kSignHeight);
  c.rect({0.f, 0.f}, {w, 8.f}, frame);
  c.rect({0.f, h - 8.f}, {w, h}, frame);
  c.rect({0.f, 0.f}, {8.f, h}, frame);
  c.rect({w - 8.f, 0.f}, {w, h}, frame);
}

void pistol(PaintCanvas& c, glm::vec2 at, float s, Colour col) {
  c.roundedRect(at + glm::vec2(-34.f, 6.f) * s, at + glm::vec2(30.f, 22.f) * s, 3.f * s, col);  // slide
  c.polygon({at + glm::vec2(-30.f, 8.f) * s, at + glm::vec2(-12.f, 8.f) * s, at + glm::vec2(-6.f, -26.f) * s,
             at + glm::vec2(-26.f, -26.f) * s},
            col);  // grip
  c.ring(at + glm::vec2(-2.f, 2.f) * s, 7.f * s, 3.f * s, col);  // trigger guard
}

Picture shopSign() {
  PaintCanvas c(kSignWidth, kSignHeight);
  board(c, rgb(0.55f, 0.36f, 0.18f), rgb(0.22f, 0.12f, 0.05f), 51u);
  const Colour gold = rgb(1.f, 0.8f, 0.2f), dark = rgb(0.2f, 0.1f, 0.03f);
  for (float side : {-1.f, 1.f}) {
    const glm::vec2 coin(128.f + 78.f * side, 64.f);
    c.disc(coin, 26.f, dark);
    c.disc(coin, 22.f, gold);
    c.ring(coin, 15.f, 2.5f, shadeOf(gold, 0.7f));
  }
  pistol(c, {134.f, 62.f}, 1.45f, dark);
  pistol(c, {130.f, 66.f}, 1.45f, gold);
  return c.toPicture();
}

Picture blackMarketSign() {
  PaintCanvas c(kSignWidth, kSignHeight);
  board(c, rgb(0.2f, 0.12f, 0.25f), rgb(0.06f, 0.03f, 0.08f), 52u);
  const glm::vec2 centre(128.f, 64.f);
  auto coffin = [&](float s) {
    return std::vector<glm::vec2>{centre + glm::vec2(-14.f, -50.f) * s, centre + glm::vec2(14.f, -50.f) * s,
                                  centre + glm::vec2(26.f, 22.f) * s,   centre + glm::vec2(16.f, 50.f) * s,
                                  centre + glm::vec2(-16.f, 50.f) * s,  centre + glm::vec2(-26.f, 22.f) * s};
  };
  c.polygon(coffin(1.05f), rgb(0.05f, 0.02f, 0.02f));
  c.polygon(coffin(0.92f), rgb(0.45f, 0.27f, 0.14f));
  c.rect(centre + glm::vec2(-3.f, -16.f), centre + glm::vec2(3.f, 26.f), rgb(0.95f, 0.75f, 0.3f));
  c.rect(centre + glm::vec2(-11.f, 11.f), centre + glm::vec2(11.f, 17.f), rgb(0.95f, 0.75f, 0.3f));
  // Candles either side, for the shady trade.
  for (float side : {-1.f, 1.f}) {
    const glm::vec2 base(128.f + 80.f * side, 30.f);
    c.rect(base + glm::vec2(-6.f, 0.f), base + glm::vec2(6.f, 44.f), rgb(0.9f, 0.88f, 0.8f));
    c.ellipse(base + glm::vec2(0.f, 56.f), {6.f, 11.f}, rgb(1.f, 0.7f, 0.2f));
    c.ellipse(base + glm::vec2(0.f, 54.f), {3.f, 6.f}, rgb(1.f, 0.95f, 0.7f));
  }
  return c.toPicture();
}

}  // namespace

std::vector<NamedPainter> zoneSignPainters() {
  return {
      {"cartel_tienda", shopSign},
      {"cartel_mercado_negro", blackMarketSign},
  };
}

}  // namespace asedio
