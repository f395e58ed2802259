// Button's click.
#include "platform/ui/Button.h"

namespace asedio {

void Button::OnPointerClick(const PointerEventData&) {
  if (!isInteractable()) return;
  onClick.invoke();
}

}  // namespace asedio
