// ControlPanelPrize: hears the end mark of the money-prize panel's animation, which pays the prize.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class GameManager;

class ControlPanelPrize : public Component {
 public:
  ControlPanelPrize() = default;
  // Out of line so this header need not pull in the match hub.
  ControlPanelPrize(const ControlPanelPrize& other);
  ~ControlPanelPrize() override;

  Ref<GameManager> gameManager;

  // Finds the match hub in the loaded scene.
  void onCreate() override;
  // Clip-event receiver at the end of the panel's animation: the prize is paid and the panel goes.
  void FinalizaPanel();
};

}  // namespace asedio
