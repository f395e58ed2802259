// Ref<T>: the one way to hold another scene object or component across calls.
//
// A Ref is a weak handle: it reads empty (get() == nullptr, false in a test) once its target has
// been removed, so no stale pointer can be followed. Copying a template copies its Refs; a Ref
// that points inside the template being copied is re-aimed at the matching part of the copy
// (see CloneContext), and one that points outside keeps its target.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"

namespace asedio {

// Active while a template is copied: records every Ref copied so they can be re-aimed at the copy.
class CloneContext {
 public:
  using Fixup = void (*)(void* ref, const CloneContext& context);

  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* current();
  void noteRef(void* ref, Fixup fixup) { refs_.push_back({ref, fixup}); }
  void map(const Object* original, Object* copy) { map_[original] = copy; }
  Object* find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  // Re-aims every recorded Ref; call once the whole tree is copied.
  void fixRefs();

 private:
  struct Noted {
    void* ref;
    Fixup fixup;
  };
  std::vector<Noted> refs_;
  std::unordered_map<const Object*, Object*> map_;
  CloneContext* previous_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) {
      token_ = static_cast<const Object*>(target)->aliveToken();
      // Taken here, where T is complete, so copying a Ref never needs T's definition.
      fixup_ = &Ref::reaim;
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  Ref(const Ref& other) : ptr_(other.ptr_), token_(other.token_), fixup_(other.fixup_) { noteCopy(); }
  Ref& operator=(const Ref& other) {
    ptr_ = other.ptr_;
    token_ = other.token_;
    fixup_ = other.fixup_;
    return *this;
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;

  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref read after its target was removed; test it first");
    return p;
  }
  T& operator*() const { return *operator->(); }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  static void reaim(void* self, const CloneContext& ctx) {
    auto* ref = static_cast<Ref*>(self);
    if (Object* copy = ctx.find(static_cast<const Object*>(ref->ptr_))) *ref = Ref(static_cast<T*>(copy));
  }
  void noteCopy() {
    if (!ptr_ || !fixup_) return;
    if (CloneContext* context = CloneContext::current()) context->noteRef(this, fixup_);
  }

  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
  CloneContext::Fixup fixup_ = nullptr;
};

}  // namespace asedio
