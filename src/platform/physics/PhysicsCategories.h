// Broadphase categories of the Bullet objects the physics world makes, and who owns each object.
// Internal to the physics folder.
//
// The masks decide which pairs Bullet even looks at: static scenery never meets static scenery,
// a kinematic body has nothing to report against scenery or other kinematic bodies (no contact
// response on either side), but every trigger meets every body-side object.
#pragma once

#include <cstdint>

namespace asedio::physicscat {

enum Category : int {
  kStaticSolid = 1 << 6,
  kStaticTrigger = 1 << 7,
  kDynamic = 1 << 8,
  kKinematic = 1 << 9,
  kBodyTrigger = 1 << 10,
};

constexpr int maskFor(int category) {
  switch (category) {
    case kStaticSolid: return kDynamic | kBodyTrigger;
    case kStaticTrigger: return kDynamic | kKinematic | kBodyTrigger;
    case kDynamic: return kStaticSolid | kStaticTrigger | kDynamic | kKinematic | kBodyTrigger;
    case kKinematic: return kStaticTrigger | kDynamic | kBodyTrigger;
    case kBodyTrigger: return kStaticSolid | kStaticTrigger | kDynamic | kKinematic | kBodyTrigger;
    default: return 0;
  }
}

constexpr bool isTriggerCategory(int group) { return (group & (kStaticTrigger | kBodyTrigger)) != 0; }

// A layer's bit in a layer mask; none for a layer outside 0-31.
constexpr std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
constexpr bool layerInMask(std::uint32_t mask, int layer) { return (mask & layerBit(layer)) != 0; }

// btCollisionObject user index: what the user pointer points at.
enum Owner : int { kOwnerNone = 0, kOwnerCollider = 1, kOwnerBody = 2 };

}  // namespace asedio::physicscat
