// Bullet's dbvt broadphase, with ray casts that can leave out its tree of moving leaves.
//
// Bullet keeps two trees of leaves: one for what moved in its last two updates and one for what
// stood still since. Scenery that has not moved lately is all in the fixed tree, while a crowd's
// leaves never leave the moving one. A sight line that can hit only scenery then needs only the
// fixed tree, rather than passing the crowd's leaves one by one. The broadphase keeps the list of
// scenery leaves (static solids) in the moving tree, whatever put them there; the physics world
// decides from it and from the bodies' layers when a ray may walk the fixed tree alone.
#pragma once

#include <algorithm>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/PhysicsCategories.h"

namespace asedio {

class SceneryRayBroadphase final : public btDbvtBroadphase {
 public:
  // While on, ray casts walk the fixed tree alone.
  void setFixedTreeOnly(bool on) { fixedTreeOnly_ = on; }

  // The scenery leaves in the moving tree: those that came in or moved in Bullet's last two updates.
  const std::vector<btBroadphaseProxy*>& sceneryInMovingTree() {
    std::erase_if(movingScenery_, [](btBroadphaseProxy* p) { return static_cast<btDbvtProxy*>(p)->stage == STAGECOUNT; });
    return movingScenery_;
  }

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override {
    btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                             collisionFilterMask, dispatcher);
    if (isScenery(*proxy)) movingScenery_.push_back(proxy);
    return proxy;
  }

  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
    if (isScenery(*proxy)) std::erase(movingScenery_, proxy);
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
  }

  // A leaf whose box is set again goes (back) into the moving tree.
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override {
    const bool wasFixed = static_cast<btDbvtProxy*>(proxy)->stage == STAGECOUNT;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    if (wasFixed && isScenery(*proxy)) movingScenery_.push_back(proxy);
  }

  // The update moves leaves that stood still to the fixed tree; they leave the list with it, so a
  // leaf is listed once at most.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override {
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    sceneryInMovingTree();
  }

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
  static bool isScenery(const btBroadphaseProxy& proxy) {
    return proxy.m_collisionFilterGroup == physicscat::kStaticSolid;
  }

  bool fixedTreeOnly_ = false;
  std::vector<btBroadphaseProxy*> movingScenery_;
  btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace asedio
