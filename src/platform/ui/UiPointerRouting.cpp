// UiSystem's pointer routing: down / drag / up / click / enter / exit, from Input or injected.
#include <algorithm>

#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiSystem.h"

namespace asedio {
namespace {

// Only active, enabled components count, so a disabled handler lets the search in handlerObject go
// on to the parent.
template <class Handler>
bool handles(const SceneObject& o) {
  for (Component* c : o.getComponents<Component>()) {
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) return true;
  }
  return false;
}

// Events bubble: the element itself, or the nearest ancestor that can take them.
template <class Handler>
SceneObject* handlerObject(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->parent()) {
    if (handles<Handler>(*o)) return o;
  }
  return nullptr;
}

SceneObject* objectOf(Graphic* g) { return g ? &g->object() : nullptr; }

bool contains(const std::vector<Ref<SceneObject>>& chain, const SceneObject* o) {
  return std::any_of(chain.begin(), chain.end(), [o](const Ref<SceneObject>& r) { return r.get() == o; });
}

PointerEventData eventData(const UiSystem::Pointer& p, glm::vec2 delta) {
  return {.position = p.position, .delta = delta, .pressPosition = p.pressPosition, .pointerId = p.id};
}

}  // namespace

// Calls the method on each matching component of one object, without bubbling. Callers pass a Ref
// of their own rather than a Pointer's field, because a handler may inject events that reset that
// field.
template <class Handler>
void UiSystem::deliver(const Ref<SceneObject>& target, const PointerEventData& data,
                       void (Handler::*method)(const PointerEventData&)) {
  SceneObject* o = target.get();
  if (!o) return;
  // Gathered first: a handler may add or remove components on its own object.
  std::vector<Ref<Component>> receivers;
  for (Component* c : o->getComponents<Component>()) {
    // Disabled components are gathered too. Being enabled is tested just before each call, so an
    // earlier handler can still switch a later one on or off.
    if (dynamic_cast<Handler*>(c)) receivers.emplace_back(c);
  }
  // While this is above zero sweep() erases nothing, so a Pointer& held by a caller outlives the
  // handlers run here.
  ++delivering_;
  for (const Ref<Component>& r : receivers) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    (dynamic_cast<Handler*>(c)->*method)(data);
  }
  --delivering_;
}

UiSystem::Pointer* UiSystem::findPointer(int id) {
  for (auto& p : pointers_) {
    // An entry marked gone is skipped, so a touch that reuses its id gets a fresh entry while the
    // old one still waits to be erased.
    if (p->id == id && !p->gone) return p.get();
  }
  return nullptr;
}

const UiSystem::Pointer* UiSystem::findPointer(int id) const {
  return const_cast<UiSystem*>(this)->findPointer(id);
}

UiSystem::Pointer& UiSystem::pointer(int id) {
  if (Pointer* p = findPointer(id)) return *p;
  auto fresh = std::make_unique<Pointer>();
  fresh->id = id;
  pointers_.push_back(std::move(fresh));
  return *pointers_.back();
}

// When no event is being delivered this destroys p at once, so callers must not touch p
// afterwards.
void UiSystem::forget(Pointer& p) {
  p.gone = true;
  sweep();
}

void UiSystem::sweep() {
  if (delivering_ > 0) return;
  std::erase_if(pointers_, [](const std::unique_ptr<Pointer>& p) { return p->gone; });
}

// Moves the pointer onto hit and its ancestors, with null meaning it leaves everything. Only the
// difference between the chains is told: going from child A to its sibling B sends an exit to A
// and an enter to B, and their shared parent hears nothing.
void UiSystem::hover(Pointer& p, SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
  const std::vector<Ref<SceneObject>> old = std::move(p.hovered);
  // Stored before any event goes out, so a handler that asks isHovered gets the new answer. The
  // loops below use the local chains because a handler may inject a move that replaces p.hovered.
  p.hovered = chain;
  const PointerEventData data = eventData(p, glm::vec2(0.f));
  for (const Ref<SceneObject>& o : old) {
    if (o && !contains(chain, o.get())) deliver(o, data, &PointerExitHandler::OnPointerExit);
  }
  for (const Ref<SceneObject>& o : chain) {
    if (o && !contains(old, o.get())) deliver(o, data, &PointerEnterHandler::OnPointerEnter);
  }
}

namespace {

// Counts a call in for as long as it lasts.
struct RoutingScope {
  explicit RoutingScope(int& depth) : depth_(depth) { ++depth_; }
  ~RoutingScope() { --depth_; }
  RoutingScope(const RoutingScope&) = delete;
  RoutingScope& operator=(const RoutingScope&) = delete;
  int& depth_;
};

}  // namespace

// Must be asked before the caller opens its RoutingScope, which raises routing_ and would make the
// answer false every time.
bool UiSystem::journalsCall() const { return routing_ == 0 && delivering_ == 0 && world_.inputJournal().enabled(); }

void UiSystem::journal(JournalKind kind, glm::vec2 at, int pointerId) {
  world_.inputJournal().add(JournalEntry::at(kind, pointerId, at.x, at.y));
}

SceneObject* UiSystem::pointerDown(glm::vec2 screenPoint, int pointerId) {
  if (journalsCall()) journal(JournalKind::UiDown, screenPoint, pointerId);
  RoutingScope scope(routing_);
  Pointer& p = pointer(pointerId);
  // The targets chosen at the first down stay as they are; only the position and hover change.
  if (p.down) {
    pointerMove(screenPoint, pointerId);
    return objectOf(hitTest(screenPoint));
  }
  // Taken before the position is overwritten. A pointer seen for the first time starts at (0, 0),
  // so its delta is measured from there.
  const glm::vec2 delta = screenPoint - p.position;
  p.position = screenPoint;
  // Held as a Ref because the enter and exit handlers run by hover() may destroy the object.
  const Ref<SceneObject> hit(objectOf(hitTest(screenPoint)));
  hover(p, hit.get());

  // The pressed state and all three targets are in place before OnPointerDown goes out, so a
  // handler that asks isPressed already sees the press.
  p.down = true;
  p.pressPosition = screenPoint;
  SceneObject* downObject = handlerObject<PointerDownHandler>(hit.get());
  SceneObject* clickObject = handlerObject<PointerClickHandler>(hit.get());
  // With nothing to hear the down, the click handler still hears the up, so it can tell it ended.
  p.pressTarget = downObject ? downObject : clickObject;
  p.clickTarget = clickObject;
  p.dragTarget = handlerObject<DragHandler>(hit.get());
  if (downObject) deliver(Ref<SceneObject>(downObject), eventData(p, delta), &PointerDownHandler::OnPointerDown);
  return hit.get();
}

void UiSystem::pointerMove(glm::vec2 screenPoint, int pointerId) {
  if (journalsCall()) journal(JournalKind::UiMove, screenPoint, pointerId);
  RoutingScope scope(routing_);
  // A finger that is not touching is nowhere; only the mouse hovers without being down.
  if (pointerId != kMousePointerId && !isPointerDown(pointerId)) return;
  Pointer& p = pointer(pointerId);
  const glm::vec2 delta = screenPoint - p.position;
  p.position = screenPoint;
  hover(p, objectOf(hitTest(screenPoint)));
  // A drag needs real movement: a move to the same point only refreshes the hover. The target was
  // fixed at the down, so it hears the drag wherever the pointer is now.
  if (p.down && delta != glm::vec2(0.f)) {
    const Ref<SceneObject> target = p.dragTarget;
    deliver(target, eventData(p, delta), &DragHandler::OnDrag);
  }
}

void UiSystem::pointerUp(glm::vec2 screenPoint, int pointerId) {
  if (journalsCall()) journal(JournalKind::UiUp, screenPoint, pointerId);
  RoutingScope scope(routing_);
  Pointer* found = findPointer(pointerId);
  if (!found || !found->down) return;
  Pointer& p = *found;
  // Releasing somewhere new counts as a move first, so the drag target gets the final position and
  // the hover is current before the up.
  if (screenPoint != p.position) pointerMove(screenPoint, pointerId);

  const Ref<SceneObject> hit(objectOf(hitTest(screenPoint)));
  // Copied because the fields are reset below, before these objects get their events.
  const Ref<SceneObject> pressTarget = p.pressTarget;
  const Ref<SceneObject> clickTarget = p.clickTarget;
  // Cleared before delivering so the up's receivers already see themselves released.
  p.down = false;
  p.pressTarget.reset();
  p.clickTarget.reset();
  p.dragTarget.reset();

  const PointerEventData data = eventData(p, glm::vec2(0.f));
  deliver(pressTarget, data, &PointerUpHandler::OnPointerUp);
  // Looked up after the up was delivered, so a click handler disabled by it no longer counts.
  // Pressing a button's icon and releasing on its label still clicks, since both lead to the same
  // button; releasing elsewhere does not.
  SceneObject* clickNow = handlerObject<PointerClickHandler>(hit.get());
  if (clickTarget && clickNow == clickTarget.get()) deliver(clickTarget, data, &PointerClickHandler::OnPointerClick);

  // A lifted finger is over nothing, so it exits its whole chain before its entry is dropped. The
  // mouse entry stays, because the mouse hovers without being down.
  if (pointerId != kMousePointerId) {
    hover(p, nullptr);
    forget(p);
  }
}

// Journaled as a single click: the scope keeps the inner down and up out of the journal. Returns
// null if a handler destroyed the object meanwhile.
SceneObject* UiSystem::click(glm::vec2 screenPoint, int pointerId) {
  if (journalsCall()) journal(JournalKind::UiClick, screenPoint, pointerId);
  RoutingScope scope(routing_);
  SceneObject* hit = pointerDown(screenPoint, pointerId);
  const Ref<SceneObject> kept(hit);
  pointerUp(screenPoint, pointerId);
  return kept.get();
}

void UiSystem::readMouse() {
  const Input& in = world_.input();
  const glm::vec2 at = in.pointerPosition();
  // Compared with Input's last reading, not with the pointer's own position, so an idle mouse does
  // not undo a move injected from code.
  const bool moved = at != lastInputMouse_;
  lastInputMouse_ = at;
  const bool pressed = in.pointerPressedThisFrame();
  const bool released = in.pointerReleasedThisFrame();
  if (pressed && released) {
    // Both edges in one frame: the button is held now if it was let go and pressed again.
    if (in.isPointerDown()) {
      pointerUp(at);
      pointerDown(at);
    } else {
      pointerDown(at);
      pointerUp(at);
    }
  } else if (pressed) {
    pointerDown(at);
  } else if (released) {
    pointerUp(at);
  } else if (moved) {
    pointerMove(at);
  }
}

void UiSystem::readTouches() {
  const Input& in = world_.input();
  for (std::size_t i = 0; i < in.touchCount(); ++i) {
    const Touch t = in.touch(i);
    switch (t.phase) {
      case TouchPhase::Began: pointerDown(t.position, t.id); break;
      case TouchPhase::Moved: pointerMove(t.position, t.id); break;
      case TouchPhase::Ended: pointerUp(t.position, t.id); break;
      // Nothing to route here; inputStep refreshes the hover of a resting finger.
      case TouchPhase::Stationary: break;
    }
  }
}

// Skips the hit test, bubbling and the pointer records, so only the control's own components hear
// it, and isPressed and isHovered do not change.
bool UiSystem::clickObject(SceneObject& control, int pointerId) {
  auto* rect = control.getComponent<RectTransform>();
  if (!rect || !rect->canvas()) return false;
  if (journalsCall()) {
    JournalEntry entry = JournalEntry::named(JournalKind::ControlClick, objectPath(control));
    entry.id = pointerId;
    world_.inputJournal().add(std::move(entry));
  }
  RoutingScope scope(routing_);
  PointerEventData data;
  // Canvas units back to screen pixels: a centre of (100, 50) at scale factor 2 is reported as
  // (200, 100).
  data.position = data.pressPosition = rect->worldRect().center() * rect->scaleFactor();
  data.pointerId = pointerId;
  // Handlers gathered first: one may open or close panels while the click is delivered, and
  // removals wait for the end of the frame, so every pointer stays good until we are done.
  std::vector<PointerDownHandler*> downs;
  std::vector<PointerUpHandler*> ups;
  std::vector<PointerClickHandler*> clicks;
  for (const auto& component : control.components()) {
    // Being enabled is read once, here, for all three rounds of calls.
    if (!component->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<PointerDownHandler*>(component.get())) downs.push_back(h);
    if (auto* h = dynamic_cast<PointerUpHandler*>(component.get())) ups.push_back(h);
    if (auto* h = dynamic_cast<PointerClickHandler*>(component.get())) clicks.push_back(h);
  }
  for (auto* h : downs) h->OnPointerDown(data);
  for (auto* h : ups) h->OnPointerUp(data);
  for (auto* h : clicks) h->OnPointerClick(data);
  return true;
}

// The scope keeps everything made from Input out of the journal.
void UiSystem::inputStep() {
  RoutingScope scope(routing_);
  sweep();
  readMouse();
  readTouches();
  // Panels open and close under a pointer that stands still; the mouse should highlight what it is
  // over now, not what it was over when it last moved.
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
    Pointer& p = *pointers_[i];
    if (p.gone || (p.id != kMousePointerId && !p.down)) continue;
    hover(p, objectOf(hitTest(p.position)));
  }
  // Erases the entries that were marked gone while an event was still being delivered.
  sweep();
}

}  // namespace asedio
