// PlayerShooting: the player's shooting component; the weapon logic arrives with the weapon work.
//
// For now it is only the switch the death sequence turns off (setEnabled(false)): a disabled
// component gets no ticks, so nothing can fire once the player is dead.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class PlayerShooting : public Component {};

}  // namespace asedio
