// A whole frame: the view, the UI and the readout.
#include "render/GameRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/World.h"

namespace asedio {

GameRenderer::GameRenderer(PictureSource pictures)
    : pictures_(std::move(pictures)), gpu_(std::make_unique<GpuState>(pictures_)) {}

void GameRenderer::rebuildGpuState() {
  gpu_.reset();
  gpu_ = std::make_unique<GpuState>(pictures_);
}

void GameRenderer::drawFrame(World& world, int width, int height) {
  if (width <= 0 || height <= 0 || !gpu_) return;  // minimised, or no context: nothing to draw into
  // Near the screen's own size a stretch would only blur: the view is drawn straight to the screen.
  const float scale = std::clamp(sceneScale_, 0.05f, 1.f);
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  if (scale < 0.97f && gpu_->sceneTarget.bind(w, h)) {
    gpu_->scene.draw(world, w, h);
    gpu_->sceneTarget.present(width, height);
    sceneWidth_ = w;
    sceneHeight_ = h;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gpu_->scene.draw(world, width, height);
    sceneWidth_ = width;
    sceneHeight_ = height;
  }
  glDisable(GL_DEPTH_TEST);
  gpu_->ui.draw(world, width, height);
  if (!readout_.empty()) gpu_->ui.drawReadout(readout_, width, height);
}

}  // namespace asedio
