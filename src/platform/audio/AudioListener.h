// AudioListener: the ears placed sounds are heard with, on the player's camera.
//
// The audio system hears through the listener enabled last; with none, placed sounds play as if
// they were not placed.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class AudioListener : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace asedio
