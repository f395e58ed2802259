// asedio --replay FILE: re-play a recorded match headless and print its report, or watch it in a window.
#pragma once

#include "app/CommandLine.h"

namespace asedio {

struct GameMaps;

// The program's exit status: 0 when it re-played as recorded, 2 for a file refused (damaged, of
// another build or data), 3 when the re-play parted from the recording.
int runReplay(const Options& options, const GameMaps& maps, bool hasDisplay);

}  // namespace asedio
