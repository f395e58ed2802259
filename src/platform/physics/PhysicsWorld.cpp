// The physics world's Bullet set-up and its bookkeeping: which collider belongs to which body,
// and how each one sits in Bullet (compound child, trigger volume or static scenery).
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CrowdAwareWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsCategories.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SceneryRayBroadphase.h"

namespace asedio {

using bulletmath::toBt;
using bulletmath::toGlm;
using namespace physicscat;

namespace {

// Broadphase test: the category masks first, then the layer matrix (per Bullet object).
struct PairFilter : btOverlapFilterCallback {
  PairFilter(const std::array<std::uint32_t, 32>& matrix, const bool& allOn, std::int64_t& tests)
      : matrix_(matrix), allOn_(allOn), tests_(tests) {}

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    ++tests_;
    bool collides = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                    (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    if (!collides) return false;
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    // Bodies of one pass-through group (user index 3; -1 on everything that is not a body).
    if (int group = oa->getUserIndex3(); group > 0 && group == ob->getUserIndex3()) return false;
    if (allOn_) return true;
    int la = oa->getUserIndex2();
    int lb = ob->getUserIndex2();
    if (la < 0 || la > 31 || lb < 0 || lb > 31) return true;
    return ((matrix_[static_cast<std::size_t>(la)] >> lb) & 1u) != 0;
  }

  const std::array<std::uint32_t, 32>& matrix_;
  const bool& allOn_;
  std::int64_t& tests_;
};

// Wakes every dynamic body whose box meets the given one.
struct WakeBodies : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (btRigidBody* body = btRigidBody::upcast(object); body && !body->isStaticOrKinematicObject()) body->activate(true);
    return true;
  }
};

}  // namespace

// Narrowphase test for the shapes inside compound bodies: the layer matrix again, per collider. The
// broadphase only sees whole bodies, so without this a zombie's hit boxes (children of its body) would
// be pushed and solved against every body its capsule meets, though they exist only to be shot.
bool PhysicsWorld::childShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* ca = static_cast<const Collider*>(a->getUserPointer());
  const auto* cb = static_cast<const Collider*>(b->getUserPointer());
  if (!ca || !cb || !ca->physics_) return true;
  return ca->physics_->layersCollide(ca->object().layer(), cb->object().layer());
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
  layerMatrix_.fill(0xffffffffu);
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  auto broadphase = std::make_unique<SceneryRayBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<CrowdAwareWorld>(dispatcher_.get(), broadphase.get(), solver_.get(), configuration_.get());
  broadphase_ = std::move(broadphase);
  dynamics_->setGravity(toBt(gravity_));
  // Scenery is asleep; boxes of moved scenery are refreshed by hand.
  dynamics_->setForceUpdateAllAabbs(false);
  pairFilter_ = std::make_unique<PairFilter>(layerMatrix_, matrixAllOn_, pairTests_);
  // Bullet offers these hooks as process-wide settings; every world installs the same function.
  gCompoundChildShapePairCallback = childShapesMeet;
  gCompoundCompoundChildShapePairCallback = childShapesMeet;
  dynamics_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
  pairs_.reserve(256);
  current_.reserve(256);
  events_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
  // The world removes its objects first, so normally nothing is left; anything that is goes quietly.
  tearingDown_ = true;
  while (!colliders_.empty()) removeCollider(*colliders_.back(), false);
  while (!bodies_.empty()) removeBody(*bodies_.back());
}

// ---------------------------------------------------------------- settings and counts

void PhysicsWorld::setGravity(glm::vec3 gravity) {
  if (!bulletmath::isFinite(gravity)) {
    world_.log().error("PhysicsWorld: gravity must be a finite vector; kept the old one");
    return;
  }
  gravity_ = gravity;
  dynamics_->setGravity(toBt(gravity));
  for (Rigidbody* b : bodies_) {
    if (!b->useGravity_) continue;
    b->body_->setGravity(toBt(gravity));
    b->body_->activate(true);
  }
}

void PhysicsWorld::setLayersCollide(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    world_.log().error("PhysicsWorld: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                       " must both be in 0-31; the collision matrix is unchanged");
    return;
  }
  auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
  if (collide) {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  } else {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  }
  matrixAllOn_ = std::all_of(layerMatrix_.begin(), layerMatrix_.end(), [](std::uint32_t row) { return row == 0xffffffffu; });
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return true;
  return ((layerMatrix_[static_cast<std::size_t>(layerA)] >> layerB) & 1u) != 0;
}

int PhysicsWorld::bodyCount() const { return dynamics_->getNonStaticRigidBodies().size(); }

int PhysicsWorld::compoundBodyCount() const {
  return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(), [](const Rigidbody* b) {
    return b->body_->getCollisionShape() == b->compound_.get();
  }));
}

int PhysicsWorld::collisionObjectCount() const { return dynamics_->getNumCollisionObjects(); }

// ---------------------------------------------------------------- colliders

void PhysicsWorld::addCollider(Collider& c) {
  if (c.physics_) return;
  c.physics_ = this;
  c.serial_ = ++nextSerial_;
  c.registryIndex_ = colliders_.size();
  colliders_.push_back(&c);
  // Attached at the next step or query: by then the whole object tree has been enabled, so the
  // collider finds its body whatever order the components were enabled in.
  markPending(c);
}

void PhysicsWorld::removeCollider(Collider& c, bool report) {
  if (c.physics_ != this) return;
  if (c.pending_) {
    auto it = std::find(pending_.begin(), pending_.end(), &c);
    if (it != pending_.end()) pending_.erase(it);
    c.pending_ = false;
  }
  // Who hears the exits is decided before the collider leaves its body.
  SceneObject* bodyObject = bodyObjectOf(c);
  detach(c);
  Collider* last = colliders_.back();
  colliders_[c.registryIndex_] = last;
  last->registryIndex_ = c.registryIndex_;
  colliders_.pop_back();
  c.physics_ = nullptr;

  auto involves = [&](const Pair& p) { return p.a == &c || p.b == &c; };
  if (std::none_of(pairs_.begin(), pairs_.end(), involves)) return;
  std::vector<Pair> ended;
  for (const Pair& p : pairs_) {
    if (involves(p)) ended.push_back(p);
  }
  std::erase_if(pairs_, involves);
  if (!report || tearingDown_) return;
  for (const Pair& p : ended) {
    if (!p.trigger || !p.heard) continue;
    Collider* other = p.a == &c ? p.b : p.a;
    std::uint64_t otherSerial = p.a == &c ? p.serialB : p.serialA;
    if (!alive(other, otherSerial)) continue;
    if (dispatching_) {
      // Removed by a report hook: the exit joins the end of this step's reports, after whatever
      // the other side is still to hear of the report that caused it.
      Event exit{EventKind::TriggerExit, &c, other, c.serial_, otherSerial, Collision{}};
      exit.removal = true;
      exit.removedBodyObject = bodyObject;
      events_.push_back(exit);
      continue;
    }
    // Outside the reports the exits go out now, while both colliders are still valid.
    notifyTrigger(c.object(), bodyObject, TriggerHook::Exit, *other);
    if (alive(other, otherSerial)) {
      notifyTrigger(other->object(), bodyObjectOf(*other), TriggerHook::Exit, c);
    }
  }
}

void PhysicsWorld::refreshCollider(Collider& c) {
  if (c.physics_ != this || c.pending_) return;
  detach(c);
  markPending(c);
}

void PhysicsWorld::markPending(Collider& c) {
  if (c.pending_) return;
  c.pending_ = true;
  pending_.push_back(&c);
}

void PhysicsWorld::resolvePending() {
  if (pending_.empty()) return;
  // Worked from a copy: a log sink run by a refused shape could remove colliders meanwhile.
  attaching_.swap(pending_);
  for (Collider* c : attaching_) {
    if (!c->pending_) continue;
    c->pending_ = false;
    attach(*c);
  }
  attaching_.clear();
}

Rigidbody* PhysicsWorld::bodyFor(const SceneObject& object) const {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    auto it = bodyByObject_.find(o);
    if (it != bodyByObject_.end()) return it->second;
  }
  return nullptr;
}

SceneObject* PhysicsWorld::bodyObjectOf(const Collider& c) {
  if (!c.body_) return nullptr;
  SceneObject& o = c.body_->object();
  return &o == &c.object() ? nullptr : &o;
}

void PhysicsWorld::attach(Collider& c) {
  Rigidbody* body = c.canJoinBody() ? bodyFor(c.object()) : nullptr;
  c.shape_ = c.createShape(glm::abs(c.transform().lossyScale()));
  if (!c.shape_) return;  // the collider said why; it stays registered with no shape
  c.shape_->setUserPointer(&c);
  if (body) {
    c.body_ = body;
    body->colliders_.push_back(&c);
  }
  if (body && !c.isTrigger_) {
    const Transform& bt = body->transform();
    glm::quat toBody = glm::inverse(bt.rotation());
    glm::vec3 offset = toBody * (c.worldCenter() - bt.position());
    glm::quat turn = toBody * c.transform().rotation();
    body->compound_->addChildShape(toBt(offset, turn), c.shape_.get());
    compoundChanged(*body);
    return;
  }
  addStandalone(c);
}

void PhysicsWorld::filterFor(const Collider& c, int& group, int& mask) const {
  if (c.body_) {
    if (!c.body_->detectCollisions_) {
      group = mask = 0;
      return;
    }
    group = kBodyTrigger;  // only a body's triggers stand alone
  } else {
    group = c.isTrigger_ ? kStaticTrigger : kStaticSolid;
  }
  mask = maskFor(group);
}

void PhysicsWorld::addStandalone(Collider& c) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape_.get());
  object->setUserPointer(&c);
  object->setUserIndex(kOwnerCollider);
  object->setUserIndex2(c.object().layer());
  glm::vec3 p = c.worldCenter();
  glm::quat q = c.transform().rotation();
  btTransform pose = toBt(p, q);
  object->setWorldTransform(pose);
  object->setInterpolationWorldTransform(pose);
  int flags = object->getCollisionFlags();
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= c.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  // A volume riding on a body never meets that body itself.
  if (c.body_) object->setIgnoreCollisionCheck(c.body_->body_.get(), true);
  int group = 0, mask = 0;
  filterFor(c, group, mask);
  dynamics_->addCollisionObject(object.get(), group, mask);
  // Scenery sleeps: Bullet skips pairs where both sides sleep. Volumes stay awake so that a body
  // that falls asleep inside one is still seen there.
  c.staticSolid_ = !c.body_ && !c.isTrigger_;
  object->forceActivationState(c.staticSolid_ ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  c.syncedPosition_ = p;
  c.syncedRotation_ = q;
  c.syncedLayer_ = c.object().layer();
  c.standaloneIndex_ = standalones_.size();
  standalones_.push_back(&c);
  c.standalone_ = std::move(object);
  if (c.staticSolid_) wakeBodiesAround(*c.standalone_);
}

void PhysicsWorld::detach(Collider& c) {
  if (c.standalone_) {
    btCollisionObject* object = c.standalone_.get();
    if (c.staticSolid_) wakeBodiesAround(*object);
    dynamics_->removeCollisionObject(object);
    Collider* last = standalones_.back();
    standalones_[c.standaloneIndex_] = last;
    last->standaloneIndex_ = c.standaloneIndex_;
    standalones_.pop_back();
    c.standalone_.reset();
  } else if (c.body_ && c.shape_) {
    c.body_->compound_->removeChildShape(c.shape_.get());
    compoundChanged(*c.body_);
  }
  if (c.body_) std::erase(c.body_->colliders_, &c);
  c.body_ = nullptr;
  c.shape_.reset();
  c.staticSolid_ = false;
}

void PhysicsWorld::wakeBodiesAround(const btCollisionObject& object) {
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  btVector3 pad(0.05f, 0.05f, 0.05f);
  WakeBodies wake;
  broadphase_->aabbTest(lo - pad, hi + pad, wake);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::bodyFilter(const Rigidbody& b, int& group, int& mask) const {
  group = b.detectCollisions_ ? (b.isKinematic_ ? kKinematic : kDynamic) : 0;
  mask = maskFor(group);
}

void PhysicsWorld::bodyMassChanged(Rigidbody& b) {
  btRigidBody* rb = b.body_.get();
  if (b.isKinematic_) {
    rb->setMassProps(0.f, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.compound_->getNumChildShapes() > 0) b.compound_->calculateLocalInertia(b.mass_, inertia);
    rb->setMassProps(b.mass_, inertia);
  }
  // Bullet marks a massless body as scenery; a kinematic body is not.
  rb->setCollisionFlags(rb->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
  rb->updateInertiaTensor();
  rb->setGravity(b.useGravity_ ? toBt(gravity_) : btVector3(0, 0, 0));
}

void PhysicsWorld::bodyPassThroughChanged(Rigidbody& b) {
  btRigidBody* rb = b.body_.get();
  rb->setUserIndex3(b.passThroughGroup_);
  // Out and back in: the broadphase drops the pairs the group now forbids and finds, at once, the
  // ones it allows again (a body standing still would otherwise wait until it moved to find them).
  dynamics_->removeRigidBody(rb);
  int group = 0, mask = 0;
  bodyFilter(b, group, mask);
  dynamics_->addRigidBody(rb, group, mask);
}

void PhysicsWorld::applyBodySettings(Rigidbody& b) {
  btRigidBody* rb = b.body_.get();
  int flags = rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb->setCollisionFlags(flags);
  bodyMassChanged(b);
  rb->setLinearFactor(toBt(b.linearFactor()));
  rb->setAngularFactor(toBt(b.angularFactor()));
  // Drag is ours (see physicsStep); Bullet's damping has another law.
  rb->setDamping(0.f, 0.f);
  rb->setSleepingThresholds(0.2f, 0.25f);
}

namespace {

bool isIdentity(const btTransform& t) {
  const btQuaternion q = t.getRotation();
  return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(q.getW()) - 1.f) < 1e-6f;
}

}  // namespace

// The shape Bullet collides for a body: its one collider's own shape when that sits at the body's
// origin unturned, so Bullet runs its plain box-box or capsule-box algorithm; the compound only
// where there are several colliders (or one placed off the origin).
btCollisionShape* PhysicsWorld::collisionShapeFor(Rigidbody& b) {
  btCompoundShape& compound = *b.compound_;
  if (compound.getNumChildShapes() == 1 && isIdentity(compound.getChildTransform(0))) return compound.getChildShape(0);
  return &compound;
}

void PhysicsWorld::compoundChanged(Rigidbody& b) {
  bodyLayersStale_ = true;
  b.compound_->recalculateLocalAabb();
  btRigidBody* rb = b.body_.get();
  if (btCollisionShape* shape = collisionShapeFor(b); rb->getCollisionShape() != shape) rb->setCollisionShape(shape);
  bodyMassChanged(b);
  if (btBroadphaseProxy* proxy = rb->getBroadphaseHandle()) {
    // Contacts name compound children by index, and the indices just moved: start them afresh.
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    dynamics_->updateSingleAabb(rb);
  }
  rb->activate(true);
}

void PhysicsWorld::addBody(Rigidbody& b) {
  if (b.physics_) return;
  b.physics_ = this;
  b.registryIndex_ = bodies_.size();
  bodies_.push_back(&b);
  bodyByObject_.try_emplace(&b.object(), &b);

  b.compound_ = std::make_unique<btCompoundShape>(true, 4);
  btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, b.compound_.get(), btVector3(0, 0, 0));
  b.body_ = std::make_unique<btRigidBody>(info);
  btRigidBody* rb = b.body_.get();
  rb->setUserPointer(&b);
  rb->setUserIndex(kOwnerBody);
  rb->setUserIndex2(b.object().layer());
  rb->setUserIndex3(b.passThroughGroup_);
  rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  const Transform& t = b.transform();
  b.syncedPosition_ = t.position();
  b.syncedRotation_ = t.rotation();
  btTransform pose = toBt(b.syncedPosition_, b.syncedRotation_);
  rb->setWorldTransform(pose);
  rb->setInterpolationWorldTransform(pose);
  applyBodySettings(b);
  rb->setLinearVelocity(toBt(b.velocity_ * b.linearFactor()));
  rb->setAngularVelocity(toBt(b.angularVelocity_ * b.angularFactor()));
  if (b.pendingForce_ != glm::vec3(0.f)) rb->applyCentralForce(toBt(b.pendingForce_));
  b.pendingForce_ = glm::vec3(0.f);
  int group = 0, mask = 0;
  bodyFilter(b, group, mask);
  dynamics_->addRigidBody(rb, group, mask);
  rb->forceActivationState(b.isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);

  // Colliders already in the world below this object now belong to this body.
  for (Collider* c : b.object().getComponentsInChildren<Collider>(true)) {
    if (c->physics_ != this || c->pending_ || c->body_ == &b) continue;
    if (bodyFor(c->object()) != &b) continue;
    detach(*c);
    markPending(*c);
  }
}

void PhysicsWorld::removeBody(Rigidbody& b) {
  if (b.physics_ != this) return;
  // Its colliders stay in the world as scenery, or as parts of a body further up.
  std::vector<Collider*> parts = b.colliders_;
  for (Collider* c : parts) {
    detach(*c);
    markPending(*c);
  }
  btRigidBody* rb = b.body_.get();
  b.velocity_ = toGlm(rb->getLinearVelocity());
  b.angularVelocity_ = toGlm(rb->getAngularVelocity());
  dynamics_->removeRigidBody(rb);
  b.body_.reset();
  b.compound_.reset();

  auto it = bodyByObject_.find(&b.object());
  if (it != bodyByObject_.end() && it->second == &b) {
    bodyByObject_.erase(it);
    for (Rigidbody* other : bodies_) {
      if (other != &b && &other->object() == &b.object()) {
        bodyByObject_.emplace(&b.object(), other);
        break;
      }
    }
  }
  Rigidbody* last = bodies_.back();
  bodies_[b.registryIndex_] = last;
  last->registryIndex_ = b.registryIndex_;
  bodies_.pop_back();
  b.physics_ = nullptr;
}

void PhysicsWorld::bodyModeChanged(Rigidbody& b) {
  btRigidBody* rb = b.body_.get();
  dynamics_->removeRigidBody(rb);
  applyBodySettings(b);
  // Whatever moved it before, it starts from where it stands now.
  rb->setInterpolationWorldTransform(rb->getWorldTransform());
  int group = 0, mask = 0;
  bodyFilter(b, group, mask);
  dynamics_->addRigidBody(rb, group, mask);
  rb->forceActivationState(b.isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  rb->activate(true);
  // The body's volumes follow its collision setting.
  for (Collider* c : b.colliders_) {
    if (!c->standalone_) continue;
    btCollisionObject* object = c->standalone_.get();
    dynamics_->removeCollisionObject(object);
    filterFor(*c, group, mask);
    dynamics_->addCollisionObject(object, group, mask);
    object->forceActivationState(DISABLE_DEACTIVATION);
  }
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject* object, int childIndex) {
  switch (object->getUserIndex()) {
    case kOwnerCollider: return static_cast<Collider*>(object->getUserPointer());
    case kOwnerBody: {
      auto* body = static_cast<Rigidbody*>(object->getUserPointer());
      const btCompoundShape* compound = body->compound_.get();
      if (!compound) return nullptr;
      // A body that collides its one collider's shape directly has no child index to give.
      if (object->getCollisionShape() != compound) return static_cast<Collider*>(object->getCollisionShape()->getUserPointer());
      if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
      return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
    }
    default: return nullptr;
  }
}

}  // namespace asedio
