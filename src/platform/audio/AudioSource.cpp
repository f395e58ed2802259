// AudioSource: starting, pausing and stopping a source's voices in the world's audio system.
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

// Turns the component's fields into voices of the world's AudioSystem and passes pause, stop and
// seek on to them. The source remembers only the id of its main voice, whether it is paused, and
// where the next Play should start; one-shots are reached through the source they carry, not by
// id. Starting a sound needs an enabled source, while stopping and pausing do not, so onDisable
// can still silence everything.
bool AudioSource::refuseWhileDisabled(const char* operation) const {
  if (isActiveAndEnabled()) return false;
  log().warning(std::string("AudioSource on '") + object().name + "': cannot " + operation +
                " while the source is disabled or its object hidden");
  return true;
}

// Copies the fields as they stand, out of range or not; AudioSystem::start clamps them.
VoiceStart AudioSource::voiceFor(const std::shared_ptr<const AudioClip>& what, float volumeScale, bool oneShot) {
  VoiceStart start;
  start.clip = what;
  start.volume = volume;
  start.volumeScale = volumeScale;
  start.pitch = pitch;
  start.loop = oneShot ? false : loop;
  start.mute = mute;
  start.oneShot = oneShot;
  start.group = outputAudioMixerGroup;
  start.source = Ref<AudioSource>(this);
  return start;
}

void AudioSource::Play() {
  if (refuseWhileDisabled("play")) return;
  AudioSystem& audio = world().system<AudioSystem>();
  if (playback_.paused) {
    UnPause();
    // The resumed voices may have been one-shots only, or none. The call then goes on and starts
    // the main clip.
    if (audio.isActive(playback_.main)) return;
  }
  if (!clip) {
    log().warning("AudioSource on '" + object().name + "': Play with no clip set");
    return;
  }
  // Ends only the previous main voice. An id that has already ended matches nothing, so the call
  // is then harmless.
  audio.stop(playback_.main);
  VoiceStart start = voiceFor(clip, 1.f, false);
  start.startPosition = playback_.nextStart;
  // The start position serves one Play; the next begins at 0 unless it is set again.
  playback_.nextStart = 0.f;
  playback_.main = audio.start(std::move(start));
}

void AudioSource::Stop() {
  playback_.paused = false;
  playback_.nextStart = 0.f;
  playback_.main = 0;
  if (AudioSystem* audio = world().findSystem<AudioSystem>()) audio->stopAll(*this);
}

void AudioSource::Pause() {
  if (playback_.paused) return;
  // Set even when nothing sounds, so the next Play goes through UnPause first.
  playback_.paused = true;
  if (AudioSystem* audio = world().findSystem<AudioSystem>()) audio->pauseAll(*this);
}

void AudioSource::UnPause() {
  if (!playback_.paused) return;
  playback_.paused = false;
  if (AudioSystem* audio = world().findSystem<AudioSystem>()) audio->resumeAll(*this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShotClip, float volumeScale) {
  if (refuseWhileDisabled("play a one-shot")) return;
  if (!oneShotClip) {
    log().warning("AudioSource on '" + object().name + "': PlayOneShot with no clip");
    return;
  }
  world().system<AudioSystem>().start(voiceFor(oneShotClip, volumeScale, true));
}

bool AudioSource::isPlaying() const {
  const AudioSystem* audio = world().findSystem<AudioSystem>();
  return audio && audio->isSounding(*this);
}

float AudioSource::playbackTime() const {
  const AudioSystem* audio = world().findSystem<AudioSystem>();
  if (audio && audio->isActive(playback_.main)) return static_cast<float>(audio->position(playback_.main));
  return playback_.nextStart;
}

bool AudioSource::setPlaybackTime(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.f) {
    log().warning("AudioSource on '" + object().name + "': playback time " + std::to_string(seconds) +
                  " refused; give a time from 0 to the clip's length in seconds");
    return false;
  }
  AudioSystem* audio = world().findSystem<AudioSystem>();
  if (audio && audio->isActive(playback_.main)) {
    audio->seek(playback_.main, seconds);
  } else {
    // For a 3 s clip, 5 is stored as 3. With no clip yet the value is kept whole, and
    // AudioSystem::start clamps it to the clip that is finally played.
    playback_.nextStart = clip ? std::min(seconds, clip->length) : seconds;
  }
  return true;
}

void AudioSource::onEnable() {
  // Testing the clip here avoids Play's warning for a source that has none yet.
  if (playOnAwake && clip) Play();
}

void AudioSource::onDisable() { Stop(); }

}  // namespace asedio
