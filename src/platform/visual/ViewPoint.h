// ViewPoint: marks the object the 3D view is drawn from (a first-person head, say), with its lens.
// The renderer looks for the active one; the scene decides where it sits.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class ViewPoint : public Component {
 public:
  float verticalFovDegrees = 60.f;
};

}  // namespace asedio
