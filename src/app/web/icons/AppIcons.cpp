// The installed page's icons, painted at build time from the game's own zombie: app-icons OUT SIZE...
//
// Built for node (the browser build's toolchain has no native compiler of its own), so the icons come
// from the very painter the page draws its zombies with. Writes OUT/icon-SIZE.png for each size.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "procedural/art/Picture.h"
#include "procedural/art/ZombieFrames.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Rgba {
  float r, g, b, a;
};

// The sheet's pixel at texture coordinates (u, v), bilinear, origin bottom-left as the sheet's rows.
Rgba sample(const asedio::Picture& sheet, float u, float v) {
  const float x = std::clamp(u * static_cast<float>(sheet.width) - 0.5f, 0.f, static_cast<float>(sheet.width - 1));
  const float y = std::clamp(v * static_cast<float>(sheet.height) - 0.5f, 0.f, static_cast<float>(sheet.height - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, sheet.width - 1), y1 = std::min(y0 + 1, sheet.height - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  Rgba out{0, 0, 0, 0};
  auto add = [&](int px, int py, float weight) {
    const std::uint8_t* p = &sheet.rgba[(static_cast<std::size_t>(py) * sheet.width + px) * 4];
    // Weighted by alpha, so the figure's edge does not pick up the sheet's transparent black.
    const float a = p[3] / 255.f * weight;
    out.r += p[0] / 255.f * a;
    out.g += p[1] / 255.f * a;
    out.b += p[2] / 255.f * a;
    out.a += a;
  };
  add(x0, y0, (1 - fx) * (1 - fy));
  add(x1, y0, fx * (1 - fy));
  add(x0, y1, (1 - fx) * fy);
  add(x1, y1, fx * fy);
  if (out.a > 0) {
    out.r /= out.a;
    out.g /= out.a;
    out.b /= out.a;
  }
  return out;
}

// A full-bleed square (launchers may cut it to a circle): a dark red glow behind the zombie walking
// towards the player, its first walking frame seen from the front.
std::vector<std::uint8_t> paintIcon(const asedio::Picture& sheet, int size) {
  const asedio::ZombieFrame frame = asedio::frameFor("andar", 0.f);
  // The front view is the sheet's top-left cell: a quarter of its width, half its height.
  const float u0 = frame.u * 0.25f, v0 = 0.5f + frame.v * 0.5f;
  const float du = frame.width * 0.25f, dv = frame.height * 0.5f;
  // The figure fills 80% of the height, keeping the frame's own proportions.
  const float frameAspect = (du * static_cast<float>(sheet.width)) / (dv * static_cast<float>(sheet.height));
  const float figureH = 0.8f * static_cast<float>(size), figureW = figureH * frameAspect;
  const float left = (static_cast<float>(size) - figureW) / 2.f, bottom = 0.06f * static_cast<float>(size);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int row = 0; row < size; ++row) {
    for (int col = 0; col < size; ++col) {
      const float cx = (static_cast<float>(col) + 0.5f) / static_cast<float>(size) - 0.5f;
      const float cy = (static_cast<float>(row) + 0.5f) / static_cast<float>(size) - 0.45f;
      const float glow = std::clamp(1.f - 1.6f * std::sqrt(cx * cx + cy * cy), 0.f, 1.f);
      Rgba pixel{0.08f + 0.45f * glow, 0.02f + 0.04f * glow, 0.02f + 0.03f * glow, 1.f};
      // Rows are written top first; the sheet counts from the bottom.
      const float y = static_cast<float>(size - 1 - row) + 0.5f - bottom;
      const float x = static_cast<float>(col) + 0.5f - left;
      if (x >= 0 && x < figureW && y >= 0 && y < figureH) {
        const Rgba z = sample(sheet, u0 + du * x / figureW, v0 + dv * y / figureH);
        pixel.r = pixel.r * (1 - z.a) + z.r * z.a;
        pixel.g = pixel.g * (1 - z.a) + z.g * z.a;
        pixel.b = pixel.b * (1 - z.a) + z.b * z.a;
      }
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(row) * size + col) * 4];
      out[0] = static_cast<std::uint8_t>(std::lround(std::clamp(pixel.r, 0.f, 1.f) * 255.f));
      out[1] = static_cast<std::uint8_t>(std::lround(std::clamp(pixel.g, 0.f, 1.f) * 255.f));
      out[2] = static_cast<std::uint8_t>(std::lround(std::clamp(pixel.b, 0.f, 1.f) * 255.f));
      out[3] = 255;
    }
  }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: app-icons OUT_FOLDER SIZE...\n");
    return 2;
  }
  const auto sheet = asedio::paintTexture("zombi_normal");
  if (!sheet || sheet->empty()) {
    std::fprintf(stderr, "app-icons: the zombie painter drew nothing\n");
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "app-icons: %s is no icon size (16-1024)\n", argv[i]);
      return 2;
    }
    const std::vector<std::uint8_t> rgba = paintIcon(*sheet, size);
    const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (!stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4)) {
      std::fprintf(stderr, "app-icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
