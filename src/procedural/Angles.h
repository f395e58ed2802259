// Angles for the painters, modellers and synthesisers of procedural/.
#pragma once

namespace asedio {

inline constexpr float kPi = 3.14159265f;

}  // namespace asedio
