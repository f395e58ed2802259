// Angles for the painters, modellers and synthesisers of assets/.
#pragma once

namespace asedio {

inline constexpr float kPi = 3.14159265f;

}  // namespace asedio
