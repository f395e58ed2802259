// AtackZombi: the volume in front of a zombie that hurts whatever player stands in it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class PlayerHealth;

class AtackZombi : public Component {
 public:
  AtackZombi() = default;
  AtackZombi(const AtackZombi& other);
  ~AtackZombi() override;

  // The volume may hurt; off once its zombie dies.
  bool IsActive = true;
  // Something is inside the volume.
  bool ataqueEnRango = false;
  // What the latest collider to enter belongs to; empty when that was not a player.
  Ref<PlayerHealth> playerHealth;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onFrame() override;
};

}  // namespace asedio
