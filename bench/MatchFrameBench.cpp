// One full match frame on Cuartel — logic, physics, navigation — with a horde of 20 to 250 chasing the player.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/GameScenes.h"
#include "horde/MovimientoZombi.h"
#include "horde/StateZombi.h"
#include "horde/ZombiManager.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/PlayerHealth.h"

namespace {

using namespace asedio;

// Frames as long as the physics step, so every timed frame holds exactly one step.
constexpr float kFrame = 0.02f;
// A zombie comes out every this many frames, taking the map's six route starts in turn.
constexpr int kFramesBetweenArrivals = 3;
// Out in the yard north of the barracks, in the open between the routes and the windows: room
// for a ring of 250 around the player.
constexpr glm::vec3 kPlayerAt(0.f, 0.f, 18.f);

// The 50th and 99th percentiles of the frame times, in microseconds.
void reportPercentiles(benchmark::State& state, std::vector<double>& us, double goalMedianUs) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  const double median = us[us.size() / 2];
  const double p99 = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  state.counters["median_us"] = median;
  state.counters["p99_us"] = p99;
  state.counters["max_us"] = us.back();
  state.counters["goal_median_us"] = goalMedianUs;
  state.counters["p99_over_median"] = median > 0.0 ? p99 / median : 0.0;
}

// Counts the physics steps, to show each timed frame held one.
struct StepCounter : Component {
  int steps = 0;
  void onPhysicsStep() override { ++steps; }
};

double goalFor(int zombies) {
  if (zombies <= 20) return 300.0;
  if (zombies <= 60) return 800.0;
  if (zombies <= 120) return 1500.0;
  return 3000.0;
}

// The director is off and the player kept alive; zombies come out at the route starts one by one,
// as the director lets them out, straight into the chase (stopping 1.5 m short, as a zombie that
// came in through a window does), until all N are out and have had time to close in. Then a minute
// of frames is timed.
void BM_CuartelFrameWithChasingCrowd(benchmark::State& state) {
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  if (!maps) {
    state.SkipWithError(("maps: " + error).c_str());
    return;
  }
  WorldConfig config;
  config.seed = 1;
  config.frameStep = kFrame;
  World world(config);
  registerGameScenes(world, *maps);
  world.loadSceneNow(kSceneCuartel);

  ZombiManager* director = world.findFirst<ZombiManager>(true);
  PlayerHealth* health = world.findFirst<PlayerHealth>(true);
  if (!director || !director->zombiNormal || !director->playerTransform || !health || director->rutas.empty()) {
    state.SkipWithError("Cuartel has no director, zombie template, routes or player");
    return;
  }
  director->setEnabled(false);
  const auto count = static_cast<int>(state.range(0));
  if (!world.system<NavigationSystem>().setAgentLimit(count)) {
    state.SkipWithError("the crowd cannot hold that many agents");
    return;
  }
  director->playerTransform->transform().setPosition(kPlayerAt);

  SceneObject& plantilla = *director->zombiNormal;
  if (auto* m = plantilla.getComponent<MovimientoZombi>()) {
    m->zombiManager = director;
    m->player = director->player;
    m->playerTransForm = director->playerTransform;
  }
  std::vector<glm::vec3> starts;
  for (const Ruta& ruta : director->rutas) {
    if (ruta.Salida) starts.push_back(ruta.Salida->transform().position());
  }
  if (starts.empty()) {
    state.SkipWithError("Cuartel's routes have no starts");
    return;
  }

  std::vector<Ref<MovimientoZombi>> crowd;
  auto frame = [&] {
    health->live = health->Maximalive;
    world.step();
  };
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at = starts[static_cast<std::size_t>(i) % starts.size()];
    SceneObject& z = world.instantiate(plantilla, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    if (auto* m = z.getComponent<MovimientoZombi>()) {
      m->PasaAndar();
      if (m->nav) m->nav->stoppingDistance = 1.5f;
      crowd.emplace_back(m);
    }
    for (int f = 0; f < kFramesBetweenArrivals; ++f) frame();
  }
  // Twenty seconds after the last one came out: the far routes go round the barracks.
  for (int i = 0; i < 1000; ++i) frame();

  auto& physics = world.system<PhysicsWorld>();
  std::vector<double> us;
  us.reserve(static_cast<std::size_t>(state.max_iterations));
  auto& counter = world.createObject("step counter").addComponent<StepCounter>();
  frame();
  counter.steps = 0;
  const std::int64_t pairTestsBefore = physics.broadphasePairTests();
  for (auto _ : state) {
    health->live = health->Maximalive;
    const auto start = std::chrono::steady_clock::now();
    world.step();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  const double steps = counter.steps;
  state.counters["pair_tests_per_frame"] =
      us.empty() ? 0.0 : static_cast<double>(physics.broadphasePairTests() - pairTestsBefore) / static_cast<double>(us.size());
  reportPercentiles(state, us, goalFor(count));

  // A frame only counts if the crowd stayed a crowd: on the mesh, chasing, around the player.
  int chasing = 0, near = 0;
  for (const auto& m : crowd) {
    if (!m) continue;
    if (m->stateZombi == StateZombi::Persiguiendo) ++chasing;
    if (glm::distance(m->transform().position(), director->playerTransform->transform().position()) < 8.f) ++near;
  }
  state.counters["zombies"] = count;
  state.counters["in_crowd"] = world.system<NavigationSystem>().agentCount();
  state.counters["chasing_at_end"] = chasing;
  state.counters["within_8m_at_end"] = near;
  state.counters["steps_per_frame"] = us.empty() ? 0.0 : steps / static_cast<double>(us.size());
  state.counters["contact_pairs"] = physics.activePairCount();
  state.counters["player_alive"] = health->IsLive() ? 1 : 0;
}
// A minute of frames (3,000 at 50 a second) for each crowd size.
BENCHMARK(BM_CuartelFrameWithChasingCrowd)
    ->Arg(20)
    ->Arg(60)
    ->Arg(120)
    ->Arg(250)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
