// TextureCache: one GL texture per texture name, uploaded on first use from the pictures its picture
// source hands over (the program wires the painter in).
//
// Names the source does not know (and every name, without a source) get the checkerboard, uploaded
// once and shared, so a missing picture costs one texture, not one per name.
// Needs a current GL context for its whole life.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/ui/Rect.h"
#include "procedural/art/Picture.h"
#include "render/ShownTexels.h"

namespace asedio {

// The picture of a texture name, or null when there is none.
using PictureSource = std::function<std::shared_ptr<const Picture>(const std::string& name)>;

class TextureCache {
 public:
  explicit TextureCache(PictureSource pictures = {});
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for `name`; the checkerboard when nobody paints it.
  GLuint get(const std::string& name);
  // Whether a texture this cache made has texels under half opacity (cut out when drawn).
  bool hasHoles(GLuint texture) const { return alpha_.count(texture) > 0; }
  // The part of the texture rectangle `uv` a picture drawn `drawnPixels` across and up needs (see
  // shownUv); `uv` itself for a texture without holes, nothing when no texel there shows.
  std::optional<Rect> shownPart(GLuint texture, const Rect& uv, glm::vec2 drawnPixels);
  // A 1x1 white texture, for colour-only draws through the textured shaders.
  GLuint white() const { return white_; }

 private:
  static GLuint upload(const Picture& picture);

  PictureSource pictures_;
  std::unordered_map<std::string, GLuint> textures_;
  std::unordered_map<GLuint, AlphaPlane> alpha_;  // the textures with holes
  // Shown texels by texture and the texels asked about: sprites and sheet frames, a few dozen.
  std::map<std::tuple<GLuint, int, int, int, int>, TexelBox> shown_;
  GLuint white_ = 0;
  GLuint checker_ = 0;
};

}  // namespace asedio
