// A whole frame: the view, the UI and the readout.
#include "render/GameRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/World.h"

namespace asedio {

GameRenderer::GameRenderer(PictureSource pictures) : textures_(std::move(pictures)), scene_(textures_), ui_(textures_) {}

void GameRenderer::drawFrame(World& world, int width, int height) {
  if (width <= 0 || height <= 0) return;  // minimised: nothing to draw into
  // Near the screen's own size a stretch would only blur: the view is drawn straight to the screen.
  const float scale = std::clamp(sceneScale_, 0.05f, 1.f);
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  if (scale < 0.97f && sceneTarget_.bind(w, h)) {
    scene_.draw(world, w, h);
    sceneTarget_.present(width, height);
    sceneWidth_ = w;
    sceneHeight_ = h;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    scene_.draw(world, width, height);
    sceneWidth_ = width;
    sceneHeight_ = height;
  }
  glDisable(GL_DEPTH_TEST);
  ui_.draw(world, width, height);
  if (!readout_.empty()) ui_.drawReadout(readout_, width, height);
}

}  // namespace asedio
