// Toggle: an on/off switch that flips when clicked while interactable.
//
// Setting the value from code notifies onValueChanged exactly as a player's click would, and only
// when the value actually changes; setIsOnWithoutNotify is for builders restoring a saved state.
// The optional `graphic` (a check mark) is enabled while the toggle is on.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace asedio {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void onEnable() override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void showGraphic();

  bool isOn_ = false;
};

}  // namespace asedio
