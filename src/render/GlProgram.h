// GlProgram: a linked vertex + fragment shader pair and its uniform locations.
//
// Shaders are written once against the GLES 3.0 subset; the header line is picked at run time
// ("#version 330 core" on desktop GL, "#version 300 es" on GLES), so the same source serves both.
// A shader that does not compile is a programming error: the log goes to stderr and the program
// is left empty (valid() false), which the renderer reports instead of drawing garbage.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>

namespace asedio {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(std::string_view vertexBody, std::string_view fragmentBody);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;

  bool valid() const { return id_ != 0; }
  GLuint id() const { return id_; }
  void use() const { glUseProgram(id_); }
  // -1 for a uniform the compiler removed; setting it is then a harmless no-op.
  GLint uniform(const char* name);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

// "#version 330 core" or "#version 300 es" with its precision line, for the context in use.
std::string shaderHeader();

}  // namespace asedio
