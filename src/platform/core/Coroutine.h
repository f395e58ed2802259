// The C++20 coroutine library under its standard names, on standard libraries that still ship it
// only as <experimental/coroutine> (the libc++ of the browser build's toolchain).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler finds the traits in std::experimental by itself; the game names the handle and the
// awaitables as std:: types, which these aliases make the same types as the experimental ones.
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
