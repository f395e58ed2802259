// FireBall: a monk's fireball — flies a straight line and hurts the player at its first touch.
//
// `direction` spans the whole way from the monk to the player at the shot, so every ball reaches
// its target point 1 / speed seconds after the shot, however far the player stood. The ball has no
// lifetime of its own: only a touch removes it.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class PlayerHealth;

class FireBall : public Component {
 public:
  FireBall() = default;
  FireBall(const FireBall& other);
  ~FireBall() override;

  Ref<SceneObject> player;
  // Fractions of `direction` flown a second: 1.5 covers it in two thirds of a second.
  float speed = 1.5f;
  // Points taken from the player at a touch.
  int daño = 1;
  // Monk to player at the moment of the shot, not normalised.
  glm::vec3 direction{0.f};
  Ref<PlayerHealth> playerHealth;
  // The monk that threw it: the ball starts inside its body, so its colliders are no touch.
  Ref<SceneObject> lanzador;

  void onCreate() override;
  void onPhysicsStep() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace asedio
