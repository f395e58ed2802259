// SceneTarget: an off-screen colour and depth buffer the 3D view is drawn into at its own size, then
// stretched onto the screen's framebuffer, under the UI.
//
// Create it with a current GL context and destroy it before the context goes.
#pragma once

#include <epoxy/gl.h>

namespace asedio {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the buffer at `width` x `height`, (re)allocating it when the size changed. False when the
  // driver would not give a complete framebuffer: the caller draws straight to the screen instead.
  bool bind(int width, int height);
  // Stretches what was drawn over the whole of the screen's framebuffer (`width` x `height`), with
  // linear filtering, and leaves the screen's framebuffer bound.
  void present(int width, int height);

 private:
  void release();

  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool complete_ = false;
};

}  // namespace asedio
