// Graphic's link to its layout.
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace asedio {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

}  // namespace asedio
