// Virtual buttons and axes: registration, the two feeding layers and the per-frame change stamps.
#include "platform/input/VirtualInput.h"

#include "platform/input/InputJournal.h"

#include <cmath>

namespace asedio {

namespace {

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

// Always returns false, so a bool caller can log and fail in one statement; setDeviceAxis, which
// returns nothing, ignores the result.
bool VirtualInput::refuse(std::string_view message) {
  log_.error(message);
  return false;
}

bool VirtualInput::registerAxis(std::string_view name) {
  if (screenAxes_.contains(name)) {
    return refuse("VirtualInput: axis " + quoted(name) +
                  " is already registered; the existing one is kept. Remove it before registering it again.");
  }
  screenAxes_.emplace(std::string(name), 0.f);
  return true;
}

bool VirtualInput::removeAxis(std::string_view name) {
  const auto it = screenAxes_.find(name);
  if (it == screenAxes_.end()) {
    return refuse("VirtualInput: cannot remove axis " + quoted(name) + ": it is not registered.");
  }
  // Only the on-screen entry goes: a device value under the same name stays and getAxis still
  // reads it.
  screenAxes_.erase(it);
  return true;
}

bool VirtualInput::setAxis(std::string_view name, float value) {
  const auto it = screenAxes_.find(name);
  if (it == screenAxes_.end()) {
    return refuse("VirtualInput: cannot set axis " + quoted(name) + ": register it first.");
  }
  // Checked after the lookup because the message quotes the value being kept.
  if (!std::isfinite(value)) {
    return refuse("VirtualInput: axis " + quoted(name) + " given a non-finite value; it keeps " +
                  std::to_string(it->second) + ".");
  }
  // Stored as given, with no clamping to a range, and stored even while a device value hides it
  // from getAxis.
  it->second = value;
  return true;
}

bool VirtualInput::registerButton(std::string_view name) {
  if (screenButtons_.contains(name)) {
    return refuse("VirtualInput: button " + quoted(name) +
                  " is already registered; the existing one is kept. Remove it before registering it again.");
  }
  screenButtons_.emplace(std::string(name), false);
  return true;
}

bool VirtualInput::removeButton(std::string_view name) {
  const auto it = screenButtons_.find(name);
  if (it == screenButtons_.end()) {
    return refuse("VirtualInput: cannot remove button " + quoted(name) + ": it is not registered.");
  }
  // The merged state has to be read before the erase, or stampChange would have nothing to compare
  // with. If a device still holds the name, the merged state stays true and no release is stamped.
  const bool wasHeld = getButton(name);
  screenButtons_.erase(it);
  stampChange(name, wasHeld);
  return true;
}

bool VirtualInput::setButtonDown(std::string_view name) {
  const auto it = screenButtons_.find(name);
  if (it == screenButtons_.end()) {
    return refuse("VirtualInput: cannot press button " + quoted(name) + ": register it first.");
  }
  // A second press of a button already held, by either layer, leaves the merged state as it was,
  // so getButtonDown does not fire again.
  const bool wasHeld = getButton(name);
  it->second = true;
  stampChange(name, wasHeld);
  return true;
}

bool VirtualInput::setButtonUp(std::string_view name) {
  const auto it = screenButtons_.find(name);
  if (it == screenButtons_.end()) {
    return refuse("VirtualInput: cannot release button " + quoted(name) + ": register it first.");
  }
  const bool wasHeld = getButton(name);
  it->second = false;
  stampChange(name, wasHeld);
  return true;
}

void VirtualInput::setDeviceAxis(std::string_view name, float value) {
  if (!std::isfinite(value)) {
    refuse("VirtualInput: device axis " + quoted(name) + " given a non-finite value; the old value is kept.");
    return;
  }
  const auto it = deviceAxes_.find(name);
  // A missing entry counts as 0, so writing 0 to an idle axis or repeating 0.5 adds no entry. This
  // must run before the map changes, since it compares with the old value.
  if (journal_ && journal_->enabled() && value != (it == deviceAxes_.end() ? 0.f : it->second)) {
    JournalEntry entry = JournalEntry::named(JournalKind::DeviceAxis, std::string(name));
    entry.x = value;
    journal_->add(std::move(entry));
  }
  // Zero is erased, not stored, because getAxis takes the mere presence of an entry as the device
  // steering.
  if (value == 0.f) {
    if (it != deviceAxes_.end()) deviceAxes_.erase(it);
  } else if (it != deviceAxes_.end()) {
    it->second = value;
  } else {
    deviceAxes_.emplace(std::string(name), value);
  }
}

void VirtualInput::setDeviceButton(std::string_view name, bool held) {
  const bool wasHeld = getButton(name);
  const auto it = deviceButtons_.find(name);
  // This compares the device layer alone, not the merged state: a key pressed while an on-screen
  // control already holds the name is entered, though stampChange then records no edge.
  if (journal_ && journal_->enabled() && held != (it != deviceButtons_.end())) {
    JournalEntry entry = JournalEntry::named(JournalKind::DeviceButton, std::string(name));
    entry.flag = held;
    journal_->add(std::move(entry));
  }
  if (!held) {
    if (it != deviceButtons_.end()) deviceButtons_.erase(it);
  } else if (it == deviceButtons_.end()) {
    deviceButtons_.emplace(std::string(name), true);
  }
  stampChange(name, wasHeld);
}

float VirtualInput::getAxis(std::string_view name) const {
  // With the device at -1 and the stick at 0.4 this reads -1; once the device writes 0 its entry
  // is gone and the stick's 0.4 is read.
  if (const auto d = deviceAxes_.find(name); d != deviceAxes_.end()) return d->second;
  if (const auto s = screenAxes_.find(name); s != screenAxes_.end()) return s->second;
  return 0.f;
}

bool VirtualInput::getButton(std::string_view name) const {
  if (deviceButtons_.contains(name)) return true;
  const auto s = screenButtons_.find(name);
  return s != screenButtons_.end() && s->second;
}

bool VirtualInput::getButtonDown(std::string_view name) const {
  const auto e = edges_.find(name);
  // A stamp made in frame 7 matches until beginFrame moves the counter to 8, so nothing has to be
  // cleared.
  return e != edges_.end() && e->second.downFrame == frame_;
}

bool VirtualInput::getButtonUp(std::string_view name) const {
  const auto e = edges_.find(name);
  return e != edges_.end() && e->second.upFrame == frame_;
}

// Down and up are stamped separately, so a press and release within one frame make both
// getButtonDown and getButtonUp true for that frame.
void VirtualInput::stampChange(std::string_view name, bool wasHeld) {
  const bool held = getButton(name);
  if (held == wasHeld) return;
  auto it = edges_.find(name);
  // A new entry starts with both stamps at kNever, so the edge that did not happen cannot match
  // the current frame, not even frame 0.
  if (it == edges_.end()) it = edges_.emplace(std::string(name), Edges{}).first;
  (held ? it->second.downFrame : it->second.upFrame) = frame_;
}

}  // namespace asedio
