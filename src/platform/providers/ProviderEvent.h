// ProviderEvent: a list of callbacks an outside service fires on the main thread, run in the order added.
//
// Subscribers get an id back and must remove themselves before they go away; firing works on a
// snapshot, so a callback may remove itself or others (a removed one is skipped) or add new ones
// (heard from the next firing on).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace asedio {

template <class... Args>
class ProviderEvent {
 public:
  using Callback = std::function<void(Args...)>;

  // Ids are never 0, so 0 can stand for "not subscribed".
  int add(Callback callback) {
    int id = ++lastId_;
    entries_.push_back({id, std::move(callback)});
    return id;
  }
  // Unknown or already removed ids are ignored.
  void remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { entries_.clear(); }
  int size() const { return static_cast<int>(entries_.size()); }

  void fire(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (contains(entry.id)) entry.callback(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  bool contains(int id) const {
    for (const Entry& e : entries_) {
      if (e.id == id) return true;
    }
    return false;
  }
  std::vector<Entry> entries_;
  int lastId_ = 0;
};

}  // namespace asedio
