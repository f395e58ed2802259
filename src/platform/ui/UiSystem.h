// UiSystem: the screen the canvases cover, what lies under a pointer, and where pointer events go.
//
// Coordinates. Pointer positions are screen pixels with the origin at the bottom-left corner and
// y up, as Input reports them. Canvas units are pixels divided by the canvas's scale factor
// (CanvasScaler), with the same origin. The screen size defaults to 1280x720 until the platform
// glue (window resize) or a test calls setScreenSize.
//
// Hit test. The topmost element under a point is the one drawn last: root canvases in ascending
// sortingOrder (equal orders: the canvas enabled later is on top), and inside a canvas the
// hierarchy order — children above their parent, a later sibling (and all below it) above an
// earlier one. Only graphics with raycastTarget on active objects, enabled, with a rect of non-zero
// area containing the point count. The topmost element takes the pointer even if nothing on it
// handles events: a panel blocks what lies below it.
//
// Routing, per pointer (the mouse is kMousePointerId, each touch its own finger id):
//  - down: the nearest object at or above the element hit that handles PointerDown receives it;
//    that object (or, when there is none, the nearest click handler) will receive the up, and the
//    nearest drag handler receives every move until the up, even once the pointer has left it;
//  - up: goes to the object chosen at the down; then click goes to the click handler chosen at the
//    down if the element now under the pointer leads to that same handler;
//  - enter/exit: to each object from the element under the pointer up to its root, as the pointer
//    comes onto and leaves it (a touch is over things only while it is down).
// Every active, enabled component on the receiving object that implements the interface hears
// the event. Handlers may open or close panels and destroy objects while an event is delivered.
//
// In inputStep the system turns the world's Input into these calls: mouse moves, presses and
// releases (a press and release between two frames is a click), and each touch's began / moved /
// ended. The same calls can be made directly (tests, the bot); they take effect at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/input/InputJournal.h"
#include "platform/core/WorldSystem.h"
#include "platform/ui/PointerEvents.h"

namespace asedio {

class World;
class SceneObject;
class Canvas;
class Graphic;

class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world);
  ~UiSystem() override;

  void inputStep() override;

  // ---- screen ----
  // [Limit: both > 0 and finite] Refused with an error line, keeping the old size, otherwise.
  void setScreenSize(float width, float height);
  glm::vec2 screenSize() const { return screenSize_; }
  // Screen pixels along each edge that a notch or a rounded corner may hide (the page's
  // safe-area insets; none on a desktop). Negative or non-finite sides count as none.
  void setSafeInsets(float left, float right, float bottom, float top);
  glm::vec4 safeInsets() const { return safeInsets_; }  // left, right, bottom, top

  // ---- canvases and drawing ----
  // Canvases call these from onEnable / onDisable.
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Enabled root canvases, back to front.
  std::vector<Canvas*> canvasesInDrawOrder() const;
  // Every enabled graphic on an active object with a rect, back to front: what the renderer draws.
  std::vector<Graphic*> graphicsInDrawOrder() const;
  // The topmost raycast target under a screen point, or null.
  Graphic* hitTest(glm::vec2 screenPoint) const;

  // ---- pointers (direct injection; Input feeds the same calls each frame) ----
  // Returns the object hit, or null. A down for a pointer already down counts as a move.
  SceneObject* pointerDown(glm::vec2 screenPoint, int pointerId = kMousePointerId);
  void pointerMove(glm::vec2 screenPoint, int pointerId = kMousePointerId);
  // An up for a pointer that is not down is ignored.
  void pointerUp(glm::vec2 screenPoint, int pointerId = kMousePointerId);
  // Down then up at one point; returns the object hit.
  SceneObject* click(glm::vec2 screenPoint, int pointerId = kMousePointerId);
  // A click delivered to the control itself (down, up, click at its rect's centre), even where
  // another element lies over it: a key that names the control, not a point. False when it has no
  // rect on a canvas.
  bool clickObject(SceneObject& control, int pointerId);
  // Calls from outside (the bot, the desktop's action keys, tests) go into the world's input journal
  // while it is on; what the system itself makes of Input, and what handlers inject, do not: a
  // re-play makes them again. The screen's size and insets go in when they change.

  bool isPointerDown(int pointerId = kMousePointerId) const;
  // Some pointer is over the object (the element under it or one of that element's ancestors).
  bool isHovered(const SceneObject& object) const;
  // Some pointer went down with this object receiving it and is still over it.
  bool isPressed(const SceneObject& object) const;

  // One pointer's remembered state; defined in UiPointer.h, for the UI system's own sources.
  struct Pointer;

 private:
  struct CanvasEntry {
    Ref<Canvas> canvas;
    std::uint64_t order;
  };

  Pointer& pointer(int id);
  Pointer* findPointer(int id);
  const Pointer* findPointer(int id) const;
  void forget(Pointer& p);
  void sweep();
  void hover(Pointer& p, SceneObject* hit);
  template <class Handler>
  void deliver(const Ref<SceneObject>& target, const PointerEventData& data,
               void (Handler::*method)(const PointerEventData&));
  void readMouse();
  void readTouches();

  World& world_;
  glm::vec2 screenSize_{1280.f, 720.f};
  glm::vec4 safeInsets_{0.f};
  std::vector<CanvasEntry> canvases_;
  std::uint64_t nextCanvasOrder_ = 0;
  // unique_ptr so a handler that injects another pointer cannot move a Pointer being delivered.
  std::vector<std::unique_ptr<Pointer>> pointers_;
  glm::vec2 lastInputMouse_{0.f};
  int delivering_ = 0;  // events being delivered right now (handlers may inject more)
  int routing_ = 0;     // inside inputStep or a call from outside: inner calls are not journaled
  bool journalsCall() const;
  void journal(JournalKind kind, glm::vec2 at, int pointerId);
};

}  // namespace asedio
