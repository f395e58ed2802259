// TextureCache: one GL texture per texture name, uploaded from the painted pictures on first use.
//
// Names the painter does not know (and every name, in a build without painted textures) get the
// checkerboard, uploaded once and shared, so a missing picture costs one texture, not one per name.
// Needs a current GL context for its whole life.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "assets/art/Picture.h"

namespace asedio {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for `name`; the checkerboard when nobody paints it.
  GLuint get(const std::string& name);
  // A 1x1 white texture, for colour-only draws through the textured shaders.
  GLuint white() const { return white_; }

 private:
  static GLuint upload(const Picture& picture);

  std::unordered_map<std::string, GLuint> textures_;
  GLuint white_ = 0;
  GLuint checker_ = 0;
};

// The painted picture of `name`, or null; null in a build without the painter.
std::shared_ptr<const Picture> findPainting(const std::string& name);

}  // namespace asedio
