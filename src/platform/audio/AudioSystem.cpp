// AudioSystem: the voices' real-time timeline, their record, and mixing them for the sound device.
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipMixing.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

namespace {

// Runs each voice on two separate positions: one in seconds, worked out from the real-time clock,
// which decides when the voice ends, and a cursor in clip frames, which mix() uses to fill the
// device's buffer. start() creates the voice and its timeline record together, endOfFrame() closes
// voices that ran out and refreshes the others from their sources, and mix() plays what is left.
// The mutex guards the voices, the records and the listener; the private helpers expect it to be
// held already. An ended voice can stay in the list for a while so that its last frames reach the
// device.
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
// Has no upper bound, unlike clampVolume: 1.5 stays 1.5 and -0.5 becomes 0. NaN and infinities
// become 0 in both.
float clampNonNegative(float v) { return std::isfinite(v) ? std::max(v, 0.f) : 0.f; }

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {}

void AudioSystem::setListener(AudioListener* listener) {
  std::lock_guard lock(mutex_);
  listener_ = listener;
}

void AudioSystem::clearListener(AudioListener* listener) {
  std::lock_guard lock(mutex_);
  // When a second listener has taken over, disabling the first must not remove the second.
  if (listener_.get() == listener) listener_.reset();
}

// Worked out when a voice starts and at the end of each frame, then stored in the voice, so mix()
// does not have to read transforms. Without a source, a listener or any spatial blend it returns
// the default gains.
EarGains AudioSystem::earsFor(const AudioSource* source) const {
  const AudioListener* listener = listener_.get();
  if (!source || !listener || source->spatialBlend <= 0.f) return {};
  const Transform& ears = listener->transform();
  const ListenerPose pose{ears.position(), ears.forward(), ears.right()};
  const SoundPlacement placement{source->spatialBlend, source->minDistance, source->maxDistance};
  return earGains(placement, source->transform().position(), pose);
}

double AudioSystem::now() const { return world_.time().realtimeAsDouble(); }

// Skips ended voices, so one that is only draining can no longer be paused, sought or stopped by
// id.
AudioSystem::Voice* AudioSystem::findLocked(VoiceId id) {
  for (auto& v : voices_) {
    if (v.info.id == id && !v.ended) return &v;
  }
  return nullptr;
}

const AudioSystem::Voice* AudioSystem::findLocked(VoiceId id) const {
  for (const auto& v : voices_) {
    if (v.info.id == id && !v.ended) return &v;
  }
  return nullptr;
}

// Not wrapped for loops. From base position 1 s set at clock time 10, with pitch 2, the position
// at 10.5 is 1 + 0.5 × 2 = 2 s.
double AudioSystem::positionAt(const Voice& voice, double now) {
  if (voice.info.paused) return voice.basePosition;
  return voice.basePosition + (now - voice.baseRealTime) * static_cast<double>(voice.info.pitch);
}

bool AudioSystem::soundingAt(const Voice& voice, double now) {
  if (voice.ended || voice.info.paused) return false;
  return voice.info.loop || positionAt(voice, now) < static_cast<double>(voice.info.clip->length);
}

// Restarts the voice's clock from where it is now, so a change of pitch or pause only affects what
// follows.
void AudioSystem::rebase(Voice& voice, double now) {
  // Must be computed before baseRealTime moves, and before the caller changes the pitch or the
  // paused flag, because positionAt reads all three.
  voice.basePosition = positionAt(voice, now);
  voice.baseRealTime = now;
}

VoiceRecord* AudioSystem::recordOf(VoiceId id) {
  if (timeline_.empty() || id < timeline_.front().id) return nullptr;
  // Ids are consecutive and records are dropped only from the front, so the distance from the
  // first id is the index: with 41 in front, id 44 is at index 3. An older id has lost its record
  // and gives null.
  const auto index = static_cast<std::size_t>(id - timeline_.front().id);
  return index < timeline_.size() ? &timeline_[index] : nullptr;
}

// Only marks the voice and its record; the caller decides whether to erase the voice now or let it
// drain.
void AudioSystem::finish(Voice& voice, VoiceEnd how, double endTime) {
  voice.ended = true;
  voice.endRealTime = endTime;
  if (VoiceRecord* record = recordOf(voice.info.id)) {
    record->end = how;
    record->endRealTime = endTime;
  }
}

void AudioSystem::removeLocked(VoiceId id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.info.id == id; });
}

VoiceId AudioSystem::start(VoiceStart start) {
  assert(start.clip && "a voice needs a clip");
  std::lock_guard lock(mutex_);
  const double t = now();
  Voice voice;
  voice.info.id = nextId_++;
  voice.info.clip = start.clip;
  voice.info.startRealTime = t;
  voice.volumeScale = clampNonNegative(start.volumeScale);
  // The scale is kept apart from the product so syncWithSource can apply it again when the
  // source's volume changes. Volume 0.8 with scale 1.5 gives 1.2; mix() limits the final sum.
  voice.info.volume = clampVolume(start.volume) * voice.volumeScale;
  voice.info.pitch = clampNonNegative(start.pitch);
  voice.info.loop = start.loop;
  voice.info.mute = start.mute;
  voice.info.oneShot = start.oneShot;
  voice.info.group = std::move(start.group);
  voice.info.source = start.source;
  voice.info.ears = earsFor(start.source.get());
  voice.basePosition = std::clamp(static_cast<double>(clampNonNegative(start.startPosition)), 0.0,
                                  static_cast<double>(start.clip->length));
  voice.baseRealTime = t;
  // Seconds become clip frames: 0.5 s at 44100 frames a second is frame 22050.
  voice.mixCursor = voice.basePosition * start.clip->sampleRate;

  ++startedByClip_[start.clip->name];
  VoiceRecord record;
  record.id = voice.info.id;
  record.clipName = start.clip->name;
  if (AudioSource* source = start.source.get()) record.sourceName = source->object().name;
  // Read from the voice because start.group has been moved from.
  if (voice.info.group) record.groupName = voice.info.group->name();
  record.startRealTime = t;
  record.volume = voice.info.volume;
  record.loop = voice.info.loop;
  record.oneShot = voice.info.oneShot;
  // Added under the same lock that took the id, one record for each voice, which keeps the
  // indexing in recordOf true.
  timeline_.push_back(std::move(record));
  while (timeline_.size() > timelineCapacity_) timeline_.pop_front();

  const VoiceId id = voice.info.id;
  voices_.push_back(std::move(voice));
  return id;
}

void AudioSystem::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = findLocked(id)) {
    finish(*v, VoiceEnd::Stopped, now());
    removeLocked(id);
  }
}

void AudioSystem::stopAll(const AudioSource& source) {
  std::lock_guard lock(mutex_);
  const double t = now();
  for (auto& v : voices_) {
    if (!v.ended && v.info.source.get() == &source) finish(v, VoiceEnd::Stopped, t);
  }
  // Stopped voices go silent at once; only voices that played out drain into the device.
  std::erase_if(voices_, [&](const Voice& v) { return v.ended && v.info.source.get() == &source; });
}

void AudioSystem::pause(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* v = findLocked(id);
  if (!v || v->info.paused) return;
  // Has to come before the flag is set: once paused, positionAt returns basePosition as it is, and
  // the time since the last rebase would be lost.
  rebase(*v, now());
  v->info.paused = true;
}

void AudioSystem::resume(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* v = findLocked(id);
  if (!v || !v->info.paused) return;
  v->info.paused = false;
  // basePosition was frozen by the pause, so only the clock restarts. A voice paused at 2 s goes
  // on from 2 s however long the pause was.
  v->baseRealTime = now();
}

void AudioSystem::pauseAll(const AudioSource& source) {
  std::lock_guard lock(mutex_);
  const double t = now();
  for (auto& v : voices_) {
    if (v.ended || v.info.paused || v.info.source.get() != &source) continue;
    rebase(v, t);
    v.info.paused = true;
  }
}

void AudioSystem::resumeAll(const AudioSource& source) {
  std::lock_guard lock(mutex_);
  const double t = now();
  for (auto& v : voices_) {
    if (v.ended || !v.info.paused || v.info.source.get() != &source) continue;
    v.info.paused = false;
    v.baseRealTime = t;
  }
}

void AudioSystem::seek(VoiceId id, double seconds) {
  std::lock_guard lock(mutex_);
  Voice* v = findLocked(id);
  if (!v || !std::isfinite(seconds)) return;
  v->basePosition = std::clamp(seconds, 0.0, static_cast<double>(v->info.clip->length));
  v->baseRealTime = now();
  // The cursor does not follow the clock, so it has to be moved too. Clearing mixDone lets a voice
  // the mixer had already finished be heard again.
  v->mixCursor = v->basePosition * v->info.clip->sampleRate;
  v->mixDone = false;
}

bool AudioSystem::isSounding(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = findLocked(id);
  return v && soundingAt(*v, now());
}

bool AudioSystem::isSounding(const AudioSource& source) const {
  std::lock_guard lock(mutex_);
  const double t = now();
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.info.source.get() == &source && soundingAt(v, t); });
}

// Unlike isSounding, true for a paused voice, so a source can still seek it or read its position.
bool AudioSystem::isActive(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = findLocked(id);
  return v && (v->info.paused || soundingAt(*v, now()));
}

double AudioSystem::position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = findLocked(id);
  if (!v) return 0.0;
  const double t = now();
  // A voice that has run out but not yet been closed by endOfFrame reports 0.
  if (!v->info.paused && !soundingAt(*v, t)) return 0.0;
  const double p = positionAt(*v, t);
  const double length = v->info.clip->length;
  // Brings a loop back into its current pass: 7.5 s into a 3 s clip is reported as 1.5 s.
  return v->info.loop && length > 0.0 ? std::fmod(p, length) : p;
}

std::vector<VoiceInfo> AudioSystem::activeVoices() const {
  std::lock_guard lock(mutex_);
  const double t = now();
  std::vector<VoiceInfo> out;
  for (const auto& v : voices_) {
    if (v.ended || (!v.info.paused && !soundingAt(v, t))) continue;
    VoiceInfo info = v.info;
    const double p = positionAt(v, t);
    const double length = v.info.clip->length;
    info.position = v.info.loop && length > 0.0 ? std::fmod(p, length) : p;
    out.push_back(std::move(info));
  }
  return out;
}

// Counts by clip name, so clips that share a name share a count. Trimming the timeline does not
// lower it.
int AudioSystem::startedCount(std::string_view clipName) const {
  std::lock_guard lock(mutex_);
  auto it = startedByClip_.find(clipName);
  return it == startedByClip_.end() ? 0 : it->second;
}

std::vector<VoiceRecord> AudioSystem::timeline() const {
  std::lock_guard lock(mutex_);
  return {timeline_.begin(), timeline_.end()};
}

void AudioSystem::setTimelineCapacity(std::size_t records) {
  assert(records >= 1 && "the timeline keeps at least one record");
  std::lock_guard lock(mutex_);
  timelineCapacity_ = records;
  while (timeline_.size() > timelineCapacity_) timeline_.pop_front();
}

void AudioSystem::syncWithSource(Voice& voice, double now) {
  const AudioSource* source = voice.info.source.get();
  // With its source gone, a voice keeps the last values it was given.
  if (!source) return;
  voice.info.volume = clampVolume(source->volume) * voice.volumeScale;
  voice.info.mute = source->mute;
  voice.info.group = source->outputAudioMixerGroup;
  voice.info.ears = earsFor(source);
  const float pitch = clampNonNegative(source->pitch);
  if (pitch != voice.info.pitch) {
    // Time up to now is counted at the old pitch; changing the pitch first would apply the new one
    // to the stretch already played.
    rebase(voice, now);
    voice.info.pitch = pitch;
  }
  if (!voice.info.oneShot && voice.info.loop != source->loop) {
    // Leaving a loop finishes the current pass: count from where this pass is.
    rebase(voice, now);
    const double length = voice.info.clip->length;
    // At 7.5 s of a 3 s loop the base becomes 1.5 s, leaving 1.5 s to play. Left at 7.5 it would
    // already be past the clip's length and end on the next frame.
    if (voice.info.loop && length > 0.0) voice.basePosition = std::fmod(voice.basePosition, length);
    voice.info.loop = source->loop;
  }
}

void AudioSystem::endOfFrame() {
  std::lock_guard lock(mutex_);
  const double t = now();
  for (auto& v : voices_) {
    if (v.ended) continue;
    // Judged before picking up the source's fields: a pitch or loop change made after the clip ran
    // out must not bring it back.
    if (!v.info.paused && !v.info.loop && positionAt(v, t) >= static_cast<double>(v.info.clip->length)) {
      const double remaining = static_cast<double>(v.info.clip->length) - v.basePosition;
      // Finds the moment the clip ran out rather than the moment this frame noticed. From base 1 s
      // at clock time 10, a 3 s clip at pitch 2 ends at 10 + 2 / 2 = 11. At pitch 0 there is no
      // such moment, and the division is avoided by using the current time.
      const double end = v.info.pitch > 0.f ? v.baseRealTime + remaining / v.info.pitch : t;
      finish(v, VoiceEnd::Finished, std::min(end, t));
      continue;
    }
    syncWithSource(v, t);
  }
  // The time limit clears ended voices even when no device is mixing and mixDone would stay false.
  std::erase_if(voices_, [t](const Voice& v) { return v.ended && (v.mixDone || t - v.endRealTime > kDrainSeconds); });
}

void AudioSystem::mix(float* out, int frames, int sampleRate, int channels) {
  assert(out && frames >= 0 && sampleRate > 0 && channels >= 1 && "mix needs a buffer and its format");
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  std::fill(out, out + count, 0.f);
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) {
    // Ended voices are let through on purpose, to play the frames the device has not had yet.
    if (v.info.paused || v.mixDone) continue;
    const AudioClip& clip = *v.info.clip;
    // gain() takes the mixer's own lock while this system's is held. Code holding a mixer's lock
    // must therefore not call into this system, or the two threads could wait on each other.
    const float groupGain = v.info.group ? v.info.group->gain() : 1.f;
    // A muted voice is still mixed, at gain 0, rather than skipped as a paused one is.
    const float gain = v.info.mute ? 0.f : v.info.volume * groupGain;
    // Clip frames to advance per output frame: a 44100 Hz clip on a 48000 Hz device moves 0.91875
    // at pitch 1 and 1.8375 at pitch 2.
    const double step = static_cast<double>(clip.sampleRate) / sampleRate * v.info.pitch;
    // A voice the timeline has ended plays out its last frames but never wraps again.
    const bool loop = v.info.loop && !v.ended;
    if (!mixClipInto(clip, v.mixCursor, step, loop, gain, v.info.ears, v.dulling, out, frames, channels)) v.mixDone = true;
  }
  // Voices are summed first and limited once at the end, so two samples of 0.8 and 0.7 come out as
  // 1.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace asedio
