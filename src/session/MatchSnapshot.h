// How the world stands when a match starts, written into a replay's header and set again from it.
#pragma once

#include "platform/replay/ReplayData.h"

namespace asedio {

class World;

// The clock, held keys and pointer, screen, touch layout and every stored setting.
void noteWorldAtStart(World& world, ReplayHeader& header);
// Sets all of that in a fresh world before the match scene is built.
void restoreWorldAtStart(World& world, const ReplayHeader& header);

}  // namespace asedio
