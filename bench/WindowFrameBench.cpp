// Frame time of the window build at 1280x720 with twenty zombies chasing the player in view: a world
// step at time scale 1, the whole frame drawn and swapped, as the window loop does (without its
// frame-rate wait), with the CPU time of every thread of the process next to the wall time. The HUD
// is laid out as the window build lays it out on this display (mouse and keyboard without a touch
// screen); a second run draws the touch layout a phone shows. Needs a display (Xvfb with Mesa's
// llvmpipe is what docs/performance.md records); without one it skips.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Window.h"
#include "content/GameScenes.h"
#include "content/hud/ControlScheme.h"
#include "horde/MovimientoZombi.h"
#include "horde/ZombiManager.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerHealth.h"
#include "procedural/art/Picture.h"
#include "render/GameRenderer.h"

namespace {

using namespace asedio;

// Milliseconds of CPU spent so far by all the process's threads (the GL rasteriser's included).
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void windowFrame(benchmark::State& state, bool touchLayout) {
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
    // As the window run decides it: by touch where the display has a touch screen.
    setPlaysByTouch(world, touchLayout || SDL_GetNumTouchDevices() > 0);
    registerGameScenes(world, maps ? *maps : testGameMaps());
    world.loadSceneNow(kScenePueblo);
    int width = 1280, height = 720;
    window.drawableSize(width, height);
    world.system<UiSystem>().setScreenSize(static_cast<float>(width), static_cast<float>(height));

    // Twenty zombies come at the player from a block ahead of the start and stop short of it, the
    // director off so the count holds; the player is kept alive.
    ZombiManager* director = world.findFirst<ZombiManager>(true);
    PlayerHealth* health = world.findFirst<PlayerHealth>(true);
    SceneObject* zombie = director ? director->zombiNormal.get() : nullptr;
    if (!zombie || !health) {
      state.SkipWithError("the match has no zombie template or player");
      return;
    }
    director->setEnabled(false);
    if (auto* m = zombie->getComponent<MovimientoZombi>()) {
      m->zombiManager = director;
      m->player = director->player;
      m->playerTransForm = director->playerTransform;
    }
    for (int i = 0; i < 20; ++i) {
      const float x = -2.f + static_cast<float>(i % 5);
      const float z = 5.f + static_cast<float>(i / 5);
      SceneObject& z0 = world.instantiate(*zombie, {x, 0.f, z}, glm::quat(1.f, 0.f, 0.f, 0.f));
      if (auto* m = z0.getComponent<MovimientoZombi>()) {
        m->PasaAndar();
        if (m->nav) m->nav->stoppingDistance = 1.5f;
      }
    }
    world.runFrames(3);

    GameRenderer renderer(&paintTexture);
    std::vector<double> ms;
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
      health->live = health->Maximalive;
      const auto start = std::chrono::steady_clock::now();
      world.step(1.f / 60.f);
      renderer.drawFrame(world, width, height);
      window.swap();
      glFinish();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuMs = processCpuMs() - cpuBefore;
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
      state.counters["cpu_ms_per_frame"] = cpuMs / static_cast<double>(ms.size());
      state.counters["goal_cpu_ms_per_frame"] = 30.0;
      state.counters["median_ms"] = ms[ms.size() / 2];
      state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
      state.counters["meshes"] = renderer.scene().lastDrawCount();
    }
  }
  SDL_Quit();
}
void BM_WindowFrameTwentyZombies(benchmark::State& state) { windowFrame(state, false); }
void BM_WindowFrameTwentyZombiesTouchLayout(benchmark::State& state) { windowFrame(state, true); }
BENCHMARK(BM_WindowFrameTwentyZombies)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_WindowFrameTwentyZombiesTouchLayout)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
