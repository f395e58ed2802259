// The world config of a run, from its command line.
#include "app/GameWorld.h"

namespace asedio {

WorldConfig worldConfigFor(const Options& options, bool headless) {
  WorldConfig config;
  config.seed = options.seed;
  config.dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
  config.headless = headless;
  return config;
}

}  // namespace asedio
