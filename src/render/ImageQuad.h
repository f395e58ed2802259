// ImageQuad: the screen quad and texture corners an Image shows — its sprite's part of the texture
// over its rect, cut to the fill amount for filled images (from the left or from the bottom).
#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

namespace asedio {

struct ImageQuad {
  std::array<glm::vec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
  std::array<glm::vec2, 4> uvs;      // in the same order
};

// `corners` as RectTransform::worldCorners gives them (any units); `uv` the sprite's rect.
ImageQuad imageQuad(const std::array<glm::vec2, 4>& corners, const Rect& uv, Image::Type type,
                    Image::FillMethod method, float fillAmount);

// `q` narrowed to the texture coordinates inside `keep` (its corners moved with them, so what is
// left draws exactly as before); nothing when no part of it is inside.
std::optional<ImageQuad> cropToUv(const ImageQuad& q, const Rect& keep);

}  // namespace asedio
