// AudioMixerGroup: one bus of a mixer ("Master", "Fx", "Music"); sources route their sound into one.
//
// A group belongs to exactly one mixer and has at most one parent group; its gain is the product of
// the gains of the parameters bound to it and to each of its ancestors. Groups are handed out as
// shared_ptrs that share ownership of their mixer, so holding a group keeps the whole mixer alive and
// `parent()` / `audioMixer()` never dangle while you hold one.
#pragma once

#include <string>

namespace asedio {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  const std::string& name() const { return name_; }
  // Empty for the mixer's master group.
  const AudioMixerGroup* parent() const { return parent_; }
  const AudioMixer& audioMixer() const { return *mixer_; }
  // Linear gain of this group as heard: its own levels times its ancestors'. 0 when any is silenced.
  float gain() const;

 private:
  friend class AudioMixer;
  AudioMixerGroup(std::string name, const AudioMixerGroup* parent, const AudioMixer* mixer)
      : name_(std::move(name)), parent_(parent), mixer_(mixer) {}

  std::string name_;
  const AudioMixerGroup* parent_;
  const AudioMixer* mixer_;
};

}  // namespace asedio
