// The physics step on a scene anyone can rebuild in another engine: unit boxes falling on a floor at
// 1/60 s a step with 20 downward ray casts, through PhysicsWorld and through raw Bullet side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace asedio;

constexpr float kStep = 1.f / 60.f;
constexpr int kRays = 20;
// Two seconds of falling, landing and settling, then the boxes go back up: every timed step is
// one of a fall, none of a pile asleep.
constexpr int kStepsPerDrop = 120;

// Boxes in a square grid 2 m apart, two layers 1.5 m apart starting 3 m up: they fall, land on
// the floor and the lower layer catches the upper one.
std::vector<glm::vec3> dropPoints(int boxes) {
  std::vector<glm::vec3> points;
  const int perLayer = (boxes + 1) / 2;
  int side = 1;
  while (side * side < perLayer) ++side;
  for (int i = 0; i < boxes; ++i) {
    const int layer = i / perLayer, k = i % perLayer;
    const float half = static_cast<float>(side - 1);
    points.emplace_back(static_cast<float>(k % side) * 2.f - half, 3.f + 1.5f * static_cast<float>(layer),
                        static_cast<float>(k / side) * 2.f - half);
  }
  return points;
}

// Rays straight down from 10 m over the first boxes' columns: every one hits a box or the floor.
std::vector<glm::vec3> rayOrigins(const std::vector<glm::vec3>& points) {
  std::vector<glm::vec3> origins;
  for (int r = 0; r < kRays; ++r) {
    const glm::vec3 p = points[static_cast<std::size_t>(r) % points.size()];
    origins.emplace_back(p.x + 0.1f * static_cast<float>(r % 3), 10.f, p.z);
  }
  return origins;
}

// The scene through the game's own wrapper: a static floor collider and one box collider a body.
struct WrapperScene {
  World world;
  PhysicsWorld& physics = world.system<PhysicsWorld>();
  std::vector<Rigidbody*> boxes;
  std::vector<glm::vec3> points, origins;

  explicit WrapperScene(int count) : points(dropPoints(count)), origins(rayOrigins(points)) {
    SceneObject& floor = world.createObject("floor");
    floor.transform().setPosition({0.f, -0.5f, 0.f});
    floor.addComponent<BoxCollider>(glm::vec3(100.f, 1.f, 100.f));
    for (const glm::vec3& p : points) {
      SceneObject& box = world.createObject("box");
      box.transform().setPosition(p);
      box.addComponent<BoxCollider>(glm::vec3(1.f));
      boxes.push_back(&box.addComponent<Rigidbody>());
    }
    world.step();
    drop();
  }
  void drop() {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      boxes[i]->transform().setPositionAndRotation(points[i], glm::quat(1.f, 0.f, 0.f, 0.f));
      boxes[i]->setVelocity(glm::vec3(0.f));
      boxes[i]->setAngularVelocity(glm::vec3(0.f));
      boxes[i]->wakeUp();
    }
  }
  int step() {
    physics.physicsStep(kStep);
    int hits = 0;
    RaycastHit hit;
    for (const glm::vec3& o : origins) hits += physics.raycast(o, {0.f, -1.f, 0.f}, hit, 20.f) ? 1 : 0;
    return hits;
  }
  int pairs() const { return physics.activePairCount(); }
};

// The same scene written straight against Bullet, with the wrapper's sleeping thresholds.
struct RawScene {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape floorShape{btVector3(50.f, 0.5f, 50.f)};
  btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  std::unique_ptr<btRigidBody> floor;
  std::vector<std::unique_ptr<btRigidBody>> boxes;
  std::vector<glm::vec3> points, origins;

  explicit RawScene(int count) : points(dropPoints(count)), origins(rayOrigins(points)) {
    dynamics.setGravity(btVector3(0.f, -9.81f, 0.f));
    btTransform at;
    at.setIdentity();
    at.setOrigin(btVector3(0.f, -0.5f, 0.f));
    floor = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.f, nullptr, &floorShape));
    floor->setWorldTransform(at);
    dynamics.addRigidBody(floor.get());
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.f, inertia);
    for (std::size_t i = 0; i < points.size(); ++i) {
      boxes.push_back(
          std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.f, nullptr, &boxShape, inertia)));
      boxes.back()->setSleepingThresholds(0.2f, 0.25f);
      dynamics.addRigidBody(boxes.back().get());
    }
    drop();
  }
  ~RawScene() {
    for (auto& b : boxes) dynamics.removeRigidBody(b.get());
    dynamics.removeRigidBody(floor.get());
  }
  void drop() {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      btTransform at;
      at.setIdentity();
      at.setOrigin(btVector3(points[i].x, points[i].y, points[i].z));
      btRigidBody& b = *boxes[i];
      b.setWorldTransform(at);
      b.setInterpolationWorldTransform(at);
      b.setLinearVelocity(btVector3(0, 0, 0));
      b.setAngularVelocity(btVector3(0, 0, 0));
      b.activate(true);
      dynamics.updateSingleAabb(&b);
    }
  }
  int step() {
    dynamics.stepSimulation(kStep, 0, kStep);
    int hits = 0;
    for (const glm::vec3& o : origins) {
      const btVector3 from(o.x, o.y, o.z), to(o.x, o.y - 20.f, o.z);
      btCollisionWorld::ClosestRayResultCallback callback(from, to);
      dynamics.rayTest(from, to, callback);
      hits += callback.hasHit() ? 1 : 0;
    }
    return hits;
  }
  int pairs() const { return const_cast<btCollisionDispatcher&>(dispatcher).getNumManifolds(); }
};

double median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Each iteration is one step of each scene, the two in turn, so load on the machine falls on both
// alike. Reports the medians of each and their ratio next to the goal (1.10 at 40 boxes, 1.15 at 200).
void BM_PeerBoxesFallingWithRays(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  WrapperScene ours(count);
  RawScene raw(count);
  std::vector<double> oursUs, rawUs;
  int hitsOurs = 0, hitsRaw = 0, steps = 0;
  for (auto _ : state) {
    if (steps > 0 && steps % kStepsPerDrop == 0) {
      ours.drop();
      raw.drop();
    }
    ++steps;
    auto t0 = std::chrono::steady_clock::now();
    hitsOurs += ours.step();
    auto t1 = std::chrono::steady_clock::now();
    hitsRaw += raw.step();
    auto t2 = std::chrono::steady_clock::now();
    oursUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    rawUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  const double o = median(oursUs), r = median(rawUs);
  state.counters["wrapper_us"] = o;
  state.counters["raw_us"] = r;
  state.counters["ratio"] = r > 0.0 ? o / r : 0.0;
  state.counters["goal_ratio"] = count <= 40 ? 1.10 : 1.15;
  state.counters["ray_hits_per_step"] = steps ? static_cast<double>(hitsOurs) / steps : 0.0;
  state.counters["raw_ray_hits_per_step"] = steps ? static_cast<double>(hitsRaw) / steps : 0.0;
  state.counters["pairs"] = ours.pairs();
  benchmark::DoNotOptimize(hitsOurs + hitsRaw);
}
BENCHMARK(BM_PeerBoxesFallingWithRays)->Arg(40)->Arg(200)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
