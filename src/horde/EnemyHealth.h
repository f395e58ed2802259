// EnemyHealth: one zombie's health — hits, blood, the kill's pay, the coin draw and the burst.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class GameManager;

class EnemyHealth : public Component {
 public:
  // A hit of this many points is not a wound: it blows the zombie apart.
  static constexpr int kBurstValue = 10000;

  EnemyHealth() = default;
  EnemyHealth(const EnemyHealth& other);
  ~EnemyHealth() override;

  int liveDefault = 2;
  int live = 2;
  int dinero = 2;
  bool isRadiactividad = false;
  Ref<SceneObject> sangre;
  Ref<SceneObject> explosionZombi;
  Ref<SceneObject> moneda;
  bool isLive = true;
  bool destroy = false;
  Ref<GameManager> gameManager;

  void onCreate() override;

  void damange(int cost, glm::vec3 position);
  bool IsLive() const { return isLive; }
  bool IsDestroy() const { return destroy; }

 private:
  void pagaMuerte();
};

}  // namespace asedio
