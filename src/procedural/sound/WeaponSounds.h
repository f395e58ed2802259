// The weapons' own shot sounds, synthesised at start-up like the rest of the game's sounds.
//
// Each weapon has its own report ("disparo_colt", "disparo_garand", …) so they tell apart by ear;
// reload and dry-fire sounds are the common "recarga" and "sin_balas" of the sound bank.
#pragma once

#include <string>
#include <unordered_map>

#include "procedural/sound/Sounds.h"

namespace asedio {

class WeaponSoundBank {
 public:
  // Built once per process; the clips are immutable and shared.
  static const WeaponSoundBank& instance();
  // The clip of that name; asserts on a name the bank does not have.
  ClipRef get(const std::string& name) const;

 private:
  WeaponSoundBank();
  std::unordered_map<std::string, ClipRef> clips_;
};

}  // namespace asedio
