// RectTransform: where a UI element stands inside its parent's rectangle.
//
// Layout follows the anchors-and-pivot model level designers know: the anchors pick a region of the
// parent rect (0-1 on each axis), the pivot is the element's own fixed point (0-1 of its size),
// `anchoredPosition` puts the pivot relative to the anchor reference point, and `sizeDelta` is how
// much bigger than the anchor region the element is. With both anchors at one point `sizeDelta` is
// simply the size; with stretched anchors (0 to 1) a sizeDelta of 0 fills the parent.
//
// The parent rect is the RectTransform of the parent object, or, when the parent has none, the
// whole canvas. The object of a root Canvas always covers the whole canvas, whatever its anchors.
// All sizes are canvas units (screen pixels divided by the canvas scale factor, origin bottom-left).
//
// The element rotates by `rotation` degrees (counter-clockwise, about its pivot) and scales by the
// x and y of its object's Transform localScale, also about the pivot; both pass on to children.
// The Transform's position and rotation are not used by UI layout. A scale of 0 on either axis
// leaves the element without area: it is never hit.
#pragma once

#include <array>
#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace asedio {

class Canvas;

// An element's own space and how it maps onto the canvas.
struct UiFrame {
  glm::mat3 toCanvas{1.f};  // own space (pivot at the origin) → canvas units, 2D affine
  Rect local;               // the element's rect in its own space

  // False for an element with no area (zero size or a zero scale).
  bool hasArea() const;
  // The point in own space, or nothing when the frame has collapsed (zero scale).
  std::optional<glm::vec2> canvasToLocal(glm::vec2 canvasPoint) const;
  glm::vec2 localToCanvas(glm::vec2 localPoint) const;
  bool containsCanvasPoint(glm::vec2 canvasPoint) const;
};

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.f};  // canvas units, pivot relative to the anchor reference point
  glm::vec2 sizeDelta{100.f};       // canvas units added to the anchor region's size
  float rotation = 0.f;             // degrees, counter-clockwise about the pivot

  // Anchors from 0,0 to 1,1, no offset: the element fills its parent.
  void stretchToParent();
  void setAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }

  // The element's rect in its own space (pivot at the origin), canvas units, before scale.
  Rect rect() const;
  // The rectangle on the canvas, in canvas units. With rotation anywhere in the chain this is the
  // bounding box of the turned corners.
  Rect worldRect() const;
  // The four corners on the canvas in canvas units: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> worldCorners() const;
  UiFrame frame() const;
  // This element's frame under a parent frame already known (what hit tests walk down with).
  UiFrame frameIn(const UiFrame& parent) const;
  // The frame the element is laid out in: its parent's RectTransform, or the whole canvas.
  UiFrame parentFrame() const;

  bool containsCanvasPoint(glm::vec2 canvasPoint) const { return frame().containsCanvasPoint(canvasPoint); }
  bool containsScreenPoint(glm::vec2 screenPoint) const;
  // The screen point in the element's own space (pivot at the origin, canvas units); nothing when
  // the element has collapsed to a zero scale.
  std::optional<glm::vec2> screenToLocal(glm::vec2 screenPoint) const;

  // Where the pivot is, in screen pixels (origin bottom-left), as on-screen sticks track fingers.
  glm::vec2 screenPosition() const;
  // Moves the element (through anchoredPosition) so its pivot lands on the screen point.
  void setScreenPosition(glm::vec2 screenPoint);

  // The root canvas this element is drawn on, or null when it is not under any canvas.
  Canvas* canvas() const;
  // Screen pixels per canvas unit for this element (1 when not under a canvas).
  float scaleFactor() const;

 private:
  glm::vec2 anchorReference(const Rect& parentLocal) const;
};

// The frame of a root canvas, or of the whole screen (scale 1) for an object under no canvas.
UiFrame canvasRootFrame(const SceneObject& object);

}  // namespace asedio
