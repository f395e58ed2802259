// One frame of the test map with a crowd: agents chasing a moving target and ray casts every step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "maps/TestMap.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace asedio;

// Re-aims every agent at the target every 22 physics ticks, as the zombies' chase does, and fires
// `rays` shots a step across the yard.
class Chaser : public Component {
 public:
  Ref<SceneObject> target;
  int rays = 0;
  int tick = 0;
  void onPhysicsStep() override {
    if (++tick % 22 == 0 && target) {
      if (auto* agent = getComponent<NavMeshAgent>()) agent->setDestination(target->transform().position());
    }
    auto& physics = world().system<PhysicsWorld>();
    RaycastHit hit;
    for (int i = 0; i < rays; ++i) {
      float a = static_cast<float>(i) * 0.314f;
      physics.raycast(transform().position() + glm::vec3(0, 1.5f, 0), {std::cos(a), 0.f, std::sin(a)}, hit, 50.f);
    }
  }
};

class Mover : public Component {
 public:
  void onFrame() override {
    float t = time().time();
    transform().setPosition({16.f * std::cos(t * 0.2f), 0.f, 16.f * std::sin(t * 0.2f)});
  }
};

void BM_TestMapFrameWithCrowd(benchmark::State& state) {
  World world;
  buildTestMap(world);
  SceneObject& target = world.createObject("target");
  target.addComponent<Mover>();
  const int agents = static_cast<int>(state.range(0));
  for (int i = 0; i < agents; ++i) {
    SceneObject& z = world.createObject("z");
    float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(agents);
    z.transform().setPosition({24.f * std::cos(a), 0.f, 24.f * std::sin(a)});
    auto& body = z.addComponent<Rigidbody>();
    body.setKinematic(true);
    z.addComponent<CapsuleCollider>(0.35f, 1.8f).setCenter({0.f, 0.9f, 0.f});
    z.addComponent<NavMeshAgent>().speed = 2.5f;
    auto& chaser = z.addComponent<Chaser>();
    chaser.target = &target;
    chaser.rays = i == 0 ? 20 : 0;  // 20 ray casts per physics step in all
  }
  world.runFrames(120);
  for (auto _ : state) world.step();
  state.counters["agents"] = agents;
}
BENCHMARK(BM_TestMapFrameWithCrowd)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
