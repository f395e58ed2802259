// Conversions between the game's glm types and Bullet's; used inside the physics folder only.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace asedio::bulletmath {

inline btVector3 toBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 toGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
// The order of components differs: Bullet's constructor takes w last, glm's takes it first. Mixing
// them up still compiles but gives a wrong rotation.
inline btQuaternion toBt(glm::quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat toGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(glm::vec3 position, glm::quat rotation) { return btTransform(toBt(rotation), toBt(position)); }

// One NaN or infinite component is enough to fail: (1, NaN, 0) is rejected, while (0, 0, 0)
// passes.
inline bool isFinite(glm::vec3 v) { return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v)); }
inline bool isFinite(glm::quat q) { return !glm::any(glm::isnan(q)) && !glm::any(glm::isinf(q)); }

}  // namespace asedio::bulletmath
