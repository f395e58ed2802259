// Scenery textures: brick, block, plaster, concrete, wood, metal, stone, sewer, ground, floor and ceiling surfaces.
//
// The renderer maps scenery in world units, one tile every 2 m, so each texture is one seamless
// 128 px tile: noise, courses and stone cells all wrap with it. Bricks are 12.5 cm courses, planks
// 25-50 cm wide, so the scale reads right next to a 1.8 m zombie.
#include <algorithm>
#include <cmath>
#include <utility>

#include "procedural/art/Noise.h"
#include "procedural/art/Painters.h"
#include "procedural/art/Surface.h"

namespace asedio {

namespace {

constexpr int kTile = 128;
constexpr float kTileF = static_cast<float>(kTile);

// Noise over the tile at `period` lattice cells a tile.
float grain(float x, float y, int period, std::uint32_t seed, int octaves = 3) {
  return tiledFbm(x / kTileF * static_cast<float>(period), y / kTileF * static_cast<float>(period), period, octaves,
                  seed);
}

// Grain stretched along one axis: `periodX` and `periodY` lattice cells across the tile.
float streaks(float x, float y, int periodX, int periodY, std::uint32_t seed, int octaves = 2) {
  return tiledFbm(x / kTileF * static_cast<float>(periodX), y / kTileF * static_cast<float>(periodY), periodX, periodY,
                  octaves, seed);
}

Colour vary(Colour c, float amount) { return shadeOf(c, 1.f + amount); }

// Bricks of a base colour, each a little different, with recessed mortar.
Picture bricks(Colour brick, Colour mortar, std::uint32_t seed, float grime) {
  return paintSurface(kTile, [=](float x, float y) {
    const BrickCell b = brickAt(x, y, kTile, 16, 8);
    const float fine = grain(x, y, 32, seed);
    const float blotch = grain(x, y, 4, seed + 3u, 2);
    if (b.edge < 1.2f) return vary(mortar, (fine - 0.5f) * 0.3f - grime * blotch * 0.3f);
    const float tone = (latticeHash(b.id, 0, seed) - 0.5f) * 0.28f;
    Colour c = vary(brick, tone + (fine - 0.5f) * 0.35f);
    // Light catches the top edge of each brick, the bottom edge sits in shadow.
    if (b.v > 0.8f) c = shadeOf(c, 1.08f);
    if (b.v < 0.2f) c = shadeOf(c, 0.9f);
    return mixColour(c, rgb(0.12f, 0.14f, 0.08f), grime * std::clamp((blotch - 0.45f) * 3.f, 0.f, 1.f));
  });
}

Picture wall() {
  // Painted concrete blocks, 50 x 25 cm.
  return paintSurface(kTile, [](float x, float y) {
    const BrickCell b = brickAt(x, y, kTile, 8, 4);
    const float fine = grain(x, y, 32, 11u);
    const float stain = grain(x, y, 4, 12u, 2);
    Colour c = rgb(0.72f, 0.70f, 0.64f);
    if (b.edge < 1.5f) c = rgb(0.55f, 0.53f, 0.49f);
    c = vary(c, (fine - 0.5f) * 0.18f + (latticeHash(b.id, 1, 13u) - 0.5f) * 0.06f);
    return mixColour(c, rgb(0.45f, 0.42f, 0.36f), std::clamp((stain - 0.55f) * 2.5f, 0.f, 0.6f));
  });
}

Picture plaster() {
  return paintSurface(kTile, [](float x, float y) {
    const float fine = grain(x, y, 64, 21u, 2);
    const float broad = grain(x, y, 4, 22u, 3);
    Colour c = vary(rgb(0.86f, 0.80f, 0.68f), (fine - 0.5f) * 0.12f + (broad - 0.5f) * 0.2f);
    // Patches where the plaster has fallen off show the brick underneath.
    const float loss = grain(x, y, 8, 23u, 3);
    if (loss > 0.74f) {
      const BrickCell b = brickAt(x, y, kTile, 16, 8);
      c = b.edge < 1.2f ? rgb(0.5f, 0.46f, 0.4f) : vary(rgb(0.58f, 0.28f, 0.2f), (fine - 0.5f) * 0.3f);
    } else if (loss > 0.71f) {
      c = shadeOf(c, 0.75f);
    }
    return c;
  });
}

Picture concrete() {
  return paintSurface(kTile, [](float x, float y) {
    const float fine = grain(x, y, 64, 31u, 2);
    const float broad = grain(x, y, 8, 32u, 3);
    Colour c = vary(rgb(0.56f, 0.56f, 0.54f), (fine - 0.5f) * 0.25f + (broad - 0.5f) * 0.25f);
    // Formwork seams every metre and a few air pits.
    if (std::fmod(y, 64.f) < 1.5f) c = shadeOf(c, 0.8f);
    if (latticeHash(static_cast<int>(x), static_cast<int>(y), 33u) > 0.995f) c = shadeOf(c, 0.6f);
    return c;
  });
}

Picture planks(bool vertical, int count, Colour wood, std::uint32_t seed, float gapShade) {
  return paintSurface(kTile, [=](float x, float y) {
    const float across = vertical ? x : y;
    const float along = vertical ? y : x;
    const float width = kTileF / static_cast<float>(count);
    const int plank = static_cast<int>(across / width);
    const float inPlank = across - static_cast<float>(plank) * width;
    if (inPlank < 1.5f) return shadeOf(wood, gapShade);
    const float tone = (latticeHash(plank, 0, seed) - 0.5f) * 0.3f;
    // Grain runs along the plank: stretched noise bent into rings.
    const std::uint32_t s = seed + static_cast<std::uint32_t>(plank);
    const float stretched = vertical ? streaks(x, y, 32, 2, s) : streaks(x, y, 2, 32, s);
    const float rings = 0.5f + 0.5f * std::sin(stretched * 40.f);
    Colour c = vary(wood, tone + (rings - 0.5f) * 0.25f);
    // Nails near the plank's ends.
    const float nailAlong = std::fmod(along + 8.f, 64.f);
    if (std::abs(nailAlong - 8.f) < 1.5f && std::abs(inPlank - width * 0.5f) < 1.5f) c = rgb(0.2f, 0.2f, 0.22f);
    return c;
  });
}

Picture fence() {
  // Weathered pickets with two rails across them.
  const Picture base = planks(true, 8, rgb(0.55f, 0.42f, 0.28f), 41u, 0.35f);
  PaintCanvas canvas(kTile, kTile);
  canvas.shade([&](int x, int y, Colour) {
    const std::size_t i = (static_cast<std::size_t>(y) * kTile + static_cast<std::size_t>(x)) * 4;
    Colour c = rgb(base.rgba[i] / 255.f, base.rgba[i + 1] / 255.f, base.rgba[i + 2] / 255.f);
    const float fy = static_cast<float>(y);
    for (float rail : {24.f, 96.f}) {
      if (std::abs(fy - rail) < 7.f) c = vary(rgb(0.48f, 0.36f, 0.24f), (streaks(static_cast<float>(x), fy, 4, 32, 42u) - 0.5f) * 0.3f);
      if (std::abs(fy - rail) >= 7.f && std::abs(fy - rail) < 9.f) c = shadeOf(c, 0.7f);
    }
    return c;
  });
  return canvas.toPicture();
}

Picture crate() {
  // A wooden crate side: planks inside a frame, braced corner to corner. One face per tile.
  const Picture boards = planks(false, 4, rgb(0.62f, 0.46f, 0.28f), 6u, 0.45f);
  PaintCanvas canvas(kTile, kTile);
  canvas.shade([&](int x, int y, Colour) {
    const std::size_t i = (static_cast<std::size_t>(y) * kTile + static_cast<std::size_t>(x)) * 4;
    return rgb(boards.rgba[i] / 255.f, boards.rgba[i + 1] / 255.f, boards.rgba[i + 2] / 255.f);
  });
  const Colour frame = rgb(0.5f, 0.36f, 0.2f), edge = rgb(0.25f, 0.17f, 0.1f);
  canvas.capsule({14.f, 14.f}, {114.f, 114.f}, 9.f, edge);
  canvas.capsule({14.f, 14.f}, {114.f, 114.f}, 7.f, frame);
  for (const auto& [lo, hi] : {std::pair{glm::vec2(0.f, 0.f), glm::vec2(128.f, 14.f)},
                               std::pair{glm::vec2(0.f, 114.f), glm::vec2(128.f, 128.f)},
                               std::pair{glm::vec2(0.f, 0.f), glm::vec2(14.f, 128.f)},
                               std::pair{glm::vec2(114.f, 0.f), glm::vec2(128.f, 128.f)}}) {
    canvas.rect(lo, hi, frame);
  }
  canvas.rect({13.f, 13.f}, {115.f, 15.f}, edge);
  canvas.rect({13.f, 113.f}, {115.f, 115.f}, edge);
  canvas.rect({13.f, 13.f}, {15.f, 115.f}, edge);
  canvas.rect({113.f, 13.f}, {115.f, 115.f}, edge);
  return canvas.toPicture();
}

Picture metal() {
  return paintSurface(kTile, [](float x, float y) {
    // Plate joints sit inside the tile, not on its edge, so the wrap falls on plain plate.
    const float lx = std::fmod(x + 16.f, 64.f), ly = std::fmod(y + 16.f, 64.f);
    const float brushed = streaks(x, y, 1, 64, 51u);
    Colour c = vary(rgb(0.5f, 0.53f, 0.56f), (brushed - 0.5f) * 0.2f);
    if (lx < 1.5f || ly < 1.5f) return rgb(0.25f, 0.26f, 0.28f);
    // Rivets along the plate edges.
    for (float rx : {5.f, 32.f, 59.f}) {
      for (float ry : {5.f, 59.f}) {
        const float d = std::hypot(lx - rx, ly - ry);
        if (d < 2.2f) c = d < 1.f ? rgb(0.75f, 0.77f, 0.8f) : rgb(0.35f, 0.36f, 0.38f);
      }
    }
    const float rust = grain(x, y, 4, 52u, 3);
    return mixColour(c, rgb(0.45f, 0.25f, 0.12f), std::clamp((rust - 0.58f) * 3.f, 0.f, 0.7f));
  });
}

Picture pipe() {
  return paintSurface(kTile, [](float x, float y) {
    const float streak = streaks(x, y, 32, 2, 61u, 3);
    Colour c = vary(rgb(0.42f, 0.3f, 0.2f), (streak - 0.5f) * 0.5f);
    // Flanged joints every metre, with bolt heads.
    const float j = std::fmod(y, 64.f);
    if (j < 6.f) {
      c = rgb(0.32f, 0.26f, 0.2f);
      if (std::fmod(x, 16.f) < 3.f && j > 1.5f && j < 4.5f) c = rgb(0.55f, 0.5f, 0.42f);
    }
    const float slime = grain(x, y, 4, 62u, 2);
    return mixColour(c, rgb(0.2f, 0.28f, 0.12f), std::clamp((slime - 0.6f) * 3.f, 0.f, 0.6f));
  });
}

Picture roof() {
  // Clay tiles in courses of 25 cm, each overlapping the one below.
  return paintSurface(kTile, [](float x, float y) {
    const int row = static_cast<int>(y / 16.f);
    const float shift = (row % 2) ? 8.f : 0.f;
    const float tx = std::fmod(x + shift, 16.f);
    const float ty = std::fmod(y, 16.f);
    const float across = (tx - 8.f) / 8.f;
    // The rounded lower lip of each tile is darker where it casts onto the course below.
    const float lip = 3.f * (1.f - across * across);
    const int col = static_cast<int>((x + shift) / 16.f) % 8;
    Colour c = vary(rgb(0.66f, 0.3f, 0.18f), (latticeHash(col, row, 71u) - 0.5f) * 0.25f +
                                                (grain(x, y, 32, 72u) - 0.5f) * 0.25f);
    c = shadeOf(c, 0.8f + 0.35f * (1.f - across * across));
    if (ty < lip) c = shadeOf(c, 0.55f);
    return c;
  });
}

Picture sandbags() {
  return paintSurface(kTile, [](float x, float y) {
    const int row = static_cast<int>(y / 32.f);
    const float shift = (row % 2) ? 32.f : 0.f;
    const float bx = std::fmod(x + shift, 64.f) - 32.f;
    const float by = std::fmod(y, 32.f) - 16.f;
    // A bag bulges: bright at its middle, shading off to its seams.
    const float r = std::hypot(bx / 31.f, by / 15.f);
    const float weave = (static_cast<int>(x) + static_cast<int>(y)) % 2 ? 0.96f : 1.04f;
    Colour c = vary(rgb(0.68f, 0.6f, 0.42f), (grain(x, y, 16, 81u) - 0.5f) * 0.25f);
    c = shadeOf(c, weave * (1.1f - 0.55f * r * r));
    if (r > 1.f) c = rgb(0.25f, 0.21f, 0.15f);
    return c;
  });
}

Picture stone(Colour base, std::uint32_t seed, float wet) {
  return paintSurface(kTile, [=](float x, float y) {
    const StoneCell s = stoneAt(x, y, kTile, 6, seed);
    const float crack = s.f2 - s.f1;
    const float fine = grain(x, y, 32, seed + 1u);
    if (crack < 0.06f) return vary(base, -0.55f);
    Colour c = vary(base, (latticeHash(static_cast<int>(s.id), 3, seed) - 0.5f) * 0.3f + (fine - 0.5f) * 0.3f);
    // Stones are domed: darker towards their edges.
    c = shadeOf(c, 0.8f + 0.25f * std::min(1.f, crack * 3.f));
    const float puddle = grain(x, y, 4, seed + 2u, 2);
    return mixColour(c, rgb(0.1f, 0.13f, 0.1f), wet * std::clamp((puddle - 0.5f) * 3.f, 0.f, 1.f));
  });
}

Picture grass() {
  return paintSurface(kTile, [](float x, float y) {
    const float broad = grain(x, y, 4, 91u, 3);
    const float fine = grain(x, y, 64, 92u, 2);
    Colour c = mixColour(rgb(0.24f, 0.42f, 0.15f), rgb(0.42f, 0.5f, 0.2f), broad);
    c = vary(c, (fine - 0.5f) * 0.5f);
    // Bare earth shows through in the thinnest patches.
    return mixColour(c, rgb(0.4f, 0.32f, 0.2f), std::clamp((0.32f - broad) * 4.f, 0.f, 1.f));
  });
}

Picture gravel() {
  return paintSurface(kTile, [](float x, float y) {
    const StoneCell s = stoneAt(x, y, kTile, 24, 101u);
    const float tone = latticeHash(static_cast<int>(s.id), 0, 102u);
    if (s.f2 - s.f1 < 0.12f) return rgb(0.22f, 0.2f, 0.18f);
    return vary(mixColour(rgb(0.55f, 0.52f, 0.48f), rgb(0.45f, 0.4f, 0.34f), tone), 0.15f - s.f1 * 0.3f);
  });
}

Picture ground() {
  // Trodden earth with a scatter of pebbles.
  return paintSurface(kTile, [](float x, float y) {
    const StoneCell s = stoneAt(x, y, kTile, 16, 131u);
    Colour c = vary(rgb(0.42f, 0.33f, 0.22f), (grain(x, y, 8, 132u, 3) - 0.5f) * 0.4f + (grain(x, y, 64, 133u, 1) - 0.5f) * 0.15f);
    if (latticeHash(static_cast<int>(s.id), 1, 134u) > 0.7f && s.f1 < 0.18f) c = vary(rgb(0.55f, 0.5f, 0.44f), 0.2f - s.f1);
    return c;
  });
}

Picture sand() {
  return paintSurface(kTile, [](float x, float y) {
    // Eight ripples a tile, so the wave closes on itself at the tile's edge.
    const float ripple = 0.5f + 0.5f * std::sin((y + grain(x, y, 4, 111u) * 30.f) * (2.f * 3.14159265f * 8.f / kTileF));
    return vary(rgb(0.78f, 0.68f, 0.48f), (grain(x, y, 64, 112u, 2) - 0.5f) * 0.2f + (ripple - 0.5f) * 0.08f);
  });
}

Picture floorTiles() {
  // Worn 25 cm terracotta floor tiles.
  return paintSurface(kTile, [](float x, float y) {
    const float lx = std::fmod(x, 16.f), ly = std::fmod(y, 16.f);
    if (lx < 1.f || ly < 1.f) return rgb(0.3f, 0.27f, 0.24f);
    const int id = static_cast<int>(x / 16.f) + 8 * static_cast<int>(y / 16.f);
    return vary(rgb(0.62f, 0.4f, 0.3f), (latticeHash(id, 0, 121u) - 0.5f) * 0.2f + (grain(x, y, 32, 122u) - 0.5f) * 0.3f);
  });
}

Picture ceiling() {
  // Whitewashed plaster between dark joists a metre apart, as a village house's rooms have: light
  // enough to read as indoors, and plainly not the roof tiles above it.
  return paintSurface(kTile, [](float x, float y) {
    const float fine = grain(x, y, 64, 141u, 2);
    const float broad = grain(x, y, 4, 142u, 3);
    // Joists run along y, centred a quarter and three quarters across the tile, 12 cm wide.
    const float toJoist = std::abs(std::fmod(x, 64.f) - 32.f);
    if (toJoist < 4.f) {
      const float wood = streaks(x, y, 2, 32, 143u);
      Colour c = vary(rgb(0.36f, 0.24f, 0.15f), (wood - 0.5f) * 0.35f);
      // Rounded off at its edges by the light from below.
      return shadeOf(c, toJoist > 2.5f ? 0.75f : 1.f);
    }
    Colour c = vary(rgb(0.9f, 0.88f, 0.82f), (fine - 0.5f) * 0.08f + (broad - 0.5f) * 0.12f);
    // A little soot gathers along each joist.
    if (toJoist < 7.f) c = shadeOf(c, 0.82f + 0.06f * (toJoist - 4.f));
    return c;
  });
}

}  // namespace

std::vector<NamedPainter> mapTexturePainters() {
  return {
      {"wall", wall},
      {"brick", [] { return bricks(rgb(0.6f, 0.3f, 0.22f), rgb(0.62f, 0.6f, 0.55f), 1u, 0.f); }},
      {"sewer_brick", [] { return bricks(rgb(0.36f, 0.34f, 0.3f), rgb(0.22f, 0.23f, 0.2f), 2u, 0.8f); }},
      {"plaster", plaster},
      {"concrete", concrete},
      {"wood", [] { return planks(false, 4, rgb(0.5f, 0.34f, 0.2f), 3u, 0.4f); }},
      {"fence", fence},
      {"metal", metal},
      {"pipe", pipe},
      {"roof", roof},
      {"sandbags", sandbags},
      {"stone", [] { return stone(rgb(0.5f, 0.48f, 0.45f), 4u, 0.f); }},
      {"sewer_floor", [] { return stone(rgb(0.3f, 0.31f, 0.28f), 5u, 0.7f); }},
      {"grass", grass},
      {"gravel", gravel},
      {"sand", sand},
      {"ground", ground},
      {"floor", floorTiles},
      {"ceiling", ceiling},
      {"crate", crate},
  };
}

}  // namespace asedio
