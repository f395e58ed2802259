// The per-frame keyboard, mouse and touch state the world owns.
//
// Platform glue (SDL, the bot, tests) feeds events whenever they arrive; game code reads the state.
// Fed events are queued and take effect, in the order they were fed, only when the world calls
// beginFrame() at the start of a frame. So every reader sees the same state for the whole frame, and
// the "this frame" flags (getKeyDown, getKeyUp, pointer pressed/released, touch phases) hold for
// exactly one frame: the first beginFrame after the event.
//
// Keys: a press of a key already held (auto-repeat) and a release of a key not held are ignored, so a
// held key reports getKeyDown once. A key pressed and released between two frames reports both
// getKeyDown and getKeyUp in the next frame, and getKey (held) false.
//
// Positions are screen pixels with the origin at the bottom-left corner and y up (right and up are
// positive, as on-screen sticks expect); the glue flips window systems whose y grows downward. The
// mouse delta uses the same axes.
//
// Touches: a touch shows Began in the first frame after touchBegin, Moved in a frame with movement,
// Stationary in a frame without, Ended in the first frame after touchEnd, and is gone the frame after.
// A touch that begins and ends between the same two frames still shows Began, then Ended the frame
// after, so no reader misses either phase. Moves and ends for ids that are not touching are ignored; a
// begin for an id already touching counts as a move.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Key.h"

namespace asedio {

class InputJournal;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;                      // the platform's finger id; unique among touches not yet Ended
  glm::vec2 position{0.f};         // screen pixels, origin bottom-left
  glm::vec2 delta{0.f};            // pixels moved since the previous frame (since the begin point when Began)
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // --- Feeding (platform glue). Takes effect at the next beginFrame. ---
  void pressKey(Key key);
  void releaseKey(Key key);
  // The mouse: where it is and whether its primary button is held.
  void setPointer(glm::vec2 position, bool down);
  // Relative mouse motion in pixels; everything fed between two frames adds up.
  void addMouseDelta(glm::vec2 delta);
  void touchBegin(int id, glm::vec2 position);
  void touchMove(int id, glm::vec2 position);
  void touchEnd(int id, glm::vec2 position);
  // The window lost focus: release every held key, the pointer and every touch, as if the player had
  // let go, so nothing stays stuck down while we cannot hear the releases.
  void releaseAll();

  // --- The world, at the start of each frame. ---
  void beginFrame();
  // Where the events a frame takes in are written down (a recorder's journal), or nowhere. Only
  // events that change something are written, and a run of pointer or finger moves as its last one:
  // the state they leave is the same.
  void setJournal(InputJournal* journal) { journal_ = journal; }

  // What is held now, for a replay to start from where the recorded match started. Restoring sets
  // the held keys and the pointer without any "this frame" edge, as if they had been held all along.
  struct Held {
    std::vector<Key> keys;
    glm::vec2 pointer{0.f};
    bool pointerDown = false;
  };
  Held held() const;
  void restoreHeld(const Held& held);

  // --- Reading (game code). ---
  bool getKey(Key key) const { return held_[index(key)]; }
  bool getKeyDown(Key key) const { return downThisFrame_[index(key)]; }
  bool getKeyUp(Key key) const { return upThisFrame_[index(key)]; }

  glm::vec2 pointerPosition() const { return pointerPosition_; }
  bool isPointerDown() const { return pointerDown_; }
  bool pointerPressedThisFrame() const { return pointerPressed_; }
  bool pointerReleasedThisFrame() const { return pointerReleased_; }
  glm::vec2 mouseDelta() const { return mouseDelta_; }

  std::size_t touchCount() const { return slots_.size(); }
  // [Limit: i < touchCount()] Touches keep the order in which they began.
  const Touch& touch(std::size_t i) const;

 private:
  enum class EventType { KeyPress, KeyRelease, Pointer, TouchBegin, TouchMove, TouchEnd, ReleaseAll };
  struct Event {
    EventType type;
    Key key = Key::Escape;
    int touchId = 0;
    glm::vec2 position{0.f};
    bool down = false;
  };
  struct TouchSlot {
    Touch touch;
    bool endPending = false;  // began and ended in one frame: shows Ended in the next
    glm::vec2 endPosition{0.f};
  };

  static std::size_t index(Key key);
  void apply(const Event& event);
  void journal(const Event& event);
  void applyKey(Key key, bool down);
  void applyPointer(glm::vec2 position, bool down);
  void applyTouchEnd(TouchSlot& slot, glm::vec2 position);
  TouchSlot* liveTouch(int id);

  InputJournal* journal_ = nullptr;
  std::vector<Event> pending_;
  glm::vec2 pendingMouseDelta_{0.f};

  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> downThisFrame_{};
  std::array<bool, kKeyCount> upThisFrame_{};

  glm::vec2 pointerPosition_{0.f};
  bool pointerDown_ = false;
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  glm::vec2 mouseDelta_{0.f};

  std::vector<TouchSlot> slots_;  // this frame's touches, in the order they began
};

}  // namespace asedio
