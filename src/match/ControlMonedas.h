// ControlMonedas: a dropped coin — hops away from the kill and pays 5 when the player touches it.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/visual/MeshRenderer.h"

namespace asedio {

class GameManager;

class ControlMonedas : public Component {
 public:
  ControlMonedas() = default;
  ControlMonedas(const ControlMonedas& other);
  ~ControlMonedas() override;

  Ref<Rigidbody> myRigidBody;
  Ref<MeshRenderer> myMesRenderer;
  Ref<AudioSource> myAudioSource;
  Ref<GameManager> myGameManager;

  void onCreate() override;
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace asedio
