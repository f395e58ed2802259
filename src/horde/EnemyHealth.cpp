// EnemyHealth: ordinary hits wound and kill; the burst value blows the zombie apart at once.
#include "horde/EnemyHealth.h"

#include <glm/gtc/quaternion.hpp>

#include "match/GameManager.h"
#include "platform/core/World.h"

namespace asedio {

namespace {
// A coin drops on draws of [0, 101) below this: 20 chances in 101.
constexpr int kProbabilidadMoneda = 20;

const glm::quat kSinGiro{1.f, 0.f, 0.f, 0.f};
}  // namespace

EnemyHealth::EnemyHealth(const EnemyHealth& other) = default;
EnemyHealth::~EnemyHealth() = default;

void EnemyHealth::onCreate() {
  gameManager = world().findFirst<GameManager>();
  isLive = true;
}

void EnemyHealth::damange(int cost, glm::vec3 position) {
  // A burst zombie is already paid for and only waits for its removal at the next physics tick:
  // a second burst or a stray hit there must not pay the kill again.
  if (!isLive || destroy) return;

  if (cost == kBurstValue) {
    if (explosionZombi) world().instantiate(*explosionZombi, position, kSinGiro);
    pagaMuerte();
    if (isRadiactividad && gameManager && !gameManager->IsRadiactividad()) gameManager->OnRadiactividad();
    destroy = true;
    return;
  }

  if (sangre) world().instantiate(*sangre, position, kSinGiro);
  live -= cost;
  if (live > 0) return;
  isLive = false;
  pagaMuerte();
}

void EnemyHealth::pagaMuerte() {
  if (gameManager) gameManager->IncrementaDinero(dinero);
  // Drawn even without a coin template, so the world's random sequence does not depend on it.
  if (world().random().range(0, 101) < kProbabilidadMoneda && moneda) {
    world().instantiate(*moneda, transform().position(), kSinGiro);
  }
}

}  // namespace asedio
