// Batching the UI's quads into few draw calls.
#include "render/QuadBatch.h"

#include <cstddef>

namespace asedio {

namespace {

// Gathers tinted quads as triangles in a vector and sends each run with the same texture and mode
// to GL in one draw. begin() sets the screen size and empties the vector, quad() appends, and the
// caller must flush() after the last quad or that run is never drawn. Blending and depth testing
// are left as the caller set them.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// In mode 1 the red channel becomes the opacity of a white texel, so a coverage of 0.5 under a
// tint of alpha 0.8 gives 0.4.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  if (uMode == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = t * vColor;
}
)";

}  // namespace

QuadBatch::QuadBatch() : program_(kVertex, kFragment) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  // The layout is recorded in the vertex array together with vbo_, so flush() can refill the
  // buffer without describing it again.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::begin(int width, int height) {
  screen_ = glm::vec2(static_cast<float>(width), static_cast<float>(height));
  vertices_.clear();
  texture_ = 0;
}

void QuadBatch::quad(const std::array<glm::vec2, 4>& c, const std::array<glm::vec2, 4>& uv, glm::vec4 color,
                     GLuint texture, Mode mode) {
  // The old run must go out before texture_ and mode_ change, because flush() draws with the
  // stored values.
  if (!vertices_.empty() && (texture != texture_ || mode != mode_)) flush();
  texture_ = texture;
  mode_ = mode;
  // Two triangles: bottom-left, top-left, top-right and bottom-left, top-right, bottom-right.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({c[static_cast<std::size_t>(i)], uv[static_cast<std::size_t>(i)], color});
}

void QuadBatch::flush() {
  // Without a working program the quads are dropped, so the vector does not grow from frame to
  // frame.
  if (vertices_.empty() || !program_.valid()) {
    vertices_.clear();
    return;
  }
  program_.use();
  glUniform2f(program_.uniform("uScreen"), screen_.x, screen_.y);
  glUniform1i(program_.uniform("uMode"), static_cast<int>(mode_));
  glUniform1i(program_.uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace asedio
