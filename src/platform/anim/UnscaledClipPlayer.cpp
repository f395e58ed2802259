// UnscaledClipPlayer: advancing on real time and firing the clip's marks.
#include "platform/anim/UnscaledClipPlayer.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace asedio {

void UnscaledClipPlayer::restart() {
  tiempo_ = 0.f;
  playing_ = clip != nullptr;
  fresh_ = true;
  ++serial_;
  if (reiniciaEscala && !animaEscala) transform().setLocalScale(escalaInicial);
  aplicaEscala();
}

void UnscaledClipPlayer::onEnable() { restart(); }

void UnscaledClipPlayer::aplicaEscala() {
  if (!animaEscala || !clip) return;
  float t = clip->length > 0.f ? std::clamp(tiempo_ / clip->length, 0.f, 1.f) : 1.f;
  transform().setLocalScale(escalaInicial + (escalaFinal - escalaInicial) * t);
}

void UnscaledClipPlayer::onFrame() {
  if (!playing_ || !clip) return;
  assert(clip->wrapMode != WrapMode::Loop && "an unscaled clip plays once; a looping one is not supported");
  const float step = time().unscaledDeltaTime() * speed;
  if (!(step > 0.f)) return;

  // Held so a mark that drops the clip leaves it alive until this advance ends.
  const std::shared_ptr<AnimationClip> held = clip;
  const float from = tiempo_;
  const float to = std::min(from + step, held->length);
  const bool fromStart = fresh_;
  fresh_ = false;
  std::vector<const ClipEvent*> due;
  for (const ClipEvent& e : held->events()) {
    bool crossed = (fromStart ? e.time >= from : e.time > from) && e.time <= to;
    if (crossed) due.push_back(&e);
  }
  tiempo_ = to;
  const bool reachesEnd = to >= held->length;
  aplicaEscala();

  // A mark may hide this object or restart the clip: the rest of this advance is then dropped.
  const std::uint64_t serial = serial_;
  for (const ClipEvent* e : due) {
    if (!isAlive() || !isActiveAndEnabled() || serial_ != serial) return;
    if (!e->handler(object())) {
      log().warning("UnscaledClipPlayer on '" + object().name + "': event '" + e->functionName + "' of clip '" +
                    held->name + "' has no receiver");
    }
  }
  if (reachesEnd && serial_ == serial && held->wrapMode == WrapMode::Once) playing_ = false;
}

}  // namespace asedio
