// Putting a player who left the map back at its start.
#include "maps/OffMapRescue.h"

#include <sstream>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace asedio {

// Runs on each frame and each physics step, and nearly always ends at the extent test. The start
// must lie within the extent, or every call would move the player and log again.
void OffMapRescue::rescueIfOff() {
  const glm::vec3 at = transform().position();
  if (extent.contains(at)) return;
  std::ostringstream line;
  line << "Player off the map " << nombreMapa << " at (" << at.x << ", " << at.y << ", " << at.z
       << "): put back at the start";
  world().log().warning(line.str());
  transform().setPosition(start);
  if (auto* body = getComponent<Rigidbody>()) {
    // Otherwise the speed of the fall would carry on from the start.
    body->setVelocity(glm::vec3(0.f));
    body->setAngularVelocity(glm::vec3(0.f));
  }
}

}  // namespace asedio
