// How a force given to a rigid body is applied, and which axes of a body are locked.
#pragma once

#include <cstdint>

namespace asedio {

enum class ForceMode {
  Force,           // newtons, spread over the next physics step (mass counts)
  Impulse,         // newton-seconds, applied at once (mass counts)
  VelocityChange,  // metres per second added at once (mass ignored)
  Acceleration,    // metres per second squared over the next physics step (mass ignored)
};

// Bit flags; the values follow the usual engine layout so scene data reads the same.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool hasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) != 0;
}

}  // namespace asedio
