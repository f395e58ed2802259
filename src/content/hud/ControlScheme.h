// ControlScheme: how this run is played — with fingers on the on-screen controls, or with mouse and
// keyboard (and gamepad) on a desktop without a touch screen.
//
// The window build says which before the first scene loads; every match built afterwards lays its
// HUD out for it. A desktop match shows none of the touch-only controls (joysticks, touch pad, fire
// button, the shops' access controls): the same actions come from keys, and the HUD names the key
// where a control would stand ("Q", "M", "E: TIENDA"). Worlds that never say (headless runs, the
// bot, tests) play by touch, so every control is there to be tapped.
#pragma once

#include "platform/core/WorldSystem.h"

namespace asedio {

class World;

class ControlScheme : public WorldSystem {
 public:
  explicit ControlScheme(World&) {}

  // Fingers on the screen (a touch screen, or --touch with the mouse as a finger).
  bool touch = true;
};

// The scheme of `world`: by touch unless the run said otherwise.
bool playsByTouch(const World& world);
// Said once by the run, before its first scene is built; later scene loads keep it.
void setPlaysByTouch(World& world, bool touch);

}  // namespace asedio
