// The off-screen buffer of the 3D view and its stretch onto the screen.
#include "render/SceneTarget.h"

namespace asedio {

SceneTarget::~SceneTarget() { release(); }

// Zeroing the names and the size makes a second call do nothing and makes the next bind() allocate
// afresh.
void SceneTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
  complete_ = false;
}

bool SceneTarget::bind(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // A size the driver refused is remembered too: asking for it again skips the allocation and
  // returns the stored false.
  if (width != width_ || height != height_ || !framebuffer_) {
    release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    width_ = width;
    height_ = height;
  }
  // Framebuffer 0 is the screen's, so after a false return the caller's drawing already lands
  // there.
  glBindFramebuffer(GL_FRAMEBUFFER, complete_ ? framebuffer_ : 0);
  return complete_;
}

void SceneTarget::present(int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Only colour is copied, as GL allows linear filtering for no depth blit; the screen's own depth
  // buffer keeps what it held.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The viewport belongs to the context, not to a framebuffer, so one set for the smaller view
  // would otherwise still clip the UI drawn next.
  glViewport(0, 0, width, height);
}

}  // namespace asedio
