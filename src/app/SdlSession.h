// SDL started for a run's window and stopped with it, and whether there is a display to show one on.
#pragma once

#include <string>

#include <SDL.h>

namespace asedio {

struct SdlSession {
  bool ok = false;
  explicit SdlSession(Uint32 subsystems) { ok = SDL_Init(subsystems) == 0; }
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// Why no window can be shown, or empty when one can: SDL that did not start, or the drivers it falls
// back to when the display named cannot be reached, which show nothing.
inline std::string noWindowReason(const SdlSession& sdl) {
  if (!sdl.ok) return std::string("cannot start SDL: ") + SDL_GetError();
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    return "no display to show a window on (SDL picked its " + driver + " driver)";
  }
  return {};
}

}  // namespace asedio
