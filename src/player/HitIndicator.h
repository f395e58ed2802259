// HitIndicator: the mark on the HUD that tells the player where the latest hit came from.
//
// A hit with a known origin (a bite, a blow through a window, a fireball) shows an arrow round the
// view's middle that points at where the attacker stood: up for ahead, down for behind, to the side
// for either side. The arrow follows the player's turns while it shows, since it points at the place,
// not at the screen. Radiation has no direction: it lights a glow round the screen's edges instead,
// so the two can never be mistaken for each other. Each mark shows for `duracion` seconds of game
// time and fades over its last `desvanece`.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace asedio {

class HitIndicator : public Component {
 public:
  // The view bearings are measured from (the player's camera); the indicator's own object without it.
  Ref<SceneObject> view;
  // Turned about the view's middle so the arrow under it points at the attacker.
  Ref<RectTransform> pivot;
  Ref<Image> arrow;
  // Radiation's mark round the edges.
  Ref<Image> radiationGlow;
  float duracion = 1.5f;
  float desvanece = 0.6f;

  // A hit from `attacker` (a world position) that landed.
  void showHitFrom(glm::vec3 attacker);
  // A point lost to radiation.
  void showRadiation();

  bool showsDirection() const { return arrowLeft_ > 0.f; }
  bool showsRadiation() const { return glowLeft_ > 0.f; }
  // Degrees clockwise from the view to the latest attacker (0 ahead, 180 behind), as drawn now.
  float bearing() const { return bearing_; }

  void onCreate() override;
  void onFrame() override;

 private:
  float alphaFor(float secondsLeft) const;
  void aim();
  void tint();

  glm::vec3 attacker_{0.f};
  float bearing_ = 0.f;
  float arrowLeft_ = 0.f;
  float glowLeft_ = 0.f;
  glm::vec4 arrowColour_{1.f};
  glm::vec4 glowColour_{1.f};
};

}  // namespace asedio
