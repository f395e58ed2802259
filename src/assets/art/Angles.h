// Angles for the painters and modellers of assets/art.
#pragma once

namespace asedio {

inline constexpr float kPi = 3.14159265f;

}  // namespace asedio
