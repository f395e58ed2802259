// Small helpers for scene builders that lay out UI: canvases, labels, images and buttons by anchors,
// sprites by texture name, and handlers bound to a component that may be gone when they run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/ColorBlock.h"

namespace asedio {

class World;
class SceneObject;
class Text;
class Image;
class Button;
struct Sprite;

// A root canvas stretched over the screen, scaled from a 1280 x 720 layout.
SceneObject& makeCanvas(World& world, const std::string& name, int sortingOrder = 0);
// A UI element under `parent`, anchored at `anchor` (0-1 of the parent) with its pivot there.
SceneObject& makeElement(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size);
Text& makeLabel(World& world, SceneObject& parent, const std::string& name, const std::string& text,
                glm::vec2 anchor, glm::vec2 position, int fontSize = 28, glm::vec4 color = glm::vec4(1.f));
Image& makeImage(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, glm::vec4 color = glm::vec4(1.f));
// A panel that covers its whole parent.
SceneObject& makePanel(World& world, SceneObject& parent, const std::string& name, glm::vec4 color);

// The tints a HUD button shows over its colour: a little lighter under the pointer, `pressed` while
// held, greyed while it cannot be pressed.
ColorBlock hudButtonColors(glm::vec4 pressed = {0.7f, 0.7f, 0.7f, 1.f});
// A button of `color` anchored at `anchor` (pivot there too) with the HUD's tints and, unless
// `caption` is empty, a centred white caption named "Text" + name.
Button& makeButton(World& world, SceneObject& parent, const std::string& name, const std::string& caption,
                   glm::vec2 anchor, glm::vec2 size, glm::vec4 color, const ColorBlock& colors = hudButtonColors(),
                   int fontSize = 28);

// A sprite showing the whole texture of that name (and named after it).
// A panel over `canvas` less the screen's safe-area insets (a phone's notch): the HUD is laid out in
// it, so what stands at an edge stays where a finger and an eye reach it.
SceneObject& makeSafeArea(World& world, SceneObject& canvas);
std::shared_ptr<const Sprite> namedSprite(const std::string& texture);

// `op` called on `target` while it lives; a control pressed after the component is gone does nothing.
template <class T>
std::function<void()> bind(Ref<T> target, void (T::*op)()) {
  return [target, op] {
    if (T* t = target.get()) (t->*op)();
  };
}
template <class T, class Value>
std::function<void(Value)> bind(Ref<T> target, void (T::*op)(Value)) {
  return [target, op](Value value) {
    if (T* t = target.get()) (t->*op)(value);
  };
}
template <class T, class First, class Second>
std::function<void(First, Second)> bind(Ref<T> target, void (T::*op)(First, Second)) {
  return [target, op](First first, Second second) {
    if (T* t = target.get()) (t->*op)(first, second);
  };
}
// The same, for a component at hand.
template <class T, class Op>
auto bind(T& target, Op op) {
  return bind(Ref<T>(&target), op);
}

}  // namespace asedio
