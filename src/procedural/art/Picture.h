// Pictures painted by code: every texture the materials and sprites name is drawn here at start-up
// (no image files come from outside), and the renderer uploads them as they are.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace asedio {

// An RGBA picture, 8 bits a channel, straight (not premultiplied) alpha. Row 0 is the BOTTOM row, so
// texture coordinates (0,0) are its lower-left corner as materials and sprites count them.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
};

// The picture of a texture named by a Material::textureName or Sprite::texture; nullptr for a name the
// game never uses. Painted once per process and shared (pictures are immutable).
std::shared_ptr<const Picture> paintTexture(const std::string& textureName);

// Every texture name paintTexture knows, for the renderer to upload up front and for tests.
const std::vector<std::string>& paintedTextureNames();

}  // namespace asedio
