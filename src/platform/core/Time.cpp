// Setters of the world's time that refuse bad values.
#include "platform/core/Time.h"

#include <cmath>
#include <string>

#include "platform/base/Log.h"

namespace asedio {

// Both setters test the value before writing it, so a refused call returns false and leaves the
// clock as it was.
bool Time::setTimeScale(float scale, Log* log) {
  if (!std::isfinite(scale) || scale < 0.f) {
    if (log) log->warning("time scale " + std::to_string(scale) + " refused: use a finite value of 0 or more");
    return false;
  }
  timeScale_ = scale;
  return true;
}

bool Time::setMaximumDeltaTime(float seconds, Log* log) {
  // Zero is refused here although a time scale of 0 passes, because this limit would then clamp
  // every frame's delta to nothing.
  if (!std::isfinite(seconds) || seconds <= 0.f) {
    if (log) log->warning("maximum delta time refused: use a positive number of seconds");
    return false;
  }
  maximumDeltaTime_ = seconds;
  return true;
}

}  // namespace asedio
