// Checking a submitted replay: this build's and data's, re-played headless to its end as recorded,
// and scoring what it claims.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace asedio {

struct GameMaps;

struct ReplayVerdict {
  bool verified = false;
  std::int32_t score = 0, waves = 0, kills = 0;  // the re-play's own figures
  std::string map;
  std::string reason;  // why it is refused, when not verified
  bool stopped = false;  // `keepGoing` ended it: no verdict on the replay itself
};

// `keepGoing` is asked before each frame of the re-play (a time cap, a shutdown).
ReplayVerdict verifyReplayBytes(const std::string& bytes, const GameMaps& maps, const std::function<bool()>& keepGoing);

}  // namespace asedio
