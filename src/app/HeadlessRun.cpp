// Runs a world without a window for the requested game time and gathers its report.
#include "app/HeadlessRun.h"

#include <cmath>

#include "platform/core/World.h"

namespace asedio {

MatchReport runHeadless(const Options& options) {
  WorldConfig config;
  config.seed = options.seed;
  config.dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
  config.headless = true;
  World world(config);
  world.log().echo = true;
  world.log().echoLevel = LogLevel::Warning;

  double limit = options.maxGameSeconds.value_or(kDefaultHeadlessSeconds);
  MatchReport report;
  report.map = options.map.value_or("");
  report.seed = options.seed;
  // Frame count decided up front: summing float steps would drift a frame either way.
  auto frames = static_cast<std::int64_t>(std::llround(limit / static_cast<double>(config.frameStep)));
  for (std::int64_t i = 0; i < frames && !world.quitRequested(); ++i) world.step();
  report.frames = world.time().frameCount();
  report.gameSeconds = static_cast<double>(report.frames) * static_cast<double>(config.frameStep);
  report.end = "time_limit";
  return report;
}

}  // namespace asedio
