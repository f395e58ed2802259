// The replays kept in <data>/replays: every finished match is written there, and the folder keeps the
// last 20 and, for each map, the best-scoring one.
//
// A file is named "<yyyymmdd-hhmmss>-<map>-<score>.replay" (a "-2", "-3" … before the dot when the
// second is taken): the names sort by age and carry what pruning needs, so nothing else is read. It is
// written under a ".part" name first and renamed when whole, so a crash leaves no half replay under a
// replay's name; links and non-files in the folder are never written through.
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/replay/ReplayData.h"

namespace asedio {

inline constexpr std::size_t kReplaysKept = 20;

struct ReplaySaved {
  std::filesystem::path file;  // empty when it could not be written
  std::string error;
};

// Writes the replay into <dataDir>/replays, then prunes the folder. `now` names the file.
ReplaySaved saveReplay(const std::filesystem::path& dataDir, const Replay& replay, std::time_t now);
// Removes what is neither one of the newest kReplaysKept nor a map's best; other files stay.
void pruneReplays(const std::filesystem::path& folder);

}  // namespace asedio
