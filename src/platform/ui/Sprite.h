// Sprite: a named picture cut out of a texture, as UI images and the weapon HUD show it.
//
// Sprites are immutable values shared by every image that shows them
// (std::shared_ptr<const Sprite>), so swapping an image's sprite is a pointer copy and two
// images showing the same sprite compare equal by pointer.
#pragma once

#include <string>

#include "platform/ui/Rect.h"

namespace asedio {

struct Sprite {
  std::string name;
  // Name of the texture the renderer samples; textures are made by code in content/.
  std::string texture;
  // Part of the texture, in 0-1 texture coordinates with the origin at the bottom-left.
  Rect uv{0.f, 0.f, 1.f, 1.f};
};

}  // namespace asedio
