// RectTransform layout: anchors, pivot, rotation and scale composed down the parent chain.
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace asedio {
namespace {

// Below this the frame has collapsed (a zero scale) and no point maps back into it.
constexpr float kCollapsedDeterminant = 1e-12f;

// glm matrices are indexed by column, so m[2] is the third column, the one that holds a 2D offset.
glm::mat3 translation(glm::vec2 t) {
  glm::mat3 m(1.f);
  m[2] = glm::vec3(t, 1.f);
  return m;
}

glm::mat3 rotationDegrees(float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r);
  const float s = std::sin(r);
  glm::mat3 m(1.f);
  // The columns are where the x and y axes land: at 90 degrees (1,0) goes to (0,1), a
  // counter-clockwise turn with y up.
  m[0] = glm::vec3(c, s, 0.f);
  m[1] = glm::vec3(-s, c, 0.f);
  return m;
}

glm::mat3 scaling(glm::vec2 s) {
  glm::mat3 m(1.f);
  m[0][0] = s.x;
  m[1][1] = s.y;
  return m;
}

}  // namespace

bool UiFrame::hasArea() const {
  // The absolute value matters: one negative scale mirrors the element and makes the determinant
  // negative, yet it still covers area.
  return local.hasArea() && std::fabs(glm::determinant(toCanvas)) > kCollapsedDeterminant;
}

std::optional<glm::vec2> UiFrame::canvasToLocal(glm::vec2 canvasPoint) const {
  // Uses the same threshold as hasArea, and must run before the inverse, which divides by the
  // determinant.
  if (std::fabs(glm::determinant(toCanvas)) <= kCollapsedDeterminant) return std::nullopt;
  const glm::vec3 p = glm::inverse(toCanvas) * glm::vec3(canvasPoint, 1.f);
  return glm::vec2(p);
}

glm::vec2 UiFrame::localToCanvas(glm::vec2 localPoint) const {
  return glm::vec2(toCanvas * glm::vec3(localPoint, 1.f));
}

// The point is tested in the element's own space, so a rotated element is hit on its real shape
// and not on its bounding box.
bool UiFrame::containsCanvasPoint(glm::vec2 canvasPoint) const {
  if (!hasArea()) return false;
  const std::optional<glm::vec2> p = canvasToLocal(canvasPoint);
  return p && local.contains(*p);
}

UiFrame canvasRootFrame(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    // The search starts at the object itself; the nearest canvas may be nested, so its root
    // supplies the frame.
    if (const Canvas* c = o->getComponent<Canvas>()) return c->rootCanvas().rootFrame();
  }
  // Not under any canvas: lay out against the bare screen so the numbers still mean something.
  const glm::vec2 screen = object.world().system<UiSystem>().screenSize();
  return UiFrame{glm::mat3(1.f), Rect{0.f, 0.f, screen.x, screen.y}};
}

void RectTransform::stretchToParent() {
  anchorMin = glm::vec2(0.f);
  anchorMax = glm::vec2(1.f);
  anchoredPosition = glm::vec2(0.f);
  sizeDelta = glm::vec2(0.f);
}

glm::vec2 RectTransform::anchorReference(const Rect& parentLocal) const {
  const glm::vec2 aMin = parentLocal.min() + anchorMin * parentLocal.size();
  const glm::vec2 aMax = parentLocal.min() + anchorMax * parentLocal.size();
  return aMin + (aMax - aMin) * pivot;
}

UiFrame RectTransform::frameIn(const UiFrame& parent) const {
  const Rect& p = parent.local;
  const glm::vec2 regionSize = (anchorMax - anchorMin) * p.size();
  // A stretched element in a 400-wide parent with sizeDelta -20 is 380 wide.
  const glm::vec2 size = regionSize + sizeDelta;
  const glm::vec2 pivotInParent = anchorReference(p) + anchoredPosition;
  const glm::vec3 s = object().transform().localScale();

  UiFrame f;
  // Own space has the pivot at 0,0, so the rotation and scale below turn and grow the element
  // about it. A width of 380 with pivot 0.5 runs from -190 to 190.
  f.local = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // Applied right to left: scale, rotate, move the pivot into place, then the parent's mapping.
  // Another order would skew the element or swing its offset round the parent.
  f.toCanvas = parent.toCanvas * translation(pivotInParent) * rotationDegrees(rotation) * scaling({s.x, s.y});
  return f;
}

// Only the direct parent is asked; when it has no RectTransform, layout goes to the root canvas
// even if one exists further up.
UiFrame RectTransform::parentFrame() const {
  if (const SceneObject* p = object().parent()) {
    if (const RectTransform* parentRect = p->getComponent<RectTransform>()) return parentRect->frame();
  }
  return canvasRootFrame(object());
}

UiFrame RectTransform::frame() const {
  // Ends the climb: frame and parentFrame call each other up the chain, recomputing every level on
  // each call.
  if (const Canvas* c = getComponent<Canvas>(); c && c->isRootCanvas()) return c->rootFrame();
  return frameIn(parentFrame());
}

Rect RectTransform::rect() const { return frame().local; }

std::array<glm::vec2, 4> RectTransform::worldCorners() const {
  const UiFrame f = frame();
  const Rect& r = f.local;
  return {f.localToCanvas({r.x, r.y}), f.localToCanvas({r.x, r.y + r.height}),
          f.localToCanvas({r.x + r.width, r.y + r.height}), f.localToCanvas({r.x + r.width, r.y})};
}

Rect RectTransform::worldRect() const {
  const auto corners = worldCorners();
  // Seeded from a real corner, since starting at zero would stretch the box to the canvas origin.
  glm::vec2 lo = corners[0];
  glm::vec2 hi = corners[0];
  for (const glm::vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return Rect::fromMinMax(lo, hi);
}

bool RectTransform::containsScreenPoint(glm::vec2 screenPoint) const {
  return containsCanvasPoint(screenPoint / scaleFactor());
}

std::optional<glm::vec2> RectTransform::screenToLocal(glm::vec2 screenPoint) const {
  return frame().canvasToLocal(screenPoint / scaleFactor());
}

// The pivot is the origin of own space, so mapping 0,0 gives its place on the canvas.
glm::vec2 RectTransform::screenPosition() const { return frame().localToCanvas({0.f, 0.f}) * scaleFactor(); }

void RectTransform::setScreenPosition(glm::vec2 screenPoint) {
  // The parent's frame is used because anchoredPosition is measured in parent space, before this
  // element's own rotation and scale.
  const UiFrame parent = parentFrame();
  const std::optional<glm::vec2> inParent = parent.canvasToLocal(screenPoint / scaleFactor());
  // A parent scaled to zero shows nothing, so there is no place to move to; leave the element be.
  if (!inParent) return;
  // Undoes the sum in frameIn: if the target is 30 in the parent and the anchor reference is -50,
  // the offset becomes 80.
  anchoredPosition = *inParent - anchorReference(parent.local);
}

Canvas* RectTransform::canvas() const {
  for (const SceneObject* o = &object(); o; o = o->parent()) {
    if (Canvas* c = o->getComponent<Canvas>()) return &c->rootCanvas();
  }
  return nullptr;
}

float RectTransform::scaleFactor() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.f;
}

}  // namespace asedio
