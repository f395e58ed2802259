// Noise for painted textures: hashed lattice values that wrap, so a texture repeated over a wall
// shows no seam, and a small seeded generator for scattering details the same way every run.
#pragma once

#include <cstdint>

namespace asedio {

// A value in [0, 1) fixed by the lattice point and the seed.
float latticeHash(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1) whose lattice repeats every `period` cells in x and y: sampling x in
// [0, period) covers one full tile.
float tiledNoise(float x, float y, int period, std::uint32_t seed);
// The same with its own period along each axis, for grain stretched one way (wood, brushed metal).
float tiledNoise(float x, float y, int periodX, int periodY, std::uint32_t seed);

// Several octaves of tiledNoise, each twice as fine and half as strong; still in [0, 1), still tiling
// over `period`.
float tiledFbm(float x, float y, int period, int octaves, std::uint32_t seed);
float tiledFbm(float x, float y, int periodX, int periodY, int octaves, std::uint32_t seed);

// A tiny deterministic generator (LCG) for placing stains, stones and specks.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // Uniform in [0, 1).
  float next();
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

}  // namespace asedio
