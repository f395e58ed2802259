// Command-line parsing with CLI11, and the per-user data folder.
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/ServicesSetup.h"
#include "maps/MapCatalogue.h"
#include "platform/core/EchoText.h"

#ifndef ASEDIO_VERSION
// Used when the build defines no version of its own; --version then prints "asedio 0.0.0".
#define ASEDIO_VERSION "0.0.0"
#endif

namespace asedio {

// Turns argv into an Options, or into an exit code with the text to show, and works out the
// default data folder. Most options carry a check that runs inside app.parse: it returns an empty
// string to accept a value, or the complaint, which comes back as a ParseError and leaves as one
// line with exit code 2. Only after a parse that succeeds are the map name respelled, the report
// word turned into its enum and seedGiven set. The parser leaves dataDir empty when the flag is
// absent, and the caller then asks for the folder chosen here.
std::string defaultDataDir() {
  // A variable set to nothing counts as unset; without the `*xdg` test the folder would become
  // "/asedio", at the root of the disk.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/asedio";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/asedio";
  // With neither variable the folder is relative, so it depends on the directory the program was
  // started from.
  return ".asedio";
}

namespace {

// Game time a headless run may be asked to play: at least a few frames, at most about eleven days.
constexpr double kFewestGameSeconds = 0.1;
constexpr double kMostGameSeconds = 1e6;

// CLI11 messages can span lines and carry whatever was typed; the contract is one short line
// naming the culprit.
std::string oneLine(std::string text) {
  // A "\r\n" inside the text leaves two spaces; breaks at the end become trailing spaces, which
  // the next loop drops.
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return tamed(text);
}

// A seed is written in decimal digits and fits 64 bits; a sign, a blank or an empty value is no seed.
std::string checkSeed(const std::string& v) {
  std::uint64_t seed = 0;
  const char* end = v.data() + v.size();
  auto [stop, error] = std::from_chars(v.data(), end, seed);
  // The empty test comes first because front() needs a character, and the cast because isdigit is
  // undefined for negative chars. from_chars reports overflow through `error`, so
  // 18446744073709551616 is refused; "12x" parses as 12 but stops short of `end`.
  if (v.empty() || !std::isdigit(static_cast<unsigned char>(v.front())) || error != std::errc() || stop != end)
    return "expected a whole number from 0 to 18446744073709551615, got " + quotedText(v);
  return {};
}

std::string checkGameSeconds(const std::string& v) {
  double seconds = 0.0;
  const char* end = v.data() + v.size();
  auto [stop, error] = std::from_chars(v.data(), end, seconds);
  // from_chars also reads "inf" and "nan". The isfinite test is what refuses nan, since both range
  // comparisons are false for it. Both bounds are allowed, and "1e3" passes as 1000.
  if (v.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) || seconds < kFewestGameSeconds ||
      seconds > kMostGameSeconds)
    return "expected seconds from 0.1 to 1000000, got " + quotedText(v);
  return {};
}

// Whether the folder exists is not looked at. An empty value is refused because an empty dataDir
// already means the per-user folder.
std::string checkFolder(const std::string& v) { return v.empty() ? "expected a folder, got \"\"" : std::string(); }

}  // namespace

// Case matters, and something must stand before the ending: ".json" has five characters and fails,
// "a.json" passes. The check on --map repeats this test, so the two must change together.
bool isMapFile(const std::string& map) { return map.size() > 5 && map.substr(map.size() - 5) == ".json"; }

// `o` refers into `result`, so the parse writes straight into the returned options. On an early
// return they may be only partly filled: look at exitCode before using them. Nothing is printed
// here, and `out` and `err` stay untouched when parsing succeeds.
ParseResult parseCommandLine(int argc, const char* const* argv, std::string& out, std::string& err) {
  ParseResult result;
  Options& o = result.options;
  CLI::App app{"asedio: hold the house against endless waves of zombies.", "asedio"};
  app.set_version_flag("--version", std::string("asedio ") + ASEDIO_VERSION);

  std::string report = "text";
  app.add_option("--map", o.map, "Map to play: " + shippedMapList(", ") + ", or a map file (FILE.json)")
      ->check(CLI::Validator(
          [](std::string& v) -> std::string {
            // The ending alone decides; the file is not opened, so a missing one gets past this
            // check.
            if (v.size() > 5 && v.substr(v.size() - 5) == ".json") return {};
            if (canonicalMapName(v)) return {};
            return quotedText(v) + " is not one of " + shippedMapList(", ") + " or a .json map file";
          },
          "MAP"));
  app.add_option("--data-dir", o.dataDir, "Folder for preferences, services, analytics and screenshots")
      ->check(CLI::Validator(checkFolder, "DIR"));
  auto* seed = app.add_option("--seed", o.seed, "Seed of the world's random generator (of the first match, in a window)")
                   ->check(CLI::Validator(checkSeed, "N"));
  auto* difficulty = app.add_option("--difficulty", o.difficulty,
                 "Difficulty of the match: facil, normal or dificil (default: the menu's choice, at first normal)")
      ->check(CLI::IsMember({"facil", "normal", "dificil"}));
  auto* windowed = app.add_flag("--windowed", o.windowed, "Start in a window");
  auto* fullscreen = app.add_flag("--fullscreen", o.fullscreen, "Start full screen");
  windowed->excludes(fullscreen);
  app.add_flag("--touch", o.touch, "Window mode: the mouse acts as a finger on the touch controls");
  auto* script = app.add_option("--input-script", o.inputScript, "Play scripted input from FILE as the player (for tests; window or headless)");
  app.add_flag("--headless", o.headless, "Run without a window: fixed frame step, text or JSON report");
  auto* bot = app.add_flag("--bot", o.bot, "Let the bot play the match (without it a headless player stands still)");
  auto* skill = app.add_option("--bot-skill", o.botSkill, "How well the bot plays: novice, regular or expert")
      ->check(CLI::IsMember({"novice", "regular", "expert"}));
  auto* limit = app.add_option("--max-game-seconds", o.maxGameSeconds, "Stop a headless run after this much game time")
      ->check(CLI::Validator(checkGameSeconds, "S"));
  app.add_option("--report", report, "Headless report format: text or json")->check(CLI::IsMember({"text", "json"}));
  auto* replay = app.add_option("--replay", o.replay,
                 "Re-play a recorded match from FILE: with --headless (or no display) print its report; in a window, watch "
                 "it (Space pause, 1/2/4 speed, Right one frame while paused, Esc leave)")
      ->check(CLI::Validator([](const std::string& v) { return v.empty() ? "expected a file, got \"\"" : std::string(); },
                             "FILE"));
  app.add_option("--services", o.services, "Games server for sign-in, scores and leaderboards (http://HOST:PORT)")
      ->check(CLI::Validator(checkServicesUrl, "URL"));
  // A replay brings its own seed, difficulty, player and length.
  for (CLI::Option* other : {seed, difficulty, script, bot, skill, limit}) replay->excludes(other);

  try {
    // Help and version requests are thrown as exceptions derived from ParseError, so their
    // handlers must stay ahead of the general one, or --help would end as an error with code 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out = app.help();
    result.exitCode = 0;
    return result;
  } catch (const CLI::CallForVersion&) {
    out = app.version() + "\n";
    result.exitCode = 0;
    return result;
  } catch (const CLI::ParseError& e) {
    err = "asedio: " + oneLine(e.what()) + " (see asedio --help)\n";
    result.exitCode = 2;
    return result;
  }
  if (o.map && !isMapFile(*o.map)) {
    // Canonical spelling whatever case was typed.
    o.map = *canonicalMapName(*o.map);
  }
  o.report = report == "json" ? ReportFormat::Json : ReportFormat::Text;
  // The count tells a typed "--seed 1" from the default seed, which is also 1.
  o.seedGiven = seed->count() > 0;
  return result;
}

}  // namespace asedio
