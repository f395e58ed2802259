// AmmoWarning: the ammunition counter of the match HUD turns red while the weapon in hand has no
// shots left, and a short cue sounds once at the moment its last shot goes.
//
// It watches the shooting component's weapon in hand each frame and changes the counter's colour
// only when the weapon goes empty or gets shots again (a refill, a switch to a loaded weapon). The
// cue marks running out, not being out: taking an empty weapon in hand turns the counter red in
// silence, and the dry click on pulling the trigger stays the shooting component's own.
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace asedio {

class PlayerShooting;
class Weapons;

class AmmoWarning : public Component {
 public:
  AmmoWarning() = default;
  // Out of line: the shooting reference needs PlayerShooting complete.
  AmmoWarning(const AmmoWarning& other);
  ~AmmoWarning() override;

  Ref<PlayerShooting> shooting;
  Ref<Text> label;  // the counter whose colour follows the weapon in hand
  glm::vec4 colorConBalas{1.f};
  glm::vec4 colorSinBalas{1.f, 0.22f, 0.15f, 1.f};
  std::shared_ptr<const AudioClip> sonidoSinMunicion;
  Ref<AudioSource> audio;  // plays the cue

  // True while the counter shows the weapon in hand as empty.
  bool showsEmpty() const { return vacio_; }

  void onFrame() override;

 private:
  std::weak_ptr<const Weapons> arma_;  // the weapon in hand at the last frame, to tell a shot from a switch
  int municion_ = 0;                   // its shots left then
  bool vacio_ = false;
};

}  // namespace asedio
