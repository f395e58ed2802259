// PCG32 draws for the world's seeded generator.
#include "platform/core/Random.h"

namespace asedio {

void Random::reseed(std::uint64_t seed) {
  state_ = 0;
  increment_ = (seed << 1u) | 1u;
  nextU32();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  nextU32();
}

std::uint32_t Random::nextU32() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((~rot + 1u) & 31u));
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Multiply-shift maps 32 random bits onto the span without the modulo's bias towards low values.
  std::uint64_t scaled = (static_cast<std::uint64_t>(nextU32()) * span) >> 32u;
  return static_cast<int>(a + static_cast<std::int64_t>(scaled));
}

float Random::value() {
  // 24 bits are all a float's mantissa holds; dividing by 2^24 - 1 reaches 1 exactly.
  return static_cast<float>(nextU32() >> 8u) / 16777215.f;
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

}  // namespace asedio
