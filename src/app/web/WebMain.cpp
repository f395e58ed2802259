// The browser build's entry point: read the maps, bring the data folder back from the browser's
// storage, then hand the game to the page's frame callback.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>

#include "app/web/WebPage.h"
#include "app/web/WebRun.h"
#include "app/web/WebStorage.h"
#include "app/CommandLine.h"
#include "content/GameScenes.h"
#include "platform/core/World.h"

namespace {

// The page's one game: it lives as long as the page does.
std::optional<asedio::GameMaps> maps;
std::unique_ptr<asedio::WebStorage> storage;
std::unique_ptr<asedio::WebRun> run;

void frame(void*) { run->frame(); }

void startGame(bool storageOk) {
  if (!storageOk) std::fprintf(stderr, "asedio: playing with an empty data folder this time\n");
  run = std::make_unique<asedio::WebRun>(*maps, *storage);
  std::string error;
  // index.html?bench: the frame-time measure instead of the game.
  const bool bench = EM_ASM_INT({ return new URLSearchParams(location.search).has('bench') ? 1 : 0; }) != 0;
  run->setFixedStep(EM_ASM_INT({ return new URLSearchParams(location.search).has('fixed-step') ? 1 : 0; }) != 0);
  // index.html?servicios=URL: a games server for this visit, over the stored "ServiciosURL".
  char services[512] = {};
  EM_ASM(
      {
        var url = new URLSearchParams(location.search).get('servicios') || "";
        if (typeof stringToUTF8 === 'function') stringToUTF8(url, $0, $1);
      },
      services, static_cast<int>(sizeof services));
  run->setServices(services);
  if (!run->start(error, bench)) {
    asedio::pageFatal(error);
    return;
  }
  // 0 frames a second: the browser's own display rate (requestAnimationFrame).
  emscripten_set_main_loop_arg(&frame, nullptr, 0, 0);
}

}  // namespace

namespace asedio {

// The page's data folder: an IDBFS mount (see WebStorage), the same for every visit.
std::string defaultDataDir() { return "/data"; }

}  // namespace asedio

// The page is hidden (another tab, another app, the tab closing): a page may end there without
// another word, so the run's exit save is made now — what an open menu holds and the preferences kept
// in memory written, the folder sent to storage. The game goes on if the page comes back.
extern "C" EMSCRIPTEN_KEEPALIVE void asedio_page_hidden() {
  if (asedio::World* world = asedio::WebRun::currentWorld()) world->saveBeforeLeaving();
  if (storage) storage->sync();
}

// The page's reasons to stop the match (index.html): the page hidden, the phone upright, the window's
// focus or the pointer lock lost.
extern "C" EMSCRIPTEN_KEEPALIVE void asedio_pause_away() {
  if (run) run->pauseWhileAway();
}

extern "C" EMSCRIPTEN_KEEPALIVE void asedio_context_lost() {
  if (run) run->contextLost();
}

extern "C" EMSCRIPTEN_KEEPALIVE void asedio_context_restored() {
  if (run) run->contextRestored();
}

int main() {
  std::string mapError;
  maps = asedio::loadGameMaps(mapError);
  if (!maps) {
    asedio::pageFatal(mapError);
    return 2;
  }
  storage = std::make_unique<asedio::WebStorage>(asedio::defaultDataDir());
  storage->load(&startGame);
  return 0;
}
