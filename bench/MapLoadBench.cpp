// Time from nothing to a map's first frame: in this process (world, scene build with its navigation
// mesh, one step), and a whole fresh program run to its first frames and exit.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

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

// A whole fresh process, timed from outside it: `asedio --headless --map M --max-game-seconds 0.1`
// (six frames, then the exit with its save), the program found next to this one. Cold: a new data
// folder each time, so the navigation mesh is built; warm: one folder for every run, so the mesh
// stored by the first run (not timed) is read back.
void BM_StartToFirstMatchTick(benchmark::State& state) {
  static const char* const kMaps[] = {"Pueblo", "Cuartel", "Cloacas"};
  const char* map = kMaps[state.range(0)];
  const bool warm = state.range(1) != 0;
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "asedio";
  if (ec || !std::filesystem::is_regular_file(program)) {
    state.SkipWithError("no asedio program next to the benchmarks: build the asedio target too");
    return;
  }
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("asedio-start-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root, ec);
  int run = 0;
  auto launch = [&](const std::filesystem::path& dataDir) {
    const std::string exe = program.string(), folder = dataDir.string();
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("--headless"), const_cast<char*>("--map"),
                    const_cast<char*>(map), const_cast<char*>("--max-game-seconds"), const_cast<char*>("0.1"),
                    const_cast<char*>("--data-dir"), const_cast<char*>(folder.c_str()), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  if (warm && !launch(root / "warm")) {
    state.SkipWithError("the program did not run to its end");
    return;
  }
  for (auto _ : state) {
    const std::filesystem::path dataDir = warm ? root / "warm" : root / ("cold" + std::to_string(run++));
    const auto start = std::chrono::steady_clock::now();
    const bool ok = launch(dataDir);
    state.SetIterationTime(secondsSince(start));
    if (!ok) {
      state.SkipWithError("the program did not run to its end");
      break;
    }
  }
  std::filesystem::remove_all(root, ec);
  state.counters["goal_ms"] = 50;
  state.SetLabel(std::string(map) + (warm ? ", stored mesh" : ", mesh built"));
}
BENCHMARK(BM_StartToFirstMatchTick)
    ->ArgNames({"map", "warm"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
