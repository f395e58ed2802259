// SafeArea: a panel that covers its canvas less the screen's safe-area insets (UiSystem), so what is
// laid out inside it — anchored to its edges and corners — stays clear of a phone's notch and
// rounded corners. Put it straight under a canvas; it follows the insets and the canvas's scale
// every frame.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class SafeArea : public Component {
 public:
  void onCreate() override { fit(); }
  void onFrame() override { fit(); }
  // Sets the panel's rect from the insets now (also for a layout read before the first frame).
  void fit();
};

}  // namespace asedio
