// Included first in every browser-build source: what the toolchain's older libc++ (13) lacks and the
// game's headers name.
#pragma once

#include <bit>
#include <thread>
#include <type_traits>
#include <utility>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_jthread)
namespace std {
// The browser build has no worker threads (they need a cross-origin-isolated page), so a "thread"
// runs its work to the end where it is started and is already finished when the handle exists.
class jthread {
 public:
  jthread() noexcept = default;
  template <class F, class... Args>
  explicit jthread(F&& f, Args&&... args) {
    std::forward<F>(f)(std::forward<Args>(args)...);
  }
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&&) noexcept = default;
  bool joinable() const noexcept { return false; }
  void join() {}
  void detach() {}
};
}  // namespace std
#endif
