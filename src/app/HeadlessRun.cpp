// Runs a match without a window for the requested game time and gathers its report.
#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>

#include <unistd.h>

#include "app/DesktopHttpClient.h"
#include "app/GameWorld.h"
#include "app/HeadlessScript.h"
#include "app/StopSignals.h"
#include "app/RunRecording.h"
#include "app/ServicesSetup.h"
#include "session/MatchReading.h"
#include "session/MatchRecorder.h"
#include "bot/Bot.h"
#include "content/GameScenes.h"
#include "match/MatchStats.h"
#include "platform/core/World.h"
#include "player/PlayerHealth.h"

namespace asedio {


MatchReport runHeadless(const Options& options, const GameMaps& maps, std::optional<InputScript> script) {
  World world(worldConfigFor(options, /*headless=*/true));
  prepareGameWorld(world, maps);
  if (const std::string url = servicesUrlFor(options, world); !url.empty()) goOnline(world, url, std::make_unique<DesktopHttpClient>(url));
  MatchRecorder& recorder =
      world.system<MatchRecorder>(maps, headlessRecorderSetup(options, world.config().dataDir, submitKeptReplays(world)));

  MatchReport report;
  report.map = options.map.value_or(kDefaultMap);
  report.seed = options.seed;
  if (std::optional<std::string> error = loadMatchScene(world, *sceneOfMap(report.map))) {
    report.error = *error;
    return report;
  }
  // Installed with the match: the rules tell it from the first frame on.
  MatchStats& stats = world.system<MatchStats>();
  if (options.bot) world.system<Bot>(*BotSkill::named(options.botSkill));
  std::optional<HeadlessScript> scripted;
  if (script) scripted.emplace(world, std::move(*script));

  // The budget is game time: while a shop or a menu pauses the match, frames pass and it does not.
  // Half a frame's slack, so summed steps that land a hair short of the limit end on the same frame.
  const double limit = options.maxGameSeconds.value_or(kDefaultHeadlessSeconds);
  const double slack = 0.5 * static_cast<double>(world.config().frameStep);
  bool died = false;
  // On a terminal, one line per wave shows the match going; pipes and files get the report alone.
  const bool progress = isatty(STDERR_FILENO) == 1;
  int shownWave = 1;
  bool stopped = false;
  bool stalled = false;
  bool quit = false;
  std::int64_t stillFrames = 0;
  while (world.time().timeAsDouble() < limit - slack && !world.quitRequested()) {
    if (stopRequested()) {
      stopped = true;
      break;
    }
    if (scripted) {
      scripted->feed();
      if (scripted->quitAsked()) {
        quit = true;
        break;
      }
    }
    const double before = world.time().timeAsDouble();
    world.step();
    // Nobody is at the keys of a headless run: a pause no one lifts would never end it.
    stillFrames = world.time().timeAsDouble() > before ? 0 : stillFrames + 1;
    if (stillFrames >= kHeadlessStillFrames) {
      stalled = true;
      break;
    }
    PlayerHealth* health = world.findFirst<PlayerHealth>(true);
    if (health && !health->IsLive()) {
      died = true;
      break;
    }
    readMatchCounters(world, report);
    if (progress && report.waves != shownWave) {
      shownWave = report.waves;
      std::fprintf(stderr, "wave %d at %.0f s: %d kills, %d money\n", report.waves, world.time().timeAsDouble(),
                   report.kills, report.money);
    }
  }
  readMatchCounters(world, report);
  report.figures = figuresOf(stats);
  readWhereThePlayerIs(world, maps, report);
  world.saveBeforeLeaving();
  report.frames = world.time().frameCount();
  report.gameSeconds = world.time().timeAsDouble();
  report.end = died ? "player_died" : stopped ? "stopped" : stalled ? "stalled" : quit ? "quit" : "time_limit";
  if (Bot* bot = world.findSystem<Bot>()) {
    report.bot = BotFigures{bot->headShots(), bot->bodyShots(),        bot->misses(),
                            bot->shopVisits(), bot->blackMarketVisits(), bot->coinsWalkedTo()};
  }
  recorder.finish(report.end);
  return report;
}

}  // namespace asedio
