// Canvas: the root of a UI tree, drawn over the 3D view and covering the whole screen.
//
// A canvas measures the screen in canvas units: screen pixels divided by its scale factor, which
// its CanvasScaler (on the same object) computes from the screen size the UI system was given; with
// no scaler the factor is 1. Canvases draw in ascending `sortingOrder`; between equal orders the one
// enabled later draws on top. A canvas under another canvas is part of that canvas's tree: it
// draws in hierarchy order with its parent's sorting order and scale, and disabling it hides its
// subtree.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace asedio {

class Canvas : public Component {
 public:
  int sortingOrder = 0;  // higher draws on top and is hit first

  // No canvas on any object above this one.
  bool isRootCanvas() const;
  // The canvas at the top of this one's chain (itself for a root).
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The whole canvas in canvas units: origin 0,0 at the bottom-left of the screen.
  Rect rect() const;
  UiFrame rootFrame() const;
  glm::vec2 screenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }
  glm::vec2 canvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

  // Root canvases register with the UI system while enabled so hit tests and the renderer find them.
  void onEnable() override;
  void onDisable() override;
};

}  // namespace asedio
