// Bullet's dbvt broadphase, with ray casts that can leave out its tree of moving leaves.
//
// Bullet keeps two trees of leaves: one for what moved in its last two updates and one for what
// stood still since. Scenery that has not moved lately is all in the fixed tree, while a crowd's
// leaves never leave the moving one. A sight line that can hit only scenery then needs only the
// fixed tree, rather than passing the crowd's leaves one by one; the physics world decides when
// that holds (it knows what moved) and asks for it around the cast.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace asedio {

class SceneryRayBroadphase final : public btDbvtBroadphase {
 public:
  // Whether the leaf of an object in the broadphase sits in the fixed tree.
  static bool inFixedTree(const btCollisionObject& object) {
    const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
    return proxy && proxy->stage == STAGECOUNT;
  }

  // While on, ray casts walk the fixed tree alone.
  void setFixedTreeOnly(bool on) { fixedTreeOnly_ = on; }

  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin, const btVector3& aabbMax) override {
    if (!fixedTreeOnly_) {
      btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
      return;
    }
    struct Leaves : btDbvt::ICollide {
      btBroadphaseRayCallback& ray;
      explicit Leaves(btBroadphaseRayCallback& r) : ray(r) {}
      void Process(const btDbvtNode* leaf) override { ray.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
    } leaves(callback);
    btDbvt& fixed = m_sets[FIXED_SET];
    fixed.rayTestInternal(fixed.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse, callback.m_signs,
                          callback.m_lambda_max, aabbMin, aabbMax, stack_, leaves);
  }

 private:
  bool fixedTreeOnly_ = false;
  btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace asedio
