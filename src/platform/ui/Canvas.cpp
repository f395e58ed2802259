// Canvas: its scale, its rect, and its registration with the UI system.
#include "platform/ui/Canvas.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

bool Canvas::isRootCanvas() const {
  for (const SceneObject* o = object().parent(); o; o = o->parent()) {
    if (o->getComponent<Canvas>()) return false;
  }
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (SceneObject* o = object().parent(); o; o = o->parent()) {
    if (Canvas* c = o->getComponent<Canvas>()) root = c;
  }
  return *root;
}

const Canvas& Canvas::rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  const CanvasScaler* scaler = root.getComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.f;
  return scaler->scaleFactorFor(world().system<UiSystem>().screenSize());
}

Rect Canvas::rect() const {
  const glm::vec2 size = world().system<UiSystem>().screenSize() / scaleFactor();
  return Rect{0.f, 0.f, size.x, size.y};
}

UiFrame Canvas::rootFrame() const { return UiFrame{glm::mat3(1.f), rootCanvas().rect()}; }

void Canvas::onEnable() { world().system<UiSystem>().addCanvas(*this); }

void Canvas::onDisable() {
  // findSystem, not system: while the world is being torn down no new system may be made.
  if (UiSystem* ui = world().findSystem<UiSystem>()) ui->removeCanvas(*this);
}

}  // namespace asedio
