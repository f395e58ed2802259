// The clip player: states, play and stop, and the frame advance that fires clip events.
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

namespace {

// A loop shorter than a frame crosses its end several times per advance; beyond this many cycles in
// one advance the clip is skipped ahead without firing, so a broken clip cannot stall the frame.
constexpr int kMaxCyclesPerAdvance = 4096;

// Marks with lo < t <= hi (lo <= t when `fromStart`), in time order.
void collectMarks(const AnimationClip& clip, float lo, float hi, bool fromStart, std::vector<ClipEvent>& due) {
  for (const ClipEvent& e : clip.events()) {
    if (e.time > hi) break;
    if (e.time > clip.length) continue;
    if (fromStart ? e.time >= lo : e.time > lo) due.push_back(e);
  }
}

}  // namespace

Animation::Animation(const Animation& other)
    : Component(other), clip(other.clip), playAutomatically(other.playAutomatically), states_(other.states_) {
  // A copy shares the clips and keeps the speeds, but plays nothing until told to.
  for (AnimationState& s : states_) {
    s.enabled = false;
    s.time = 0.f;
    s.fresh_ = false;
    s.serial_ = 0;
  }
}

void Animation::addClip(std::shared_ptr<AnimationClip> newClip, std::string name) {
  assert(newClip && "addClip needs a clip");
  if (name.empty()) name = newClip->name;
  AnimationState fresh;
  fresh.wrapMode = newClip->wrapMode;
  fresh.clip = std::move(newClip);
  fresh.name = std::move(name);
  if (AnimationState* existing = state(fresh.name)) {
    *existing = std::move(fresh);
  } else {
    states_.push_back(std::move(fresh));
  }
}

bool Animation::removeClip(std::string_view name) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
  if (it == states_.end()) return false;
  states_.erase(it);
  return true;
}

AnimationState* Animation::state(std::string_view name) {
  for (AnimationState& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
  return const_cast<Animation*>(this)->state(name);
}

const AnimationState* Animation::playingState() const {
  for (const AnimationState& s : states_) {
    if (s.enabled) return &s;
  }
  return nullptr;
}

AnimationState& Animation::stateForDefaultClip() {
  for (AnimationState& s : states_) {
    if (s.clip == clip) return s;
  }
  addClip(clip, clip->name);
  return *state(clip->name);
}

bool Animation::Play() {
  if (!clip) {
    log().warning("Animation on '" + object().name + "': no default clip to play");
    return false;
  }
  return Play(stateForDefaultClip().name);
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = state(name);
  if (!target) {
    log().warning("Animation on '" + object().name + "': no clip named '" + std::string(name) + "'; nothing played");
    return false;
  }
  if (target->enabled) return true;
  for (AnimationState& s : states_) {
    if (&s != target && s.enabled) stopState(s);
  }
  start(*target);
  return true;
}

void Animation::start(AnimationState& s) {
  s.enabled = true;
  s.time = 0.f;
  s.weight = 1.f;
  s.fresh_ = true;
  s.serial_ = ++nextSerial_;
}

void Animation::stopState(AnimationState& s) {
  s.enabled = false;
  s.time = 0.f;
  s.fresh_ = false;
  s.serial_ = ++nextSerial_;
}

void Animation::Stop() {
  for (AnimationState& s : states_) {
    if (s.enabled) stopState(s);
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = state(name); s && s->enabled) stopState(*s);
}

bool Animation::isPlaying() const { return playingState() != nullptr; }

bool Animation::isPlaying(std::string_view name) const {
  const AnimationState* s = state(name);
  return s && s->enabled;
}

void Animation::onEnable() { world().system<AnimationSystem>().animations_.add(*this); }

void Animation::onDisable() {
  if (auto* system = world().findSystem<AnimationSystem>()) system->animations_.remove(*this);
}

void Animation::onStart() {
  if (playAutomatically && clip && !isPlaying()) Play();
}

bool Animation::stillRunning(std::size_t index, std::uint64_t serial) const {
  return isAlive() && isActiveAndEnabled() && index < states_.size() && states_[index].serial_ == serial &&
         states_[index].enabled;
}

void Animation::advance(float dt) {
  if (!(dt > 0.f)) return;
  // States played from now on (by a mark) carry a newer serial and wait for the next frame.
  const std::uint64_t playedBefore = nextSerial_;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (!isAlive() || !isActiveAndEnabled()) return;
    if (states_[i].enabled && states_[i].serial_ <= playedBefore) advanceState(i, dt);
  }
}

void Animation::advanceState(std::size_t index, float dt) {
  AnimationState& s = states_[index];
  const float step = dt * s.speed;
  if (!(step > 0.f)) return;
  assert(s.clip && "a clip state always has a clip");
  // Held here so a mark that removes the state or the clip leaves the clip alive until the advance ends.
  const std::shared_ptr<AnimationClip> held = s.clip;
  const AnimationClip& c = *held;
  const std::uint64_t serial = s.serial_;
  const float length = c.length;
  bool fromStart = s.fresh_;
  s.fresh_ = false;
  float pos = std::max(s.time, 0.f);
  std::vector<ClipEvent> due;
  bool reachesEnd = false;
  float newTime = pos;

  if (s.wrapMode == WrapMode::Loop) {
    // Walk cycle by cycle so a mark fires at every crossing; the wrap lands on 0, whose marks fire then.
    float left = step;
    for (int cycles = 0;; ++cycles) {
      const float end = pos + left;
      if (end < length) {
        collectMarks(c, pos, end, fromStart, due);
        newTime = end;
        break;
      }
      if (cycles == kMaxCyclesPerAdvance) {
        newTime = std::fmod(end, length);
        break;
      }
      collectMarks(c, pos, length, fromStart, due);
      left = end - length;
      pos = 0.f;
      fromStart = true;
    }
  } else {
    const float end = pos + step;
    if (end < length) {
      collectMarks(c, pos, end, fromStart, due);
      newTime = end;
    } else {
      collectMarks(c, pos, length, fromStart, due);
      newTime = length;
      reachesEnd = s.wrapMode == WrapMode::Once;
    }
  }
  s.time = newTime;

  // Marks run game code that may play, stop, add clips or remove the object: re-check before each.
  for (const ClipEvent& e : due) {
    if (!stillRunning(index, serial)) return;
    if (!e.handler(object())) {
      log().warning("Animation on '" + object().name + "': event '" + e.functionName + "' of clip '" + c.name +
                    "' has no receiver");
    }
  }
  if (reachesEnd && stillRunning(index, serial)) stopState(states_[index]);
}

}  // namespace asedio
