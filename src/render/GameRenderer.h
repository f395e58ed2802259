// GameRenderer: one frame of the window build — the 3D view, then every UI canvas over it, then the
// optional frame-time readout — into the GL context current on this thread.
//
// Create it after the context exists and destroy it before the context goes: it owns GL objects.
#pragma once

#include <string>

#include "render/SceneRenderer.h"
#include "render/TextureCache.h"
#include "render/UiRenderer.h"

namespace asedio {

class World;

class GameRenderer {
 public:
  // `pictures` paints the textures by name (the program passes the game's painter).
  explicit GameRenderer(PictureSource pictures = {});

  // False when a shader failed to build (the reason went to stderr).
  bool valid() const { return scene_.valid(); }
  // Draws `world` into the default framebuffer of `width` x `height` pixels.
  void drawFrame(World& world, int width, int height);
  // Shown in the top-left corner of the frames that follow until cleared with "".
  void setReadout(std::string line) { readout_ = std::move(line); }
  SceneRenderer& scene() { return scene_; }

 private:
  TextureCache textures_;
  SceneRenderer scene_;
  UiRenderer ui_;
  std::string readout_;
};

}  // namespace asedio
