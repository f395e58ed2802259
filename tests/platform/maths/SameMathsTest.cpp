// The maths functions the program and its shared libraries call are musl's, as in the browser build.
#include <dlfcn.h>

#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using MathsFloat1 = float (*)(float);
using MathsFloat2 = float (*)(float, float);
using MathsSinCos = void (*)(float, float*, float*);

// What a shared library gets when it calls `name`: the first definition in the global scope.
template <class F>
F globalMaths(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// Each input is one where glibc 2.36 rounds the other way from musl: the answer tells whose code ran.
struct MathsCase {
  const char* name;
  float x, musl;
};
constexpr MathsCase kMathsCases[] = {
    {"sinf", 0x1.ae47p-3f, 0x1.ab1e6ep-3f},         {"cosf", -0x1.0b5bcap+1f, -0x1.faf9c6p-2f},
    {"tanf", 0x1.038cfcp+1f, -0x1.045952p+1f},      {"acosf", 0x1.ebeb34p-1f, 0x1.1fbe3ep-2f},
    {"asinf", 0x1.dc1cep-2f, 0x1.ef3044p-2f},       {"tanhf", -0x1.c9674p-2f, -0x1.ad3a86p-2f},
    {"cbrtf", -0x1.e7784ep+1f, -0x1.8fc74p+0f},
};

TEST(SameMaths, EveryLibraryCallsMuslsFloatFunctions) {
  for (const MathsCase& f : kMathsCases) {
    const MathsFloat1 call = globalMaths<MathsFloat1>(f.name);
    ASSERT_NE(call, nullptr) << f.name;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(call(f.x)), std::bit_cast<std::uint32_t>(f.musl))
        << f.name << "(" << f.x << ") is not musl's: the browser build would part from this one";
  }
  const MathsFloat2 atan2 = globalMaths<MathsFloat2>("atan2f");
  ASSERT_NE(atan2, nullptr);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(atan2(0x1.84f19p+0f, 0x1.e536a8p+1f)), std::bit_cast<std::uint32_t>(0x1.865762p-2f));
  // The compiler turns a sine and cosine of one angle into one sincosf, which Bullet and Detour call too.
  const MathsSinCos sincos = globalMaths<MathsSinCos>("sincosf");
  ASSERT_NE(sincos, nullptr);
  float s = 0.f, c = 0.f;
  sincos(0x1.ae47p-3f, &s, &c);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(s), std::bit_cast<std::uint32_t>(0x1.ab1e6ep-3f));
  sincos(-0x1.0b5bcap+1f, &s, &c);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(c), std::bit_cast<std::uint32_t>(-0x1.faf9c6p-2f));
}

}  // namespace
