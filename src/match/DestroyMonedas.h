// DestroyMonedas: removes an uncollected coin after its lifetime of game time.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class DestroyMonedas : public Component {
 public:
  float maxDuracion = 40.f;
  float timeDestroy = 0.f;

  void onCreate() override;
  void onFrame() override;
};

}  // namespace asedio
