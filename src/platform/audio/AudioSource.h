// AudioSource: the component that plays clips from a scene object — its main clip (Play, looping or
// not) and any number of one-shots layered on top (PlayOneShot).
//
// Playing is timed on the real-time clock (see AudioSystem): isPlaying() stays true while the main
// clip or any one-shot of this source is still sounding, and a paused game (time scale 0) does not
// stop it. Hiding the object, disabling the component or removing the object stops every voice of
// the source; with playOnAwake set, becoming enabled plays the clip again.
//
// The fields may change at any time; sounding voices pick up volume, pitch, mute, the output group
// and (for the main clip) loop at the end of the frame. Changing `clip` affects the next Play only.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Component.h"

namespace asedio {

class AudioSource : public Component {
 public:
  // What Play() plays; empty plays nothing.
  std::shared_ptr<const AudioClip> clip;
  // The main clip starts over when it ends, until stopped (one-shots never loop).
  bool loop = false;
  // Linear, 0-1; one-shots are scaled by it too. [Limit: 0-1; clamped when played]
  float volume = 1.f;
  // Playback rate: 2 is twice as fast and an octave up. [Limit: >= 0; clamped when played]
  float pitch = 1.f;
  // Plays `clip` each time the source becomes enabled (off unless a scene builder sets it).
  bool playOnAwake = false;
  // Voices keep time but are silent.
  bool mute = false;
  // Where the sound goes; empty goes straight to the output.
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  // 0 plays the same in both ears wherever the object stands; 1 places the sound where the object
  // is for the world's AudioListener: panned by its bearing, quieter behind and with distance.
  // [Limit: 0-1; clamped]
  float spatialBlend = 0.f;
  // Placed sounds are at full loudness within this many metres and fall as minDistance / distance
  // beyond, down to what they are at maxDistance. [Limit: > 0, maxDistance >= minDistance]
  float minDistance = 1.5f;
  float maxDistance = 40.f;

  // Starts `clip` from the beginning (or from setPlaybackTime's position), replacing the main clip
  // if it was playing; one-shots go on. On a paused source, resumes instead. Refused with a warning
  // while the source is disabled or hidden.
  void Play();
  // Stops the main clip and every one-shot; the position returns to 0.
  void Stop();
  // Holds every voice of the source where it is; Play or UnPause continues.
  void Pause();
  // Continues a paused source; does nothing otherwise.
  void UnPause();
  // Plays `oneShotClip` once on top of whatever plays, at volume × volumeScale, with this source's
  // pitch and output group. Refused with a warning for an empty clip or a disabled source.
  // [volumeScale: >= 0]
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShotClip, float volumeScale = 1.f);

  bool isPlaying() const;
  // Seconds into the main clip; 0 when it is not playing (the next Play's start once set).
  // Named so as not to hide Component::time().
  float playbackTime() const;
  // Moves the main clip (or the next Play's start) to `seconds`, clamped to the clip's length.
  // Refused with a warning, old position kept, for a negative or non-finite time.
  bool setPlaybackTime(float seconds);

  void onEnable() override;
  void onDisable() override;

 private:
  VoiceStart voiceFor(const std::shared_ptr<const AudioClip>& what, float volumeScale, bool oneShot);
  bool refuseWhileDisabled(const char* operation) const;

  // Voices belong to the live source: a copy (a template instantiated) starts silent.
  struct Playback {
    VoiceId main = 0;
    bool paused = false;
    float nextStart = 0.f;
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) { return *this; }
  };
  Playback playback_;
};

}  // namespace asedio
