// A headless bot match on Cuartel up to wave 5, as `asedio --headless --bot` plays it: how much faster than real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "bot/Bot.h"
#include "bot/BotSkill.h"
#include "content/GameScenes.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "player/PlayerHealth.h"

namespace {

using namespace asedio;

constexpr int kTargetWave = 5;
// A match that has not reached the wave by then says so rather than running on.
constexpr double kGameSecondsLimit = 3600.0;

void BM_BotMatchToWaveFive(benchmark::State& state) {
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  if (!maps) {
    state.SkipWithError(("maps: " + error).c_str());
    return;
  }
  // A data folder of its own, as a real run has one: analytics and the local services write there.
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("asedio-bench-bot-" + std::to_string(::getpid()));
  double gameSeconds = 0.0, wallSeconds = 0.0;
  int wave = 0;
  bool died = false;
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    const auto start = std::chrono::steady_clock::now();
    {
      WorldConfig config;
      config.seed = 1;
      config.dataDir = dataDir;
      World world(config);
      registerGameScenes(world, *maps);
      world.loadSceneNow(kSceneCuartel);
      world.system<Bot>(*BotSkill::named("regular"));
      GameManager* game = world.findFirst<GameManager>(true);
      PlayerHealth* health = world.findFirst<PlayerHealth>(true);
      while (game && health && game->GetWavesPlayer() < kTargetWave && world.time().timeAsDouble() < kGameSecondsLimit) {
        world.step();
        if (!health->IsLive()) {
          died = true;
          break;
        }
      }
      wave = game ? game->GetWavesPlayer() : 0;
      gameSeconds = world.time().timeAsDouble();
    }
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wallSeconds);
  }
  std::filesystem::remove_all(dataDir);
  if (wave < kTargetWave) state.SkipWithError(died ? "the bot died before wave 5" : "wave 5 never came");
  state.counters["wave"] = wave;
  state.counters["game_seconds"] = gameSeconds;
  state.counters["times_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_BotMatchToWaveFive)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
