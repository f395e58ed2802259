// The watching window's loop: the watch controls, the replay's frames at the chosen pace, the banner.
#include "app/ReplayWatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include <SDL.h>

#include "app/ReplayPace.h"
#include "app/SdlAudio.h"
#include "app/SdlSession.h"
#include "app/StopSignals.h"
#include "app/Window.h"
#include "content/GameScenes.h"
#include "content/hud/ReplayBanner.h"
#include "match/DifficultyLevel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "procedural/art/Picture.h"
#include "render/GameRenderer.h"
#include "session/MatchWorld.h"
#include "session/ReplayRun.h"
#include "session/ReplayPlayback.h"

namespace asedio {

namespace {

// The watch controls, and what they ask of the watching loop.
enum class WatchCommand { None, TogglePause, Speed1, Speed2, Speed4, OneFrame, Leave };

// Only the watch controls are read; a held key's repeats would step or toggle twice.
WatchCommand commandOf(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return WatchCommand::Leave;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return WatchCommand::Leave;
  if (event.type != SDL_KEYDOWN || event.key.repeat) return WatchCommand::None;
  switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_SPACE: return WatchCommand::TogglePause;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1: return WatchCommand::Speed1;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2: return WatchCommand::Speed2;
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4: return WatchCommand::Speed4;
    case SDL_SCANCODE_RIGHT: return WatchCommand::OneFrame;
    case SDL_SCANCODE_ESCAPE: return WatchCommand::Leave;
    default: return WatchCommand::None;
  }
}

}  // namespace

ReplayWatchResult watchReplay(const Options& options, const GameMaps& recordedMaps, const Replay& replay) {
  ReplayWatchResult result;
  SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (std::string why = noWindowReason(sdl); !why.empty()) {
    result.error = why;
    return result;
  }
  // The replayed HUD is laid out on the recorded screen, so the window has that screen's size: a
  // window of another size (or full screen) would draw the recorded layout out of place.
  const int width = std::max(1, static_cast<int>(std::lround(replay.header.screenWidth)));
  const int height = std::max(1, static_cast<int>(std::lround(replay.header.screenHeight)));
  GameWindow window;
  if (!window.open("asedio - repetición", width, height, /*fullscreen=*/false, result.error)) return result;
  result.opened = true;

  GameMaps maps = recordedMaps;
  maps.difficulty = difficultyNamed(replay.header.difficulty);
  WorldConfig config;
  config.seed = replay.header.seed;
  config.headless = false;
  World world(config);
  prepareGameWorld(world, maps);
  GameRenderer renderer(&paintTexture);
  if (!renderer.valid()) {
    result.exitCode = 1;
    result.error = "the renderer's shaders do not build on this GL driver";
    return result;
  }
  ReplayPlayback playback(world, replay);
  if (std::optional<std::string> error = playback.start()) {
    result.exitCode = kReplayRefused;
    result.error = options.replay + ": " + *error;
    return result;
  }
  ReplayBanner banner(world);
  SdlAudio sound;
  std::string audioError;
  if (!sound.open(world.system<AudioSystem>(), audioError)) world.log().info(audioError + "; watching without sound");

  ReplayWatchState state;
  state.map = replay.header.map;
  double owed = 0.0;
  bool silent = false;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  const auto setSpeed = [&state](int speed) {
    state.speed = speed;
    state.paused = false;
  };
  bool running = true;
  while (running) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const double period = static_cast<double>(frameStart - last) / static_cast<double>(frequency);
    last = frameStart;
    bool oneFrame = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (commandOf(event)) {
        case WatchCommand::TogglePause: state.paused = !state.paused; break;
        // Picking a speed while paused is asking to watch at it.
        case WatchCommand::Speed1: setSpeed(1); break;
        case WatchCommand::Speed2: setSpeed(2); break;
        case WatchCommand::Speed4: setSpeed(4); break;
        case WatchCommand::OneFrame: oneFrame = state.paused; break;
        case WatchCommand::Leave: running = false; break;
        case WatchCommand::None: break;
      }
    }
    // Once the re-play has parted from the recording what follows is no longer the recorded match:
    // it stays on the frame where that was seen.
    const bool playing = !state.ended && !state.partedAt;
    if (playing) {
      const std::span<const ReplayFrame> ahead = std::span(replay.frames).subspan(playback.framesPlayed());
      int frames = framesToStep(owed, period, state.paused ? 0 : state.speed, ahead);
      if (oneFrame) frames = 1;
      for (int i = 0; i < frames && !playback.done() && !playback.partedAt(); ++i) playback.stepFrame();
      state.ended = playback.done();
      state.partedAt = playback.partedAt();
      // A click on a control this world lacks parts it too, in the second it was made.
      if (!state.partedAt && !playback.missingControl().empty())
        state.partedAt = static_cast<std::int64_t>(world.time().timeAsDouble() - replay.header.clock.gameTime);
    }
    // No sound while nothing moves.
    if (const bool still = state.paused || state.ended || state.partedAt.has_value(); still != silent) {
      silent = still;
      sound.setSource(silent ? nullptr : &world.system<AudioSystem>());
    }
    banner.show(state);

    int drawnWidth = width, drawnHeight = height;
    window.drawableSize(drawnWidth, drawnHeight);
    renderer.drawFrame(world, drawnWidth, drawnHeight);
    window.swap();
    if (stopRequested()) running = false;
    const double work = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
    constexpr double kBudget = 1.0 / 60.0;
    if (work < kBudget) SDL_Delay(static_cast<Uint32>((kBudget - work) * 1000.0));
  }
  sound.close();
  if (state.partedAt) {
    result.exitCode = kReplayParted;
    result.error = options.replay + ": the re-played match parted from the recorded one at game second " +
                   std::to_string(*state.partedAt);
  }
  return result;
}

}  // namespace asedio
