// Reading a replay file and re-playing or showing it.
#include "app/ReplayCommand.h"

#include <cstdio>
#include <string>

#include "app/ReplayWatch.h"
#include "session/Report.h"
#include "session/ReplayRun.h"

namespace asedio {

// Loads a recorded match and either shows it in a window or re-plays it headless and prints its
// report. A window that cannot open falls through to the headless way, while one that opened
// decides the exit code. Errors go to stderr, so stdout carries only the report.
int runReplay(const Options& options, const GameMaps& maps, bool hasDisplay) {
  ReplayLoad load = loadReplay(options.replay, maps);
  if (!load.replay) {
    std::fprintf(stderr, "asedio: %s\n", load.error.c_str());
    return kReplayRefused;
  }
  if (!options.headless && hasDisplay) {
    ReplayWatchResult watched = watchReplay(options, maps, *load.replay);
    if (watched.opened) {
      if (!watched.error.empty()) std::fprintf(stderr, "asedio: %s\n", watched.error.c_str());
      return watched.exitCode;
    }
    std::fprintf(stderr, "asedio: %s; re-playing it headless\n", watched.error.c_str());
  }
  ReplayResult result = replayHeadless(*load.replay, maps);
  if (result.exitCode == kReplayRefused) {
    std::fprintf(stderr, "asedio: %s: %s\n", options.replay.c_str(), result.error.c_str());
    return result.exitCode;
  }
  const std::string text =
      options.report == ReportFormat::Json ? reportJson(result.report) : reportText(result.report);
  std::fputs(text.c_str(), stdout);
  // A re-play can end with both a report and an error; only a refused one returns before the
  // report is printed.
  if (!result.error.empty()) std::fprintf(stderr, "asedio: %s: %s\n", options.replay.c_str(), result.error.c_str());
  return result.exitCode;
}

}  // namespace asedio
