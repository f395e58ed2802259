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
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) {
      if (picture->rgba[i] < 128) {
        holes_.insert(id);
        break;
      }
    }
  }
  textures_.emplace(name, id);
  return id;
}

}  // namespace asedio
