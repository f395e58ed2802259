// Crosshair: the kit's aiming reticle, with the assisted-targeting switch the settings control.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class Crosshair : public Component {
 public:
  bool assistedTargeting = false;

  void setAssistedTargeting(bool on) { assistedTargeting = on; }
};

}  // namespace asedio
