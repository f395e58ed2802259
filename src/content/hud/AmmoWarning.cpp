// AmmoWarning: the counter's colour and the cue, from the weapon in hand's shots left.
#include "content/hud/AmmoWarning.h"

#include "player/PlayerShooting.h"
#include "player/Weapons.h"

namespace asedio {

AmmoWarning::AmmoWarning(const AmmoWarning& other) = default;
AmmoWarning::~AmmoWarning() = default;

void AmmoWarning::onFrame() {
  const std::shared_ptr<Weapons> arma = shooting ? shooting->arma : nullptr;
  const bool vacio = arma && arma->municion <= 0;
  if (vacio != vacio_) {
    vacio_ = vacio;
    if (label) label->color = vacio ? colorSinBalas : colorConBalas;
  }
  const bool mismaArma = arma && arma_.lock() == arma;
  if (mismaArma && vacio && municion_ > 0 && audio && sonidoSinMunicion) audio->PlayOneShot(sonidoSinMunicion);
  arma_ = arma;
  municion_ = arma ? arma->municion : 0;
}

}  // namespace asedio
