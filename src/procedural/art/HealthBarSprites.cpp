// The health bar: eleven rows of one texture, row i showing i of ten segments lit, so the empty bar
// is the bottom row and the full one the top, as the bar's sprites cut it.
#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"

namespace asedio {

namespace {

constexpr int kBarWidth = 128;
constexpr int kRow = 16;
constexpr int kSegments = 10;

Picture healthBar() {
  PaintCanvas canvas(kBarWidth, kRow * (kSegments + 1));
  for (int lit = 0; lit <= kSegments; ++lit) {
    const float y0 = static_cast<float>(lit * kRow);
    canvas.setClip({0, lit * kRow, kBarWidth, (lit + 1) * kRow});
    // A dark rounded frame, one pixel in from the row's edges so rows never bleed into each other.
    canvas.roundedRect({1.f, y0 + 1.f}, {kBarWidth - 1.f, y0 + kRow - 1.f}, 4.f, rgb(0.05f, 0.05f, 0.05f, 0.85f));
    // Lit segments go from red when almost empty to green when full.
    const Colour colour = mixColour(rgb(0.9f, 0.12f, 0.08f), rgb(0.25f, 0.85f, 0.2f),
                                    static_cast<float>(lit) / static_cast<float>(kSegments));
    const float seg = (kBarWidth - 6.f) / static_cast<float>(kSegments);
    for (int s = 0; s < kSegments; ++s) {
      const float x0 = 3.f + seg * static_cast<float>(s);
      const bool on = s < lit;
      canvas.roundedRect({x0 + 0.5f, y0 + 3.f}, {x0 + seg - 0.5f, y0 + kRow - 3.f}, 1.5f,
                         on ? colour : rgb(0.2f, 0.2f, 0.2f, 0.7f));
      if (on) canvas.rect({x0 + 1.f, y0 + kRow - 6.f}, {x0 + seg - 1.f, y0 + kRow - 4.f}, rgb(1.f, 1.f, 1.f, 0.3f));
    }
  }
  canvas.clearClip();
  return canvas.toPicture();
}

}  // namespace

std::vector<NamedPainter> healthBarPainters() { return {{"health_bar", healthBar}}; }

}  // namespace asedio
