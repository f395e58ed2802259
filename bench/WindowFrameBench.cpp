// Frame time of the window build at 1280x720 with twenty zombies in view: a world step, the whole
// frame drawn and swapped, as the window loop does (without its frame-rate wait). Needs a display
// (Xvfb with Mesa's llvmpipe is what docs/performance.md records); without one it says so and skips.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Window.h"
#include "assets/art/Picture.h"
#include "content/GameScenes.h"
#include "horde/ZombiManager.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"
#include "render/GameRenderer.h"

namespace {

using namespace asedio;

void BM_WindowFrameTwentyZombies(benchmark::State& state) {
  if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
    return;
  }
  {
    GameWindow window;
    std::string error;
    if (!window.open("asedio bench", 1280, 720, false, error)) {
      state.SkipWithError(error.c_str());
      SDL_Quit();
      return;
    }
    SDL_GL_SetSwapInterval(0);
    std::string mapError;
    std::optional<GameMaps> maps = loadGameMaps(mapError);
    WorldConfig config;
    config.headless = false;
    World world(config);
    registerGameScenes(world, maps ? *maps : testGameMaps());
    world.loadSceneNow(kScenePueblo);
    int width = 1280, height = 720;
    window.drawableSize(width, height);
    world.system<UiSystem>().setScreenSize(static_cast<float>(width), static_cast<float>(height));

    // Twenty zombies in a block ahead of the player's start, standing still: the game is paused
    // so the count in view holds for the whole run.
    ZombiManager* director = world.findFirst<ZombiManager>(true);
    const SceneObject* zombie = director ? director->zombiNormal.get() : nullptr;
    if (!zombie) {
      state.SkipWithError("the match has no zombie template");
      return;
    }
    for (int i = 0; i < 20; ++i) {
      const float x = -2.f + static_cast<float>(i % 5);
      const float z = 2.5f + static_cast<float>(i / 5);
      world.instantiate(*zombie, {x, 0.f, z}, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    world.runFrames(3);
    world.time().setTimeScale(0.f);

    GameRenderer renderer(&paintTexture);
    std::vector<double> ms;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      world.step(1.f / 60.f);
      renderer.drawFrame(world, width, height);
      window.swap();
      glFinish();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
      state.counters["median_ms"] = ms[ms.size() / 2];
      state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
      state.counters["meshes"] = renderer.scene().lastDrawCount();
    }
  }
  SDL_Quit();
}
BENCHMARK(BM_WindowFrameTwentyZombies)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
