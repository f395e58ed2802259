// OffMapRescue: the last guard of a player who left the map — back to the start at once.
//
// The house's walls and barriers keep the player in; should a body still slip past them (a gap no
// one foresaw, a shove through a corner) and fall below the ground or wander beyond the map's
// extent, the match could never end: no zombie would reach it and nothing would bring it back. The
// player is put back at the map's start, standing still, and one warning names the map and where
// the player was.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "maps/PlayableArea.h"
#include "platform/core/Component.h"

namespace asedio {

class OffMapRescue : public Component {
 public:
  std::string nombreMapa;
  MapExtent extent;
  glm::vec3 start{0.f};

  void onFrame() override { rescueIfOff(); }
  void onPhysicsStep() override { rescueIfOff(); }

 private:
  void rescueIfOff();
};

}  // namespace asedio
