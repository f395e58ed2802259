// Cost of one physics step: a yard of dynamic capsules pushing into each other, plus the step's ray casts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace asedio;

constexpr float kStep = 0.02f;

void wall(World& world, glm::vec3 centre, glm::vec3 size) {
  SceneObject& o = world.createObject("wall");
  o.transform().setPosition(centre);
  o.addComponent<BoxCollider>(size);
}

// Bodies like the zombies': upright capsules without gravity, rotation frozen, steered every step
// towards a point circling the yard, so they keep meeting and never fall asleep.
void BM_PhysicsStep(benchmark::State& state) {
  World world;
  wall(world, {0.f, -0.1f, 0.f}, {40.f, 0.2f, 40.f});
  wall(world, {0.f, 1.5f, 10.f}, {20.f, 3.f, 0.3f});
  wall(world, {0.f, 1.5f, -10.f}, {20.f, 3.f, 0.3f});
  wall(world, {10.f, 1.5f, 0.f}, {0.3f, 3.f, 20.f});
  wall(world, {-10.f, 1.5f, 0.f}, {0.3f, 3.f, 20.f});
  const int bodies = static_cast<int>(state.range(0));
  const int rays = static_cast<int>(state.range(1));
  std::vector<Rigidbody*> crowd;
  for (int i = 0; i < bodies; ++i) {
    SceneObject& z = world.createObject("z");
    z.transform().setPosition({-8.f + static_cast<float>(i % 8) * 2.f, 0.f, -8.f + static_cast<float>(i / 8) * 2.f});
    auto& body = z.addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY |
                        RigidbodyConstraints::FreezeRotationZ);
    z.addComponent<CapsuleCollider>(0.35f, 1.8f).setCenter({0.f, 0.9f, 0.f});
    crowd.push_back(&body);
  }
  world.step();
  auto& physics = world.system<PhysicsWorld>();

  RaycastHit hit;
  int hits = 0;
  double t = 0.0;
  for (auto _ : state) {
    t += kStep;
    const glm::vec3 goal(6.f * static_cast<float>(std::cos(t * 0.3)), 0.f, 6.f * static_cast<float>(std::sin(t * 0.3)));
    for (Rigidbody* body : crowd) {
      glm::vec3 to = goal - body->position();
      to.y = 0.f;
      const float d = glm::length(to);
      body->setVelocity(d > 0.01f ? to * (2.5f / d) : glm::vec3(0.f));
    }
    for (int r = 0; r < rays; ++r) {
      const float a = static_cast<float>(r) * 0.314f;
      if (physics.raycast({0.f, 1.5f, 0.f}, {std::cos(a), -0.05f, std::sin(a)}, hit, 30.f)) ++hits;
    }
    physics.physicsStep(kStep);
  }
  state.counters["bodies"] = bodies;
  state.counters["rays"] = rays;
  state.counters["pairs"] = physics.activePairCount();
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PhysicsStep)->Args({40, 20})->Unit(benchmark::kMicrosecond);

}  // namespace
