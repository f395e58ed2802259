// Weapons: one weapon's record — its picture frames, fire rate, damage, flags, sounds and shots left.
//
// Records are shared (std::shared_ptr) between the catalogue, its two slots and the shooting
// component, so the shots a weapon has left stay with it when it is put away or handed back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace asedio {

class Weapons {
 public:
  std::string name;
  Ref<SceneObject> ObjectWeapon;
  Ref<Image> imageWeapon;
  float VelocidadAnimacion = 60.f;
  bool framesCiclico = false;
  bool framesTotal = false;
  std::vector<std::shared_ptr<const Sprite>> weapon;
  bool IsAutomatica = false;
  bool IsReloadFor = false;
  std::vector<std::shared_ptr<const Sprite>> reload;
  float fireRate = 0.f;
  int daño = 1;
  bool DestrozaZombi = false;
  bool EsEspecial = false;
  int municion = 125;
  int maximaMunicion = 125;
  float range = 100.f;
  std::shared_ptr<const AudioClip> soundGun;
  std::shared_ptr<const AudioClip> soundReload;
  std::shared_ptr<const AudioClip> soundClip;

  // Full again: every refill sets the shots left to the capacity.
  void recargaMunicion() { municion = maximaMunicion; }
};

}  // namespace asedio
