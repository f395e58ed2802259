// The asedio command line: what the player or a script asked for, parsed and checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace asedio {

enum class ReportFormat { Text, Json };

struct Options {
  std::optional<std::string> map;  // "Pueblo", "Cuartel" or "Cloacas"
  std::string dataDir;             // empty: the per-user folder
  std::uint64_t seed = 1;
  bool seedGiven = false;  // --seed was on the command line (a window run otherwise seeds each match afresh)
  // --difficulty: "facil", "normal" or "dificil"; unset, the one chosen in the menu (normal at first).
  std::optional<std::string> difficulty;
  bool headless = false;
  bool bot = false;
  std::string botSkill = "regular";  // "novice", "regular" or "expert"
  bool fullscreen = false;
  bool windowed = false;
  bool touch = false;       // window mode: the mouse acts as a finger
  std::string inputScript;  // scripted input for tests, window or headless (see app/InputScript.h)
  std::optional<double> maxGameSeconds;
  ReportFormat report = ReportFormat::Text;
  std::string replay;  // --replay FILE: re-play (headless) or watch (window) a recorded match
  // --services URL: the games server (http:// or https://); unset, the "ServiciosURL" preference, and
  // without that the offline games service.
  std::optional<std::string> services;
};

struct ParseResult {
  // Set when the program should stop at once with this exit code (help, version, a bad flag).
  std::optional<int> exitCode;
  Options options;
};

// Parses argv. --help and --version print to `out` and exit 0; an unknown flag or a bad value
// writes one line naming it to `err` and exits 2.
ParseResult parseCommandLine(int argc, const char* const* argv, std::string& out, std::string& err);

// True when --map names a map file rather than one of the three maps.
bool isMapFile(const std::string& map);

// Where preferences, the local services database, analytics and screenshots go.
std::string defaultDataDir();

}  // namespace asedio
