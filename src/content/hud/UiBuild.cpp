// UI layout helpers for scene builders.
#include "content/hud/UiBuild.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace asedio {

// Builds UI objects in layers: makeButton rests on makeImage and makeLabel, and both rest on
// makeElement, which creates the object, sets its layer and pins its rectangle. Canvases, safe
// areas and panels skip makeElement because they take no position or size from the caller. The
// builders return references into the world's objects, so callers adjust pivot, size or alignment
// afterwards.
SceneObject& makeCanvas(World& world, const std::string& name, int sortingOrder) {
  SceneObject& o = world.createObject(name);
  o.setLayer(5);  // "UI"
  o.addComponent<RectTransform>();
  o.addComponent<Canvas>().sortingOrder = sortingOrder;
  auto& scaler = o.addComponent<CanvasScaler>();
  scaler.referenceResolution = {1280.f, 720.f};
  scaler.matchWidthOrHeight = 0.5f;
  return o;
}

SceneObject& makeSafeArea(World& world, SceneObject& canvas) {
  // The name derives from the canvas: "HudControles" gives "HudControlesSeguro", so renaming a
  // canvas renames this child too.
  SceneObject& o = world.createObject(canvas.name + "Seguro", &canvas);
  o.setLayer(5);
  o.addComponent<RectTransform>().stretchToParent();
  o.addComponent<SafeArea>();
  return o;
}

SceneObject& makeElement(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size) {
  SceneObject& o = world.createObject(name, &parent);
  o.setLayer(5);
  auto& rect = o.addComponent<RectTransform>();
  rect.setAnchors(anchor, anchor);
  // With the pivot on the anchor, an element at {1, 1} with zero position puts its top right
  // corner on its parent's and grows inwards. Callers wanting it centred on the point reset the
  // pivot afterwards.
  rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return o;
}

Text& makeLabel(World& world, SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 anchor,
                glm::vec2 position, int fontSize, glm::vec4 color) {
  // The box is estimated, not measured: "OLEADA 3" at size 32 gets 32 * 0.6 * (8 + 2) = 192 by
  // 44.8 units. size() counts bytes, so an accented UTF-8 letter widens it further. Later text
  // changes don't resize it, so buildWaveHud sets its own width.
  SceneObject& o = makeElement(world, parent, name, anchor, position,
                               {static_cast<float>(fontSize) * 0.6f * static_cast<float>(text.size() + 2),
                                static_cast<float>(fontSize) * 1.4f});
  auto& label = o.addComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

Image& makeImage(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, glm::vec4 color) {
  SceneObject& o = makeElement(world, parent, name, anchor, position, size);
  auto& image = o.addComponent<Image>();
  image.color = color;
  return image;
}

SceneObject& makePanel(World& world, SceneObject& parent, const std::string& name, glm::vec4 color) {
  SceneObject& o = world.createObject(name, &parent);
  o.setLayer(5);
  o.addComponent<RectTransform>().stretchToParent();
  o.addComponent<Image>().color = color;
  return o;
}

ColorBlock hudButtonColors(glm::vec4 pressed) {
  ColorBlock colors;
  colors.normalColor = {1.f, 1.f, 1.f, 1.f};
  colors.highlightedColor = {1.f, 0.95f, 0.8f, 1.f};
  colors.pressedColor = pressed;
  colors.disabledColor = {0.45f, 0.45f, 0.45f, 0.6f};
  return colors;
}

Button& makeButton(World& world, SceneObject& parent, const std::string& name, const std::string& caption,
                   glm::vec2 anchor, glm::vec2 size, glm::vec4 color, const ColorBlock& colors, int fontSize) {
  Image& image = makeImage(world, parent, name, anchor, {0.f, 0.f}, size, color);
  auto& button = image.object().addComponent<Button>();
  button.targetGraphic = &image;
  button.colors = colors;
  if (!caption.empty()) {
    // Anchor and pivot both sit at the button's centre; the box follows the caption's length, not
    // the button's size.
    Text& label = makeLabel(world, image.object(), "Text" + name, caption, {0.5f, 0.5f}, {0.f, 0.f}, fontSize);
    label.alignment = TextAnchor::MiddleCenter;
  }
  return button;
}

std::shared_ptr<const Sprite> namedSprite(const std::string& texture) {
  // Each call makes a new sprite, so two calls with one name compare unequal by pointer; code
  // comparing sprites that way must share one result.
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture;
  sprite->texture = texture;
  return sprite;
}

}  // namespace asedio
