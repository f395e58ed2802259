// Roster: the components a system advances, in the order they joined.
//
// Components join in onEnable and leave in onDisable, so a system never searches the world. Members
// may join or leave while the roster is being walked (a clip event can create or remove objects):
// a leaver's slot is emptied at once and swept after the walk; a joiner waits for the next walk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace asedio {

template <class T>
class Roster {
 public:
  void add(T& member) { members_.push_back(&member); }

  void remove(T& member) {
    auto it = std::find(members_.begin(), members_.end(), &member);
    if (it == members_.end()) return;
    if (walking_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      members_.erase(it);
    }
  }

  template <class F>
  void forEach(F&& visit) {
    ++walking_;
    const std::size_t count = members_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (T* member = members_[i]) visit(*member);
    }
    if (--walking_ == 0 && holes_) {
      std::erase(members_, nullptr);
      holes_ = false;
    }
  }

  int size() const {
    return static_cast<int>(std::count_if(members_.begin(), members_.end(), [](T* m) { return m != nullptr; }));
  }
  bool contains(const T& member) const {
    return std::find(members_.begin(), members_.end(), &member) != members_.end();
  }

 private:
  std::vector<T*> members_;
  int walking_ = 0;
  bool holes_ = false;
};

}  // namespace asedio
