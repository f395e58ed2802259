// Time from nothing to a map's first frame: the world, the scene build with its navigation mesh, one step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "content/GameScenes.h"
#include "platform/core/World.h"

namespace {

using namespace asedio;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The map files are read once; each iteration builds a fresh world, loads the scene and steps once.
// Tearing the world down is not counted.
void BM_MapLoadToFirstTick(benchmark::State& state) {
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  if (!maps) {
    state.SkipWithError(("maps: " + error).c_str());
    return;
  }
  const int scene = static_cast<int>(state.range(0));
  int objects = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    World world;
    registerGameScenes(world, *maps);
    world.loadSceneNow(scene);
    world.step();
    state.SetIterationTime(secondsSince(start));
    objects = world.liveObjectCount();
  }
  state.counters["objects"] = objects;
}
BENCHMARK(BM_MapLoadToFirstTick)
    ->ArgName("scene")
    ->Arg(kScenePueblo)
    ->Arg(kSceneCuartel)
    ->Arg(kSceneCloacas)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What `asedio --headless --map Cuartel` does before its first match frame, map files included.
void BM_StartToFirstMatchTick(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    const std::optional<GameMaps> maps = loadGameMaps(error);
    if (!maps) {
      state.SkipWithError(("maps: " + error).c_str());
      return;
    }
    World world;
    registerGameScenes(world, *maps);
    world.loadSceneNow(kSceneCuartel);
    world.step();
    state.SetIterationTime(secondsSince(start));
  }
}
BENCHMARK(BM_StartToFirstMatchTick)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
