// Setting up a run's world from the command line.
#include "app/GameWorld.h"

#include "content/GameScenes.h"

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

}  // namespace asedio
