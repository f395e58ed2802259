// Which controls the run plays with, kept by the world across scene loads.
#include "content/hud/ControlScheme.h"

#include "platform/core/World.h"

namespace asedio {

bool playsByTouch(const World& world) {
  const ControlScheme* scheme = world.findSystem<ControlScheme>();
  return !scheme || scheme->touch;
}

void setPlaysByTouch(World& world, bool touch) { world.system<ControlScheme>().touch = touch; }

}  // namespace asedio
