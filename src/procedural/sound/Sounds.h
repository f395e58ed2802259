// The game's sounds, synthesised at start-up: no sound files come from outside.
//
// Each clip is a short shaped burst of noise or tone, enough to tell the events apart by ear.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/audio/AudioClip.h"

namespace asedio {

using ClipRef = std::shared_ptr<const AudioClip>;

class SoundBank {
 public:
  // Every sound the match uses, built once per process (the clips are immutable and shared).
  static const SoundBank& instance();
  // The clip of that name; asserts on a name the bank does not have.
  ClipRef get(const std::string& name) const;

 private:
  SoundBank();
  std::unordered_map<std::string, ClipRef> clips_;
};

// Starts synthesising every sound bank on a worker thread, so the banks are ready (or nearly) when the
// first scene asks for them; the thread ends when they are built and joins when the handle goes.
std::jthread prepareSoundsInBackground();

}  // namespace asedio
