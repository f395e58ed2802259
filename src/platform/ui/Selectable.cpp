// Selectable's state and the tint it keeps on its target graphic.
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

void Selectable::setInteractable(bool value) {
  interactable = value;
  refreshTint();
}

Selectable::State Selectable::currentState() const {
  if (!interactable) return State::Disabled;
  const UiSystem* ui = world().findSystem<UiSystem>();
  if (!ui) return State::Normal;
  // Pressed is tested before hovered because a pressing pointer is also over the control, and
  // Highlighted would otherwise hide the press.
  if (ui->isPressed(object())) return State::Pressed;
  if (ui->isHovered(object())) return State::Highlighted;
  return State::Normal;
}

glm::vec4 Selectable::currentColor() const {
  glm::vec4 c = colors.normalColor;
  switch (currentState()) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
  }
  // The multiplier scales all four channels, alpha included.
  return c * colors.colorMultiplier;
}

void Selectable::refreshTint() {
  // Writes only the tint, never the image's own colour, and falls back to white while this control
  // is inactive or disabled.
  if (Image* image = targetGraphic.get()) image->setTint(isActiveAndEnabled() ? currentColor() : glm::vec4(1.f));
}

void Selectable::onCreate() {
  // A target assigned before creation is kept; if the object has no Image, the other methods
  // simply skip the tint.
  if (!targetGraphic) targetGraphic = getComponent<Image>();
}

void Selectable::onEnable() { refreshTint(); }

// A switched-off control leaves its graphic in its own colour rather than frozen mid-press.
void Selectable::onDisable() {
  // White is written directly, so the result does not depend on what isActiveAndEnabled reports
  // during this callback.
  if (Image* image = targetGraphic.get()) image->setTint(glm::vec4(1.f));
}

// Refreshing every frame also picks up edits to `colors`, which has no setter.
void Selectable::onFrame() { refreshTint(); }

void Selectable::OnPointerDown(const PointerEventData&) { refreshTint(); }
void Selectable::OnPointerUp(const PointerEventData&) { refreshTint(); }
void Selectable::OnPointerEnter(const PointerEventData&) { refreshTint(); }
void Selectable::OnPointerExit(const PointerEventData&) { refreshTint(); }

}  // namespace asedio
