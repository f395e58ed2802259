// The window loop: events, a frame of the world on real time, drawing, screenshots, the swap.
#include "app/WindowRun.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <SDL.h>

#include "app/DesktopHttpClient.h"
#include "app/DeviceInput.h"
#include "app/FrameReadout.h"
#include "app/FrameStep.h"
#include "app/GameWorld.h"
#include "app/InputScript.h"
#include "app/RunRecording.h"
#include "app/WatchingWindow.h"
#include "app/Screenshot.h"
#include "app/SdlAudio.h"
#include "app/SdlInput.h"
#include "app/SdlSession.h"
#include "app/ServicesSetup.h"
#include "app/StopSignals.h"
#include "app/Window.h"
#include "content/hud/CaptureNotice.h"
#include "content/hud/ControlScheme.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ReplayViewer.h"
#include "platform/core/ScreenCapture.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "procedural/art/Picture.h"
#include "render/GameRenderer.h"
#include "render/SceneResolution.h"
#include "session/MatchRecorder.h"

namespace asedio {

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
// A scripted run (the window tests) steps the game by this much a frame whatever the time taken, and
// counts the script's seconds in those steps: a slow or busy machine plays the same run, only slower.
constexpr float kScriptedFrame = 1.0f / 60.0f;

// The first scene: the map asked for, or the consent notice. A map that cannot be built is returned
// as an error, and nothing is played.
std::optional<std::string> startScene(World& world, const Options& options) {
  if (options.map) return loadMatchScene(world, *sceneOfMap(*options.map));
  world.loadSceneNow(kSceneConsent);
  return std::nullopt;
}

// Drawable pixels to a window pixel: above 1 on a high-density display.
float pixelRatio(const GameWindow& window) {
  int drawn = 0, drawnHeight = 0, shown = 0, shownHeight = 0;
  window.drawableSize(drawn, drawnHeight);
  window.windowSize(shown, shownHeight);
  return shown > 0 && drawn > 0 ? static_cast<float>(drawn) / static_cast<float>(shown) : 1.f;
}

}  // namespace

WindowRunResult runWindow(const Options& options, const GameMaps& maps, std::optional<InputScript> inputScript) {
  WindowRunResult result;
  std::optional<ScriptPlayer> script;
  if (inputScript) script.emplace(std::move(*inputScript));

  SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  if (std::string why = noWindowReason(sdl); !why.empty()) {
    result.error = why;
    return result;
  }
  GameWindow window;
  if (!window.open("asedio", kDefaultWidth, kDefaultHeight, options.fullscreen, result.error)) return result;
  result.opened = true;

  World world(worldConfigFor(options, /*headless=*/false));
  prepareGameWorld(world, maps);
  // Before the first scene: its games-service client signs in through whichever service is set.
  if (const std::string url = servicesUrlFor(options, world); !url.empty()) goOnline(world, url, std::make_unique<DesktopHttpClient>(url));
  MatchRecorder& recorder = world.system<MatchRecorder>(
      maps, playerRecorderSetup(options, world.config().dataDir, "window", submitKeptReplays(world)));

  GameRenderer renderer(&paintTexture);
  if (!renderer.valid()) {
    result.exitCode = 1;
    result.error = "the renderer's shaders do not build on this GL driver";
    return result;
  }
  SdlInput input(world, window, options.touch);
  // Fingers or keys: every match of the run lays its HUD out for the one it has (no on-screen sticks
  // or fire button on a desktop without a touch screen, unless --touch makes the mouse a finger).
  setPlaysByTouch(world, options.touch || SDL_GetNumTouchDevices() > 0);
  int width = kDefaultWidth, height = kDefaultHeight;
  window.drawableSize(width, height);
  world.system<UiSystem>().setScreenSize(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));

  ScreenCapture& capture = world.system<ScreenCapture>();
  // Each picture's outcome goes up on screen ("Captura guardada: ...") in whatever scene took it.
  capture.setWriter(reportingCaptureOutcome(
      world, [&](const std::filesystem::path& file) { return writeFramebufferPng(file, width, height); }));
  SdlAudio sound;
  std::string audioError;
  if (!sound.open(world.system<AudioSystem>(), audioError)) world.log().info(audioError + "; playing without sound");

  if (std::optional<std::string> error = startScene(world, options)) {
    result.exitCode = 2;
    result.error = *error;
    return result;
  }

  // The 3D view follows the frame times, except in a scripted run, whose pictures are the same on any
  // machine: there it stays at the window's own pixels.
  SceneResolution resolution(pixelRatio(window));
  float ratio = pixelRatio(window);

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double scriptClock = 0.0;  // the game seconds a scripted run has stepped
  bool showReadout = false;
  double readoutClock = 0.0, workSum = 0.0;
  int readoutFrames = 0;
  bool running = true;
  while (running) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const double period = static_cast<double>(frameStart - last) / static_cast<double>(frequency);
    const float dt = script ? kScriptedFrame : frameStepOf(period);
    last = frameStart;
    if (script) {
      script->pump(scriptClock, window.id(),
                   [&world](const std::string& name) {
                     const SceneObject* o = world.findObject(name);
                     return o && o->activeInHierarchy();
                   });
    }

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (input.handle(event)) {
        case SdlInput::Command::Quit: running = false; break;
        case SdlInput::Command::ToggleFullscreen: window.toggleFullscreen(); break;
        case SdlInput::Command::ToggleReadout:
          showReadout = !showReadout;
          if (!showReadout) renderer.setReadout("");
          break;
        case SdlInput::Command::None: break;
      }
    }
    window.drawableSize(width, height);
    if (width > 0 && height > 0) world.system<UiSystem>().setScreenSize(static_cast<float>(width), static_cast<float>(height));
    input.updatePointerMode();

    const std::size_t requestsBefore = capture.requested().size();
    world.step(dt);
    scriptClock += static_cast<double>(dt);
    // P always takes a picture: when nothing in the scene answered the key, the window does.
    if (world.input().getKeyDown(Key::P) && capture.requested().size() == requestsBefore) {
      std::string problem;
      const std::filesystem::path file = freeScreenshotPath(world.config().dataDir, world.time().frameCount(), problem);
      if (file.empty()) world.log().error("screenshot: " + problem);
      else capture.request(file);
    }

    if (!script) {
      if (const float now = pixelRatio(window); now != ratio) {
        ratio = now;
        resolution.setPixelRatio(now);
      }
      resolution.recordFrame(1000.0 * period, world.time().targetFrameRate() > 0 ? world.time().targetFrameRate() : 60);
      renderer.setSceneScale(resolution.scale());
    }
    renderer.drawFrame(world, width, height);
    capture.writePending();
    window.swap();

    const double work = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
    if (showReadout) {
      workSum += work;
      ++readoutFrames;
      readoutClock += static_cast<double>(dt);
      if (readoutClock >= 0.5) {
        renderer.setReadout(frameReadoutLine(1000.0 * workSum / readoutFrames, readoutFrames / readoutClock,
                                             renderer.scene().lastDrawCount()));
        workSum = readoutClock = 0.0;
        readoutFrames = 0;
      }
    }
    // A quit from the game or a stop signal (SIGTERM, SIGINT, SIGHUP) ends the run the same way, so the
    // exit save still runs.
    if (world.quitRequested() || stopRequested()) running = false;
    if (options.maxGameSeconds && world.time().timeAsDouble() >= *options.maxGameSeconds) running = false;

    // Vsync paces the loop on a real display; without it (or above the game's own rate) wait here. A
    // scripted run is not paced: its clock is its own.
    if (script) continue;
    const int target = world.time().targetFrameRate() > 0 ? world.time().targetFrameRate() : 60;
    const double budget = 1.0 / static_cast<double>(target);
    if (work < budget) SDL_Delay(static_cast<Uint32>((budget - work) * 1000.0));
  }
  // A match still going when the run ends is kept too, with how it ended.
  const bool timeUp = options.maxGameSeconds && world.time().timeAsDouble() >= *options.maxGameSeconds;
  recorder.finish(stopRequested() ? "stopped" : timeUp ? "time_limit" : "quit");
  // However the run ended (the window closed, a quit, a stop signal), an open menu's settings go too.
  world.saveBeforeLeaving();
  sound.close();
  return result;
}

}  // namespace asedio
