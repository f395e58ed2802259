// ActiveTienda: the shop's video offer — a button for a rewarded video that pays a money prize,
// replaced by a countdown while the offer is used up.
//
// The offer is available (countdown stopped, the hub's anunciosDisponibles set), waiting (countdown
// running) or restoring (countdown stopped, anunciosDisponibles clear), which lasts one frame.
// Showing the video button sets resetTime, so using the offer costs a full wait of MinutosCerrada
// minutes; so does a readiness check that finds no video. The countdown runs on real time, shop
// open or not, paused or not.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "shops/CountDown.h"

namespace asedio {

class GameManager;

class ActiveTienda : public Component {
 public:
  ActiveTienda() = default;
  ActiveTienda(const ActiveTienda& other);
  ~ActiveTienda() override;

  // Hidden at creation.
  Ref<SceneObject> hudTienda;
  // The shop panel: the offer is shown and refreshed only while it is active.
  Ref<SceneObject> Tienda;
  // The countdown display.
  Ref<SceneObject> hudTiempoTienda;
  // The video button, bound to the hub's MuestraAnuncioDinero.
  Ref<SceneObject> hudVideoTienda;
  int MinutosCerrada = 5;
  Ref<Text> TextTiempoTienda;
  Ref<GameManager> gameManager;
  std::optional<CountDown> _countDown;
  bool resetTime = true;

  void onCreate() override;
  void onFrame() override;
};

}  // namespace asedio
