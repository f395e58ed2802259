// FireBall: the flight on the physics tick and the touch that ends it.
#include "horde/FireBall.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "player/PlayerHealth.h"

namespace asedio {

FireBall::FireBall(const FireBall& other) = default;
FireBall::~FireBall() = default;

void FireBall::onCreate() { playerHealth = player ? player->getComponent<PlayerHealth>() : nullptr; }

void FireBall::onPhysicsStep() { transform().translate(direction * (speed * time().fixedDeltaTime())); }

void FireBall::onTriggerEnter(Collider& other) {
  // Volumes (windows, shop zones, other balls) are not in the ball's way, and neither is the
  // monk it leaves from.
  if (other.isTrigger()) return;
  if (lanzador && (&other.object() == lanzador.get() || other.transform().isChildOf(lanzador->transform()))) return;
  // `direction` spans the whole way from the monk, so the throw came from one `direction` back.
  if (other.object().compareTag("Player") && playerHealth) {
    playerHealth->damange(daño, transform().position() - direction, HarmSource::MonkFire);
  }
  world().destroy(object());
}

}  // namespace asedio
