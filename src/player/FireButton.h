// FireButton: the on-screen fire control — holds the virtual button "Fire1" while a finger is on it.
//
// It registers "Fire1" while enabled and removes it when disabled (which lets go of it), so hiding
// the HUD or pausing behind a panel never leaves the trigger pulled. Several fingers on the control
// hold it until the last one lifts.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace asedio {

class FireButton : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void onEnable() override;
  void onDisable() override;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  bool isHeld() const { return dedos_ > 0; }

 private:
  bool registrado_ = false;
  int dedos_ = 0;
};

}  // namespace asedio
