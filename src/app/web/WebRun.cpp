// The browser's frame: events, a World::step on real time, drawing, screenshots as downloads, saves
// written back to the browser's storage.
#include "app/web/WebRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/FrameReadout.h"
#include "app/FrameStep.h"
#include "app/GameWorld.h"
#include "app/RunRecording.h"
#include "app/Screenshot.h"
#include "app/SdlInput.h"
#include "app/ServicesSetup.h"
#include "app/web/WebHttpClient.h"
#include "app/web/WebPage.h"
#include "app/web/WebSafeArea.h"
#include "app/web/WebStorage.h"
#include "content/GameScenes.h"
#include "content/hud/CaptureNotice.h"
#include "content/hud/ControlScheme.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/PlayerDataTransfer.h"
#include "platform/core/ScreenCapture.h"
#include "platform/core/UrlOpener.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "procedural/art/Picture.h"
#include "render/GameRenderer.h"
#include "session/MatchRecorder.h"
#include "session/MatchSignals.h"

namespace asedio {

namespace {

World* current = nullptr;
WebRun* currentRun = nullptr;

// Where the export is written before it is offered, and where the picker puts the file to import:
// outside the data folder, so neither goes to the browser's storage.
constexpr const char* kExportFile = "/tmp/asedio-datos.asedio";
constexpr const char* kImportFile = "/tmp/asedio-importar.asedio";

}  // namespace

World* WebRun::currentWorld() { return current; }
WebRun* WebRun::running() { return currentRun; }

void WebRun::pauseWhileAway() {
  // Only a match has something to lose; a menu simply waits.
  if (!world_) return;
  // Sent as a signal, so the match's replay pauses at the same frame.
  sendMatchSignal(*world_, kSignalAway);
}

void WebRun::contextLost() {
  contextLost_ = true;
  pauseWhileAway();
  if (renderer_) renderer_->releaseGpuState();
}

void WebRun::contextRestored() {
  if (!contextLost_) return;
  contextLost_ = false;
  if (renderer_) renderer_->rebuildGpuState();
}

extern "C" EMSCRIPTEN_KEEPALIVE void asedio_import_chosen() {
  if (WebRun* run = WebRun::running()) run->importChosen();
}

WebRun::WebRun(const GameMaps& maps, WebStorage& storage) : maps_(maps), storage_(storage) { currentRun = this; }

WebRun::~WebRun() {
  if (currentRun == this) currentRun = nullptr;
  end();
  sound_.close();
}

bool WebRun::start(std::string& error, bool bench) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  int cssWidth = 1280, cssHeight = 720;
  pageCanvasSize(cssWidth, cssHeight);
  if (!window_.open("asedio", cssWidth, cssHeight, false, error)) return false;
  touch_ = pageHasTouch();
  begin(bench ? kScenePueblo : kSceneConsent);
  if (!renderer_->valid()) {
    error = "the renderer's shaders do not build on this browser's WebGL 2";
    return false;
  }
  if (!bench) return true;
  bench_ = std::make_unique<WebBench>();
  if (!bench_->setUp(*world_)) {
    error = "the Pueblo match has no zombie template to measure with";
    return false;
  }
  return true;
}

void WebRun::begin(int scene) {
  Options options;
  options.dataDir = storage_.folder().string();
  if (!services_.empty()) {
    if (const std::string problem = checkServicesUrl(services_); problem.empty()) options.services = services_;
    else std::fprintf(stderr, "asedio: ?servicios= %s; playing with the offline service\n", problem.c_str());
  }
  world_ = std::make_unique<World>(worldConfigFor(options, /*headless=*/false));
  prepareGameWorld(*world_, maps_);
  World& world = *world_;
  current = world_.get();
  // The page has no command line: its games server is the stored "ServiciosURL", if any.
  if (const std::string url = servicesUrlFor(options, world); !url.empty()) goOnline(world, url, std::make_unique<WebHttpClient>(url));
  // Every match of the page is kept, as on the desktop; the folder is the page's stored one.
  world.system<MatchRecorder>(maps_, playerRecorderSetup(options, storage_.folder(), "browser", submitKeptReplays(world)));
  storage_.setLogger([&world](const std::string& line) { world.log().error(line); });

  renderer_ = std::make_unique<GameRenderer>(&paintTexture);
  input_ = std::make_unique<SdlInput>(world, window_, false);
  input_->setViewTakesMouse(!touch_);
  input_->setPageTakesPress(&pageTakesPress);
  // A touch screen plays with the touch layouts of the settings; a mouse and keyboard without them.
  setPlaysByTouch(world, touch_);

  world.system<UrlOpener>().setLauncher([](const std::vector<std::string>& argv) {
    // The opener has checked the address (http or https only); the last argument is the address.
    return !argv.empty() && pageOpenTab(argv.back());
  });
  world.system<PlayerDataTransfer>().setHandlers([this] { exportData(); }, [] { pageChooseImportFile(kImportFile); });
  ScreenCapture& capture = world.system<ScreenCapture>();
  capture.setWriter(reportingCaptureOutcome(world, [this](const std::filesystem::path& file) {
    if (!writeFramebufferPng(file, width_, height_)) return false;
    pageOfferDownload(file);
    storage_.sync();
    return true;
  }));
  std::string audioError;
  if (sound_.isOpen()) sound_.setSource(&world.system<AudioSystem>());
  else if (!sound_.open(world.system<AudioSystem>(), audioError)) world.log().info(audioError + "; playing without sound");

  window_.drawableSize(width_, height_);
  world.system<UiSystem>().setScreenSize(static_cast<float>(std::max(width_, 1)), static_cast<float>(std::max(height_, 1)));
  world.loadSceneNow(scene);
  last_ = emscripten_get_now() / 1000.0;
}

void WebRun::end() {
  if (MatchRecorder* recorder = world_ ? world_->findSystem<MatchRecorder>() : nullptr) recorder->finish("quit");
  storage_.setLogger({});
  sound_.setSource(nullptr);
  input_.reset();
  current = nullptr;
  // The world's end is the run's exit save; the renderer's meshes belong to that world's objects.
  world_.reset();
  renderer_.reset();
  storage_.sync();
}

void WebRun::exportData() {
  // What the settings panel holds and the preferences kept in memory go into the copy too.
  world_->saveBeforeLeaving();
  std::ofstream out(kExportFile, std::ios::binary | std::ios::trunc);
  const std::string archive = exportPlayerData(storage_.folder());
  out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
  out.close();
  if (!out) {
    pageNotice("No se pudieron exportar los datos.");
    return;
  }
  pageOfferDownload(kExportFile);
}

void WebRun::importChosen() {
  std::string archive;
  {
    std::ifstream in(kImportFile, std::ios::binary);
    archive.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove(kImportFile);
  if (import_) discardImport(*import_);
  std::string problem;
  import_ = stageImport(storage_.folder(), archive, problem);
  if (!import_) {
    // The data folder is as it was: nothing of the refused file was kept.
    if (world_) world_->log().warning("import refused: " + problem);
    pageNotice("No se importaron los datos. " + problem);
  }
}

void WebRun::frame() {
  World& world = *world_;
  const double now = emscripten_get_now() / 1000.0;
  // A tab in the background gets no frames, and coming back must not play out the time it was away.
  const float dt = frameStepOf(now - last_);
  const double previous = last_;
  last_ = now;

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (input_->handle(event)) {
      case SdlInput::Command::ToggleFullscreen: pageToggleFullscreen(); break;
      case SdlInput::Command::ToggleReadout:
        showReadout_ = !showReadout_;
        if (!showReadout_) renderer_->setReadout("");
        break;
      case SdlInput::Command::Quit:  // the tab closing: the page's hidden handler has saved
      case SdlInput::Command::None: break;
    }
  }
  // The page's Back is the game's Back key: a press and release seen by this frame, however many came.
  if (pageTakeBackPresses() > 0) {
    world.input().pressKey(Key::Back);
    world.input().releaseKey(Key::Back);
  }
  pageFitCanvas(window_.sdl());
  window_.drawableSize(width_, height_);
  if (width_ > 0 && height_ > 0) world.system<UiSystem>().setScreenSize(static_cast<float>(width_), static_cast<float>(height_));
  applyPageSafeArea(world, width_);
  input_->updatePointerMode();

  ScreenCapture& capture = world.system<ScreenCapture>();
  const std::size_t requestsBefore = capture.requested().size();
  const double workStart = emscripten_get_now();
  world.step(bench_ || fixedStep_ ? 1.f / 60.f : dt);
  if (world.input().getKeyDown(Key::P) && capture.requested().size() == requestsBefore) {
    std::string problem;
    const std::filesystem::path file = freeScreenshotPath(world.config().dataDir, world.time().frameCount(), problem);
    if (file.empty()) world.log().error("screenshot: " + problem);
    else capture.request(file);
  }
  // Without a context every GL call is lost anyway, and a screenshot would read nothing: both wait.
  if (!contextLost_) draw(dt, now - previous, workStart);
  storage_.watch();
  if (firstFrame_) {
    firstFrame_ = false;
    pageFirstFrame();
  }

  if (import_) {
    // The run ends as on leaving (its exit save goes to the old files), the checked files take their
    // place, and a new run reads them: the settings come back as imported.
    StagedImport staged = std::move(*import_);
    import_.reset();
    end();
    std::string problem;
    const bool applied = applyImport(staged, problem);
    begin(kSceneMenu);
    storage_.sync();
    pageNotice(applied ? "Datos importados." : "No se importaron los datos. " + problem);
    return;
  }

  if (world.quitRequested()) {
    // A page cannot close itself: the run ends as it would on the desktop and the menu comes back.
    end();
    begin(kSceneMenu);
    pageNotice("Partida guardada. Para salir, cierra la pestaña.");
  }
}

void WebRun::draw(float dt, double period, double workStart) {
  World& world = *world_;
  ScreenCapture& capture = world.system<ScreenCapture>();
  pacing_.frame(world, *renderer_, 1000.0 * period);
  renderer_->drawFrame(world, width_, height_);
  if (bench_) {
    // The measure counts the GPU's part too, as the desktop benchmark's glFinish does.
    glFinish();
    bench_->record(emscripten_get_now() - workStart, 1000.0 * period, renderer_->scene().lastDrawCount(),
                   renderer_->sceneWidth(), renderer_->sceneHeight());
  }
  capture.writePending();
  if (showReadout_) {
    readoutWork_ += emscripten_get_now() - workStart;
    ++readoutFrames_;
    readoutClock_ += static_cast<double>(dt);
    if (readoutClock_ >= 0.5) {
      renderer_->setReadout(frameReadoutLine(readoutWork_ / readoutFrames_, readoutFrames_ / readoutClock_,
                                             renderer_->scene().lastDrawCount()));
      readoutWork_ = readoutClock_ = 0.0;
      readoutFrames_ = 0;
    }
  }
}

}  // namespace asedio
