// asedio's entry point: parse the command line, then run the window build or a headless match.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/ReplayCommand.h"
#include "app/StopSignals.h"
#include "app/WindowRun.h"
#include "maps/MapFile.h"
#include "procedural/sound/SoundSynth.h"
#include "procedural/sound/Sounds.h"

int main(int argc, char** argv) {
  std::string out, err;
  asedio::ParseResult parsed = asedio::parseCommandLine(argc, argv, out, err);
  if (parsed.exitCode) {
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return *parsed.exitCode;
  }
  asedio::Options options = parsed.options;
  asedio::installStopSignals();
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // A headless run hears nothing: its sounds keep their lengths and skip the synthesis.
  if (options.headless || !hasDisplay) asedio::synth::setSynthesisSilent(true);
  // Synthesising the sounds overlaps reading the maps and building the first scene's navigation.
  std::jthread sounds = asedio::prepareSoundsInBackground();
  std::string mapError;
  std::optional<asedio::GameMaps> maps = asedio::loadGameMaps(mapError);
  if (!maps) {
    std::fprintf(stderr, "asedio: %s\n", mapError.c_str());
    return 2;
  }
  if (options.map && asedio::isMapFile(*options.map)) {
    // A player's own map takes the place of the shipped map of the same name.
    asedio::MapLoadResult own = asedio::loadMapFile(*options.map);
    if (!own.layout) {
      std::fprintf(stderr, "asedio: %s\n", own.error.c_str());
      return 2;
    }
    options.map = own.layout->nombreMapa;
    *maps->of(own.layout->nombreMapa) = std::move(*own.layout);
  }
  if (!options.replay.empty()) return asedio::runReplay(options, *maps, hasDisplay);
  if (options.difficulty) maps->difficulty = asedio::difficultyNamed(*options.difficulty);
  std::optional<asedio::InputScript> script;
  if (!options.inputScript.empty()) {
    asedio::InputScriptResult loaded = asedio::loadInputScript(options.inputScript);
    if (!loaded.script) {
      std::fprintf(stderr, "asedio: %s\n", loaded.error.c_str());
      return 2;
    }
    script = std::move(loaded.script);
  }
  if (!options.headless && hasDisplay) {
    asedio::WindowRunResult window = asedio::runWindow(options, *maps, std::move(script));
    if (window.opened) {
      if (!window.error.empty()) std::fprintf(stderr, "asedio: %s\n", window.error.c_str());
      return window.exitCode;
    }
    std::fprintf(stderr, "asedio: %s; the bot plays headless\n", window.error.c_str());
  }
  if (!options.headless) {
    // No display to play on: the bot plays a headless match instead, and a window's script stays unplayed.
    options.bot = true;
    options.headless = true;
    script.reset();
  }
  asedio::MatchReport report = asedio::runHeadless(options, *maps, std::move(script));
  if (!report.error.empty()) {
    std::fprintf(stderr, "asedio: %s\n", report.error.c_str());
    return 2;
  }
  std::string text = options.report == asedio::ReportFormat::Json ? asedio::reportJson(report) : asedio::reportText(report);
  std::fputs(text.c_str(), stdout);
  return 0;
}
