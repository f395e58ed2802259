// Setting up a run's world from the command line.
#include "app/GameWorld.h"

#include <cstdio>
#include <vector>

#include "content/GameScenes.h"
#include "match/GameManager.h"
#include "platform/base/Log.h"

namespace asedio {

WorldConfig worldConfigFor(const Options& options, bool headless) {
  WorldConfig config;
  config.seed = options.seed;
  config.dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
  config.headless = headless;
  return config;
}

void prepareGameWorld(World& world, const GameMaps& maps) {
  world.log().echo = true;
  world.log().echoLevel = LogLevel::Warning;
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
