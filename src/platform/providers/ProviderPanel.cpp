// Building the offline providers' panels, and reporting each one's end exactly once.
#include "platform/providers/ProviderPanel.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace asedio {

namespace {

// Assembles panels out of scene objects: a root canvas with its backdrop, Back handling and
// ProviderPanel, onto which callers add texts and buttons and then set onGone. Closing and outside
// removal both pass through report(), whose flag keeps onGone from running twice.
constexpr int kUiLayer = 5;

SceneObject& element(World& world, SceneObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
  SceneObject& o = world.createObject(name, &parent);
  o.setLayer(kUiLayer);
  auto& rect = o.addComponent<RectTransform>();
  // Both anchors are the top centre, so sizeDelta is the element's full size, and a position of
  // {0, -140} puts its centre 140 units below the top edge.
  rect.setAnchors({0.5f, 1.f}, {0.5f, 1.f});
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return o;
}

}  // namespace

void ProviderPanel::report() {
  if (reported_) return;
  // Set before the callback runs, so a callback that closes this same panel again returns at the
  // check above.
  reported_ = true;
  // Moved out first: the callback may put up another panel or drop the provider that made this one.
  std::function<void()> gone = std::move(onGone);
  onGone = nullptr;
  if (gone) gone();
}

void ProviderPanel::close() {
  if (reported_) return;
  // Reported first, so the caller hears now and the later onDestroy finds the flag set. The panel
  // must still exist when the callback returns, because world() and object() are used next.
  report();
  world().destroy(object());
}

// A panel removed without close() reports here; after close() this does nothing.
void ProviderPanel::onDestroy() { report(); }

ProviderPanel& makeProviderPanel(World& world, const std::string& name, glm::vec4 color) {
  SceneObject& root = world.createObject(name);
  root.setLayer(kUiLayer);
  // The outside service's screen sits above the game: a scene load underneath leaves it up.
  world.keepAcrossLoads(root);
  root.addComponent<RectTransform>();
  root.addComponent<Canvas>().sortingOrder = kProviderPanelSortingOrder;
  auto& scaler = root.addComponent<CanvasScaler>();
  scaler.referenceResolution = {1280.f, 720.f};
  scaler.matchWidthOrHeight = 0.5f;

  SceneObject& backdrop = world.createObject("Backdrop", &root);
  backdrop.setLayer(kUiLayer);
  backdrop.addComponent<RectTransform>().stretchToParent();
  backdrop.addComponent<Image>().color = color;
  root.addComponent<BackAction>();
  return root.addComponent<ProviderPanel>();
}

void backPresses(ProviderPanel& panel, Button& control) {
  // makeProviderPanel adds the BackAction looked up here; a panel without one is left unchanged.
  if (auto* back = panel.getComponent<BackAction>()) back->button = &control;
}

Text& addPanelText(World& world, SceneObject& parent, const std::string& name, const std::string& text,
                   glm::vec2 position, int fontSize, glm::vec4 color) {
  const float size = static_cast<float>(fontSize);
  // The box is nearly as wide as the 1280 layout and 1.4 times the font size high: size 40 gets 56
  // units.
  SceneObject& o = element(world, parent, name, position, {1200.f, size * 1.4f});
  auto& label = o.addComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = color;
  return label;
}

Button& addPanelButton(World& world, SceneObject& parent, const std::string& name, const std::string& caption,
                       glm::vec2 position, glm::vec2 size, std::function<void()> onClick) {
  SceneObject& o = element(world, parent, name, position, size);
  o.addComponent<Image>().color = glm::vec4(0.85f, 0.85f, 0.85f, 1.f);
  auto& button = o.addComponent<Button>();
  button.onClick.addListener(std::move(onClick));

  // The caption is a child stretched over the button, so it takes whatever size the caller gave.
  SceneObject& captionObject = world.createObject("Caption", &o);
  captionObject.setLayer(kUiLayer);
  captionObject.addComponent<RectTransform>().stretchToParent();
  auto& label = captionObject.addComponent<Text>();
  label.text = caption;
  label.fontSize = 24;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = glm::vec4(0.1f, 0.1f, 0.1f, 1.f);
  return button;
}

}  // namespace asedio
