// Pacing the page's frames and sizing its 3D view to hold them.
#include "app/web/WebFramePacing.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/core/World.h"
#include "render/GameRenderer.h"

namespace asedio {

WebFramePacing::WebFramePacing(std::optional<float> pinnedScale) : pinned_(pinnedScale) {}

void WebFramePacing::frame(World& world, GameRenderer& renderer, double periodMs) {
  // The cap counts in display refreshes: every second one of a 60 Hz display is 30 a second.
  const int rate = world.time().targetFrameRate() > 0 ? world.time().targetFrameRate() : 60;
  if (rate != appliedRate_) {
    emscripten_set_main_loop_timing(EM_TIMING_RAF, rate <= 30 ? 2 : 1);
    appliedRate_ = rate;
  }
  resolution_.recordFrame(periodMs, rate);
  renderer.setSceneScale(sceneScale());
}

std::optional<float> pagePinnedSceneScale() {
  // clang-format off
  const double scale = EM_ASM_DOUBLE({
    var s = parseFloat(new URLSearchParams(location.search).get('scene-scale'));
    return isFinite(s) ? s : 0;
  });
  // clang-format on
  if (scale < 0.1 || scale > 1.0) return std::nullopt;
  return static_cast<float>(scale);
}

}  // namespace asedio
