// PhysicsWorld: the world's Bullet simulation — bodies, colliders, trigger and collision reports,
// and ray casts. Reach it with `world.system<PhysicsWorld>()`.
//
// Each physics step (the world calls physicsStep at the fixed 0.02 s, after every component's
// onPhysicsStep): kinematic bodies and static colliders move to their transforms, Bullet advances
// exactly one step of dt (no sub-steps, no interpolation), dynamic bodies write their transforms,
// then the reports go out. Gravity is (0, -9.81, 0).
//
// Reports. A pair of colliders reports only when at least one side belongs to a rigid body
// (kinematic counts); two static colliders never do, nor two colliders of the same body. A pair in
// which either collider is a trigger gives onTriggerEnter on the first step of overlap,
// onTriggerStay on every step of overlap (the first included, so N steps of overlap are N stays)
// and onTriggerExit on the first step without it. A pair of solid colliders gives onCollisionEnter
// on the first step of contact when at least one side is a dynamic body (a kinematic body against
// scenery or another kinematic body has no contact to report; it still reports trigger volumes).
// Each report goes to the enabled components of both colliders' objects and, when a collider
// belongs to a body on an ancestor, to the components of the body's object too. Disabling or
// removing a collider (or hiding its object) ends its pairs at once: trigger pairs get their
// onTriggerExit there and then, to the components that are still enabled. Layers that the
// collision matrix keeps apart never report. At time scale 0 no step runs and nothing is reported.
//
// Ray casts skip triggers and colliders whose object's layer is not in the mask, and see the poses
// as they stand at the call.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/WorldSystem.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btRigidBody;
class btCollisionShape;
class btPersistentManifold;
struct btOverlapFilterCallback;

namespace asedio {

class World;
class Collider;
class Rigidbody;
class SceneObject;

class PhysicsWorld : public WorldSystem {
 public:
  static constexpr std::uint32_t kAllLayers = 0xffffffffu;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // [dt: seconds, > 0]
  void physicsStep(float dt) override;

  // The first collider (not a trigger, on a layer in `layerMask`) along the ray. `direction` need
  // not be unit length. [maxDistance: metres, > 0]
  bool raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity(), std::uint32_t layerMask = kAllLayers);
  // Every such collider along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction,
                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                     std::uint32_t layerMask = kAllLayers);
  // The same into `hits` (cleared first), for callers that cast every tick and keep the vector.
  int raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits,
                 float maxDistance = std::numeric_limits<float>::infinity(), std::uint32_t layerMask = kAllLayers);

  // While an observer's scope is open, ray casts see Bullet as it stands and change nothing in it: no
  // pose brought in, no broadphase leaf moved. Bringing poses in moves leaves, and the leaves' history
  // decides which contacts Bullet meets first; so a bot that only looks must look this way, or a match
  // re-played without it would part from the one it played.
  class ObserverScope {
   public:
    explicit ObserverScope(PhysicsWorld* physics) : physics_(physics) {
      if (physics_) ++physics_->observers_;
    }
    ~ObserverScope() {
      if (physics_) --physics_->observers_;
    }
    ObserverScope(const ObserverScope&) = delete;
    ObserverScope& operator=(const ObserverScope&) = delete;

   private:
    PhysicsWorld* physics_;
  };

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(glm::vec3 gravity);

  // Layer collision matrix, all pairs on by default. Set it up before the colliders are enabled:
  // reports follow a change at once, contact response only for pairs that begin afterwards.
  void setLayersCollide(int layerA, int layerB, bool collide);
  bool layersCollide(int layerA, int layerB) const;

  // Brings Bullet up to date with transforms moved since the last step; ray casts do this on
  // their own once per tick (for the layers they can hit), so call it only after moving things
  // between two casts of one tick.
  void syncTransforms();

  // ---- counts, for tests and tools ----
  // Rigid bodies in the Bullet world (dynamic and kinematic).
  int bodyCount() const;
  // Every Bullet collision object: bodies, static colliders and trigger volumes.
  int collisionObjectCount() const;
  // Colliders registered (enabled on active objects), with or without a Bullet shape.
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  // Those colliders, oldest first: cheaper to walk than every object of the world.
  const std::vector<Collider*>& colliders() const { return colliders_; }
  // Bodies Bullet collides as a compound of shapes: those with several colliders, or one collider
  // away from the body's origin. A body with one collider at its origin collides that shape itself.
  int compoundBodyCount() const;
  // Pairs overlapping or touching after the last step.
  int activePairCount() const { return static_cast<int>(pairs_.size()); }
  // Pairs of broadphase boxes Bullet has found meeting and asked the pair filter about, since the
  // world was made: the cost of keeping its pair cache up to date, free of timing noise.
  std::int64_t broadphasePairTests() const { return pairTests_; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend struct PhysicsRayCallback;

  struct Pair {
    std::uint64_t serialA = 0, serialB = 0;  // serialA < serialB
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    const btPersistentManifold* manifold = nullptr;  // this step's contacts (current pairs only)
    bool aIsBody0 = true;
    // Its enter has gone out: only such a pair gets an exit when one side is removed.
    bool heard = false;
  };
  enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  struct Event {
    EventKind kind;
    Collider* a;
    Collider* b;
    std::uint64_t serialA, serialB;
    Collision collision;  // seen from a (for CollisionEnter)
    // An exit because `a` was removed by an earlier hook of this step; its body's object is kept.
    bool removal = false;
    SceneObject* removedBodyObject = nullptr;
  };
  struct SyncStamp {
    std::int64_t frame = -1;
    double time = -1.0;
    bool inStep = false;
    bool operator==(const SyncStamp&) const = default;
  };

  // ---- registration (components call these from onEnable / onDisable) ----
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider, bool report = true);
  void refreshCollider(Collider& collider);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void bodyModeChanged(Rigidbody& body);
  void bodyMassChanged(Rigidbody& body);
  void bodyPassThroughChanged(Rigidbody& body);
  void applyBodySettings(Rigidbody& body);

  // ---- attachment ----
  void markPending(Collider& collider);
  void resolvePending();
  void attach(Collider& collider);
  void detach(Collider& collider);
  void addStandalone(Collider& collider);
  void compoundChanged(Rigidbody& body);
  static btCollisionShape* collisionShapeFor(Rigidbody& body);
  Rigidbody* bodyFor(const SceneObject& object) const;
  void filterFor(const Collider& collider, int& group, int& mask) const;
  void bodyFilter(const Rigidbody& body, int& group, int& mask) const;
  void wakeBodiesAround(const btCollisionObject& object);

  // ---- stepping and reports ----
  void syncPoses();
  void syncBody(Rigidbody& body);
  // Bullet's bounds of a body after a move, its broadphase leaf stretched along the move for a
  // body the crowd walks.
  void refreshBodyBounds(btRigidBody& body);
  void syncStandalone(Collider& collider);
  // Brings in what a ray on `layerMask` can hit; the whole world for every layer.
  void syncForQuery(std::uint32_t layerMask);
  int observers_ = 0;  // open ObserverScopes
  SyncStamp stampNow() const;
  void gatherPairs();
  void buildEvents();
  void dispatchEvents();
  bool pairAllowed(const Collider& a, const Collider& b, bool& trigger) const;
  void fillCollision(const Pair& pair, Collision& out) const;
  bool alive(const Collider* collider, std::uint64_t serial) const;
  void markHeard(const Event& event);
  enum class TriggerHook { Enter, Stay, Exit };
  // Tells the enabled components of `own` and of `bodyObject` (when not null).
  static void notifyTrigger(SceneObject& own, SceneObject* bodyObject, TriggerHook hook, Collider& other);
  static void notifyCollision(SceneObject& own, SceneObject* bodyObject, const Collision& collision);
  // The object of the collider's body when that is not the collider's own object.
  static SceneObject* bodyObjectOf(const Collider& collider);
  static Collider* colliderOf(const btCollisionObject* object, int childIndex);
  // Bullet's narrowphase hook for the shapes inside compound bodies (see PhysicsWorld.cpp).
  static bool childShapesMeet(const btCollisionShape* a, const btCollisionShape* b);

  // The layers of the shapes bodies collide with (their colliders that are not triggers): a ray on
  // none of them can hit no body. Worked out again after a body's shapes or an object's layer changed.
  std::uint32_t bodyLayers();
  // Whether Bullet's tree of moving leaves may hold something a ray on `layerMask` can hit: if not,
  // the ray walks the fixed tree alone.
  bool movingTreeMayHold(std::uint32_t layerMask);

  bool castRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
               RaycastHit* closest, std::vector<RaycastHit>* all);

  World& world_;
  glm::vec3 gravity_{0.f, -9.81f, 0.f};

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

  std::vector<Collider*> colliders_;
  std::vector<Collider*> standalones_;
  std::vector<Collider*> pending_;    // registered, waiting for their place in Bullet
  std::vector<Collider*> attaching_;  // scratch for resolvePending
  std::vector<Rigidbody*> bodies_;
  std::unordered_map<const SceneObject*, Rigidbody*> bodyByObject_;
  std::uint64_t nextSerial_ = 0;

  std::vector<Pair> pairs_;    // sorted by (serialA, serialB, trigger)
  std::vector<Pair> current_;  // scratch for the step being reported
  std::vector<Event> events_;
  bool dispatching_ = false;

  std::array<std::uint32_t, 32> layerMatrix_;
  bool matrixAllOn_ = true;
  std::int64_t pairTests_ = 0;

  std::uint32_t bodyLayers_ = 0;
  bool bodyLayersStale_ = true;
  std::uint64_t bodyLayersAtChange_ = 0;  // the world's layer change count they were worked out at

  SyncStamp lastSync_;
  SyncStamp lastPartialSync_;
  std::uint32_t lastPartialMask_ = 0;
  bool aabbsStale_ = false;
  bool tearingDown_ = false;
};

}  // namespace asedio
