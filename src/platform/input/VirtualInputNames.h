// The virtual button and axis names the game's controls and readers agree on.
#pragma once

#include <string_view>

namespace asedio {

inline constexpr std::string_view kFire1 = "Fire1";
inline constexpr std::string_view kHorizontal = "Horizontal";  // -1 left … 1 right
inline constexpr std::string_view kVertical = "Vertical";      // -1 back … 1 forward
inline constexpr std::string_view kMouseX = "Mouse X";         // look: right is positive
inline constexpr std::string_view kMouseY = "Mouse Y";         // look: up is positive

}  // namespace asedio
