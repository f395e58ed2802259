// FundidoRadiactividad: the radiation overlay on HudRadiactividad — times radiation, deals its damage
// and pulses its image.
//
// Present now: the fields, finding the player's health at creation, and starting a pulse (reset,
// OnImagen, OffImagen). The per-frame tick (radiation clock, damage every `timeDaño` seconds, the
// pulse steps) arrives with the radiation hazard, together with the hub's radiation operations it
// calls.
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

  float velocidad = 2.f;
  float duracionRadiactividad = 50.f;
  Ref<SceneObject> player;
  float timeDaño = 5.f;
  Ref<GameManager> gameManager;
  Ref<PlayerHealth> playerHealth;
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
};

}  // namespace asedio
