// FundidoRadiactividad: the radiation overlay on HudRadiactividad — times radiation, deals its damage
// and pulses its image.
//
// It ticks only while HudRadiactividad is shown, which is exactly while radiation lasts (the hub
// shows it at OnRadiactividad and hides it at OffRadiactividad). Radiation ends once `timeTotal`
// passes `duracionRadiactividad`; the rest of that frame still runs. Unprotected time gathers in
// `countTimeDaño`, and each time it passes `timeDaño` the player loses a point and the alert starts;
// while `iconoMascara` is shown nothing gathers (nothing is cleared either) and the alert is stopped.
// The pulse moves the alpha by `timeTransition` every `timeTransition` seconds, at most one step a
// frame, between 0.15 and 0.65.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "player/PlayerHealth.h"

namespace asedio {

class GameManager;

class FundidoRadiactividad : public Component {
 public:
  FundidoRadiactividad() = default;
  // Out of line so this header need not pull in the match hub.
  FundidoRadiactividad(const FundidoRadiactividad& other);
  ~FundidoRadiactividad() override;

  float velocidad = 2.f;               // the pulse step is velocidad / 1000 (seconds and alpha)
  float duracionRadiactividad = 50.f;  // seconds radiation lasts
  Ref<SceneObject> player;
  float timeDaño = 5.f;  // seconds of unprotected radiation between two damages
  Ref<GameManager> gameManager;
  Ref<PlayerHealth> playerHealth;
  // The gas mask: while this object is shown radiation does no harm. The scene gives it the mask
  // overlay that the mask button toggles, so the mask protects while it is worn.
  Ref<SceneObject> iconoMascara;
  float countTimeDaño = 0.f;
  bool IsToBlack = false;
  float timeTransition = 0.f;
  float timer = 0.f;
  float timeTotal = 0.f;
  Ref<Image> imagen;
  float colorAlfa = 0.f;
  glm::vec4 newColor{1.f};

  // Radiation starts over: the clocks at 0 and a rising pulse from 0.15.
  void reset();
  // A rising pulse from alpha 0.15.
  void OnImagen();
  // A falling pulse from alpha 0.65.
  void OffImagen();

  void onCreate() override;
  void onFrame() override;

 private:
  void damageUnlessMasked(float dt);
  void pulse(float dt);
  void paint();
};

}  // namespace asedio
