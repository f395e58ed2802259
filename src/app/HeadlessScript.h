// HeadlessScript: an input script played as the player's devices in a headless run — keys into the
// world's Input (the desktop bindings make "Horizontal", "Vertical" and the rest of them), mouse
// motion into the look axes, clicks into pointer taps on the HUD, and E / Q / M into the controls
// they press, as the window's SDL glue does, with no window and nothing of SDL started.
//
// The script's clock is the run's frames times the frame step, as in the window: frames a shop
// pauses still count, so a script can close the shop it opened. While a panel wants pointing (see
// needsPointer) mouse motion moves the pointer and the left button presses it; otherwise motion
// turns the view and the button fires. A click always taps the pointer at its window pixel, counted
// from the top-left of a screen of the UI's size. A `quit` line ends the run.
#pragma once

#include <glm/vec2.hpp>

#include "app/InputScript.h"

namespace asedio {

class World;
class DeviceInput;

class HeadlessScript {
 public:
  HeadlessScript(World& world, InputScript script);
  // Before each frame: hands over every event due by now.
  void feed();
  // A `quit` line has played.
  bool quitAsked() const { return quit_; }
  bool finished() const { return player_.finished(); }

 private:
  void deliver(const SDL_Event& event);
  glm::vec2 toScreen(int x, int y) const;

  World& world_;
  DeviceInput& devices_;
  ScriptPlayer player_;
  glm::vec2 pointer_{0.f};
  bool pointerDown_ = false;
  bool firing_ = false;     // the left button held while the view had the mouse
  bool clickNext_ = false;  // the last event was a click's move to its point
  bool quit_ = false;
};

}  // namespace asedio
