// What the page's tests may ask the running game: where a named element is on the page, the text
// a label shows, the scene loaded, the match's pause and health, the newest replay kept. Read-only;
// nothing here changes the game.
#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "app/web/WebRun.h"
#include "match/GameManager.h"
#include "platform/core/Time.h"
#include "player/PlayerHealth.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

asedio::SceneObject* shown(const char* name) {
  asedio::World* world = asedio::WebRun::currentWorld();
  if (!world || !name) return nullptr;
  asedio::SceneObject* object = world->findObject(name);
  return object && object->activeInHierarchy() ? object : nullptr;
}

}  // namespace

extern "C" {

// The element's centre in CSS pixels from the page's top left, into asedioPage.located ([x, y] or
// null when no such element is shown). 1 when found.
EMSCRIPTEN_KEEPALIVE int asedio_locate(const char* name) {
  asedio::SceneObject* object = shown(name);
  asedio::RectTransform* rect = object ? object->getComponent<asedio::RectTransform>() : nullptr;
  if (!rect) {
    EM_ASM({ window.asedioPage.located = null; });
    return 0;
  }
  const glm::vec2 centre = rect->worldRect().center() * rect->scaleFactor();
  // Screen pixels have their origin at the bottom left; the page's CSS pixels at the top left.
  EM_ASM(
      {
        var canvas = Module.canvas;
        var sx = canvas.clientWidth / canvas.width;
        var sy = canvas.clientHeight / canvas.height;
        // (No commas outside brackets: EM_ASM is a macro.)
        var at = [];
        at.push($0 * sx);
        at.push((canvas.height - $1) * sy);
        window.asedioPage.located = at;
      },
      centre.x, centre.y);
  return 1;
}

// The text of the named label into asedioPage.text (null when no such label is drawn: missing,
// hidden, or its text switched off).
EMSCRIPTEN_KEEPALIVE int asedio_text(const char* name) {
  asedio::SceneObject* object = shown(name);
  asedio::Text* text = object ? object->getComponent<asedio::Text>() : nullptr;
  if (!text || !text->enabled()) {
    EM_ASM({ window.asedioPage.text = null; });
    return 0;
  }
  EM_ASM({ window.asedioPage.text = UTF8ToString($0); }, text->text.c_str());
  return 1;
}

EMSCRIPTEN_KEEPALIVE int asedio_scene() {
  asedio::World* world = asedio::WebRun::currentWorld();
  return world ? world->loadedSceneIndex() : -1;
}

// The match's pause and the player's health into asedioPage.match ({paused, timeScale, menu,
// health, gameTime}; null outside a match). 1 in a match.
EMSCRIPTEN_KEEPALIVE int asedio_match() {
  asedio::World* world = asedio::WebRun::currentWorld();
  asedio::GameManager* hub = world ? world->findFirst<asedio::GameManager>() : nullptr;
  if (!hub) {
    EM_ASM({ window.asedioPage.match = null; });
    return 0;
  }
  asedio::PlayerHealth* health = world->findFirst<asedio::PlayerHealth>();
  const bool menu = hub->hudPaused && hub->hudPaused->activeInHierarchy();
  EM_ASM(
      {
        var state = {};
        state.paused = $0 != 0;
        state.timeScale = $1;
        state.menu = $2 != 0;
        state.health = $3;
        state.gameTime = $4;
        window.asedioPage.match = state;
      },
      hub->IsPausedGame() ? 1 : 0, world->time().timeScale(), menu ? 1 : 0, health ? health->live : -1,
      world->time().timeAsDouble());
  return 1;
}

// The newest file of <data>/replays into asedioPage.replay ({name, base64}; null when none is kept),
// so a test can re-play the page's match on another build. 1 when there is one.
EMSCRIPTEN_KEEPALIVE int asedio_latest_replay() {
  asedio::World* world = asedio::WebRun::currentWorld();
  std::filesystem::path newest;
  std::filesystem::file_time_type newestTime{};
  std::error_code error;
  if (world && !world->config().dataDir.empty()) {
    const std::filesystem::path folder = world->config().dataDir / "replays";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (!entry.is_regular_file(error) || entry.path().extension() != ".replay") continue;
      const auto written = entry.last_write_time(error);
      // A name taken twice in one second gets "-2" before its dot, which sorts before the first:
      // the time written says which is newer, the name only breaks a tie.
      if (newest.empty() || written > newestTime || (written == newestTime && entry.path() > newest)) {
        newest = entry.path();
        newestTime = written;
      }
    }
  }
  if (newest.empty()) {
    EM_ASM({ window.asedioPage.replay = null; });
    return 0;
  }
  EM_ASM(
      {
        var path = UTF8ToString($0);
        var bytes = FS.readFile(path);
        var text = "";
        for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        var found = {};
        found.name = path.substring(path.lastIndexOf("/") + 1);
        found.base64 = btoa(text);
        window.asedioPage.replay = found;
      },
      newest.c_str());
  return 1;
}

}  // extern "C"
