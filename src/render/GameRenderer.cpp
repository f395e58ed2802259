// A whole frame: the view, the UI and the readout.
#include "render/GameRenderer.h"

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
  gpu_->scene.draw(world, width, height);
  glDisable(GL_DEPTH_TEST);
  gpu_->ui.draw(world, width, height);
  if (!readout_.empty()) gpu_->ui.drawReadout(readout_, width, height);
}

}  // namespace asedio
