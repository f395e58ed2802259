// FireMonje: writes the shot into the fireball template, then creates the ball from it.
#include "horde/FireMonje.h"

#include <glm/gtc/quaternion.hpp>

#include "horde/FireBall.h"
#include "platform/core/World.h"

namespace asedio {

void FireMonje::Fire(const Ref<SceneObject>& player, glm::vec3 position, glm::vec3 directionPlayer) {
  if (!fireball) return;
  if (FireBall* ball = fireball->getComponent<FireBall>()) {
    ball->direction = directionPlayer;
    ball->player = player;
    ball->lanzador = Ref<SceneObject>(&object());
  }
  glm::vec3 salida{position.x, position.y + offsetY, position.z};
  world().instantiate(*fireball, salida, glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace asedio
