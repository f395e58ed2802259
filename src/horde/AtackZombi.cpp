// AtackZombi: a hit every frame while the target is in range; the player's protection time paces it.
#include "horde/AtackZombi.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "player/PlayerHealth.h"

namespace asedio {

AtackZombi::AtackZombi(const AtackZombi& other) = default;
AtackZombi::~AtackZombi() = default;

void AtackZombi::onTriggerEnter(Collider& other) {
  playerHealth = other.object().getComponentInParent<PlayerHealth>();
  ataqueEnRango = true;
}

void AtackZombi::onTriggerExit(Collider& /*other*/) { ataqueEnRango = false; }

void AtackZombi::onFrame() {
  if (ataqueEnRango && IsActive && playerHealth) {
    // Where the zombie stands, not its reach: pressed against the player, the volume's middle is
    // already past them and would point the hit the wrong way.
    playerHealth->damange(1, transform().root().position(), HarmSource::Bite);
  }
}

}  // namespace asedio
