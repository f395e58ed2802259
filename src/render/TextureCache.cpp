// Uploading painted pictures as GL textures, with the checkerboard for the unknown.
#include "render/TextureCache.h"

#include <utility>

#include "render/Checkerboard.h"

namespace asedio {

GLuint TextureCache::upload(const Picture& picture) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Row 0 of a picture is its bottom row, which is what GL takes first: no flip needed.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // Bilinear within the nearest mip level: trilinear looks the same at these tile sizes and costs a
  // software rasteriser a second level of reads for every pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

TextureCache::TextureCache(PictureSource pictures) : pictures_(std::move(pictures)) {
  Picture white;
  white.width = white.height = 1;
  white.rgba = {255, 255, 255, 255};
  white_ = upload(white);
  checker_ = upload(*checkerboardPicture());
}

TextureCache::~TextureCache() {
  for (auto& [name, id] : textures_) {
    if (id != checker_) glDeleteTextures(1, &id);
  }
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &checker_);
}

GLuint TextureCache::get(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  std::shared_ptr<const Picture> picture = pictures_ ? pictures_(name) : nullptr;
  GLuint id = picture && !picture->empty() ? upload(*picture) : checker_;
  if (id != checker_) {
    AlphaPlane plane{picture->width, picture->height, {}};
    plane.alpha.reserve(picture->rgba.size() / 4);
    bool holes = false;
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) {
      plane.alpha.push_back(picture->rgba[i]);
      holes = holes || picture->rgba[i] < 128;
    }
    if (holes) alpha_.emplace(id, std::move(plane));
  }
  textures_.emplace(name, id);
  return id;
}

std::optional<Rect> TextureCache::shownPart(GLuint texture, const Rect& uv, glm::vec2 drawnPixels) {
  auto plane = alpha_.find(texture);
  if (plane == alpha_.end()) return uv;
  const TexelBox under = texelsUnder(plane->second, uv);
  const auto key = std::make_tuple(texture, under.x0, under.y0, under.x1, under.y1);
  auto known = shown_.find(key);
  if (known == shown_.end()) {
    // Filled bars ask with their whole sprite, so the keys stay few; a flood of new ones is dropped.
    if (shown_.size() > 4096) shown_.clear();
    known = shown_.emplace(key, shownTexels(plane->second, under)).first;
  }
  if (known->second.empty()) return std::nullopt;
  return shownUv(plane->second, uv, known->second, drawnPixels);
}

}  // namespace asedio
