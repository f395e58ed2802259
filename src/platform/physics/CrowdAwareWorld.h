// Bullet's dynamics world with stretched broadphase leaves for the bodies a crowd walks.
//
// A crowd nudges the bodies it walks by millimetres every step. Bullet's leaves are fattened by 5 cm
// and predict no motion, so each nudge across that margin re-inserted the body and searched the tree
// for pairs that the pass-through filter then threw away: tens of thousands of pair tests a frame in
// a crowd of 250. Leaves of bodies in a pass-through group (user index 3 above 0) stretch along their
// motion, and so do those of colliders without a body (the trigger volumes a walking zombie carries;
// scenery never moves); other bodies keep Bullet's leaves, as stretched ones cost bodies that fall
// side by side pairs they never touch.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsCategories.h"

namespace asedio {

class CrowdAwareWorld final : public btDiscreteDynamicsWorld {
 public:
  // How far a crowd body's leaf reaches ahead of it, in half-extents of its box.
  static constexpr btScalar kCrowdLeafPrediction = 3;

  CrowdAwareWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), broadphase_(*broadphase) {}

  // updateSingleAabb, with the crowd's leaves.
  void refreshBounds(btCollisionObject& object) {
    const bool stretched = object.getUserIndex3() > 0 || object.getUserIndex() == physicscat::kOwnerCollider;
    if (!stretched) {
      updateSingleAabb(&object);
      return;
    }
    broadphase_.setVelocityPrediction(kCrowdLeafPrediction);
    updateSingleAabb(&object);
    broadphase_.setVelocityPrediction(0);
  }

  // The step's own pass over the awake objects, with the crowd's leaves.
  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (m_forceUpdateAllAabbs || object->isActive()) refreshBounds(*object);
    }
  }

 private:
  btDbvtBroadphase& broadphase_;
};

}  // namespace asedio
