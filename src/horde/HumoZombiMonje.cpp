// HumoZombiMonje: smoke one metre above the monk's feet, turned as the monk is.
#include "horde/HumoZombiMonje.h"

#include "platform/core/World.h"

namespace asedio {

void HumoZombiMonje::apareceMonje() { humo(particulasAparece); }

void HumoZombiMonje::desapareceMonje() { humo(particulasDesaparece); }

void HumoZombiMonje::humo(const Ref<SceneObject>& plantilla) {
  if (!plantilla) return;
  world().instantiate(*plantilla, transform().position() + glm::vec3(0.f, 1.f, 0.f), transform().rotation());
}

}  // namespace asedio
