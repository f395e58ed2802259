// Named virtual buttons and axes that on-screen controls, the mouse and the keyboard feed.
//
// Game code asks for "Fire1", "Horizontal" or "Vertical" by name and does not care who produced
// them. Two layers feed each name:
//  - on-screen controls (sticks, fire buttons) register an entry while they are enabled, write it,
//    and remove it when disabled. A name can be registered once; a second registration is refused
//    with an error line and the first entry is kept. Writing or removing a name nobody registered is
//    refused the same way.
//  - devices (keyboard, mouse, bots) write through setDeviceAxis / setDeviceButton. They never
//    register, so they cannot collide with an on-screen control or be removed by one.
// Reading merges the two: an axis reads the device value while it is not zero and the on-screen
// value otherwise (the keyboard steers only while a key is held, and the stick shows through when
// it lets go). A button is held while either layer holds it.
//
// Frames: the world calls beginFrame() at the start of each frame. Writes land in the current frame
// and are visible at once; getButtonDown / getButtonUp report a change of the merged held state for
// the rest of the frame it happened in. Controls write during the input stage, before any component
// ticks, so every reader sees a press for exactly one frame. Names are case-sensitive. No smoothing:
// getAxisRaw equals getAxis.
#pragma once

#include <cstdint>
#include <functional>  // std::less<> for name lookups by string_view
#include <map>
#include <string>
#include <string_view>

#include "platform/base/Log.h"

namespace asedio {

class InputJournal;

class VirtualInput {
 public:
  explicit VirtualInput(Log& log) : log_(log) {}

  void beginFrame() { ++frame_; }
  // Where device writes that change a value are written down (a recorder's journal), or nowhere.
  void setJournal(InputJournal* journal) { journal_ = journal; }
  // Frames begun so far (0 before the first beginFrame).
  std::uint64_t frame() const { return frame_; }

  // --- On-screen axes. Each returns false (and logs) when refused. ---
  // Registers `name` at value 0. createAxis is the same call, for controls that "create and register".
  bool registerAxis(std::string_view name);
  bool createAxis(std::string_view name) { return registerAxis(name); }
  bool axisExists(std::string_view name) const { return screenAxes_.contains(name); }
  // Unregisters; a later registration starts again at 0.
  bool removeAxis(std::string_view name);
  // [Limit: finite] Refused for unregistered names and for NaN or infinity; the old value stays.
  bool setAxis(std::string_view name, float value);

  // --- On-screen buttons. ---
  bool registerButton(std::string_view name);
  bool createButton(std::string_view name) { return registerButton(name); }
  bool buttonExists(std::string_view name) const { return screenButtons_.contains(name); }
  // Unregisters; if it was holding the button, that counts as letting go.
  bool removeButton(std::string_view name);
  bool setButtonDown(std::string_view name);
  bool setButtonUp(std::string_view name);

  // --- Devices. Any name, no registration; 0 / false clears the device's part. ---
  // [Limit: finite] NaN or infinity is refused with an error line and the old value kept.
  void setDeviceAxis(std::string_view name, float value);
  void setDeviceButton(std::string_view name, bool held);

  // --- Reading. Unknown names read 0 / false. ---
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const { return getAxis(name); }
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;

 private:
  static constexpr std::uint64_t kNever = UINT64_MAX;
  struct Edges {
    std::uint64_t downFrame = kNever;
    std::uint64_t upFrame = kNever;
  };
  template <typename T>
  using NameMap = std::map<std::string, T, std::less<>>;

  // Call after changing either layer of `name`: stamps this frame's down or up if the merged held
  // state is no longer `wasHeld`.
  void stampChange(std::string_view name, bool wasHeld);
  bool refuse(std::string_view message);

  Log& log_;
  InputJournal* journal_ = nullptr;
  std::uint64_t frame_ = 0;
  NameMap<float> screenAxes_;
  NameMap<float> deviceAxes_;     // only non-zero values are kept
  NameMap<bool> screenButtons_;   // registered buttons and whether they hold
  NameMap<bool> deviceButtons_;   // only held names are kept
  NameMap<Edges> edges_;
};

}  // namespace asedio
