// Watching a replay from inside the game: this same program started again on it, in a window of its own.
#pragma once

#include <filesystem>

namespace asedio {

// Starts `asedio --windowed --replay FILE` beside the running game (no shell: the file is one argument
// of an argument vector); false when it could not be started. The child is waited for in the
// background, so none lingers as a zombie.
bool openWatchingWindow(const std::filesystem::path& file);

}  // namespace asedio
