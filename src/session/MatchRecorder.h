// MatchRecorder: keeps every match of a run as a replay, whatever plays it (window, page, bot).
//
// When a map's scene is about to be built it notes how the world stands (the clock, held keys, the
// screen, the settings), gives the match its seed and turns the input journal on; after every frame
// it keeps the frame's time step and journal, and a state hash at each whole game second. The match
// ends when the player dies, when another scene is built, or when the run says so (finish); the
// finished replay goes to `onFinished`. The frame in which a background load switched to the match
// belongs to the scene before, and is not kept.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/WorldSystem.h"
#include "platform/replay/ReplayData.h"

namespace asedio {

class World;
struct GameMaps;

struct RecorderSetup {
  std::string recordedBy = "headless";  // "window", "browser", "headless", "bot:regular"
  // The seed of the run's n-th match (0 first).
  std::function<std::uint64_t(int match)> seedFor = [](int) { return std::uint64_t{1}; };
  std::function<void(Replay&&)> onFinished;
};

class MatchRecorder : public WorldSystem {
 public:
  MatchRecorder(World& world, const GameMaps& maps, RecorderSetup setup);
  ~MatchRecorder() override;

  void endOfFrame() override;

  // Ends the match being recorded with `end` ("time_limit", "quit", "stopped", …); nothing when none is.
  void finish(const std::string& end);
  bool recording() const { return recording_.has_value(); }
  int matchesStarted() const { return matches_; }

 private:
  void sceneBuilding(int scene);
  void start(const std::string& map);
  void close(const std::string& end, bool sceneGone);

  World& world_;
  const GameMaps& maps_;
  RecorderSetup setup_;
  int listener_ = -1;
  int matches_ = 0;
  std::optional<Replay> recording_;
  std::int64_t startFrame_ = 0;
  double startTime_ = 0.0;
  std::int64_t nextSecond_ = 1;
};

}  // namespace asedio
