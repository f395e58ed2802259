// The window build's run: the SDL window, the world on real time, the renderer, input, sound and
// screenshots, frame after frame until the player quits.
#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "content/GameScenes.h"

namespace asedio {

struct WindowRunResult {
  // False when no window could be opened (no display, no GL 3.3): the caller may run headless.
  bool opened = false;
  int exitCode = 0;
  std::string error;
};

// Plays the game in a window. Starts at the consent scene, or straight in the map's scene when
// --map is given or the consent scene has nothing in it yet. `script`, when given, is played as
// the player's input (--input-script, read and checked by the caller).
WindowRunResult runWindow(const Options& options, const GameMaps& maps, std::optional<InputScript> script = {});

}  // namespace asedio
