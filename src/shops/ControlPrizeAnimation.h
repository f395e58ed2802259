// ControlPrizeAnimation: a clip-event receiver on the money-prize panel whose mark needs no reaction.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class GameManager;

class ControlPrizeAnimation : public Component {
 public:
  ControlPrizeAnimation() = default;
  // Out of line so this header need not pull in the match hub.
  ControlPrizeAnimation(const ControlPrizeAnimation& other);
  ~ControlPrizeAnimation() override;

  Ref<GameManager> gameManager;

  // Finds the match hub in the loaded scene.
  void onCreate() override;
  // The mark at the end of the prize's inner animation: the panel's own end mark does the paying.
  void EndPanel() {}
};

}  // namespace asedio
