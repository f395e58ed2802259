// InputJournal: everything that entered the world from outside during a frame, in the order it came.
//
// A replay is made of these. Two kinds of entry:
//  - fed between frames and taken in at the next frame's start: Input's device events (written as
//    Input applies them at beginFrame), the screen's size and safe insets, and signals (the page
//    hidden, say), which the glue names;
//  - made during the input stage by the systems that play the player's part (the desktop bindings,
//    the bot): device writes into the virtual input, and pointer events handed straight to the UI.
// What on-screen controls write in reply to those is not entered: a re-play makes it again.
// The journal is off until a recorder turns it on; then the recorder takes its entries after every
// frame, so nothing accumulates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace asedio {

enum class JournalKind : std::uint8_t {
  // Taken in at the frame's start.
  KeyPress,      // key
  KeyRelease,    // key
  Pointer,       // x, y, flag = primary button held
  MouseDelta,    // x, y: relative motion in pixels (not written: the bindings are its only reader, and
                 // what they make of it is written as device axes)
  TouchBegin,    // id, x, y
  TouchMove,     // id, x, y
  TouchEnd,      // id, x, y
  ReleaseAll,    //
  ScreenSize,    // x, y: pixels
  SafeInsets,    // x, y, z, w: left, right, bottom, top pixels
  Signal,        // name
  // Made during the input stage.
  DeviceAxis,    // name, x
  DeviceButton,  // name, flag = held
  UiDown,        // id, x, y
  UiUp,          // id, x, y
  UiMove,        // id, x, y
  UiClick,       // id, x, y: a down and an up at once
  ControlClick,  // id, name: the path of the control clicked, whatever lies over it
};
inline constexpr int kJournalKinds = static_cast<int>(JournalKind::ControlClick) + 1;

// True for the kinds the input stage makes.
constexpr bool madeInInputStage(JournalKind kind) { return kind >= JournalKind::DeviceAxis; }

struct JournalEntry {
  JournalKind kind = JournalKind::KeyPress;
  std::uint8_t key = 0;  // the Key's index
  bool flag = false;
  std::int32_t id = 0;   // finger or pointer id
  float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
  std::string name;  // virtual input name, signal or control path

  bool operator==(const JournalEntry&) const = default;

  static JournalEntry of(JournalKind kind) {
    JournalEntry e;
    e.kind = kind;
    return e;
  }
  static JournalEntry at(JournalKind kind, std::int32_t id, float x, float y) {
    JournalEntry e = of(kind);
    e.id = id;
    e.x = x;
    e.y = y;
    return e;
  }
  static JournalEntry named(JournalKind kind, std::string name) {
    JournalEntry e = of(kind);
    e.name = std::move(name);
    return e;
  }
};

class InputJournal {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) {
    enabled_ = on;
    entries_.clear();
  }
  void add(JournalEntry entry) {
    if (enabled_) entries_.push_back(std::move(entry));
  }
  // As add, but a pointer move right after a pointer move with the same button state, or a finger's
  // move right after a move of the same finger, takes the earlier one's place: only where it ends
  // matters to the state it leaves.
  void addCoalescing(JournalEntry entry) {
    if (!enabled_) return;
    if (!entries_.empty()) {
      JournalEntry& last = entries_.back();
      const bool samePointer = entry.kind == JournalKind::Pointer && last.kind == JournalKind::Pointer &&
                               last.flag == entry.flag;
      const bool sameFinger = entry.kind == JournalKind::TouchMove && last.kind == JournalKind::TouchMove &&
                              last.id == entry.id;
      if (samePointer || sameFinger) {
        last = std::move(entry);
        return;
      }
    }
    entries_.push_back(std::move(entry));
  }
  // The entries since the last take, oldest first.
  std::vector<JournalEntry> take() {
    std::vector<JournalEntry> out;
    out.swap(entries_);
    return out;
  }

 private:
  bool enabled_ = false;
  std::vector<JournalEntry> entries_;
};

}  // namespace asedio
