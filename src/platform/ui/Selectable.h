// Selectable: what buttons, toggles and sliders share — the interactable flag and state colours.
//
// State, worked out from the UI system's pointers each time it is asked: Disabled when not
// interactable; Pressed while a pointer that went down on it is still over it; Highlighted while
// a pointer is over it; Normal otherwise. The state's colour from `colors` (times
// `colorMultiplier`) tints `targetGraphic`; the image keeps its own colour and shows
// colour × tint (Image::displayColor). The tint is refreshed at every pointer event it hears,
// by setInteractable, and every frame, so a plain write to `interactable` shows by the next frame.
//
// A non-interactable selectable still catches pointers (its graphic blocks what is below) but
// does nothing with them.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

namespace asedio {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  ColorBlock colors;
  // The image tinted by state; when left empty, the Image on the same object is taken at creation.
  Ref<Image> targetGraphic;

  // Sets the flag and shows the new tint at once.
  void setInteractable(bool value);
  // Interactable and active and enabled: it reacts to pointers.
  bool isInteractable() const { return interactable && isActiveAndEnabled(); }

  State currentState() const;
  // The state's colour times the multiplier: the tint on the target graphic.
  glm::vec4 currentColor() const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void refreshTint();
};

}  // namespace asedio
