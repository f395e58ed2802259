// AccesoTienda: the shop's access zone — its control shows while something stands in the volume.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class AccesoTienda : public Component {
 public:
  // The access control.
  Ref<SceneObject> hudTienda;

  // Whoever comes in is not asked: the scene keeps the volume on a layer only the player touches.
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace asedio
