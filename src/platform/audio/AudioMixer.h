// AudioMixer: a tree of groups under "Master" and the named parameters, in decibels, that set their
// levels ("VolumenFx", "VolumenMusic", "VolumenMaster").
//
// A mixer is a plain shared object (std::shared_ptr<AudioMixer>, made by create()); components that
// drive it hold the shared_ptr. Each exposed parameter is bound to one group; a group's gain is the
// product over it and its ancestors of 10^(dB/20) of their parameters, and a level at or below
// -80 dB silences (gain 0). Levels are stored as given (no range clamp): callers pass slider values
// straight through.
//
// Threads: the game thread sets levels while the audio device's thread reads gains, so every call
// takes the mixer's own lock. Build the layout (groups, parameters) before sounds play through it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace asedio {

class Log;

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  // A mixer holding only its "Master" group.
  static std::shared_ptr<AudioMixer> create(std::string name = "Mixer");
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }

  // ---- groups ----
  std::shared_ptr<AudioMixerGroup> master() const;
  // A new group under `parent` (under "Master" when parent is empty). Refused, with a log line when
  // a log is given, for an empty or taken name or a parent of another mixer: returns nullptr.
  std::shared_ptr<AudioMixerGroup> addGroup(std::string name,
                                            const std::shared_ptr<AudioMixerGroup>& parent = nullptr,
                                            Log* log = nullptr);
  // nullptr when there is no group of that name.
  std::shared_ptr<AudioMixerGroup> findGroup(std::string_view name) const;
  // Every group, master first, in the order they were added.
  std::vector<std::shared_ptr<AudioMixerGroup>> groups() const;

  // ---- exposed parameters ----
  // Binds a new level parameter to `group`, starting at `initialDecibels`. Refused (false, and a
  // log line when a log is given) for an empty or taken name, a group of another mixer or a
  // non-finite level.
  bool exposeParameter(std::string name, const std::shared_ptr<AudioMixerGroup>& group,
                       float initialDecibels = 0.f, Log* log = nullptr);
  bool hasParameter(std::string_view name) const;
  // False for an unknown name or a non-finite level; the stored level is then unchanged.
  bool SetFloat(std::string_view name, float decibels);
  // False for an unknown name; `decibels` is then left as it was.
  bool GetFloat(std::string_view name, float& decibels) const;

  // Linear gain of `group` (see AudioMixerGroup::gain). [Limit: a group of this mixer]
  float groupGain(const AudioMixerGroup& group) const;

 private:
  struct Parameter {
    std::string name;
    const AudioMixerGroup* group;
    float decibels;
  };

  explicit AudioMixer(std::string name) : name_(std::move(name)) {}
  std::shared_ptr<AudioMixerGroup> share(AudioMixerGroup* group) const;
  AudioMixerGroup* findGroupLocked(std::string_view name) const;
  Parameter* findParameterLocked(std::string_view name);
  const Parameter* findParameterLocked(std::string_view name) const;
  bool ownsLocked(const AudioMixerGroup* group) const;

  std::string name_;
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace asedio
