// Re-playing a recorded ten-minute bot match headless, as `asedio --replay` and a server's check do:
// the seconds of one core it takes, and how many times real time that is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "content/GameScenes.h"
#include "platform/replay/ReplayFile.h"
#include "session/ReplayRun.h"

namespace {

using namespace asedio;

// The ten-minute match, recorded once: an expert bot on Pueblo lives through it.
std::optional<Replay> recordTenMinutes(const GameMaps& maps, std::string& error) {
  // The process id in the name keeps two benchmark processes running at once out of each other's
  // folder.
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("asedio-bench-replay-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  Options options;
  options.headless = true;
  options.bot = true;
  options.botSkill = "expert";
  options.seed = 3;
  options.map = "Pueblo";
  options.maxGameSeconds = 600.0;
  options.dataDir = dataDir.string();
  runHeadless(options, maps);
  std::optional<Replay> replay;
  std::error_code ec;
  // With the error code passed in, a missing replays folder gives an empty loop instead of an
  // exception, and the fallback message further down then reports it.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir / "replays", ec)) {
    ReplayLoad load = loadReplay(entry.path(), maps);
    if (load.replay) replay = std::move(load.replay);
    else error = load.error;
  }
  std::filesystem::remove_all(dataDir);
  if (!replay && error.empty()) error = "the run kept no replay";
  return replay;
}

// Recording happens once, before the timed loop, so only the re-play is measured; every iteration
// plays the same match.
void BM_ReplayTenMinuteMatch(benchmark::State& state) {
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  if (!maps) {
    state.SkipWithError(("maps: " + error).c_str());
    return;
  }
  const std::optional<Replay> replay = recordTenMinutes(*maps, error);
  if (!replay) {
    state.SkipWithError(error.c_str());
    return;
  }
  double gameSeconds = 0.0, cpuSeconds = 0.0;
  for (auto _ : state) {
    // std::clock counts processor time used by the whole process, so waiting for a busy machine
    // adds nothing, while work on other threads would be added in.
    const std::clock_t start = std::clock();
    const ReplayResult result = replayHeadless(*replay, *maps);
    cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // A re-play that fails ends the benchmark here, before any counter is set, so no speed is
    // reported for it.
    if (result.exitCode != 0) {
      state.SkipWithError(("the re-play parted: " + result.error).c_str());
      return;
    }
    gameSeconds += result.report.gameSeconds;
    benchmark::DoNotOptimize(result.report.score);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["cpu_seconds"] = cpuSeconds / runs;
  state.counters["game_seconds"] = gameSeconds / runs;
  // Both totals cover the same runs, so their ratio needs no division by the run count: 1800 game
  // seconds in 9 CPU seconds gives 200.
  state.counters["x_real_time"] = gameSeconds / cpuSeconds;
  // The recording's folder is already deleted, so the size comes from encoding the match again in
  // memory.
  state.counters["file_kb"] = static_cast<double>(encodeReplay(*replay).size()) / 1024.0;
}
BENCHMARK(BM_ReplayTenMinuteMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
