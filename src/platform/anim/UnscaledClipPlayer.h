// UnscaledClipPlayer: plays one clip on real time, firing its marks, for HUD animations that must run
// while the match is paused (the black market's prize animations, the money-prize panel).
//
// The runtime's clip player advances by the scaled frame delta and so stands still at time scale 0,
// which is exactly when the shops are open. This one advances by the unscaled delta × `speed`; it
// restarts from 0 each time its object is shown, fires each mark once as the clip crosses it (a mark
// at 0 on the first advance, a mark at the end when it gets there) and then stops, holding the end.
// Marks are bound exactly as for the runtime's player (clip->addEvent<T>(time, name, &T::op)) and
// reach the components of this object. Optionally it scales its object from `escalaInicial` to
// `escalaFinal` over the clip (`animaEscala`), or only puts it back to `escalaInicial` at each start
// (`reiniciaEscala`, for a panel that another component grows): the only looks the HUD needs.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

namespace asedio {

class UnscaledClipPlayer : public Component {
 public:
  std::shared_ptr<AnimationClip> clip;  // Once or ClampForever; a looping clip is not supported
  float speed = 1.f;                    // clip seconds per real second [Limit: >= 0]
  bool animaEscala = false;
  bool reiniciaEscala = false;
  glm::vec3 escalaInicial{1.f};
  glm::vec3 escalaFinal{1.f};

  // Seconds into the clip.
  float tiempo() const { return tiempo_; }
  bool isPlaying() const { return playing_; }
  // Starts the clip again from 0 (also done each time the object is shown).
  void restart();

  void onEnable() override;
  void onFrame() override;

 private:
  void aplicaEscala();

  float tiempo_ = 0.f;
  bool playing_ = false;
  bool fresh_ = false;
  std::uint64_t serial_ = 0;
};

}  // namespace asedio
