// Watching a recorded match in the game's window: the replay plays at its recorded pace, paused or
// sped up by the watcher, and nothing the watcher presses reaches the replayed world.
#pragma once

#include <string>

#include "app/CommandLine.h"
#include "platform/replay/ReplayData.h"

namespace asedio {

struct GameMaps;

struct ReplayWatchResult {
  // False when no window could be opened: the caller may re-play it headless instead.
  bool opened = false;
  int exitCode = 0;
  std::string error;
};

// Plays `replay` (read and checked by the caller) in a window until the watcher leaves: Space pauses
// and carries on, 1, 2 and 4 pick the speed, the right arrow plays one frame while paused, Escape or
// closing the window leaves. The world is made with the replay's seed and no data folder, so nothing
// of the watcher's own data is read or written.
ReplayWatchResult watchReplay(const Options& options, const GameMaps& maps, const Replay& replay);

}  // namespace asedio
