// WebFramePacing: the page's frame rate and the 3D view's resolution — the browser's frame callback
// every display refresh or every second one (the settings' frame cap), and the view drawn at fewer of
// the canvas's pixels while the frames run over their budget.
#pragma once

#include <optional>

#include "render/SceneResolution.h"

namespace asedio {

class GameRenderer;
class World;

class WebFramePacing {
 public:
  // `pinnedScale` (index.html?scene-scale=S, for measuring) fixes the view's fraction of the canvas's
  // pixels instead of following the frame times.
  explicit WebFramePacing(std::optional<float> pinnedScale = std::nullopt);

  // Once a frame, before drawing: `periodMs` since the frame before.
  void frame(World& world, GameRenderer& renderer, double periodMs);
  float sceneScale() const { return pinned_ ? *pinned_ : resolution_.scale(); }

 private:
  std::optional<float> pinned_;
  // The canvas holds the page's CSS pixels (app/Window.cpp), so one canvas pixel is one CSS pixel.
  SceneResolution resolution_{1.f};
  int appliedRate_ = 0;
};

// The page's index.html?scene-scale=S, when given and between 0.1 and 1.
std::optional<float> pagePinnedSceneScale();

}  // namespace asedio
