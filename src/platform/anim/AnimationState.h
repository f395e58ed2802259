// AnimationState: one clip as a clip player holds it — its name there, speed, time and whether it plays.
//
// The clip is shared; the state is the player's own, so every zombie copy has its own speeds and times.
// Fields are plain so game code can set speeds on every state (animationUV does before each Play).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/WrapMode.h"

namespace asedio {

class AnimationState {
 public:
  std::shared_ptr<AnimationClip> clip;
  std::string name;
  // Clip seconds per second of game time: 2 reaches every mark in half the time. 0 holds the clip
  // where it is; reverse play is not supported, so a negative speed holds it too. [Limit: >= 0]
  float speed = 1.f;
  // Seconds into the clip, 0 - length; a looping clip wraps back into that range each cycle.
  float time = 0.f;
  // Blend weight for the renderer; the state being played has 1.
  float weight = 0.f;
  // True while the clip plays.
  bool enabled = false;
  WrapMode wrapMode = WrapMode::Once;

  float length() const { return clip ? clip->length : 0.f; }
  // Time as a fraction of the length.
  float normalizedTime() const;

 private:
  friend class Animation;
  // Renewed at every play and stop, so an advance can tell that an event replaced or stopped the clip.
  std::uint64_t serial_ = 0;
  // Played but not advanced yet: the first advance includes time 0, so a mark at 0 fires.
  bool fresh_ = false;
};

}  // namespace asedio
