// Game time, real time, the time scale and the fixed physics step of one world.
//
// Game time advances by the scaled frame delta; real time by the unscaled one (in headless runs the
// unscaled delta is the fixed frame step, so runs are deterministic). Delta times are 32-bit floats
// because game timers gather them as 32-bit sums; totals are kept in double and read as float.
#pragma once

#include <cstdint>

namespace asedio {

class Log;

// Everything the clock holds between frames, for a replay to start where a recorded match started.
struct ClockState {
  std::int64_t frameCount = 0;
  double realTime = 0.0;
  double gameTime = 0.0;
  double fixedTime = 0.0;
  float timeScale = 1.f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;
  int maxPhysicsSteps = 16;
  int targetFrameRate = -1;
};

class Time {
 public:
  // Seconds of scaled time since the last frame; during a physics step, the fixed step.
  float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  // Game time in seconds; during a physics step, the time of that step.
  float time() const { return static_cast<float>(inPhysicsStep_ ? fixedTime_ : gameTime_); }
  double timeAsDouble() const { return inPhysicsStep_ ? fixedTime_ : gameTime_; }
  float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
  double realtimeAsDouble() const { return realTime_; }
  std::int64_t frameCount() const { return frameCount_; }
  bool inPhysicsStep() const { return inPhysicsStep_; }

  float timeScale() const { return timeScale_; }
  // Refuses a negative or non-finite scale with a logged message; the old scale stays.
  bool setTimeScale(float scale, Log* log = nullptr);

  // Frames a second the window loop aims for; -1 leaves it to the platform.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Longest scaled frame delta honoured; a longer frame is clamped, which caps the physics steps.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  bool setMaximumDeltaTime(float seconds, Log* log = nullptr);
  // At most this many physics steps in one frame; the rest of the backlog is dropped.
  int maxPhysicsStepsPerFrame() const { return maxPhysicsSteps_; }
  void setMaxPhysicsStepsPerFrame(int steps) { maxPhysicsSteps_ = steps < 1 ? 1 : steps; }

  ClockState state() const {
    return {frameCount_, realTime_, gameTime_, fixedTime_, timeScale_, fixedDeltaTime_, maximumDeltaTime_, maxPhysicsSteps_,
            targetFrameRate_};
  }

 private:
  friend class World;

  float deltaTime_ = 0.f;
  float unscaledDeltaTime_ = 0.f;
  float fixedDeltaTime_ = 0.02f;
  double gameTime_ = 0.0;
  double fixedTime_ = 0.0;
  double realTime_ = 0.0;
  std::int64_t frameCount_ = 0;
  float timeScale_ = 1.f;
  int targetFrameRate_ = -1;
  float maximumDeltaTime_ = 1.f / 3.f;
  int maxPhysicsSteps_ = 16;
  bool inPhysicsStep_ = false;
};

}  // namespace asedio
