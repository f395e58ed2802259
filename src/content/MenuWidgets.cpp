// Front-end controls: captions, buttons, sliders and toggles bound to their handlers.
#include "content/MenuWidgets.h"

#include "content/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio {

namespace style = menu_style;

// Makes the menu's basic controls, each from an image that draws it and a component that reacts to
// input. The caller's handler is attached as a listener, and the finished component is returned so
// the caller can keep or adjust it. Sliders and toggles place their caption to the left at the
// same height, using the caption function. The decorative images inside them ignore the pointer,
// so presses land on the control itself.
Text& menuCaption(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                  glm::vec2 anchor, int fontSize, glm::vec4 color) {
  Text& text = makeLabel(world, parent, name, words, anchor, {0.f, 0.f}, fontSize, color);
  text.alignment = TextAnchor::MiddleCenter;
  return text;
}

Button& menuButton(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   glm::vec2 anchor, glm::vec2 size, std::function<void()> press) {
  Image& image = makeImage(world, parent, name, anchor, {0.f, 0.f}, size, style::kControl);
  // Menu buttons sit in rows across the screen: centred on their anchor, wide ones side by side do
  // not overlap.
  image.object().getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  auto& button = image.object().addComponent<Button>();
  button.targetGraphic = &image;
  // Empty words give a button with no text child, for one that shows only a picture. Otherwise the
  // label is as large as the button and centred in it, which keeps the words in the middle at any
  // size.
  if (!words.empty()) {
    SceneObject& label = makeElement(world, image.object(), name + "Text", {0.5f, 0.5f}, {0.f, 0.f}, size);
    auto& text = label.addComponent<Text>();
    text.text = words;
    text.fontSize = 26;
    text.color = style::kCaption;
    text.alignment = TextAnchor::MiddleCenter;
  }
  button.onClick.addListener(std::move(press));
  return button;
}

Slider& menuSlider(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   float height, float min, float max, std::function<void(float)> changed) {
  menuCaption(world, parent, name + "Caption", words, {0.3f, height});
  Image& track = makeImage(world, parent, name, {0.62f, height}, {0.f, 0.f}, {360.f, 24.f}, style::kControl);
  auto& slider = track.object().addComponent<Slider>();
  slider.targetGraphic = &track;
  Image& fill = makeImage(world, track.object(), name + "Fill", {0.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}, style::kFill);
  // The fill and the handle lie over the track; if they took the pointer, a press on them would
  // miss the object that holds the Slider.
  fill.raycastTarget = false;
  // Created with zero size, since its extent comes from the track it is stretched over and then
  // from the slider through fillRect.
  fill.getComponent<RectTransform>()->stretchToParent();
  Image& handle = makeImage(world, track.object(), name + "Handle", {0.f, 0.5f}, {0.f, 0.f}, {20.f, 36.f});
  handle.raycastTarget = false;
  slider.fillRect = fill.getComponent<RectTransform>();
  slider.handleRect = handle.getComponent<RectTransform>();
  // The range before any value: a value is clamped against the range in force when it is set.
  slider.minValue = min;
  slider.maxValue = max;
  // Attached after the range is set, so setting the limits cannot call the handler. A value the
  // caller sets later can.
  slider.onValueChanged.addListener(std::move(changed));
  return slider;
}

Toggle& menuToggle(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   float height, std::function<void(bool)> changed) {
  menuCaption(world, parent, name + "Caption", words, {0.3f, height});
  Image& box = makeImage(world, parent, name, {0.62f, height}, {0.f, 0.f}, {40.f, 40.f}, style::kControl);
  auto& toggle = box.object().addComponent<Toggle>();
  toggle.targetGraphic = &box;
  Image& check = makeImage(world, box.object(), name + "Check", {0.5f, 0.5f}, {0.f, 0.f}, {26.f, 26.f}, style::kFill);
  // The tick covers most of the box, 26 of 40 units, so it has to let presses through to the
  // toggle beneath.
  check.raycastTarget = false;
  // The tick is the toggle's state graphic, while the box is its target graphic; swapping them
  // would hide the box when the option is off.
  toggle.graphic = &check;
  toggle.onValueChanged.addListener(std::move(changed));
  return toggle;
}

}  // namespace asedio
