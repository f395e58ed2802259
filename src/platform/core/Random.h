// Random: the one seeded generator of a world (PCG32), the same sequence on every machine.
//
// Integer draws are uniform over [a, b), the upper bound excluded; float draws cover [a, b]
// with both ends included.
#pragma once

#include <cstdint>

namespace asedio {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // Uniform over [a, b); returns a when b <= a.
  int range(int a, int b);
  // Uniform over [a, b], both included.
  float range(float a, float b);
  // Uniform over [0, 1], both included.
  float value();
  std::uint32_t nextU32();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace asedio
