// Compiling and linking the renderer's shaders.
#include "render/GlProgram.h"

#include <cstdio>
#include <utility>

namespace asedio {

// Turns two GLSL bodies into one linked program: each gets the header for the context in use, is
// compiled on its own, and the pair is linked. A failure at any step is logged and leaves id_ at
// 0. Uniform locations are remembered per program, so a move carries the map along with the id. A
// GL context must be current throughout.
std::string shaderHeader() {
  if (!epoxy_is_desktop_gl()) return "#version 300 es\nprecision mediump float;\n";
  return "#version 330 core\n";
}

namespace {

GLuint compile(GLenum kind, std::string_view body) {
  std::string source = shaderHeader();
  source += body;
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "asedio: %s shader does not compile: %s\n", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                 log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexBody, std::string_view fragmentBody) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexBody);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentBody);
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048];
      glGetProgramInfoLog(id_, sizeof log, nullptr, log);
      std::fprintf(stderr, "asedio: shader program does not link: %s\n", log);
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // Once attached, a shader is only flagged here and GL frees it with the program. This also frees
  // the one that compiled when its partner did not.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// The source is left with id 0, so its destructor does not delete the program now held here.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    uniforms_ = std::move(other.uniforms_);
  }
  return *this;
}

GLint GlProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint location = glGetUniformLocation(id_, name);
  // A location of -1 is stored too, so an absent uniform is queried once.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace asedio
