// HumoZombiMonje: the puffs of smoke a monk appears and vanishes in, called by its clips.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class HumoZombiMonje : public Component {
 public:
  Ref<SceneObject> particulasAparece;
  Ref<SceneObject> particulasDesaparece;

  void apareceMonje();
  void desapareceMonje();

 private:
  void humo(const Ref<SceneObject>& plantilla);
};

}  // namespace asedio
