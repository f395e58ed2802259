// The mixer's groups and level parameters, and the gain a group ends up with.
#include "platform/audio/AudioMixer.h"

#include <cassert>
#include <cmath>

#include "platform/audio/Decibels.h"
#include "platform/base/Log.h"

namespace asedio {

namespace {

// Keeps a list of groups linked by parent pointers and a list of decibel levels that each point at
// one group, and turns the two into a linear gain on request. Calls that read or change these
// lists take the mutex once and then use share() and the Locked helpers, which take no lock
// themselves; a locking call made from inside another would lock the same std::mutex twice. A
// refused group or parameter leaves both lists as they were, and is logged only when the caller
// passes a log.
void refuse(Log* log, const std::string& text) {
  if (log) log->error(text);
}

}  // namespace

float AudioMixerGroup::gain() const { return mixer_->groupGain(*this); }

std::shared_ptr<AudioMixer> AudioMixer::create(std::string name) {
  // The constructor is private, so std::make_shared could not reach it; plain new inside a member
  // function can.
  std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
  // Master has to go in first: master(), and addGroup without a parent, take groups_.front() with
  // no check for an empty list.
  mixer->groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr, mixer.get())));
  return mixer;
}

// Groups share ownership of the mixer (aliasing shared_ptr): a source holding its output group keeps
// the mixer, and with it the group's parent chain and parameters, alive.
std::shared_ptr<AudioMixerGroup> AudioMixer::share(AudioMixerGroup* group) const {
  if (!group) return nullptr;
  // The result points at the group but counts as an owner of the mixer. shared_from_this() needs
  // the mixer to be held by a shared_ptr already, which create() sees to.
  return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group);
}

AudioMixerGroup* AudioMixer::findGroupLocked(std::string_view name) const {
  for (const auto& g : groups_) {
    if (g->name() == name) return g.get();
  }
  return nullptr;
}

// False for null as well, which is how exposeParameter turns away an empty group.
bool AudioMixer::ownsLocked(const AudioMixerGroup* group) const { return group && group->mixer_ == this; }

AudioMixer::Parameter* AudioMixer::findParameterLocked(std::string_view name) {
  for (auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const AudioMixer::Parameter* AudioMixer::findParameterLocked(std::string_view name) const {
  for (const auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() const {
  std::lock_guard lock(mutex_);
  return share(groups_.front().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::addGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent, Log* log) {
  std::lock_guard lock(mutex_);
  const std::string where = "audio mixer '" + name_ + "': ";
  if (name.empty()) {
    refuse(log, where + "a group needs a name");
    return nullptr;
  }
  if (findGroupLocked(name)) {
    refuse(log, where + "there is already a group named '" + name + "'; give the new one another name");
    return nullptr;
  }
  if (parent && !ownsLocked(parent.get())) {
    refuse(log, where + "group '" + name + "' cannot sit under '" + parent->name() +
                    "', which belongs to another mixer");
    return nullptr;
  }
  // The parent must already belong to this mixer, and parent links are set only at construction,
  // so chains cannot form a ring and the walk in groupGain ends at Master.
  const AudioMixerGroup* under = parent ? parent.get() : groups_.front().get();
  // Each group has its own allocation, so growing the vector leaves the raw pointers in parent_,
  // in the parameters and in handles already given out valid.
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), under, this)));
  return share(groups_.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::findGroup(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return share(findGroupLocked(name));
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::groups() const {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  out.reserve(groups_.size());
  for (const auto& g : groups_) out.push_back(share(g.get()));
  return out;
}

bool AudioMixer::exposeParameter(std::string name, const std::shared_ptr<AudioMixerGroup>& group,
                                 float initialDecibels, Log* log) {
  std::lock_guard lock(mutex_);
  const std::string where = "audio mixer '" + name_ + "': ";
  if (name.empty()) {
    refuse(log, where + "an exposed parameter needs a name");
    return false;
  }
  if (findParameterLocked(name)) {
    refuse(log, where + "parameter '" + name + "' is already exposed");
    return false;
  }
  if (!ownsLocked(group.get())) {
    refuse(log, where + "parameter '" + name + "' must be bound to a group of this mixer");
    return false;
  }
  if (!std::isfinite(initialDecibels)) {
    refuse(log, where + "parameter '" + name + "' needs a finite level in decibels");
    return false;
  }
  parameters_.push_back({std::move(name), group.get(), initialDecibels});
  return true;
}

bool AudioMixer::hasParameter(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return findParameterLocked(name) != nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  std::lock_guard lock(mutex_);
  Parameter* p = findParameterLocked(name);
  // A NaN stored here would carry through the product in groupGain to this group and those below
  // it.
  if (!p || !std::isfinite(decibels)) return false;
  p->decibels = decibels;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  std::lock_guard lock(mutex_);
  const Parameter* p = findParameterLocked(name);
  if (!p) return false;
  decibels = p->decibels;
  return true;
}

float AudioMixer::groupGain(const AudioMixerGroup& group) const {
  assert(group.mixer_ == this && "a group's gain is asked of its own mixer");
  std::lock_guard lock(mutex_);
  float gain = 1.f;
  for (const AudioMixerGroup* g = &group; g; g = g->parent_) {
    for (const auto& p : parameters_) {
      // Several parameters may be bound to one group, and they multiply. With -20 dB on a group
      // and -20 dB on Master the gain is 0.1 × 0.1 = 0.01, the same as -40 dB; a group with no
      // parameter counts as 1.
      if (p.group == g) gain *= decibelsToGain(p.decibels);
    }
  }
  return gain;
}

}  // namespace asedio
