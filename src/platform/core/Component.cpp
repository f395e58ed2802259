// Component basics: enabling, and the timed sequences a component runs.
#include "platform/core/Component.h"

#include <algorithm>
#include <cassert>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

// Pairs enable and disable callbacks and runs a component's coroutine sequences frame by frame. A
// copy takes over the cloner and the enabled flag, but not the owning object or any running
// sequence. startSequence runs a sequence to its first wait, scheduleWait notes when it may go on,
// and resumeSequences continues those that are due. runningDepth_ is above zero while any of them
// executes, and entries are erased only once it is back at zero.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
Log& Component::log() const { return object_->world().log(); }
const Time& Component::time() const { return object_->world().time(); }

// object_ is tested first because the later checks dereference it. Components on templates never
// count as active.
bool Component::isActiveAndEnabled() const {
  return object_ && !destroyed_ && enabled_ && object_->activeInHierarchy() && !object_->isTemplate();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation, or without an object, only the flag changes and no callback runs.
  if (!object_ || destroyed_ || !created_) return;
  World& w = object_->world();
  if (enabled && object_->activeInHierarchy() && !enableDelivered_) {
    // Set before the callback so that a setEnabled(false) made inside onEnable finds it and
    // delivers the matching onDisable. The flag also keeps either callback from arriving twice in
    // a row.
    enableDelivered_ = true;
    onEnable();
    w.queueStart(*this);
  } else if (!enabled && enableDelivered_) {
    enableDelivered_ = false;
    onDisable();
  }
}

void Component::startSequence(std::string name, Sequence sequence) {
  if (!sequence.valid() || destroyed_ || !object_ || !object_->activeInHierarchy()) return;
  sequences_.push_back({std::move(name), std::move(sequence), 0, 0.0, false});
  // Run at once to the first wait. The vector may grow while it runs, so index, don't hold a reference.
  std::size_t index = sequences_.size() - 1;
  // Stops made from inside the sequence only mark entries while this is raised, so nothing is
  // erased and the index stays right.
  ++runningDepth_;
  sequences_[index].sequence.resume();
  --runningDepth_;
  if (!sequences_[index].sequence.done()) scheduleWait(sequences_[index]);
  if (runningDepth_ == 0) dropFinished();
}

// Every wait lasts at least until the next frame, even one of 0 seconds. A 0.5 s wait begun at
// time 10 also sets until to 10.5, and both conditions must hold.
void Component::scheduleWait(RunningSequence& running) {
  const Time& t = object_->world().time();
  running.readyFrame = t.frameCount() + 1;
  running.until = running.sequence.waitKind() == SequenceWait::Seconds
                      ? t.timeAsDouble() + static_cast<double>(running.sequence.waitSeconds())
                      : 0.0;
}

void Component::resumeSequences() {
  if (sequences_.empty()) return;
  const Time& t = object_->world().time();
  ++runningDepth_;
  // Sequences started while resuming are appended and wait for the next frame.
  std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // An earlier sequence in this same pass may have stopped this one; its entry is still here,
    // marked, until the pass ends.
    if (sequences_[i].stopped || sequences_[i].sequence.done()) continue;
    // A sequence started earlier in frame 7 has readyFrame 8, so it does not run a second time in
    // frame 7.
    if (sequences_[i].readyFrame > t.frameCount()) continue;
    if (sequences_[i].sequence.waitKind() == SequenceWait::Seconds && t.timeAsDouble() < sequences_[i].until) continue;
    sequences_[i].sequence.resume();
    if (!sequences_[i].sequence.done()) scheduleWait(sequences_[i]);
  }
  --runningDepth_;
  if (runningDepth_ == 0) dropFinished();
}

void Component::dropFinished() {
  std::erase_if(sequences_, [](const RunningSequence& r) { return r.stopped || r.sequence.done(); });
}

// While a sequence runs, stopping only marks: the running coroutine frame must not be freed under it.
void Component::stopSequence(std::string_view name) {
  // Names need not be unique; every sequence with this name is stopped.
  for (auto& r : sequences_) {
    if (r.name == name) r.stopped = true;
  }
  if (runningDepth_ == 0) dropFinished();
}

// Called from within a sequence, this marks the caller too: it runs on to its next wait and is
// then dropped.
void Component::stopAllSequences() {
  for (auto& r : sequences_) r.stopped = true;
  if (runningDepth_ == 0) dropFinished();
}

bool Component::isSequenceRunning(std::string_view name) const {
  // A stopped sequence counts as not running at once, even while its entry is still waiting to be
  // erased.
  return std::any_of(sequences_.begin(), sequences_.end(),
                     [&](const RunningSequence& r) { return r.name == name && !r.stopped && !r.sequence.done(); });
}

int Component::runningSequenceCount() const {
  return static_cast<int>(std::count_if(sequences_.begin(), sequences_.end(),
                                        [](const RunningSequence& r) { return !r.stopped && !r.sequence.done(); }));
}

}  // namespace asedio
