// Setting up a match's world the same way in every kind of run.
#include "session/MatchWorld.h"

#include <cstdio>
#include <vector>

#include "content/GameScenes.h"
#include "match/GameManager.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

void prepareGameWorld(World& world, const GameMaps& maps) {
  world.log().echo = true;
  world.log().echoLevel = LogLevel::Warning;
  // The input stage runs its systems in the order they were made. The UI and the back key come first
  // in every run, so what plays the player's part (the desktop glue, the bot, a replay) always acts
  // after them and a replay hands its input over at the same point the recorded run took it in.
  world.system<UiSystem>();
  world.system<BackKeyRouter>();
  registerGameScenes(world, maps);
}

std::optional<std::string> loadMatchScene(World& world, int scene) {
  // Held back while the scene builds: a map that fails is told in one line, not in several.
  std::vector<LogLine> held;
  const bool echo = world.log().echo;
  world.log().echo = false;
  const int sink = world.log().addSink([&](const LogLine& line) { held.push_back(line); });
  world.loadSceneNow(scene);
  world.log().removeSink(sink);
  world.log().echo = echo;
  if (!world.findFirst<GameManager>(true)) {
    // The scene's own line comes last and names the map file; the layers under it spoke before.
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
      if (it->level == LogLevel::Error) return it->text;
    }
    return "the map's scene could not be built";
  }
  if (echo) {
    for (const LogLine& line : held) {
      if (line.level >= world.log().echoLevel) std::fprintf(stderr, "[%s] %s\n", logLevelName(line.level), line.text.c_str());
    }
  }
  return std::nullopt;
}

}  // namespace asedio
