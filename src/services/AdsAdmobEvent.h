// AdsAdmobEvent: the no-argument "interstitial closed" event, a list of callbacks run in order added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace asedio {

class AdsAdmobEvent {
 public:
  using Callback = std::function<void()>;

  // Returns the id that removes the callback again; ids are never 0.
  int add(Callback callback) {
    int id = ++lastId_;
    callbacks_.push_back({id, std::move(callback)});
    return id;
  }
  // Unknown or already removed ids are ignored.
  void remove(int id) {
    std::erase_if(callbacks_, [id](const Entry& e) { return e.id == id; });
  }
  // Runs every callback added so far; callbacks added or removed while firing take effect after.
  void fire() {
    std::vector<Entry> snapshot = callbacks_;
    for (Entry& entry : snapshot) {
      bool stillThere = false;
      for (const Entry& e : callbacks_) stillThere = stillThere || e.id == entry.id;
      if (stillThere) entry.callback();
    }
  }
  int size() const { return static_cast<int>(callbacks_.size()); }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  std::vector<Entry> callbacks_;
  int lastId_ = 0;
};

}  // namespace asedio
