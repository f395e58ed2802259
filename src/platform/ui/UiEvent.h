// UiEvent: the list of handlers a widget calls when it is clicked or its value changes.
//
// Scene builders bind widgets to game operations with addListener, as a scene editor would store
// them. Listeners are copied with the widget when a template is instantiated, so a listener that
// reaches into the scene should hold a Ref and test it, not a raw pointer.
#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace asedio {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void addListener(Listener listener) {
    assert(listener && "an empty listener would throw when the event fires");
    listeners.push_back(std::move(listener));
  }
  void removeAllListeners() { listeners.clear(); }
  std::size_t listenerCount() const { return listeners.size(); }

  // Calls every listener in the order added. Works on a copy, so a listener may add or remove
  // listeners (those take effect at the next invoke).
  void invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& listener : snapshot) listener(args...);
  }

  std::vector<Listener> listeners;
};

}  // namespace asedio
