// GameRenderer: one frame of the window build — the 3D view, then every UI canvas over it, then the
// optional frame-time readout — into the GL context current on this thread. The view may be drawn at
// fewer pixels than the screen has and stretched, to hold the frame rate on a dense screen.
//
// Create it after the context exists and destroy it before the context goes: it owns GL objects.
#pragma once

#include <memory>
#include <string>

#include "render/SceneRenderer.h"
#include "render/SceneTarget.h"
#include "render/TextureCache.h"
#include "render/UiRenderer.h"

namespace asedio {

class World;

class GameRenderer {
 public:
  // `pictures` paints the textures by name (the program passes the game's painter).
  explicit GameRenderer(PictureSource pictures = {});

  // False when a shader failed to build (the reason went to stderr).
  bool valid() const { return gpu_ && gpu_->scene.valid(); }
  // Draws `world` into the default framebuffer of `width` x `height` pixels.
  void drawFrame(World& world, int width, int height);
  // The fraction of those pixels a side the 3D view is drawn at (the UI always at all of them).
  void setSceneScale(float scale) { sceneScale_ = scale; }
  // The size the 3D view was last drawn at.
  int sceneWidth() const { return sceneWidth_; }
  int sceneHeight() const { return sceneHeight_; }
  // Shown in the top-left corner of the frames that follow until cleared with "".
  void setReadout(std::string line) { readout_ = std::move(line); }
  // Only while the GPU state is held.
  SceneRenderer& scene() { return gpu_->scene; }

  // A browser may take the GPU away and later hand back an empty context. `releaseGpuState` lets go
  // of every GL object (programs, buffers, textures, the font atlas) while the context is gone, where
  // deleting them does nothing and cannot complain; `rebuildGpuState` makes them all anew in the
  // context now current (releasing first if still held). The world keeps no GL names, so it never
  // notices; frames between the two draw nothing.
  void releaseGpuState() { gpu_.reset(); }
  void rebuildGpuState();

 private:
  // Everything that holds GL names, so it can go and come back as one.
  struct GpuState {
    explicit GpuState(PictureSource pictures) : textures(std::move(pictures)), scene(textures), ui(textures) {}
    TextureCache textures;
    SceneRenderer scene;
    UiRenderer ui;
    SceneTarget sceneTarget;
  };

  PictureSource pictures_;
  std::unique_ptr<GpuState> gpu_;
  float sceneScale_ = 1.f;
  int sceneWidth_ = 0, sceneHeight_ = 0;
  std::string readout_;
};

}  // namespace asedio
