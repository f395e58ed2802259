// Buttons, captions, sliders and toggles for the front-end scenes (consent notice, main menu), each
// bound to a handler the way a scene editor stores it.
//
// Handlers are plain callables; a builder wraps the component it calls in a Ref and tests it, so a
// control that outlives its component does nothing.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace asedio {

class World;
class SceneObject;
class Button;
class Slider;
class Text;
class Toggle;

namespace menu_style {
inline constexpr glm::vec4 kSheet{0.05f, 0.05f, 0.07f, 0.92f};
inline constexpr glm::vec4 kCaption{0.92f, 0.92f, 0.92f, 1.f};
inline constexpr glm::vec4 kTitle{0.85f, 0.15f, 0.1f, 1.f};
inline constexpr glm::vec4 kControl{0.25f, 0.25f, 0.3f, 1.f};
inline constexpr glm::vec4 kFill{0.85f, 0.6f, 0.15f, 1.f};
}  // namespace menu_style

// A centred caption anchored at `anchor` of its parent.
Text& menuCaption(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                  glm::vec2 anchor, int fontSize = 28, glm::vec4 color = menu_style::kCaption);
// A button with its caption ("" for none) that calls `press` when clicked.
Button& menuButton(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   glm::vec2 anchor, glm::vec2 size, std::function<void()> press);
// A horizontal slider over [min, max] with its caption to the left, calling `changed` on a change.
Slider& menuSlider(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   float height, float min, float max, std::function<void(float)> changed);
// A check box with its caption to the left, calling `changed` on a change.
Toggle& menuToggle(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   float height, std::function<void(bool)> changed);

}  // namespace asedio
