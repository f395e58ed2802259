// Signals the page or the window send a match from outside, by name, so a replay can send them again.
#pragma once

#include <string_view>

namespace asedio {

class World;

// The player looked away (the page hidden, the phone turned, focus or the pointer lock lost).
inline constexpr std::string_view kSignalAway = "away";

// Writes the signal into the input journal, then does what it asks.
void sendMatchSignal(World& world, std::string_view name);
// Does what the signal asks, without writing it down (a replay sending it again).
void deliverMatchSignal(World& world, std::string_view name);

}  // namespace asedio
