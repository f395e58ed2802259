// AudioSystem: every voice of the world — its timeline on the real-time clock, and the mixing of the
// voices into the sound device's buffer.
//
// The timeline is the truth about what is sounding: a voice starts at the real time of the call that
// started it and, unless it loops, ends once its clip has played for length / pitch seconds of real
// time (world.time().realtimeSinceStartup(); the time scale does not touch it, so sounds keep going
// while the game is paused). Headless runs never mix: they keep the timeline alone, and since real
// time there advances by the frame step, the record is the same on every run.
//
// Window mode calls mix() from the audio device's callback. Each voice keeps its own mix cursor,
// started at the voice's start position and advanced by the frames it mixes, so the sound does not
// jump with frame timing; a voice that the timeline has ended is still mixed until its cursor
// reaches the end of the clip (at most kDrainSeconds longer), so a late callback does not clip its
// tail. Resampling is linear between neighbouring frames.
//
// Once per frame (endOfFrame) each voice picks up its source's current volume, mute, pitch, output
// group and (for the source's main voice) loop flag, and voices that have played out are retired.
// A voice whose source is placed (spatialBlend above 0) also gets its ears then, and when it starts:
// the gains into the left and right channel from where the source stands for the listener
// (EarGains); a mono or stereo output mixes them, so a zombie on the left is heard on the left.
//
// Threads: the game thread drives everything except mix(), which may run on the device's thread;
// one lock guards the voices.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/ClipMixing.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace asedio {

class World;

class AudioSystem : public WorldSystem {
 public:
  // Real seconds an ended voice may still be mixed while its cursor catches up.
  static constexpr double kDrainSeconds = 0.5;

  explicit AudioSystem(World& world);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // ---- voices (AudioSource is the usual caller) ----
  // Starts a voice now. [Limit: start.clip is set]
  VoiceId start(VoiceStart start);
  // Silences at once; unknown or ended ids are ignored.
  void stop(VoiceId id);
  void stopAll(const AudioSource& source);
  // A paused voice holds its position and keeps its place until resumed or stopped.
  void pause(VoiceId id);
  void resume(VoiceId id);
  void pauseAll(const AudioSource& source);
  void resumeAll(const AudioSource& source);
  // Moves a voice to `seconds` into its clip. [Limit: 0 - clip length; clamped]
  void seek(VoiceId id, double seconds);

  // True while the voice has started, is not paused and its clip has not played out.
  bool isSounding(VoiceId id) const;
  // True while any voice of `source` (its main clip or a one-shot) is sounding.
  bool isSounding(const AudioSource& source) const;
  // Playing or paused.
  bool isActive(VoiceId id) const;
  // Seconds into the clip (wrapped when looping); 0 for a voice that is not active.
  double position(VoiceId id) const;

  // Voices that are playing or paused now, in start order.
  std::vector<VoiceInfo> activeVoices() const;
  // Voices ever started with a clip of this name, and in all.
  int startedCount(std::string_view clipName) const;
  int startedCount() const { return static_cast<int>(nextId_ - 1); }
  // The latest records, oldest first (at most timelineCapacity()).
  std::vector<VoiceRecord> timeline() const;
  std::size_t timelineCapacity() const { return timelineCapacity_; }
  // Older records are dropped beyond this; counts are kept regardless. [Limit: >= 1]
  void setTimelineCapacity(std::size_t records);

  // Mixes every sounding voice into `out` (overwritten; interleaved, `channels` per frame), at
  // source volume × group gain (× the voice's ears on a stereo output), clamped to [-1, 1]. A mono clip feeds every output channel; a clip
  // with several channels feeds output channel c from its channel c mod its channel count, or their
  // average into a mono output. [Limit: frames >= 0, sampleRate > 0, channels >= 1]
  void mix(float* out, int frames, int sampleRate, int channels);

  // The ears placed sounds are heard with; the latest enabled listener wins, and clearing the
  // one held leaves sounds unplaced until another registers.
  void setListener(AudioListener* listener);
  void clearListener(AudioListener* listener);
  bool hasListener() const { return static_cast<bool>(listener_); }

  void endOfFrame() override;

 private:
  struct Voice {
    VoiceInfo info;
    float volumeScale = 1.f;
    // The real-time clock: position = basePosition + (now - baseRealTime) × pitch while playing.
    double basePosition = 0.0;
    double baseRealTime = 0.0;
    // Frames into the clip the device has mixed up to.
    double mixCursor = 0.0;
    bool ended = false;
    bool mixDone = false;
    double endRealTime = 0.0;
    DullingState dulling;
  };

  // Where the voice's source stands for the listener now; unplaced without a source or a listener.
  EarGains earsFor(const AudioSource* source) const;

  double now() const;
  Voice* findLocked(VoiceId id);
  const Voice* findLocked(VoiceId id) const;
  static double positionAt(const Voice& voice, double now);
  static bool soundingAt(const Voice& voice, double now);
  void rebase(Voice& voice, double now);
  void syncWithSource(Voice& voice, double now);
  void finish(Voice& voice, VoiceEnd how, double endTime);
  VoiceRecord* recordOf(VoiceId id);
  void removeLocked(VoiceId id);

  World& world_;
  Ref<AudioListener> listener_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  std::map<std::string, int, std::less<>> startedByClip_;
  std::deque<VoiceRecord> timeline_;
  std::size_t timelineCapacity_ = 4096;
};

}  // namespace asedio
