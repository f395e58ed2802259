// Animation: the clip player of one scene object — its named clip states, which one plays, and the
// clip events it fires on its own object's components.
//
// Contract:
// - Play(name) replaces the playing clip: every other state stops (time back to 0) and the named one
//   starts from 0. Playing the clip that is already playing changes nothing: its time, its speed and
//   the marks it has passed stay as they are, and no mark fires again.
// - Clips advance in AnimationSystem::clipsStep by the scaled frame delta × the state's speed, so they
//   stand still while the game is paused (time scale 0) and while this component is disabled or its
//   object hidden.
// - Each mark fires exactly once each time the clip's time crosses it: a looping clip fires it again
//   every cycle (several times in one long frame if several cycles pass); a mark at 0 fires on the
//   first advance after Play; a mark at the end fires for Once clips, which then stop (isPlaying false).
// - A clip started during an advance (by a mark) begins on the next frame. When a mark replaces or stops
//   its own clip, the later marks of that clip in the same frame do not fire.
// - A copy (template instantiated) keeps the states with their speeds and shares the clips, but starts
//   with nothing playing; with playAutomatically its default clip starts before its first tick, unless
//   another component of the object started a clip at creation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Component.h"

namespace asedio {

class Animation : public Component {
 public:
  // The default clip: Play() plays it, and so does playAutomatically. Added as a state on first use.
  std::shared_ptr<AnimationClip> clip;
  // Plays the default clip before the first tick when nothing plays yet.
  bool playAutomatically = true;

  Animation() = default;
  Animation(const Animation& other);

  // Lists `clip` under `name` (the clip's own name when empty); a state of that name is replaced.
  void addClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  // Drops the state of that name; false when there is none.
  bool removeClip(std::string_view name);
  int clipCount() const { return static_cast<int>(states_.size()); }

  // The state of that name, or null.
  AnimationState* state(std::string_view name);
  const AnimationState* state(std::string_view name) const;
  AnimationState* operator[](std::string_view name) { return state(name); }
  const AnimationState* operator[](std::string_view name) const { return state(name); }
  // Every clip state, in the order added (speeds may be set through it).
  std::span<AnimationState> states() { return states_; }
  std::span<const AnimationState> states() const { return states_; }
  // The state playing now, or null.
  const AnimationState* playingState() const;

  // Plays the default clip; false (with a log line) when there is none.
  bool Play();
  // Plays the named clip, replacing the one playing; true when it plays (also when it already did).
  // An unknown name is refused with a log line and changes nothing.
  bool Play(std::string_view name);
  // Stops every clip; times go back to 0.
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;

  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;

  // One frame of the clips playing when the frame began. [dt: scaled seconds, >= 0]
  void advance(float dt);
  void advanceState(std::size_t index, float dt);
  bool stillRunning(std::size_t index, std::uint64_t serial) const;
  void start(AnimationState& state);
  void stopState(AnimationState& state);
  AnimationState& stateForDefaultClip();

  std::vector<AnimationState> states_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace asedio
