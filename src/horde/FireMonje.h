// FireMonje: the monk's hand — launches a fireball from its template toward the player.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class FireMonje : public Component {
 public:
  // Template of the ball, carrying a FireBall.
  Ref<SceneObject> fireball;
  // Metres above the monk's origin at which the ball appears.
  float offsetY = 0.5f;

  // `directionPlayer` is the player's position minus `position` (the monk's).
  void Fire(const Ref<SceneObject>& player, glm::vec3 position, glm::vec3 directionPlayer);
};

}  // namespace asedio
