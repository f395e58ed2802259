// Button: calls its onClick listeners when clicked (pressed and released over it) while interactable.
#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace asedio {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace asedio
