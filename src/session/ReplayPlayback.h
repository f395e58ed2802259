// ReplayPlayback: plays a replay's frames into a world, one frame at a time, and checks it keeps to
// the recorded match.
//
// start() sets the world as the match found it (clock, devices, screen, settings, seed) and builds
// the map's scene; each stepFrame() hands the world that frame's input — devices and signals before
// the step, the input stage's own writes and clicks from a system that acts where the recorded one
// did — and steps it by the recorded time step. At every whole game second the state hash is set
// against the recorded one; the first that differs is where the re-play parted. Headless re-plays,
// the window's watching and a server's check all go through here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/replay/ReplayData.h"

namespace asedio {

class World;
class ReplayInputStage;

class ReplayPlayback {
 public:
  // The world is fresh: made with the replay's seed and no data folder, prepared (MatchWorld.h) with
  // the maps at the replay's difficulty. `replay` outlives this.
  ReplayPlayback(World& world, const Replay& replay);

  // The scene's error line when the map cannot be built; nothing is played then.
  std::optional<std::string> start();
  void stepFrame();

  bool done() const { return next_ >= replay_.frames.size() || died_; }
  std::size_t framesPlayed() const { return next_; }
  std::size_t frameCount() const { return replay_.frames.size(); }
  bool playerDied() const { return died_; }
  // The first whole game second whose state differs from the recorded one.
  std::optional<std::int64_t> partedAt() const { return partedAt_; }
  // Once done: the state after the last frame is the recorded one (true when none was recorded).
  bool endsAsRecorded() const;
  // A click the recorded player made on a control this world does not have, once seen.
  const std::string& missingControl() const { return missingControl_; }

 private:
  void applyBeforeStep(const JournalEntry& entry);

  World& world_;
  const Replay& replay_;
  ReplayInputStage* stage_ = nullptr;
  std::size_t next_ = 0;
  double startTime_ = 0.0;
  std::int64_t nextSecond_ = 1;
  bool died_ = false;
  std::optional<std::int64_t> partedAt_;
  std::string missingControl_;
};

}  // namespace asedio
