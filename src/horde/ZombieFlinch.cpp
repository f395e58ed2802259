// ZombieFlinch: the red flush and squash of a wounded zombie's picture.
#include "horde/ZombieFlinch.h"

#include <algorithm>

#include "horde/EnemyHealth.h"
#include "platform/visual/Material.h"

namespace asedio {

ZombieFlinch::ZombieFlinch(const ZombieFlinch& other) = default;
ZombieFlinch::~ZombieFlinch() = default;

void ZombieFlinch::onCreate() {
  salud_ = getComponent<EnemyHealth>();
  cuadro_ = object().findChild("Zombi");
  dibujo_ = cuadro_ ? cuadro_->getComponent<Renderer>() : nullptr;
  vidaVista_ = salud_ ? salud_->live : 0;
  golpes_ = 0;
  restante_ = 0.f;
  if (cuadro_) escalaReposo_ = cuadro_->transform().localScale();
  if (dibujo_ && dibujo_->sharedMaterial) colorReposo_ = dibujo_->sharedMaterial->color;
}

void ZombieFlinch::onFrame() {
  if (!salud_) return;
  // The director sets a spawn's health after its creation; only a fall below what was seen is a hit.
  if (salud_->live < vidaVista_) {
    ++golpes_;
    restante_ = duracion;
  }
  vidaVista_ = salud_->live;
  if (restante_ <= 0.f) return;
  restante_ = std::max(0.f, restante_ - time().deltaTime());
  aplica(duracion > 0.f ? restante_ / duracion : 0.f);
}

void ZombieFlinch::aplica(float fuerza) {
  if (cuadro_) cuadro_->transform().setLocalScale(glm::mix(escalaReposo_, escalaGolpe, fuerza));
  if (dibujo_) dibujo_->material().color = glm::mix(colorReposo_, tinte, fuerza);
}

}  // namespace asedio
