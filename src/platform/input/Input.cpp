// Input's event queue and how a frame's events become that frame's state.
#include "platform/input/Input.h"

#include <algorithm>
#include <cassert>

#include "platform/input/InputJournal.h"

namespace asedio {

// Turns a key into its slot in the per-key arrays. The range check is an assert, so it is gone in
// builds with NDEBUG and callers must pass a real enum value.
std::size_t Input::index(Key key) {
  const auto i = static_cast<std::size_t>(key);
  assert(i < kKeyCount && "key value outside the Key enum");
  return i;
}

void Input::pressKey(Key key) { pending_.push_back({EventType::KeyPress, key}); }
void Input::releaseKey(Key key) { pending_.push_back({EventType::KeyRelease, key}); }

void Input::setPointer(glm::vec2 position, bool down) {
  pending_.push_back({.type = EventType::Pointer, .position = position, .down = down});
}

// Motion is summed here instead of queued, so it has no order relative to the key, pointer and
// touch events.
void Input::addMouseDelta(glm::vec2 delta) { pendingMouseDelta_ += delta; }

void Input::touchBegin(int id, glm::vec2 position) {
  pending_.push_back({.type = EventType::TouchBegin, .touchId = id, .position = position});
}
void Input::touchMove(int id, glm::vec2 position) {
  pending_.push_back({.type = EventType::TouchMove, .touchId = id, .position = position});
}
void Input::touchEnd(int id, glm::vec2 position) {
  pending_.push_back({.type = EventType::TouchEnd, .touchId = id, .position = position});
}

void Input::releaseAll() { pending_.push_back({EventType::ReleaseAll}); }

// The order matters: last frame's edges are cleared and old touches aged first, because applying
// the queue then sets this frame's edges and phases on top.
void Input::beginFrame() {
  downThisFrame_.fill(false);
  upThisFrame_.fill(false);
  pointerPressed_ = false;
  pointerReleased_ = false;
  mouseDelta_ = pendingMouseDelta_;
  pendingMouseDelta_ = glm::vec2(0.f);

  // Last frame's ended touches leave; the rest start the frame still, unless an end was held back.
  std::erase_if(slots_, [](const TouchSlot& s) { return s.touch.phase == TouchPhase::Ended; });
  for (TouchSlot& slot : slots_) {
    slot.touch.delta = glm::vec2(0.f);
    slot.touch.phase = TouchPhase::Stationary;
    // Delivers an end held back while the touch showed Began. The delta was just zeroed, so it
    // covers only the last stretch: begun at (10,10) and ended at (12,10) gives Began, then Ended
    // with delta (2,0).
    if (slot.endPending) {
      slot.endPending = false;
      applyTouchEnd(slot, slot.endPosition);
    }
  }

  for (const Event& event : pending_) {
    // Must run before apply, since journal compares the event with the state it is about to
    // change.
    if (journal_ && journal_->enabled()) journal(event);
    apply(event);
  }
  pending_.clear();
}

void Input::journal(const Event& event) {
  JournalEntry entry;
  entry.x = event.position.x;
  entry.y = event.position.y;
  entry.id = event.touchId;
  switch (event.type) {
    case EventType::KeyPress:
    case EventType::KeyRelease: {
      const bool down = event.type == EventType::KeyPress;
      if (held_[index(event.key)] == down) return;  // changes nothing
      // Starts a fresh entry, so the position and touch id copied above are not carried into a key
      // entry.
      entry = JournalEntry::of(down ? JournalKind::KeyPress : JournalKind::KeyRelease);
      entry.key = static_cast<std::uint8_t>(index(event.key));
      break;
    }
    case EventType::Pointer:
      if (event.position == pointerPosition_ && event.down == pointerDown_) return;
      entry.kind = JournalKind::Pointer;
      entry.id = 0;
      entry.flag = event.down;
      break;
    case EventType::TouchBegin: entry.kind = JournalKind::TouchBegin; break;
    case EventType::TouchMove: entry.kind = JournalKind::TouchMove; break;
    case EventType::TouchEnd: entry.kind = JournalKind::TouchEnd; break;
    case EventType::ReleaseAll: entry = JournalEntry::of(JournalKind::ReleaseAll); break;
  }
  journal_->addCoalescing(std::move(entry));
}

Input::Held Input::held() const {
  Held out;
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (held_[i]) out.keys.push_back(static_cast<Key>(i));
  }
  out.pointer = pointerPosition_;
  out.pointerDown = pointerDown_;
  return out;
}

// Writes the state directly, bypassing the queue, so no edge flag is set. A later press of a
// restored key counts as already held and gives no getKeyDown.
void Input::restoreHeld(const Held& held) {
  held_.fill(false);
  for (Key key : held.keys) held_[index(key)] = true;
  pointerPosition_ = held.pointer;
  pointerDown_ = held.pointerDown;
}

const Touch& Input::touch(std::size_t i) const {
  assert(i < slots_.size() && "touch index past touchCount()");
  return slots_[i].touch;
}

void Input::apply(const Event& event) {
  switch (event.type) {
    case EventType::KeyPress: applyKey(event.key, true); break;
    case EventType::KeyRelease: applyKey(event.key, false); break;
    case EventType::Pointer: applyPointer(event.position, event.down); break;
    case EventType::TouchBegin:
      // A touch that has ended or has its end held back is not live, so a new begin with the same
      // id gets its own slot.
      if (liveTouch(event.touchId) != nullptr) {
        apply({.type = EventType::TouchMove, .touchId = event.touchId, .position = event.position});
      } else {
        slots_.push_back({.touch = {event.touchId, event.position, glm::vec2(0.f), TouchPhase::Began}});
      }
      break;
    case EventType::TouchMove:
      if (TouchSlot* slot = liveTouch(event.touchId)) {
        Touch& t = slot->touch;
        // Deltas add up over the frame: from (10,10), moves to (13,10) and (15,14) give (3,0) +
        // (2,4) = (5,4).
        t.delta += event.position - t.position;
        t.position = event.position;
        // A touch that begins and moves in one frame stays Began, so its first frame is not
        // hidden.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
      }
      break;
    case EventType::TouchEnd:
      if (TouchSlot* slot = liveTouch(event.touchId)) {
        if (slot->touch.phase == TouchPhase::Began) {
          // From here liveTouch skips this slot, so later moves or ends for the id cannot alter
          // the stored end position.
          slot->endPending = true;
          slot->endPosition = event.position;
        } else {
          applyTouchEnd(*slot, event.position);
        }
      }
      break;
    case EventType::ReleaseAll:
      for (std::size_t i = 0; i < kKeyCount; ++i) applyKey(static_cast<Key>(i), false);
      // Passing the current position releases the button without moving the pointer.
      applyPointer(pointerPosition_, false);
      for (TouchSlot& slot : slots_) {
        // These touches already have their end, and a second one would overwrite its position.
        if (slot.touch.phase == TouchPhase::Ended || slot.endPending) continue;
        if (slot.touch.phase == TouchPhase::Began) {
          slot.endPending = true;
          slot.endPosition = slot.touch.position;
        } else {
          applyTouchEnd(slot, slot.touch.position);
        }
      }
      break;
  }
}

void Input::applyKey(Key key, bool down) {
  const std::size_t i = index(key);
  if (held_[i] == down) return;  // auto-repeat, or a release we never saw pressed
  // Flags are only set here and cleared in beginFrame, so a press and release in one batch leave
  // both edges set and the key up.
  held_[i] = down;
  (down ? downThisFrame_ : upThisFrame_)[i] = true;
}

void Input::applyPointer(glm::vec2 position, bool down) {
  pointerPosition_ = position;
  // Both edges are judged against the old pointerDown_, so it is updated last.
  if (down && !pointerDown_) pointerPressed_ = true;
  if (!down && pointerDown_) pointerReleased_ = true;
  pointerDown_ = down;
}

void Input::applyTouchEnd(TouchSlot& slot, glm::vec2 position) {
  Touch& t = slot.touch;
  t.delta += position - t.position;
  t.position = position;
  t.phase = TouchPhase::Ended;
}

// The returned pointer goes into slots_, so it is valid only until a slot is added or erased.
Input::TouchSlot* Input::liveTouch(int id) {
  for (TouchSlot& slot : slots_) {
    if (slot.touch.id == id && slot.touch.phase != TouchPhase::Ended && !slot.endPending) return &slot;
  }
  return nullptr;
}

}  // namespace asedio
