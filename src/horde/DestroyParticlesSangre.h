// DestroyParticlesSangre: removes an effect (blood, burst, smoke) once its particles have played.
#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class DestroyParticlesSangre : public Component {
 public:
  // Found before the first tick on the effect's own object.
  Ref<ParticleSystem> particulas;

  void onStart() override;
  void onFrame() override;
};

}  // namespace asedio
