// A key cap on the desktop HUD: the picture of a keyboard key with its letter on it, beside a control
// the key presses ("Q" by the weapon switch, "M" by the gas mask). It only shows; it catches no pointer.
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace asedio {

class World;
class SceneObject;
class Image;

// The letters of the desktop's action keys (app/DeviceInput presses the controls they name).
namespace action_keys {
inline constexpr const char* kAcceso = "E";      // the shown access control of a shop
inline constexpr const char* kCambioArma = "Q";  // the weapon switch
inline constexpr const char* kMascara = "M";     // the gas mask
}  // namespace action_keys

// A cap `size` canvas units square under `parent`, its centre at `position` from the parent's anchor
// point `anchor`; the letter is a label named name + "Letra".
Image& makeKeyCap(World& world, SceneObject& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                  glm::vec2 position, float size = 30.f);

}  // namespace asedio
