// A whole frame: the view, the UI and the readout.
#include "render/GameRenderer.h"

#include <utility>

#include "platform/core/World.h"

namespace asedio {

GameRenderer::GameRenderer(PictureSource pictures) : textures_(std::move(pictures)), scene_(textures_), ui_(textures_) {}

void GameRenderer::drawFrame(World& world, int width, int height) {
  if (width <= 0 || height <= 0) return;  // minimised: nothing to draw into
  scene_.draw(world, width, height);
  glDisable(GL_DEPTH_TEST);
  ui_.draw(world, width, height);
  if (!readout_.empty()) ui_.drawReadout(readout_, width, height);
}

}  // namespace asedio
