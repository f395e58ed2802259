// Re-playing a replay file headless: read it, check it is of this build and its data, play it, and
// give the recorded match's report.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/replay/ReplayData.h"
#include "session/Report.h"

namespace asedio {

struct GameMaps;

struct ReplayLoad {
  std::optional<Replay> replay;
  std::string error;  // what is wrong with the file, naming it, when replay is empty
};
// Reads and decodes the file, and refuses one of another build or other data.
ReplayLoad loadReplay(const std::filesystem::path& file, const GameMaps& maps);

// Exit codes of a re-play that is refused (2: damaged, another build or data) or that does not end as
// recorded (3: the build is not deterministic, a fault of ours).
inline constexpr int kReplayRefused = 2;
inline constexpr int kReplayParted = 3;
// A re-play its caller stopped before the end (a server's time cap, its shutdown).
inline constexpr int kReplayStopped = 4;

struct ReplayResult {
  MatchReport report;
  std::string error;  // when the re-play parted from the recording, or could not start
  int exitCode = 0;
};
// Plays it in a fresh headless world with no data folder; `maps` as the run loaded them.
ReplayResult replayHeadless(const Replay& replay, const GameMaps& maps);
// The same, asking `keepGoing` before each frame: false ends it there with kReplayStopped.
ReplayResult replayHeadless(const Replay& replay, const GameMaps& maps, const std::function<bool()>& keepGoing);

}  // namespace asedio
