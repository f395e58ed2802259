// One full match frame on Cuartel — logic, physics, navigation — with a crowd chasing the player indoors.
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
#include "player/PlayerHealth.h"

namespace {

using namespace asedio;

// Ground-floor cells of the barracks, a metre apart, clear of the bunks, the stairs, the lockers and
// the player's own two metres: where a crowd that has already come in through the windows stands.
std::vector<glm::vec3> indoorCells() {
  std::vector<glm::vec3> cells;
  for (int z = -3; z <= 3; ++z) {
    for (int x = -6; x <= 6; ++x) {
      const glm::vec3 p(static_cast<float>(x), 0.f, static_cast<float>(z));
      const bool nearPlayer = glm::length(p) < 2.f;
      const bool bunk = std::abs(p.x) <= 1.5f && std::abs(p.z) >= 3.f;
      if (!nearPlayer && !bunk) cells.push_back(p);
    }
  }
  return cells;
}

// The 50th and 99th percentiles of the frame times, in microseconds.
void reportPercentiles(benchmark::State& state, std::vector<double>& us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  state.counters["max_us"] = us.back();
}

void BM_CuartelFrameWithChasingCrowd(benchmark::State& state) {
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  if (!maps) {
    state.SkipWithError(("maps: " + error).c_str());
    return;
  }
  WorldConfig config;
  config.seed = 1;
  World world(config);
  registerGameScenes(world, *maps);
  world.loadSceneNow(kSceneCuartel);

  ZombiManager* director = world.findFirst<ZombiManager>(true);
  PlayerHealth* health = world.findFirst<PlayerHealth>(true);
  if (!director || !director->zombiNormal || !director->playerTransform || !health) {
    state.SkipWithError("Cuartel has no director, zombie template or player");
    return;
  }
  // The crowd is fixed: no spawns, no wave changes while the frames are timed.
  director->setEnabled(false);

  SceneObject& plantilla = *director->zombiNormal;
  if (auto* m = plantilla.getComponent<MovimientoZombi>()) {
    m->zombiManager = director;
    m->player = director->player;
    m->playerTransForm = director->playerTransform;
  }
  const std::vector<glm::vec3> cells = indoorCells();
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<Ref<MovimientoZombi>> crowd;
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3 at = cells[i * cells.size() / count];
    SceneObject& z = world.instantiate(plantilla, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    if (auto* m = z.getComponent<MovimientoZombi>()) {
      // Already inside: straight to the chase, stopping short of the player as a zombie that
      // came in through a window does.
      m->PasaAndar();
      if (m->nav) m->nav->stoppingDistance = 1.5f;
      // Zombies come in one by one, so their re-paths (every 22 physics ticks) fall on different ticks.
      m->esperaUpdates = true;
      m->updates = static_cast<int>(i % 22);
      crowd.emplace_back(m);
    }
  }
  // Two seconds for the crowd to close in on the player before the clock starts.
  for (int i = 0; i < 120; ++i) {
    health->live = health->Maximalive;
    world.step();
  }

  std::vector<double> us;
  us.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    health->live = health->Maximalive;
    const auto start = std::chrono::steady_clock::now();
    world.step();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  reportPercentiles(state, us);

  // A frame only counts if the crowd stayed a crowd: still chasing, still inside the walls.
  int chasing = 0, indoors = 0;
  for (const auto& m : crowd) {
    if (!m) continue;
    if (m->stateZombi == StateZombi::Persiguiendo) ++chasing;
    const glm::vec3 p = m->transform().position();
    if (std::abs(p.x) < 8.f && std::abs(p.z) < 5.f) ++indoors;
  }
  state.counters["zombies"] = static_cast<double>(count);
  state.counters["chasing_at_end"] = chasing;
  state.counters["indoors_at_end"] = indoors;
  state.counters["player_alive"] = health->IsLive() ? 1 : 0;
}
// A minute of frames at 60 a second for each crowd size.
BENCHMARK(BM_CuartelFrameWithChasingCrowd)->Arg(20)->Arg(60)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
