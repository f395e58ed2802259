// A voice: one clip sounding from one start — what AudioSource::Play and PlayOneShot create — and
// the record of it the audio system's timeline keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/EarGains.h"
#include "platform/core/Ref.h"

namespace asedio {

class AudioSource;

// Voices are numbered from 1 in the order they start; 0 is "no voice".
using VoiceId = std::uint64_t;

// What a new voice plays and how.
struct VoiceStart {
  std::shared_ptr<const AudioClip> clip;
  // Linear, the source's volume (0-1). [Limit: 0-1; clamped]
  float volume = 1.f;
  // One-shot scale on top of `volume`. [Limit: >= 0; clamped]
  float volumeScale = 1.f;
  // Playback rate; 2 plays twice as fast and ends in half the real time. [Limit: >= 0; clamped]
  float pitch = 1.f;
  bool loop = false;
  bool mute = false;
  bool oneShot = false;
  // Seconds into the clip where playback begins. [Limit: 0 - clip length; clamped]
  float startPosition = 0.f;
  // Empty: straight to the output at unity gain.
  std::shared_ptr<AudioMixerGroup> group;
  Ref<AudioSource> source;
};

// A sounding (or paused) voice as seen from outside, at the moment it was asked for.
struct VoiceInfo {
  VoiceId id = 0;
  std::shared_ptr<const AudioClip> clip;
  // Real time (world.time().realtimeSinceStartup()) at which it started.
  double startRealTime = 0.0;
  // Effective linear volume before the group's gain: source volume × one-shot scale.
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  bool mute = false;
  bool oneShot = false;
  bool paused = false;
  std::shared_ptr<AudioMixerGroup> group;
  Ref<AudioSource> source;
  // Seconds into the clip (wrapped for a looping voice).
  double position = 0.0;
  // What the source's placement gives each ear, as of the latest frame (1 and 1 when not placed).
  EarGains ears;
};

enum class VoiceEnd { StillSounding, Finished, Stopped };

// One line of the timeline: deterministic in headless runs (real time there is the frame step).
struct VoiceRecord {
  VoiceId id = 0;
  std::string clipName;
  // Name of the source's scene object; empty for a voice with no source.
  std::string sourceName;
  // Name of the output group; empty when it goes straight to the output.
  std::string groupName;
  double startRealTime = 0.0;
  // Real time the clip played out or was stopped; meaningful once `end` is not StillSounding.
  double endRealTime = 0.0;
  float volume = 1.f;
  bool loop = false;
  bool oneShot = false;
  VoiceEnd end = VoiceEnd::StillSounding;
};

}  // namespace asedio
