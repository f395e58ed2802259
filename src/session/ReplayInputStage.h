// ReplayInputStage: the input stage's part of a replayed frame — device writes and clicks — made at
// the point of the stage where the recorded run's desktop glue or bot made them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/WorldSystem.h"
#include "platform/input/InputJournal.h"

namespace asedio {

class World;

class ReplayInputStage : public WorldSystem {
 public:
  explicit ReplayInputStage(World& world) : world_(world) {}

  // This frame's entries of the stage, in the order they were made.
  void queue(const JournalEntry& entry) { queued_.push_back(&entry); }
  void inputStep() override;

  // The path of the first control a click named that was not there.
  const std::string& missingControl() const { return missingControl_; }

 private:
  World& world_;
  std::vector<const JournalEntry*> queued_;
  std::string missingControl_;
};

}  // namespace asedio
