// ControlPrizeAnimation: finding the match hub.
#include "shops/ControlPrizeAnimation.h"

#include "match/GameManager.h"
#include "platform/core/World.h"

namespace asedio {

// Looks the hub up once at creation and keeps the reference; its end mark, EndPanel, does not use
// it.
ControlPrizeAnimation::ControlPrizeAnimation(const ControlPrizeAnimation& other) = default;
ControlPrizeAnimation::~ControlPrizeAnimation() = default;

void ControlPrizeAnimation::onCreate() { gameManager = world().findFirst<GameManager>(); }

}  // namespace asedio
