// Pointer events the UI system routes to elements, and the handler interfaces that receive them.
//
// A component takes part by also deriving from one or more handler interfaces (they are mixins,
// not components). The UI system finds, for a pointer that goes down on an element, the nearest
// object at or above the element that has an active, enabled component implementing each
// interface; every such component on that object hears the event. Drag and up go to the objects
// chosen at the down, wherever the pointer has gone since; click goes to the click handler chosen
// at the down, on up, only if the pointer is then over an element whose click handler is the same.
// Enter and exit go to every object from the element under the pointer up to its root.
//
// Positions are screen pixels with the origin at the bottom-left corner, y up (see UiSystem.h).
#pragma once

#include <glm/vec2.hpp>

namespace asedio {

// The mouse; touches use their platform finger id, which is never negative.
inline constexpr int kMousePointerId = -1;

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  glm::vec2 position{0.f};       // screen pixels, origin bottom-left
  glm::vec2 delta{0.f};          // screen pixels moved since this pointer's previous event
  glm::vec2 pressPosition{0.f};  // screen pixels where this pointer last went down
  int pointerId = kMousePointerId;
  PointerButton button = PointerButton::Left;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

}  // namespace asedio
