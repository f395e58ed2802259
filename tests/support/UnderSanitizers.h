// Whether this test program runs under AddressSanitizer: whole bot matches take minutes there and run
// in the soak instead.
#pragma once

namespace asedio::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif

}  // namespace asedio::test
