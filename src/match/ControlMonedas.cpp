// ControlMonedas: the coin's hop at creation and its pick-up by the player.
#include "match/ControlMonedas.h"

#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"

namespace asedio {

ControlMonedas::ControlMonedas(const ControlMonedas& other) = default;
ControlMonedas::~ControlMonedas() = default;

void ControlMonedas::onCreate() {
  myRigidBody = getComponent<Rigidbody>();
  myMesRenderer = getComponent<MeshRenderer>();
  myAudioSource = getComponent<AudioSource>();
  myGameManager = world().findFirst<GameManager>();

  if (!myRigidBody) return;
  myRigidBody->AddForce(glm::vec3(0.f, 5.f, 0.f));
  // Blown from a point a little beside the coin, so it hops up and away rather than straight up.
  glm::vec3 p = transform().position();
  float a = world().random().range(0.2f, 1.f);
  float b = world().random().range(0.2f, 1.f);
  myRigidBody->AddExplosionForce(10.f, glm::vec3(p.x + a, p.y, p.z + b), 3.f);
}

void ControlMonedas::onCollisionEnter(const Collision& collision) {
  if (!collision.collider || !collision.object().compareTag("Player")) return;
  if (myAudioSource) myAudioSource->Play();
  if (myMesRenderer) myMesRenderer->setEnabled(false);
  if (myRigidBody) myRigidBody->setDetectCollisions(false);
  if (myGameManager) myGameManager->IncrementaDineroMonedas(5);
  world().destroy(object(), 2.f);
}

}  // namespace asedio
