// Toggle's value, its notification and its check mark.
#include "platform/ui/Toggle.h"

namespace asedio {

void Toggle::setIsOn(bool on) {
  // The value is stored before listeners run, so a listener that sets the same value again returns
  // here instead of notifying without end.
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  showGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!isInteractable()) return;
  setIsOn(!isOn_);
}

}  // namespace asedio
