// One number for how a match stands: every body, every health, the money, the score and the wave.
//
// Two runs of a match that agree on it every game second have played the same match; where they part,
// the first second that differs says when.
#pragma once

#include <cstdint>

namespace asedio {

class World;

std::uint64_t matchStateHash(World& world);

}  // namespace asedio
