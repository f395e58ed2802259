// QuadBatch: 2D quads in screen pixels (origin bottom-left, y up) gathered and drawn in order, one
// draw call per run of quads that share a texture and a sampling mode.
#pragma once

#include <array>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "render/GlProgram.h"

namespace asedio {

class QuadBatch {
 public:
  // How the texture is read: a colour picture, or glyph coverage in the red channel.
  enum class Mode { Picture = 0, Coverage = 1 };

  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  bool valid() const { return program_.valid(); }
  // Starts a frame on a screen of that many pixels.
  void begin(int width, int height);
  // Corners bottom-left, top-left, top-right, bottom-right, with their texture coordinates.
  void quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, glm::vec4 color,
            GLuint texture, Mode mode = Mode::Picture);
  // Draws what is gathered; called on a change of texture or mode and at the end of the frame.
  void flush();

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  GlProgram program_;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  std::vector<Vertex> vertices_;
  GLuint texture_ = 0;
  Mode mode_ = Mode::Picture;
  glm::vec2 screen_{1.f};
};

}  // namespace asedio
