// TouchLayoutSwitch: following the kit controller's type with the HUD's movement controls.
#include "player/TouchLayoutSwitch.h"

namespace asedio {

void TouchLayoutSwitch::onStart() { apply(); }

void TouchLayoutSwitch::onFrame() { apply(); }

void TouchLayoutSwitch::apply() {
  TouchController* kit = controller.get();
  if (!kit) {
    shownType_ = -1;
    return;
  }
  const int type = kit->type;
  const bool dynamic = type == TouchController::DynamicJoystick;
  const bool fixed = type == TouchController::StaticJoystick;
  const bool pad = type == TouchController::TouchPad;
  // Hide first, so the axes are free before anything registers them again.
  if (!dynamic) show(dynamicJoystick, false);
  if (!fixed) show(staticJoystick, false);
  if (!pad) show(touchPad, false);
  kit->setEnabled(!dynamic && !fixed);
  show(dynamicJoystick, dynamic);
  show(staticJoystick, fixed);
  show(touchPad, pad);
  shownType_ = type;
}

}  // namespace asedio
